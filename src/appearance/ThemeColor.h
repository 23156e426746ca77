#pragma once

#include "util/Rgba.h"

/// The desktop's light or dark appearance.
enum class Appearance { light, dark };

/// A theme colour as the drawing code sees it: one value for the light and one for the dark
/// desktop appearance. Fixed colours hold the same value twice; the adaptive system colours
/// (label, separator, accent, system gray) differ, and the UI picks one by the appearance.
struct ThemeColor {
    Rgba light;
    Rgba dark;

    static constexpr ThemeColor fixed(Rgba c) { return {c, c}; }
    constexpr Rgba resolved(Appearance appearance) const { return appearance == Appearance::dark ? dark : light; }
    constexpr bool isAdaptive() const { return !(light == dark); }
    /// "X × o": both values with their opacity multiplied by `factor`.
    constexpr ThemeColor withOpacity(double factor) const
    {
        return {light.withOpacity(factor), dark.withOpacity(factor)};
    }
    friend constexpr bool operator==(const ThemeColor&, const ThemeColor&) = default;
};

/// The named standard colours the catalogue is written with.
namespace StandardColors {
inline constexpr Rgba white{1, 1, 1, 1};
inline constexpr Rgba black{0, 0, 0, 1};
/// The platform colour with grey value 0.5.
inline constexpr Rgba gray{0.5, 0.5, 0.5, 1};
inline constexpr Rgba pink{1.0, 45 / 255.0, 85 / 255.0, 1};
/// The platform's standard red (events whose calendar is gone are drawn in it).
inline constexpr Rgba red{1.0, 59 / 255.0, 48 / 255.0, 1};
/// Adaptive text colour: black on light, white on dark.
inline constexpr ThemeColor label{{0, 0, 0, 1}, {1, 1, 1, 1}};
/// Adaptive hairline colour.
inline constexpr ThemeColor separator{{60 / 255.0, 60 / 255.0, 67 / 255.0, 0.29}, {84 / 255.0, 84 / 255.0, 88 / 255.0, 0.6}};
/// The UI toolkit's standard gray (the same in both appearances).
inline constexpr ThemeColor systemGray = ThemeColor::fixed({142 / 255.0, 142 / 255.0, 147 / 255.0, 1});
/// Accent used when the "AccentColor" asset is missing.
inline constexpr ThemeColor fallbackAccent = ThemeColor::fixed({0.263, 0.69, 0.949, 1});
} // namespace StandardColors
