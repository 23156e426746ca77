/*
 * Builds the outline by walking the four sides clockwise, with an arc of the clamped radius at
 * each corner.
 */
#include "pages/RoundedCorners.h"

#include <algorithm>

ShapePath RoundedCorners::path(double width, double height) const
{
    const double w = std::max(0.0, width);
    const double h = std::max(0.0, height);
    // Negative radii become 0. Example: a radius of 50 on a 300 × 40 rectangle is limited to 20.
    const auto limit = [&](double radius) { return std::clamp(radius, 0.0, std::min(w / 2, h / 2)); };
    const double tl = limit(topLeft);
    const double tr = limit(topRight);
    const double bl = limit(bottomLeft);
    const double br = limit(bottomRight);

    ShapePath p;
    p.moveTo({tl, 0});
    p.lineTo({w - tr, 0});
    p.arcTo({w, tr}, tr);
    p.lineTo({w, h - br});
    p.arcTo({w - br, h}, br);
    p.lineTo({bl, h});
    p.arcTo({0, h - bl}, bl);
    p.lineTo({0, tl});
    p.arcTo({tl, 0}, tl);
    p.close();
    return p;
}
