/*
 * Derives form and header colours from a theme record, sizes the theme thumbnail grid and lists
 * the themes of one mode for the selection screen.
 */
#include "appearance/FormBackground.h"

#include "appearance/Theme.h"
#include "appearance/ThemeManager.h"

#include <algorithm>
#include <cmath>

ThemeColor formBackgroundColor(const ThemeData& record, const CustomColors& custom)
{
    // Light and dark picture themes both end here; only plain themes reach the checks below.
    if (record.themeMode != ThemeMode::plain)
        return ThemeColor::fixed(StandardColors::black.withOpacity(0.3));
    if (record.name == QLatin1String("DYNAMIC"))
        return groupedBackground;
    if (record.hasCustomColor)
        return ThemeColor::fixed(custom.background);
    return record.pageBackgroundColor;
}

ThemeColor effectiveFontColor(const ThemeData& record, const CustomColors& custom)
{
    return record.hasCustomColor ? ThemeColor::fixed(custom.font) : record.fontColor;
}

int themeGridColumns(double gridWidth)
{
    constexpr double minimumCellWidth = 160;
    // E.g. 500 points gives floor(3.125) = 3 columns; 100 points gives 0, which is raised to 1.
    return std::max(1, int(std::floor(gridWidth / minimumCellWidth)));
}

QStringList themesOfMode(ThemeMode mode)
{
    QStringList out;
    for (Theme t : allThemes())
        if (themeData(t).themeMode == mode)
            out << themeRawValue(t);
    return out;
}
