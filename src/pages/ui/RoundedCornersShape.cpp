#include "RoundedCornersShape.h"

#include "pages/RoundedCorners.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace {

/// `shape` as a painter path: each arc is the small clockwise arc (on a y-down canvas) of its
/// radius from the current point to its end.
QPainterPath painterPath(const ShapePath& shape)
{
    QPainterPath path;
    for (const ShapePath::Element& e : shape.elements) {
        switch (e.kind) {
        case ShapePath::Element::Kind::MoveTo:
            path.moveTo(e.to);
            break;
        case ShapePath::Element::Kind::LineTo:
            path.lineTo(e.to);
            break;
        case ShapePath::Element::Kind::ArcTo: {
            const QPointF from = path.currentPosition();
            const QPointF chord = e.to - from;
            const qreal length = qSqrt(QPointF::dotProduct(chord, chord));
            if (length <= 0)
                break;
            const qreal r = qMax(e.radius, length / 2);
            // The centre lies to the right of the chord's direction for a clockwise arc.
            const qreal rise = qSqrt(qMax<qreal>(0, r * r - length * length / 4));
            const QPointF centre = (from + e.to) / 2 + QPointF(-chord.y(), chord.x()) * (rise / length);
            const qreal start = qRadiansToDegrees(qAtan2(centre.y() - from.y(), from.x() - centre.x()));
            const qreal sweep = qRadiansToDegrees(2 * qAsin(qMin<qreal>(1, length / (2 * r))));
            path.arcTo(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), start, -sweep);
            break;
        }
        case ShapePath::Element::Kind::Close:
            path.closeSubpath();
            break;
        }
    }
    return path;
}

} // namespace

RoundedCornersShape::RoundedCornersShape(QQuickItem* parent)
    : DirectPaintedItem(parent)
{
    setAntialiasing(true);
}

void RoundedCornersShape::paint(QPainter* painter)
{
    // Whether or not the stroke shows, the outline keeps its place.
    const qreal inset = qMax<qreal>(0, m_strokeWidth) / 2;
    const RoundedCorners corners{m_topLeft, m_topRight, m_bottomLeft, m_bottomRight};
    const QPainterPath path
        = painterPath(corners.path(width() - 2 * inset, height() - 2 * inset)).translated(inset, inset);
    if (stroked()) {
        QPen pen(m_stroke, m_strokeWidth, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
        pen.setMiterLimit(m_miterLimit);
        painter->setPen(pen);
    } else {
        painter->setPen(Qt::NoPen);
    }
    painter->setBrush(m_fill.alpha() > 0 ? QBrush(m_fill) : QBrush());
    painter->drawPath(path);
}
