#pragma once

#include <QString>

/// An sRGB colour with components in 0…1. The core library has no GUI, so colours that rules
/// compute with (theme records, luminance, stored custom colours) use this instead of QColor.
struct Rgba {
    double r = 0;
    double g = 0;
    double b = 0;
    double a = 1;

    static constexpr Rgba fromBytes(int r8, int g8, int b8, double alpha = 1.0)
    {
        return {r8 / 255.0, g8 / 255.0, b8 / 255.0, alpha};
    }
    /// The same colour with its opacity multiplied by `factor` ("X × o").
    constexpr Rgba withOpacity(double factor) const { return {r, g, b, a * factor}; }
    /// Component-wise product, opacity included ("X multiplied by Y": a tint).
    constexpr Rgba multiplied(const Rgba& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    /// "#AARRGGBB", the form QML and QColor read.
    QString toArgbHex() const;
    /// Reads "#RGB", "#RRGGBB" and "#RRGGBBAA"; false when `text` is none of these.
    static bool fromHex(const QString& text, Rgba& out);

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};
