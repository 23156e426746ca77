/*
 * Builds the in-memory catalogue of theme records and answers lookups by theme. Three plain
 * records are written out field by field; each picture theme goes through makeImageThemeData,
 * which derives all its colours from one font colour read from the colour assets (or black or
 * white by mode) and stores the header placement passed in. The constructor appends records in its
 * own order, not the enumeration's, so lookup scans for the theme field. shared builds the
 * catalogue once from the bundled colours, and the free themeData function reads through it.
 */
#include "appearance/ThemeManager.h"

#include "appearance/ColorAssets.h"

namespace {

using A = HeaderImage::Alignment;
using namespace StandardColors;

// Arguments follow the struct's field order: left, right and bottom padding, maximum width,
// alignment, vertical offset.
HeaderImage header(double left, double right, double bottom, double maxWidth, A alignment, double offsetY)
{
    return HeaderImage{left, right, bottom, maxWidth, alignment, offsetY};
}

/// The shared "gray × 0.2" of the image themes' day headers.
const ThemeColor& imageDayHeaderBackground()
{
    // Built on first use and shared by every picture theme's record.
    static const ThemeColor color = ThemeColor::fixed(gray.withOpacity(0.2));
    return color;
}

ThemeData dynamicDefaultTheme(const ColorAssets& assets)
{
    // The accent is the "AccentColor" asset, adaptive when the asset gives separate light and dark
    // values, otherwise the fixed fallback.
    const ThemeColor accent = assets.color(QStringLiteral("AccentColor")).value_or(fallbackAccent);
    ThemeData d;
    d.theme = Theme::dynamicDefault;
    d.name = QStringLiteral("DYNAMIC");
    // Has a picture name although its mode is plain, so pictureName gives asset names such as
    // "Page Thumbnail".
    d.pageBackgroundImageName = QStringLiteral("Page");
    d.pageBackgroundColor = ThemeColor::fixed(white);
    d.fontColor = label;
    d.lineColor = separator;
    d.accentColor = accent;
    d.disabledColor = systemGray;
    // Day headers use system gray at 20 % opacity; today's header uses the accent, with white text
    // on it.
    d.dayHeaderBackgroundColor = systemGray.withOpacity(0.2);
    d.dayHeaderBackgroundTodayColor = accent;
    d.dayHeaderFontColor = label;
    d.dayHeaderTodayFontColor = ThemeColor::fixed(white);
    d.dayHeaderTodayAccentColor = ThemeColor::fixed(white.withOpacity(0.6));
    d.themeMode = ThemeMode::plain;
    return d;
}

ThemeData lightPageTheme()
{
    const auto c = [](double r, double g, double b, double a = 1) { return ThemeColor::fixed(Rgba{r, g, b, a}); };
    ThemeData d;
    d.theme = Theme::lightPage;
    d.name = QStringLiteral("WHITE");
    // No picture name is set, so the page is filled with this near-white colour.
    d.pageBackgroundColor = c(248 / 255.0, 248 / 255.0, 249 / 255.0);
    d.fontColor = c(0, 0, 0);
    d.lineColor = c(0.24, 0.24, 0.26, 0.29);
    d.accentColor = c(0.263, 0.69, 0.949);
    d.disabledColor = c(0.56, 0.56, 0.58);
    d.dayHeaderBackgroundColor = c(0.56, 0.56, 0.58).withOpacity(0.2);
    d.dayHeaderBackgroundTodayColor = c(0.263, 0.69, 0.949);
    d.dayHeaderFontColor = c(0, 0, 0);
    d.dayHeaderTodayFontColor = c(1, 1, 1);
    d.dayHeaderTodayAccentColor = c(1, 1, 1).withOpacity(0.6);
    d.themeMode = ThemeMode::plain;
    return d;
}

/// The colours of this record are placeholders: drawing code substitutes the custom colours.
ThemeData customColorTheme()
{
    ThemeData d;
    d.theme = Theme::customColor;
    d.name = QStringLiteral("CUSTOM_COLORS");
    d.pageBackgroundColor = ThemeColor::fixed(pink);
    d.fontColor = ThemeColor::fixed(black);
    d.lineColor = ThemeColor::fixed(white);
    d.accentColor = ThemeColor::fixed(white);
    d.disabledColor = ThemeColor::fixed(white);
    d.dayHeaderBackgroundColor = ThemeColor::fixed(gray.withOpacity(0.2));
    d.dayHeaderBackgroundTodayColor = ThemeColor::fixed(white);
    d.dayHeaderFontColor = ThemeColor::fixed(white);
    d.dayHeaderTodayFontColor = ThemeColor::fixed(white);
    d.dayHeaderTodayAccentColor = ThemeColor::fixed(white.withOpacity(0.6));
    d.themeMode = ThemeMode::plain;
    // This flag makes effectiveThemeColors and formBackgroundColor use the stored custom colours
    // instead of the placeholders above.
    d.hasCustomColor = true;
    return d;
}

} // namespace

