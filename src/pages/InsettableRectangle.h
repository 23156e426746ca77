#pragma once

#include "pages/ShapePath.h"

#include <QPointF>
#include <QRectF>

/// Distances from each edge of a rectangle. Leading is the left edge and trailing the right
/// one: shapes are laid out in their own left-to-right space.
struct EdgeInsets {
    double top = 0;
    double leading = 0;
    double bottom = 0;
    double trailing = 0;
};

/// A rectangle shrunk by edge insets. As a hit area it makes the strips outside the insets
/// ignore touches (the day title bar answers taps above its bottom 10 points only).
struct InsettableRectangle {
    EdgeInsets insets;

    /// The outline: top-leading, top-trailing, bottom-trailing, bottom-leading, closed.
    ShapePath path(const QRectF& rect) const;
    /// Whether `point` lies inside the shrunk rectangle (edges included).
    bool contains(const QRectF& rect, const QPointF& point) const;
};
