/*
 * Checks the theme catalogue: the ordered list of themes, the text key of each theme, and the
 * record ThemeManager builds for each theme. Records come from a ThemeManager built over a set of
 * colour assets. The tests use a shared manager over empty assets, the process-wide
 * ThemeManager::shared(), and managers over hand-made or parsed assets. This lets colour fields be
 * checked both with and without assets. An image theme looks up its text colour under its picture
 * name plus " Font Color", and falls back by mode when that asset is absent.
 */
#include "appearance/ColorAssets.h"
#include "appearance/ThemeManager.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
using namespace StandardColors;

// Built once on first call and reused by every test here. Because it has no assets, colours looked
// up by asset name take their fallbacks, as the missing-asset tests expect.
const ThemeManager& catalogueWithoutAssets()
{
    static const ThemeManager manager{ColorAssets()};
    return manager;
}
} // namespace

// Every raw value must map back to its own theme. The reverse lookup is exact, so null, empty,
// recased, padded or unknown text all fall back to dynamicDefault.
TEST(ThemeCatalogue, RawValuesRoundTripAndUnknownTextFallsBack)
{
    // The catalogue holds 33 themes, starting at dynamicDefault and ending at darkXmas. Adding a
    // theme changes this count and the order list in the next test.
    ASSERT_EQ(allThemes().size(), 33u);
    EXPECT_EQ(themeRawValue(allThemes().front()), "dynamicDefault");
    EXPECT_EQ(themeRawValue(allThemes().back()), "darkXmas");
    for (Theme t : allThemes())
        EXPECT_EQ(themeFromRawValue(themeRawValue(t)), t) << themeRawValue(t).toStdString();
    // Each of these differs from "darkGrass" only by case or a trailing space, or is not a key at
    // all, and each must fall back.
    for (const QString text : {QString(), QStringLiteral(""), QStringLiteral("DarkGrass"), QStringLiteral("darkGrass "),
             QStringLiteral("darkgrass"), QStringLiteral("plain")})
        EXPECT_EQ(themeFromRawValue(text), Theme::dynamicDefault) << text.toStdString();
    // The exact spelling still resolves, which shows that the fallbacks above come from the
    // mismatch alone.
    EXPECT_EQ(themeFromRawValue(QStringLiteral("darkGrass")), Theme::darkGrass);
}

