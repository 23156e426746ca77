/*
 * Shrinks a rectangle by its insets, both for drawing (path) and for hit testing (contains). Both
 * compute the edges the same way, so the outline and the hit area match.
 */
#include "pages/InsettableRectangle.h"

ShapePath InsettableRectangle::path(const QRectF& rect) const
{
    const double minX = rect.left() + insets.leading;
    const double maxX = rect.right() - insets.trailing;
    const double minY = rect.top() + insets.top;
    const double maxY = rect.bottom() - insets.bottom;
    ShapePath p;
    p.moveTo({minX, minY});
    p.lineTo({maxX, minY});
    p.lineTo({maxX, maxY});
    p.lineTo({minX, maxY});
    p.close();
    return p;
}

bool InsettableRectangle::contains(const QRectF& rect, const QPointF& point) const
{
    const double minX = rect.left() + insets.leading;
    const double maxX = rect.right() - insets.trailing;
    const double minY = rect.top() + insets.top;
    const double maxY = rect.bottom() - insets.bottom;
    // The comparisons include the edges. When the insets exceed the rectangle's size, the minimum
    // passes the maximum and no point matches.
    return point.x() >= minX && point.x() <= maxX && point.y() >= minY && point.y() <= maxY;
}
