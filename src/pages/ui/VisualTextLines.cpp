#include "VisualTextLines.h"

#include "pages/EventListLayout.h"
#include "EventListMetrics.h"

#include <QQuickWindow>
#include <QSGRectangleNode>
#include <cmath>

VisualTextLines::VisualTextLines(QQuickItem* parent)
    : QQuickItem(parent)
{
    setFlag(ItemHasContents, true);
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
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.size() != oldGeometry.size()) {
        if (newGeometry.height() != oldGeometry.height())
            emit linesChanged();
        update();
    }
}

QSGNode* VisualTextLines::updatePaintNode(QSGNode* old, UpdatePaintNodeData*)
{
    QSGNode* root = old ? old : new QSGNode;
    const QList<qreal> lines = width() > 0 ? lineYs() : QList<qreal>();

    // A half-point line is thinner than a pixel on ordinary screens: draw it one device
    // pixel tall, aligned to the pixel grid, at a matching fraction of its opacity.
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const qreal devicePixels = std::max<qreal>(1, std::round(lineWidth * dpr));
    QColor color = m_color;
    color.setAlphaF(float(m_color.alphaF() * std::min<qreal>(1, lineWidth * dpr / devicePixels)));
    const qreal thickness = devicePixels / dpr;

    while (root->childCount() > lines.size()) {
        QSGNode* last = root->lastChild();
        root->removeChildNode(last);
        delete last;
    }
    while (root->childCount() < lines.size()) {
        QSGRectangleNode* node = window()->createRectangleNode();
        root->appendChildNode(node);
    }
    QSGNode* child = root->firstChild();
    for (qreal y : lines) {
        auto* rect = static_cast<QSGRectangleNode*>(child);
        const qreal top = std::round(y * dpr - devicePixels / 2) / dpr;
        rect->setRect(QRectF(0, top, width(), thickness));
        rect->setColor(color);
        child = child->nextSibling();
    }
    return root;
}