// themeArray must list records in the same order as allThemes. The free themeData(t) must return
// the record of t itself, not a neighbour's.
TEST(ThemeCatalogue, RecordsAreInCatalogueOrderAndLookupsFindTheirTheme)
{
    // The raw values in catalogue order. Entry i must equal the raw value of themeArray()[i].
    const char* expected[] = {"dynamicDefault", "lightPage", "customColor", "darkGrass", "darkSpace", "darkSpots",
        "darkTreePattern", "darkMessy", "darkMiamiSunset", "darkLeather", "darkRainy", "lightLeopard", "lightRainbow",
        "lightSunny", "lightSpots", "lightWinter", "lightCherryBlossom", "lightTreePattern", "lightPaint",
        "lightPaint2", "lightDessert", "darkPaint2", "darkSea", "lightLila", "darkWaterShadow", "lightBlock",
        "lightHearts", "lightHappyBird", "darkTexture1", "lightTexture2", "darkRust", "darkDiamonds", "darkXmas"};
    const auto& records = ThemeManager::shared().themeArray();
    ASSERT_EQ(records.size(), 33u);
    for (size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(themeRawValue(records[i].theme), expected[i]) << i;
    for (Theme t : allThemes())
        EXPECT_EQ(themeData(t).theme, t);
}

// Every image theme's name, picture, mode and switches, as one table.
TEST(ThemeCatalogue, ImageThemeRecords)
{
    // One row per image theme. The four flags are, in order: page shadows, custom rings, day view
    // aligned to the top, and header image.
    struct Row {
        Theme theme;
        const char* name;
        const char* picture;
        ThemeMode mode;
        bool shadows, rings, alignTop, header;
    };
    const auto L = ThemeMode::light, D = ThemeMode::dark;
    // There are 30 rows: every theme except the three plain ones (dynamicDefault, lightPage and
    // customColor).
    const Row rows[] = {
        {Theme::darkGrass, "Sea Grass", "Theme Grass", D, true, false, false, true},
        {Theme::darkSpace, "Space", "Theme Space", D, true, false, false, true},
        {Theme::darkSpots, "Dark Spots", "Theme Dark Spots", D, true, false, false, false},
        {Theme::darkTreePattern, "Dark Symmetry", "Theme Dark Tree Pattern", D, true, false, false, false},
        {Theme::darkMessy, "Messy", "Theme Messy", D, false, true, false, true},
        {Theme::darkMiamiSunset, "Miami Sunset", "Theme Miami Sunset", D, true, false, false, false},
        {Theme::darkLeather, "Leather", "Theme Leather", D, true, true, false, true},
        {Theme::darkRainy, "Rainy", "Theme Rainy", D, true, false, false, false},
        {Theme::lightLeopard, "Leopard", "Theme Leopard", L, true, false, false, false},
        {Theme::lightRainbow, "Rainbow", "Theme Rainbow", L, true, false, true, true},
        {Theme::lightSunny, "Sunny", "Theme Sunny", L, true, false, false, true},
        {Theme::lightSpots, "Light Spots", "Theme Light Spots", L, true, false, false, false},
        {Theme::lightWinter, "Winter", "Theme Winter", L, true, false, true, true},
        {Theme::lightCherryBlossom, "Cherry Blossom", "Theme Cherry Blossom", L, true, false, true, true},
        {Theme::lightTreePattern, "Light Symmetry", "Theme Light Tree Pattern", L, true, false, false, false},
        {Theme::lightPaint, "Paint", "Theme Paint", L, true, false, false, true},
        {Theme::lightPaint2, "Oil Paint", "Theme Light Paint2", L, true, false, false, true},
        {Theme::lightDessert, "Dessert", "Theme Dessert", L, true, false, false, false},
        {Theme::darkPaint2, "Red & Green paint", "Theme Dark Paint2", D, true, false, false, true},
        {Theme::darkSea, "Dark Sea", "Theme Sea", D, true, false, false, true},
        {Theme::lightLila, "Purple Sparkle", "Theme Lila", L, true, false, false, true},
        {Theme::darkWaterShadow, "Water", "Theme Water Shadow", D, true, false, false, true},
        {Theme::lightBlock, "Block", "Theme Block", L, false, true, false, true},
        {Theme::lightHearts, "Hearts", "Theme Hearts", L, true, false, false, true},
        {Theme::lightHappyBird, "Bird", "Theme Happy Bird", L, true, false, false, true},
        {Theme::darkTexture1, "Sea Plant", "Theme Texture1", D, true, false, false, true},
        {Theme::lightTexture2, "Brown Plant", "Theme Texture2", L, true, false, false, true},
        {Theme::darkRust, "Rust", "Theme Rust", D, true, false, false, false},
        {Theme::darkDiamonds, "Diamonds", "Theme Diamonds", D, true, false, false, true},
        {Theme::darkXmas, "X-mas", "Theme X-mas", D, true, false, false, true},
    };
    // Counting header flags adds a total check on top of the per-row check, so a flag miscopied in
    // the table is caught twice.
    int headers = 0;
    for (const Row& row : rows) {
        // Names, pictures and flags do not depend on assets, so the asset-less manager is enough
        // here.
        const ThemeData d = catalogueWithoutAssets().themeData(row.theme);
        SCOPED_TRACE(themeRawValue(row.theme).toStdString());
        EXPECT_EQ(d.name, QString::fromUtf8(row.name));
        EXPECT_EQ(d.pageBackgroundImageName, QString::fromUtf8(row.picture));
        EXPECT_EQ(d.themeMode, row.mode);
        EXPECT_EQ(d.hasPageShadows, row.shadows);
        EXPECT_EQ(d.hasCustomRings, row.rings);
        EXPECT_EQ(d.dayViewAlignTop, row.alignTop);
        EXPECT_EQ(d.hasHeaderImage, row.header);
        // The flag and the optional geometry must agree. A flag without a HeaderImage fails, and
        // so does a HeaderImage without the flag.
        EXPECT_EQ(d.headerImage.has_value(), row.header);
        // lightBlock is the only image theme whose headers use medium weight. Every other row
        // expects light weight.
        EXPECT_EQ(d.headersFontWeight, row.theme == Theme::lightBlock ? HeaderFontWeight::medium : HeaderFontWeight::light);
        EXPECT_FALSE(d.hasCustomColor);
        // The bool adds 1 or 0.
        headers += row.header;
    }
    // 21 of the 30 rows have a header image, and the other 9 do not.
    EXPECT_EQ(headers, 21);
    // Full header geometry is pinned for three themes whose alignment and offsets differ. The
    // values are compared through HeaderImage equality, field by field.
    EXPECT_EQ(*themeData(Theme::lightHappyBird).headerImage,
        (HeaderImage{-490, 0, 0, 650, HeaderImage::Alignment::bottomLeading, 45}));
    EXPECT_EQ(*themeData(Theme::lightRainbow).headerImage,
        (HeaderImage{15, 37, 0, 240, HeaderImage::Alignment::topTrailing, 0}));
    EXPECT_EQ(*themeData(Theme::darkLeather).headerImage,
        (HeaderImage{0, 30, 7, 130, HeaderImage::Alignment::bottomLeading, 0}));
}

// Given a font asset f for the picture, several colours are f itself: the font, the accent and the
// day-header font. Line, disabled and today-background colours are f at opacity 0.2, 0.35 and 0.8.
// The remaining colours are fixed values that ignore f.
TEST(ThemeCatalogue, ImageThemeColoursDeriveFromTheFontColourAsset)
{
    ColorAssets assets;
    const Rgba f{0.9, 0.8, 0.1, 1};
    // The key is darkGrass's picture name, "Theme Grass", plus " Font Color".
    assets.insert(QStringLiteral("Theme Grass Font Color"), ThemeColor::fixed(f));
    const ThemeManager manager(assets);
    const ThemeData d = manager.themeData(Theme::darkGrass);
    EXPECT_EQ(d.fontColor, ThemeColor::fixed(f));
    EXPECT_EQ(d.accentColor, ThemeColor::fixed(f));
    EXPECT_EQ(d.dayHeaderFontColor, ThemeColor::fixed(f));
    EXPECT_EQ(d.lineColor, ThemeColor::fixed(f.withOpacity(0.2)));
    EXPECT_EQ(d.disabledColor, ThemeColor::fixed(f.withOpacity(0.35)));
    EXPECT_EQ(d.dayHeaderBackgroundTodayColor, ThemeColor::fixed(f.withOpacity(0.8)));
    // The day header background ignores the asset and is a fixed grey at opacity 0.2.
    EXPECT_EQ(d.dayHeaderBackgroundColor, ThemeColor::fixed(gray.withOpacity(0.2)));
    EXPECT_EQ(d.pageBackgroundColor, ThemeColor::fixed(white));
    EXPECT_EQ(d.dayHeaderTodayFontColor, ThemeColor::fixed(black));
    EXPECT_EQ(d.dayHeaderTodayAccentColor, ThemeColor::fixed(black.withOpacity(0.6)));
}

// With no font asset, the mode picks the colours. Dark themes get white text and light themes get
// black. The today header takes the opposite colour, with accent opacity 0.6 on black and 0.7 on
// white.
TEST(ThemeCatalogue, MissingFontColourAssetGivesWhiteOnDarkAndBlackOnLight)
{
    const ThemeData dark = catalogueWithoutAssets().themeData(Theme::darkSpace);
    EXPECT_EQ(dark.fontColor, ThemeColor::fixed(white));
    EXPECT_EQ(dark.dayHeaderTodayFontColor, ThemeColor::fixed(black));
    const ThemeData light = catalogueWithoutAssets().themeData(Theme::lightLeopard);
    EXPECT_EQ(light.fontColor, ThemeColor::fixed(black));
    EXPECT_EQ(light.lineColor, ThemeColor::fixed(black.withOpacity(0.2)));
    EXPECT_EQ(light.dayHeaderTodayFontColor, ThemeColor::fixed(white));
    EXPECT_EQ(light.dayHeaderTodayAccentColor, ThemeColor::fixed(white.withOpacity(0.7)));
    // A plain-mode picture theme counts as dark.
    const ThemeData plain = ThemeManager::makeImageThemeData(ColorAssets(), Theme::dynamicDefault, "X", "Nowhere",
        std::nullopt, ThemeMode::plain, true, false, false);
    // makeImageThemeData builds a record straight from its arguments. With ThemeMode::plain and no
    // asset for the picture "Nowhere", the font falls back exactly as it does for a dark theme.
    EXPECT_EQ(plain.fontColor, ThemeColor::fixed(white));
}

// The three plain themes. dynamicDefault uses adaptive system colours, lightPage uses fixed
// colours, and customColor carries the custom flag. All three share plain mode and page shadows,
// and none has a header image.
TEST(ThemeCatalogue, PlainThemes)
{
    const ThemeData dyn = catalogueWithoutAssets().themeData(Theme::dynamicDefault);
    EXPECT_EQ(dyn.name, "DYNAMIC");
    EXPECT_EQ(dyn.pageBackgroundImageName, "Page");
    // label is adaptive, so the test resolves it both ways: black in the light appearance and
    // white in the dark.
    EXPECT_EQ(dyn.fontColor, label);
    EXPECT_TRUE(dyn.fontColor.isAdaptive());
    EXPECT_EQ(dyn.fontColor.resolved(Appearance::light), black);
    EXPECT_EQ(dyn.fontColor.resolved(Appearance::dark), white);
    EXPECT_EQ(dyn.lineColor, separator);
    EXPECT_EQ(dyn.accentColor, fallbackAccent); // no "AccentColor" asset
    // The plain theme uses the adaptive systemGray at 0.2, where image themes use the fixed gray.
    EXPECT_EQ(dyn.dayHeaderBackgroundColor, systemGray.withOpacity(0.2));
    EXPECT_EQ(dyn.dayHeaderTodayAccentColor, ThemeColor::fixed(white.withOpacity(0.6)));

    // This local named white hides StandardColors::white for the rest of the test, so later lines
    // cannot reach the colour by that name.
    const ThemeData white = catalogueWithoutAssets().themeData(Theme::lightPage);
    EXPECT_EQ(white.name, "WHITE");
    EXPECT_TRUE(white.pageBackgroundImageName.isEmpty());
    // lightPage has no picture and a page colour given in bytes. Its line and day-header colours
    // are fixed values, not adaptive ones.
    EXPECT_EQ(white.pageBackgroundColor, ThemeColor::fixed(Rgba::fromBytes(248, 248, 249)));
    EXPECT_EQ(white.lineColor, ThemeColor::fixed(Rgba{0.24, 0.24, 0.26, 0.29}));
    EXPECT_EQ(white.dayHeaderBackgroundColor, ThemeColor::fixed(Rgba{0.56, 0.56, 0.58, 0.2}));

    const ThemeData custom = catalogueWithoutAssets().themeData(Theme::customColor);
    EXPECT_EQ(custom.name, "CUSTOM_COLORS");
    EXPECT_TRUE(custom.hasCustomColor);
    // The free themeData reads the shared catalogue. Across all 33 themes, only customColor may
    // carry the custom flag.
    for (Theme t : allThemes())
        EXPECT_EQ(themeData(t).hasCustomColor, t == Theme::customColor);
    for (const ThemeData& d : {dyn, white, custom}) {
        EXPECT_EQ(d.themeMode, ThemeMode::plain);
        EXPECT_TRUE(d.hasPageShadows);
        EXPECT_FALSE(d.hasHeaderImage);
    }
}

// ColorAssets::parse reads a JSON object. Each value is either a hex string or an object holding
// light and dark hex strings.
TEST(ThemeCatalogue, AccentColourAssetIsAdaptive)
{
    const ColorAssets assets = ColorAssets::parse(R"({
        "AccentColor": {"light": "#1060C0", "dark": "#60A0FF"},
        "Theme Sea Font Color": "#F0E0D080",
        "Broken": {"light": "#12"},
        "Also broken": 7
    })");
    // Only "AccentColor" and "Theme Sea Font Color" survive. The entry with a too-short hex and
    // the entry with a number are dropped.
    EXPECT_EQ(assets.size(), 2);
    const ThemeManager manager(assets);
    const ThemeData dyn = manager.themeData(Theme::dynamicDefault);
    // An adaptive asset resolves per appearance. Light gives the bytes of the light hex, and dark
    // gives those of the dark one.
    EXPECT_EQ(dyn.accentColor.resolved(Appearance::light), Rgba::fromBytes(0x10, 0x60, 0xC0));
    // dynamicDefault's today background follows the accent asset, checked here through its dark
    // value.
    EXPECT_EQ(dyn.dayHeaderBackgroundTodayColor.resolved(Appearance::dark), Rgba::fromBytes(0x60, 0xA0, 0xFF));
    // An eight-digit hex carries alpha in its last byte, so 0x80 becomes an alpha of 0x80/255.
    EXPECT_EQ(manager.themeData(Theme::darkSea).fontColor,
        ThemeColor::fixed(Rgba::fromBytes(0xF0, 0xE0, 0xD0, 0x80 / 255.0)));
    // Text that is not JSON and a missing file both give empty assets rather than an error.
    EXPECT_EQ(ColorAssets::parse("not json").size(), 0);
    EXPECT_EQ(ColorAssets::load(QStringLiteral("/nonexistent/colors.json")).size(), 0);
}