ThemeData ThemeManager::makeImageThemeData(const ColorAssets& assets, Theme theme, const QString& name,
    const QString& pageBackgroundImageName, std::optional<HeaderImage> headerImage, ThemeMode themeMode,
    bool hasPageShadows, bool hasCustomRings, bool dayViewAlignTop, HeaderFontWeight headersFontWeight)
{
    const bool light = themeMode == ThemeMode::light;
    // E.g. the picture "Theme Grass" looks up the asset "Theme Grass Font Color".
    const QString fontColorAssetName = pageBackgroundImageName + QStringLiteral(" Font Color");
    // Without that asset, text is black on light pictures and white on dark ones.
    const ThemeColor f = assets.color(fontColorAssetName).value_or(ThemeColor::fixed(light ? black : white));

    ThemeData d;
    d.theme = theme;
    d.name = name;
    d.pageBackgroundImageName = pageBackgroundImageName;
    d.pageBackgroundColor = ThemeColor::fixed(white);
    d.fontColor = f;
    // Every other colour derives from f: lines at 20 %, disabled at 35 %, today's header
    // background at 80 %.
    d.lineColor = f.withOpacity(0.2);
    d.accentColor = f;
    d.disabledColor = f.withOpacity(0.35);
    d.dayHeaderBackgroundColor = imageDayHeaderBackground();
    d.dayHeaderBackgroundTodayColor = f.withOpacity(0.8);
    d.dayHeaderFontColor = f;
    // Today's text is chosen by mode to stand against the 80 % font colour: white for light
    // themes, whose default font is black, and black for dark ones.
    d.dayHeaderTodayFontColor = ThemeColor::fixed(light ? white : black);
    d.dayHeaderTodayAccentColor = ThemeColor::fixed(light ? white.withOpacity(0.7) : black.withOpacity(0.6));
    d.headersFontWeight = headersFontWeight;
    d.hasHeaderImage = headerImage.has_value();
    d.headerImage = headerImage;
    d.hasPageShadows = hasPageShadows;
    d.hasCustomRings = hasCustomRings;
    d.dayViewAlignTop = dayViewAlignTop;
    d.themeMode = themeMode;
    d.hasCustomColor = false;
    return d;
}

