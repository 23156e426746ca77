#pragma once

#include "pages/ShapePath.h"

/// A rectangle with its own radius at each corner (the day title bar's capsule). Each radius
/// is limited to half the width and half the height, so radii of 50 on a bar lower than 100
/// points give half-circle ends; a radius of 0 gives a square corner.
struct RoundedCorners {
    double topLeft = 0;
    double topRight = 0;
    double bottomLeft = 0;
    double bottomRight = 0;

    /// The outline of a `width` × `height` rectangle at the origin, clockwise from the end of
    /// the top-left corner.
    ShapePath path(double width, double height) const;
};
