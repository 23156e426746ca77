/*
 * Tests the colour arithmetic behind themes and the code that applies it. That covers relative
 * luminance and contrast ratio, how custom colours replace the customColor record's colours, when
 * a background counts as light, which theme is active, how custom colours load from settings, and
 * the pastel effect. Tests that need settings build Settings over a SettingsSuite file in a fresh
 * TestEnvironment config directory, so they start from defaults.
 */
#include "appearance/ThemeApplication.h"
#include "appearance/ThemeManager.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "util/ColorArchive.h"

#include "TestEnvironment.h"

#include <gtest/gtest.h>

using namespace StandardColors;

// relativeLuminance linearises each channel with the sRGB curve. Channels below 0.04045 use
// c/12.92, and from 0.04045 on they use ((c+0.055)/1.055)^2.4. Red alone gives its weight of
// 0.2126.
TEST(ThemeColors, LuminanceUsesThePowerBranchFrom0_04045)
{
    const double atThreshold = relativeLuminance(Rgba{0.04045, 0.04045, 0.04045, 1});
    EXPECT_NEAR(atThreshold, std::pow((0.04045 + 0.055) / 1.055, 2.4), 1e-15);
    EXPECT_NE(atThreshold, 0.04045 / 12.92); // the two branches differ slightly there
    EXPECT_DOUBLE_EQ(relativeLuminance(Rgba{0.04, 0.04, 0.04, 1}), 0.04 / 12.92);
    EXPECT_DOUBLE_EQ(relativeLuminance(white), 1.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(black), 0.0);
    EXPECT_DOUBLE_EQ(relativeLuminance(Rgba{1, 0, 0, 1}), 0.2126);
}

// contrastRatio gives the same result in either argument order. It runs from 1 for equal
// luminances to 21 for white against black.
TEST(ThemeColors, ContrastRatios)
{
    EXPECT_DOUBLE_EQ(contrastRatio(relativeLuminance(white), relativeLuminance(black)), 21.0);
    EXPECT_DOUBLE_EQ(contrastRatio(relativeLuminance(black), relativeLuminance(white)), 21.0);
    const Rgba same = Rgba::fromBytes(120, 30, 200);
    EXPECT_DOUBLE_EQ(contrastRatio(relativeLuminance(same), relativeLuminance(same)), 1.0);
    // The default custom background and font bytes give a ratio of about 4.63. That ratio must
    // stay at or above minimumReadableContrast.
    const double defaults = contrastRatio(relativeLuminance(Rgba::fromBytes(199, 228, 211)),
        relativeLuminance(Rgba::fromBytes(169, 48, 111)));
    EXPECT_NEAR(defaults, 4.63, 0.01);
    EXPECT_GE(defaults, minimumReadableContrast);
}

TEST(ThemeColors, CustomColoursReplaceTheCustomThemesColours)
{
    const ThemeData custom = themeData(Theme::customColor);
    const Rgba bg = Rgba::fromBytes(199, 228, 211), font = Rgba::fromBytes(169, 48, 111);
    const ThemeData d = effectiveThemeColors(custom, CustomColors{bg, font});
    EXPECT_EQ(d.pageBackgroundColor, ThemeColor::fixed(bg));
    EXPECT_EQ(d.fontColor, ThemeColor::fixed(font));
    EXPECT_EQ(d.accentColor, ThemeColor::fixed(font));
    EXPECT_EQ(d.dayHeaderFontColor, ThemeColor::fixed(font));
    EXPECT_EQ(d.lineColor, ThemeColor::fixed(font.withOpacity(0.2)));
    EXPECT_EQ(d.dayHeaderBackgroundTodayColor, ThemeColor::fixed(font.withOpacity(0.8)));
    EXPECT_EQ(d.dayHeaderTodayFontColor, ThemeColor::fixed(white)); // dark font: luminance < 0.5
    EXPECT_EQ(d.dayHeaderTodayAccentColor, ThemeColor::fixed(white.withOpacity(0.7)));
    // Fields outside the substitution keep the catalogue's values.
    EXPECT_EQ(d.disabledColor, custom.disabledColor);
    EXPECT_EQ(d.dayHeaderBackgroundColor, custom.dayHeaderBackgroundColor);
    // Other themes are untouched.
    const ThemeData grass = themeData(Theme::darkGrass);
    // Given any other record, effectiveThemeColors leaves its colours as they are.
    EXPECT_EQ(effectiveThemeColors(grass, CustomColors{bg, font}).fontColor, grass.fontColor);
}

