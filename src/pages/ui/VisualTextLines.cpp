#include "VisualTextLines.h"

#include "EventListMetrics.h"
#include "pages/EventListLayout.h"

#include <QPaintDevice>
#include <QPainter>
#include <cmath>

VisualTextLines::VisualTextLines(QQuickItem* parent)
    : DirectPaintedItem(parent)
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
    DirectPaintedItem::geometryChange(newGeometry, oldGeometry);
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
    // Each line is filled rather than stroked: a half-point line is thinner than a pixel on
    // ordinary screens, so it is drawn one device pixel tall, on the pixel grid, at the
    // matching fraction of its opacity (what antialiasing would give, at a fraction of the
    // cost of stroking thirty lines per list).
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const qreal devicePixels = std::max<qreal>(1, std::round(lineWidth * dpr));
    QColor color = m_color;
    color.setAlphaF(float(m_color.alphaF() * std::min<qreal>(1, lineWidth * dpr / devicePixels)));
    const qreal thickness = devicePixels / dpr;
    for (qreal y : lines) {
        const qreal top = std::round(y * dpr - devicePixels / 2) / dpr;
        painter->fillRect(QRectF(0, top, width(), thickness), color);
    }
}
