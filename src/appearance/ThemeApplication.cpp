/*
 * Turns the stored theme choice and custom colours into the colours the views draw with. The theme
 * string, taken from this run's override or the setting, is mapped to a catalogue record; for a
 * custom-colour record effectiveThemeColors overwrites its colours with the decoded custom ones.
 * WCAG luminance and contrast decide light backgrounds and readable text, and PastelEffectModifier
 * recolours light-theme artwork per colour or per 8-bit pixel through a precomputed contrast
 * table.
 */
#include "appearance/ThemeApplication.h"

#include "appearance/ThemeManager.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "util/ColorArchive.h"

#include <algorithm>
#include <cmath>

QString activeThemeString(const GlobalProperties& global, const Settings& settings)
{
    return global.hasThemeString() ? global.themeString() : settings.theme();
}

ThemeData activeThemeData(const GlobalProperties& global, const Settings& settings)
{
    return themeData(themeFromRawValue(activeThemeString(global, settings)));
}

namespace {
double linearComponent(double c)
{
    // Standard sRGB decoding: linear below 0.04045, a 2.4 power above it; e.g. 0.5 gives about
    // 0.214.
    return c < 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}
} // namespace

double relativeLuminance(const Rgba& color)
{
    return 0.2126 * linearComponent(color.r) + 0.7152 * linearComponent(color.g) + 0.0722 * linearComponent(color.b);
}

bool isLightBackground(const ThemeData& record, const CustomColors& custom)
{
    // The custom background decides by luminance alone, because the custom-colour record's own
    // mode is plain and would always say not light.
    if (record.hasCustomColor)
        return relativeLuminance(custom.background) > 0.5;
    return record.themeMode == ThemeMode::light;
}

double contrastRatio(double luminance1, double luminance2)
{
    // E.g. white (1) against black (0): 1.05 / 0.05 = 21, the maximum.
    return (std::max(luminance1, luminance2) + 0.05) / (std::min(luminance1, luminance2) + 0.05);
}

std::optional<Rgba> decodeCustomColor(const QByteArray& bytes)
{
    auto result = ColorArchive::unarchiveColor(bytes);
    if (auto* error = std::get_if<ColorArchive::Error>(&result)) {
        ColorArchive::logColorError(*error);
        return std::nullopt;
    }
    return std::get<Rgba>(result);
}

CustomColors CustomColors::fromSettings(const Settings& settings)
{
    CustomColors colors;
    // Each colour falls back to black on its own, so one unreadable value does not discard the
    // other.
    colors.background = decodeCustomColor(settings.customBackgroundColorData()).value_or(StandardColors::black);
    colors.font = decodeCustomColor(settings.customFontColorData()).value_or(StandardColors::black);
    return colors;
}

ThemeData effectiveThemeColors(const ThemeData& record, const CustomColors& custom)
{
    if (!record.hasCustomColor)
        return record;
    using namespace StandardColors;
    const ThemeColor c = ThemeColor::fixed(custom.font);
    // Today's header is filled with the font colour at 80 %, so a dark font (luminance below 0.5)
    // gets white today text and a light font gets black.
    const bool darkText = relativeLuminance(custom.font) < 0.5;
    ThemeData d = record;
    d.pageBackgroundColor = ThemeColor::fixed(custom.background);
    d.fontColor = c;
    d.accentColor = c;
    d.lineColor = c.withOpacity(0.2);
    d.dayHeaderBackgroundTodayColor = c.withOpacity(0.8);
    d.dayHeaderFontColor = c;
    d.dayHeaderTodayFontColor = ThemeColor::fixed(darkText ? white : black);
    d.dayHeaderTodayAccentColor = ThemeColor::fixed(darkText ? white.withOpacity(0.7) : black.withOpacity(0.6));
    return d;
}

PastelEffectModifier::PastelEffectModifier(double strength)
    : m_strength(std::isfinite(strength) ? strength : 0.0)
{
    // Precomputes the contrast step for every 8-bit value; e.g. strength 1 gives contrast 1.2,
    // mapping 64 to 51 and 0 to −0.1, clamped to 0.
    for (int i = 0; i < 256; ++i)
        m_contrastLut[i] = uint8_t(std::lround(clamp01((i / 255.0 - 0.5) * contrast() + 0.5) * 255.0));
}

Rgba PastelEffectModifier::apply(const Rgba& color) const
{
    if (isIdentity())
        return color;
    const double k = contrast();
    double r = clamp01((color.r - 0.5) * k + 0.5);
    double g = clamp01((color.g - 0.5) * k + 0.5);
    double b = clamp01((color.b - 0.5) * k + 0.5);
    // Saturation mixes each channel with the pixel's luminance (Rec. 709 weights).
    const double s = saturation();
    // Luminance is taken after the contrast step, so saturation pulls towards the already
    // contrasted grey.
    const double luma = 0.2126 * r + 0.7152 * g + 0.0722 * b;
    r = clamp01(luma + (r - luma) * s);
    g = clamp01(luma + (g - luma) * s);
    b = clamp01(luma + (b - luma) * s);
    const double add = brightness();
    return Rgba{clamp01(r + add), clamp01(g + add), clamp01(b + add), color.a};
}

void PastelEffectModifier::apply(uint8_t& r8, uint8_t& g8, uint8_t& b8) const
{
    if (isIdentity())
        return;
    // Contrast per channel from the table, then saturation and brightness in 0…255 units.
    const float r = m_contrastLut[r8], g = m_contrastLut[g8], b = m_contrastLut[b8];
    const float s = float(saturation());
    const float add = float(brightness() * 255.0);
    const float luma = 0.2126f * r + 0.7152f * g + 0.0722f * b;
    const auto out = [&](float c) {
        const float saturated = std::clamp(luma + (c - luma) * s, 0.0f, 255.0f);
        // The sum is capped at 255, and adding 0.5 before the conversion rounds instead of
        // truncating.
        return uint8_t(std::min(saturated + add, 255.0f) + 0.5f);
    };
    r8 = out(r);
    g8 = out(g);
    b8 = out(b);
}
