#include "VisualTextLines.h"

#include "pages/EventListLayout.h"
#include "EventListMetrics.h"

#include <QPainter>
#include <QPen>

VisualTextLines::VisualTextLines(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    measure();
}

void VisualTextLines::setVerticalSpacing(qreal spacing)
{
    if (qFuzzyCompare(spacing, m_spacing))
        return;
    m_spacing = spacing;
    emit verticalSpacingChanged();
    emit linesChanged();
    update();
}

void VisualTextLines::setFont(const QFont& font)
{
    if (font == m_font)
        return;
    m_font = font;
    measure();
    emit fontChanged();
    emit linesChanged();
    update();
}

void VisualTextLines::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void VisualTextLines::measure()
{
    const ListFontMetrics metrics = EventListMetrics::measure(m_font);
    m_lineHeight = metrics.lineHeight;
    m_descent = metrics.descent;
}

QList<qreal> VisualTextLines::lineYs() const
{
    QList<qreal> lines = EventListLayout::linePositions(height(), m_lineHeight, m_spacing, m_descent);
    while (!lines.isEmpty() && lines.constLast() > height())
        lines.removeLast();
    return lines;
}

void VisualTextLines::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        if (newGeometry.height() != oldGeometry.height())
            emit linesChanged();
        update();
    }
}

void VisualTextLines::paint(QPainter* painter)
{
    const QList<qreal> lines = lineYs();
    if (lines.isEmpty() || width() <= 0)
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    QPen pen(m_color, lineWidth, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin);
    pen.setMiterLimit(10);
    painter->setPen(pen);
    for (qreal y : lines)
        painter->drawLine(QPointF(0, y), QPointF(width(), y));
}
