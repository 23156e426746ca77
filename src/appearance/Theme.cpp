/*
 * Converts themes to and from their persisted case names and lists every theme in declaration
 * order. kRawValues is indexed by the enum's integer value, so its entries must stay in
 * enumeration order; the reverse lookup is built from that same table on first use.
 */
#include "appearance/Theme.h"

#include <QHash>

namespace {
// Same order as the enumeration.
constexpr std::array<const char*, themeCount> kRawValues = {
    "dynamicDefault", "lightPage", "customColor", "lightLeopard", "lightRainbow", "lightSunny", "lightSpots",
    "lightWinter", "lightCherryBlossom", "lightTreePattern", "lightPaint", "lightPaint2", "lightDessert",
    "lightLila", "lightBlock", "lightHearts", "lightHappyBird", "lightTexture2", "darkGrass", "darkSpace",
    "darkSpots", "darkTreePattern", "darkMessy", "darkMiamiSunset", "darkLeather", "darkRainy", "darkPaint2",
    "darkSea", "darkWaterShadow", "darkTexture1", "darkRust", "darkDiamonds", "darkXmas",
};
} // namespace

const std::array<Theme, themeCount>& allThemes()
{
    static const std::array<Theme, themeCount> themes = [] {
        std::array<Theme, themeCount> all{};
        // Each enum value is its own index, from 0 to themeCount − 1.
        for (int i = 0; i < themeCount; ++i)
            all[i] = Theme(i);
        return all;
    }();
    return themes;
}

QString themeRawValue(Theme theme)
{
    return QString::fromLatin1(kRawValues[int(theme)]);
}

Theme themeFromRawValue(const QString& text)
{
    // Built once from allThemes and themeRawValue, so the two directions always agree.
    static const QHash<QString, Theme> byName = [] {
        QHash<QString, Theme> map;
        for (Theme t : allThemes())
            map.insert(themeRawValue(t), t);
        return map;
    }();
    return byName.value(text, Theme::dynamicDefault);
}

QString themeModeName(ThemeMode mode)
{
    switch (mode) {
    case ThemeMode::light:
        return QStringLiteral("light");
    case ThemeMode::dark:
        return QStringLiteral("dark");
    case ThemeMode::plain:
        break;
    }
    // Returning after the switch covers ThemeMode::plain and any value outside the enumeration.
    return QStringLiteral("plain");
}
