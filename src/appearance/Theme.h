#pragma once

#include <QString>
#include <array>

/// The 33 themes of the diary. The persisted form (raw value) of a theme is its case name,
/// and the declaration order is the order of `allThemes()`.
enum class Theme {
    dynamicDefault,
    lightPage,
    customColor,
    lightLeopard,
    lightRainbow,
    lightSunny,
    lightSpots,
    lightWinter,
    lightCherryBlossom,
    lightTreePattern,
    lightPaint,
    lightPaint2,
    lightDessert,
    lightLila,
    lightBlock,
    lightHearts,
    lightHappyBird,
    lightTexture2,
    darkGrass,
    darkSpace,
    darkSpots,
    darkTreePattern,
    darkMessy,
    darkMiamiSunset,
    darkLeather,
    darkRainy,
    darkPaint2,
    darkSea,
    darkWaterShadow,
    darkTexture1,
    darkRust,
    darkDiamonds,
    darkXmas,
};

inline constexpr int themeCount = 33;

/// Every theme in declaration order.
const std::array<Theme, themeCount>& allThemes();

/// The persisted form of a theme: its case name, e.g. "darkGrass".
QString themeRawValue(Theme theme);

/// Exact, case-sensitive match against the 33 raw values; any other text (the empty text,
/// another letter case, trailing blanks) gives `dynamicDefault`.
Theme themeFromRawValue(const QString& text);

/// Light themes have a light picture and dark text, dark themes the reverse; plain themes
/// have no picture of their own and follow the desktop appearance or the custom colours.
enum class ThemeMode { light, dark, plain };

QString themeModeName(ThemeMode mode);