// The today header text switches from white to black when the custom font's luminance reaches 0.5.
// The test pins that exact boundary.
TEST(ThemeColors, TodayHeaderTextFlipsAtLuminanceOneHalf)
{
    // Find the grey whose luminance is exactly 0.5 by bisection, then step across it.
    double lo = 0, hi = 1;
    // 200 halvings are far more than a double needs, so lo and hi end as close as doubles allow.
    // lo stays below 0.5 and hi stays at or above it.
    for (int i = 0; i < 200; ++i) {
        const double mid = (lo + hi) / 2;
        (relativeLuminance(Rgba{mid, mid, mid, 1}) < 0.5 ? lo : hi) = mid;
    }
    const ThemeData custom = themeData(Theme::customColor);
    // The font is grey g on a white background, so only g drives the today text.
    const auto todayFont = [&](double grey) {
        return effectiveThemeColors(custom, CustomColors{white, Rgba{grey, grey, grey, 1}}).dayHeaderTodayFontColor;
    };
    ASSERT_LT(relativeLuminance(Rgba{lo, lo, lo, 1}), 0.5);
    ASSERT_GE(relativeLuminance(Rgba{hi, hi, hi, 1}), 0.5);
    EXPECT_EQ(todayFont(lo), ThemeColor::fixed(white));
    EXPECT_EQ(todayFont(hi), ThemeColor::fixed(black));
    // `hi` is the darkest grey whose luminance reaches 0.5, so the boundary itself gives black.
    EXPECT_EQ(effectiveThemeColors(custom, CustomColors{white, Rgba{hi, hi, hi, 1}}).dayHeaderTodayAccentColor,
        ThemeColor::fixed(black.withOpacity(0.6)));
}

