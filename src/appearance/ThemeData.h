#pragma once

#include "appearance/Theme.h"
#include "appearance/ThemeColor.h"

#include <QString>
#include <optional>

/// Placement of a theme's decorative header picture, lengths in layout points.
struct HeaderImage {
    enum class Alignment { topTrailing, bottomTrailing, bottomLeading };

    double paddingLeft = 0; ///< may be negative: the picture reaches past the leading edge
    double paddingRight = 0;
    double paddingBottom = 0;
    double maxWidth = 0;
    Alignment alignment = Alignment::bottomTrailing;
    double offsetY = 0; ///< vertical shift after layout, positive moves down

    friend bool operator==(const HeaderImage&, const HeaderImage&) = default;
};

enum class HeaderFontWeight { light, medium };

/// One theme's record: colours, pictures and layout switches.
struct ThemeData {
    Theme theme = Theme::dynamicDefault;
    QString name; ///< display-name localisation key
    QString pageBackgroundImageName; ///< empty: no picture, the page is filled with pageBackgroundColor
    ThemeColor pageBackgroundColor;
    ThemeColor fontColor;
    ThemeColor lineColor;
    ThemeColor accentColor;
    ThemeColor disabledColor;
    ThemeColor dayHeaderBackgroundColor;
    ThemeColor dayHeaderBackgroundTodayColor;
    ThemeColor dayHeaderFontColor;
    ThemeColor dayHeaderTodayFontColor;
    ThemeColor dayHeaderTodayAccentColor;
    HeaderFontWeight headersFontWeight = HeaderFontWeight::light;
    bool hasHeaderImage = false;
    std::optional<HeaderImage> headerImage;
    bool hasPageShadows = true;
    bool hasCustomRings = false;
    bool dayViewAlignTop = false;
    ThemeMode themeMode = ThemeMode::plain;
    bool hasCustomColor = false;

    /// Name of one of the theme's picture assets: the picture name followed by `suffix`
    /// (" Left", " Right", " Middle Left", " Middle Right", " Header Image", " Thumbnail").
    /// Empty for themes without pictures.
    QString pictureName(const QString& suffix) const
    {
        return pageBackgroundImageName.isEmpty() ? QString() : pageBackgroundImageName + suffix;
    }
};