ThemeManager::ThemeManager(const ColorAssets& assets)
{
    constexpr auto dark = ThemeMode::dark;
    constexpr auto light = ThemeMode::light;
    const std::nullopt_t none = std::nullopt;
    // Each call builds one picture record and appends it; the header weight defaults to light.
    const auto image = [&](Theme theme, const char* name, const char* picture, std::optional<HeaderImage> hdr,
                           ThemeMode mode, bool shadows, bool rings, bool alignTop,
                           HeaderFontWeight weight = HeaderFontWeight::light) {
        m_themeArray.push_back(makeImageThemeData(assets, theme, QString::fromUtf8(name), QString::fromUtf8(picture),
            hdr, mode, shadows, rings, alignTop, weight));
    };

    // Reserved to the full count because every record is appended below.
    m_themeArray.reserve(themeCount);
    // The three plain records come first, then the picture themes in an order unrelated to the
    // enumeration.
    m_themeArray.push_back(dynamicDefaultTheme(assets));
    m_themeArray.push_back(lightPageTheme());
    m_themeArray.push_back(customColorTheme());
    // E.g. Sea Grass: padding 65 left, 42 right, 0 bottom, at most 120 wide, bottom-trailing,
    // shifted 15 points up.
    image(Theme::darkGrass, "Sea Grass", "Theme Grass", header(65, 42, 0, 120, A::bottomTrailing, -15), dark, true, false, false);
    image(Theme::darkSpace, "Space", "Theme Space", header(50, 47, 0, 82, A::bottomTrailing, 0), dark, true, false, false);
    image(Theme::darkSpots, "Dark Spots", "Theme Dark Spots", none, dark, true, false, false);
    image(Theme::darkTreePattern, "Dark Symmetry", "Theme Dark Tree Pattern", none, dark, true, false, false);
    // Messy, and Block below, turn page shadows off and custom rings on, and place their picture
    // bottom-leading with a negative left padding.
    image(Theme::darkMessy, "Messy", "Theme Messy", header(-8, 30, 0, 130, A::bottomLeading, 0), dark, false, true, false);
    image(Theme::darkMiamiSunset, "Miami Sunset", "Theme Miami Sunset", none, dark, true, false, false);
    image(Theme::darkLeather, "Leather", "Theme Leather", header(0, 30, 7, 130, A::bottomLeading, 0), dark, true, true, false);
    image(Theme::darkRainy, "Rainy", "Theme Rainy", none, dark, true, false, false);
    image(Theme::lightLeopard, "Leopard", "Theme Leopard", none, light, true, false, false);
    image(Theme::lightRainbow, "Rainbow", "Theme Rainbow", header(15, 37, 0, 240, A::topTrailing, 0), light, true, false, true);
    image(Theme::lightSunny, "Sunny", "Theme Sunny", header(45, 10, 0, 130, A::bottomTrailing, 20), light, true, false, false);
    image(Theme::lightSpots, "Light Spots", "Theme Light Spots", none, light, true, false, false);
    image(Theme::lightWinter, "Winter", "Theme Winter", header(65, 47, 0, 60, A::bottomTrailing, -5), light, true, false, true);
    image(Theme::lightCherryBlossom, "Cherry Blossom", "Theme Cherry Blossom", header(65, 47, 0, 100, A::bottomTrailing, -5), light, true, false, true);
    image(Theme::lightTreePattern, "Light Symmetry", "Theme Light Tree Pattern", none, light, true, false, false);
    image(Theme::lightPaint, "Paint", "Theme Paint", header(-45, 17, 0, 230, A::bottomTrailing, 12), light, true, false, false);
    image(Theme::lightPaint2, "Oil Paint", "Theme Light Paint2", header(65, 0, 0, 120, A::bottomTrailing, -5), light, true, false, false);
    image(Theme::lightDessert, "Dessert", "Theme Dessert", none, light, true, false, false);
    image(Theme::darkPaint2, "Red & Green paint", "Theme Dark Paint2", header(-30, 0, 0, 230, A::bottomTrailing, 12), dark, true, false, false);
    image(Theme::darkSea, "Dark Sea", "Theme Sea", header(65, 42, 0, 60, A::bottomTrailing, -15), dark, true, false, false);
    image(Theme::lightLila, "Purple Sparkle", "Theme Lila", header(65, 37, 0, 80, A::topTrailing, 0), light, true, false, false);
    image(Theme::darkWaterShadow, "Water", "Theme Water Shadow", header(65, 42, 0, 120, A::bottomTrailing, -15), dark, true, false, false);
    image(Theme::lightBlock, "Block", "Theme Block", header(-8, 30, 0, 130, A::bottomLeading, 0), light, false, true, false, HeaderFontWeight::medium);
    image(Theme::lightHearts, "Hearts", "Theme Hearts", header(65, 42, 5, 50, A::bottomTrailing, 0), light, true, false, false);
    // A left padding of −490 with a maximum width of 650 lets the picture reach up to 490 points
    // past the leading edge; it is then moved 45 points down.
    image(Theme::lightHappyBird, "Bird", "Theme Happy Bird", header(-490, 0, 0, 650, A::bottomLeading, 45), light, true, false, false);
    image(Theme::darkTexture1, "Sea Plant", "Theme Texture1", header(65, 42, 0, 53, A::bottomTrailing, -2), dark, true, false, false);
    image(Theme::lightTexture2, "Brown Plant", "Theme Texture2", header(65, 42, 0, 53, A::bottomTrailing, -2), light, true, false, false);
    image(Theme::darkRust, "Rust", "Theme Rust", none, dark, true, false, false);
    image(Theme::darkDiamonds, "Diamonds", "Theme Diamonds", header(65, 5, 5, 120, A::bottomTrailing, 0), dark, true, false, false);
    image(Theme::darkXmas, "X-mas", "Theme X-mas", header(65, 37, 0, 80, A::topTrailing, 0), dark, true, false, false);
    // In debug builds, a missing or extra call above changes the count and stops here.
    Q_ASSERT(m_themeArray.size() == size_t(themeCount));
}

// The first call also triggers ColorAssets::bundled, which reads colors.json; later changes to
// that file are not seen.
const ThemeManager& ThemeManager::shared()
{
    // A function-local static is initialised exactly once, even with concurrent first calls.
    static const ThemeManager manager(ColorAssets::bundled());
    return manager;
}

ThemeData ThemeManager::themeData(Theme theme) const
{
    // Linear scan over the records, because the array's order is not the enumeration's and
    // indexing by enum value would return the wrong record.
    for (const ThemeData& record : m_themeArray)
        if (record.theme == theme)
            return record;
    // Reached only for a theme the constructor did not register; qFatal ends the program, so no
    // value is returned.
    qFatal("ThemeManager: the catalogue has no record for theme %s", qPrintable(themeRawValue(theme)));
}

ThemeData themeData(Theme theme)
{
    // Free-function shortcut that the other appearance code calls; it always reads the shared
    // catalogue.
    return ThemeManager::shared().themeData(theme);
}
