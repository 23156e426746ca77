#pragma once

#include "appearance/ThemeData.h"

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <optional>

class GlobalProperties;
class Settings;

/// The theme string in effect: this run's theme (GlobalProperties.themeString) when present,
/// otherwise the persisted "theme" setting.
QString activeThemeString(const GlobalProperties& global, const Settings& settings);

/// The record of the theme in effect (`themeFromRawValue` then `themeData`).
ThemeData activeThemeData(const GlobalProperties& global, const Settings& settings);

/// WCAG relative luminance of the colour's sRGB components (opacity is ignored).
double relativeLuminance(const Rgba& color);

/// (lighter + 0.05) / (darker + 0.05) of two relative luminances, in 1…21.
double contrastRatio(double luminance1, double luminance2);

/// Below this contrast the custom colours screen warns that text is hard to read.
inline constexpr double minimumReadableContrast = 4.5;

/// Decodes a stored custom colour. On failure prints the "color error " line and gives nothing.
std::optional<Rgba> decodeCustomColor(const QByteArray& bytes);

/// The stored custom colours, decoded; a colour that cannot be decoded is black.
struct CustomColors {
    Rgba background = StandardColors::black;
    Rgba font = StandardColors::black;

    static CustomColors fromSettings(const Settings& settings);
};

/// Whether controls on the page stand on a light background: for the custom-colour theme,
/// when the custom background colour's relative luminance is above 0.5; otherwise when the
/// theme's mode is light. (Plain themes count as not light.)
bool isLightBackground(const ThemeData& record, const CustomColors& custom);

/// `record` with the custom colours substituted when it has `hasCustomColor`; every other
/// record is returned unchanged. The text on today's day header flips between white and
/// black at a font-colour luminance of 0.5.
ThemeData effectiveThemeColors(const ThemeData& record, const CustomColors& custom);

/// The pastel effect on light-theme artwork, with strength p (0 leaves the picture
/// unchanged): contrast 1 + 0.2p around mid-grey, then saturation 1 − 0.3p towards the
/// pixel's luminance, then brightness + 0.24p, each step clamped to 0…1.
class PastelEffectModifier {
public:
    explicit PastelEffectModifier(double strength);

    bool isIdentity() const { return m_strength == 0.0; }
    double strength() const { return m_strength; }
    double contrast() const { return 1.0 + 0.2 * m_strength; }
    double saturation() const { return 1.0 - 0.3 * m_strength; }
    double brightness() const { return 0.24 * m_strength; }

    Rgba apply(const Rgba& color) const;
    /// The same arithmetic on 8-bit channels (alpha untouched), for whole pictures.
    void apply(uint8_t& r, uint8_t& g, uint8_t& b) const;

private:
    double m_strength;
    uint8_t m_contrastLut[256];
};

/// Whether a theme's artwork gets the pastel effect: light themes only.
inline bool pastelAppliesTo(ThemeMode mode)
{
    return mode == ThemeMode::light;
}