// isLightBackground follows the mode for picture themes and treats plain themes as not light. For
// customColor it uses the custom background's luminance instead.
TEST(ThemeColors, LightBackgroundByThemeModeOrCustomBackground)
{
    struct Case {
        const char* name;
        Theme theme;
        Rgba background;
        bool light;
    };
    const Rgba defaultBackground = Rgba::fromBytes(199, 228, 211); // luminance about 0.74
    const Case cases[] = {
        {"light picture theme", Theme::lightLeopard, black, true},
        {"dark picture theme", Theme::darkSpace, white, false},
        {"plain theme", Theme::dynamicDefault, white, false},
        {"custom, default background", Theme::customColor, defaultBackground, true},
        {"custom, dark background", Theme::customColor, Rgba::fromBytes(20, 30, 40), false},
        // A light custom background counts whatever the catalogue says of the custom theme.
        {"custom, white background", Theme::customColor, white, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ThemeData record = themeData(c.theme);
        // The custom font is black in every case, so only the background can decide the result.
        EXPECT_EQ(isLightBackground(record, CustomColors{c.background, black}), c.light);
    }
}

// activeThemeString prefers the theme set on GlobalProperties for this run, then the settings
// theme, then dynamicDefault. activeThemeData maps that string through themeFromRawValue.
TEST(ThemeColors, ActiveThemeStringPrefersThisRunsTheme)
{
    TestEnvironment env;
    SettingsSuite suite(env.configHome() + QStringLiteral("/settings.json"));
    Settings settings(&suite);
    GlobalProperties global(QDateTime::currentDateTime());
    EXPECT_EQ(activeThemeString(global, settings), "dynamicDefault");
    settings.setTheme(QStringLiteral("lightLeopard"));
    EXPECT_EQ(activeThemeString(global, settings), "lightLeopard");
    // Once the run's theme is set, later settings changes no longer take effect.
    global.setThemeString(QStringLiteral("darkSpace"));
    EXPECT_EQ(activeThemeString(global, settings), "darkSpace");
    settings.setTheme(QStringLiteral("lightHearts"));
    EXPECT_EQ(activeThemeData(global, settings).theme, Theme::darkSpace);
    global.setThemeString(QStringLiteral("no such theme"));
    // An unknown run theme falls back to dynamicDefault, not to the theme in settings.
    EXPECT_EQ(activeThemeData(global, settings).theme, Theme::dynamicDefault);
}

// CustomColors::fromSettings decodes the stored colour data. Defaults match the bytes used above.
// Data that fails to decode becomes black and prints a line beginning with "color error " to
// stdout.
TEST(ThemeColors, UndecodableCustomColourIsBlackAndLogged)
{
    TestEnvironment env;
    SettingsSuite suite(env.configHome() + QStringLiteral("/settings.json"));
    Settings settings(&suite);
    const CustomColors defaults = CustomColors::fromSettings(settings);
    EXPECT_EQ(defaults.background, Rgba::fromBytes(199, 228, 211));
    EXPECT_EQ(defaults.font, Rgba::fromBytes(169, 48, 111));

    settings.setCustomFontColorData("garbage");
    // Capture covers only the call between these two lines, so the message must come from
    // fromSettings itself.
    testing::internal::CaptureStdout();
    const CustomColors broken = CustomColors::fromSettings(settings);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_EQ(broken.font, black);
    EXPECT_EQ(broken.background, Rgba::fromBytes(199, 228, 211));
    // rfind at position 0 succeeds only if the output starts with the prefix.
    EXPECT_EQ(out.rfind("color error ", 0), 0u) << out;
}

// Strength 0 changes nothing. Strength 1 first stretches contrast by 1.2 about 0.5, then pulls
// channels 30% toward Rec. 709 luma, then adds 0.24 and clamps at 1, keeping alpha.
TEST(ThemeColors, PastelEffectModifier)
{
    const Rgba sample{0.2, 0.5, 0.9, 0.7};
    EXPECT_EQ(PastelEffectModifier(0).apply(sample), sample);
    // These are the bytes nearest 0.2, 0.5 and 0.9 (0.5 × 255 = 127.5 rounds to 128).
    uint8_t r = 51, g = 128, b = 230;
    PastelEffectModifier(0).apply(r, g, b);
    EXPECT_EQ((std::array<int, 3>{r, g, b}), (std::array<int, 3>{51, 128, 230}));

    const PastelEffectModifier full(1);
    EXPECT_DOUBLE_EQ(full.contrast(), 1.2);
    EXPECT_DOUBLE_EQ(full.saturation(), 0.7);
    EXPECT_DOUBLE_EQ(full.brightness(), 0.24);
    // Contrast first: 0.2 -> 0.14, 0.5 -> 0.5, 0.9 -> 0.98; then saturation towards the
    // luminance, then +0.24.
    const double cr = 0.14, cg = 0.5, cb = 0.98;
    const double luma = 0.2126 * cr + 0.7152 * cg + 0.0722 * cb;
    const Rgba out = full.apply(sample);
    // Worked through: luma is about 0.458, so red ends near 0.475. Blue reaches about 1.063 before
    // clamping and ends at 1.
    EXPECT_NEAR(out.r, luma + (cr - luma) * 0.7 + 0.24, 1e-12);
    EXPECT_NEAR(out.g, luma + (cg - luma) * 0.7 + 0.24, 1e-12);
    EXPECT_NEAR(out.b, std::min(1.0, luma + (cb - luma) * 0.7 + 0.24), 1e-12);
    EXPECT_EQ(out.a, 0.7);
    // The 8-bit path agrees with the exact arithmetic within rounding.
    r = 51, g = 128, b = 230;
    full.apply(r, g, b);
    const Rgba exact = full.apply(Rgba{51 / 255.0, 128 / 255.0, 230 / 255.0, 1});
    // The byte overload may round along the way, so it may land up to 1.5 units from the exact
    // result.
    EXPECT_NEAR(r, exact.r * 255, 1.5);
    EXPECT_NEAR(g, exact.g * 255, 1.5);
    EXPECT_NEAR(b, exact.b * 255, 1.5);

    // The pastel effect applies only to light-mode themes.
    EXPECT_TRUE(pastelAppliesTo(ThemeMode::light));
    EXPECT_FALSE(pastelAppliesTo(ThemeMode::dark));
    EXPECT_FALSE(pastelAppliesTo(ThemeMode::plain));
}
