#pragma once

#include "appearance/ui/DirectPaintedItem.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

/// A rectangle with its own radius at each corner, filled and optionally stroked, painted
/// antialiased. Radii are limited to half the width and height, so 50 on a low bar gives
/// half-circle ends. The outline runs half the stroke width inside the item's edges (whether
/// or not the stroke shows), so that the whole stroke lies within the item: to stroke around
/// a rectangle, make the item larger by half the stroke width on each side.
///     RoundedCornersShape { topLeft: 10; bottomRight: 10; fillColor: "gold" }
class RoundedCornersShape : public DirectPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal topLeft READ topLeft WRITE setTopLeft NOTIFY shapeChanged)
    Q_PROPERTY(qreal topRight READ topRight WRITE setTopRight NOTIFY shapeChanged)
    Q_PROPERTY(qreal bottomLeft READ bottomLeft WRITE setBottomLeft NOTIFY shapeChanged)
    Q_PROPERTY(qreal bottomRight READ bottomRight WRITE setBottomRight NOTIFY shapeChanged)
    Q_PROPERTY(QColor fillColor READ fillColor WRITE setFillColor NOTIFY shapeChanged)
    Q_PROPERTY(QColor strokeColor READ strokeColor WRITE setStrokeColor NOTIFY shapeChanged)
    /// No stroke at all when 0 or less, or when the stroke colour is transparent.
    Q_PROPERTY(qreal strokeWidth READ strokeWidth WRITE setStrokeWidth NOTIFY shapeChanged)
    Q_PROPERTY(qreal miterLimit READ miterLimit WRITE setMiterLimit NOTIFY shapeChanged)

public:
    explicit RoundedCornersShape(QQuickItem* parent = nullptr);

    void paint(QPainter* painter) override;

    qreal topLeft() const { return m_topLeft; }
    void setTopLeft(qreal v) { assign(m_topLeft, v); }
    qreal topRight() const { return m_topRight; }
    void setTopRight(qreal v) { assign(m_topRight, v); }
    qreal bottomLeft() const { return m_bottomLeft; }
    void setBottomLeft(qreal v) { assign(m_bottomLeft, v); }
    qreal bottomRight() const { return m_bottomRight; }
    void setBottomRight(qreal v) { assign(m_bottomRight, v); }
    QColor fillColor() const { return m_fill; }
    void setFillColor(const QColor& c) { assign(m_fill, c); }
    QColor strokeColor() const { return m_stroke; }
    void setStrokeColor(const QColor& c) { assign(m_stroke, c); }
    qreal strokeWidth() const { return m_strokeWidth; }
    void setStrokeWidth(qreal v) { assign(m_strokeWidth, v); }
    qreal miterLimit() const { return m_miterLimit; }
    void setMiterLimit(qreal v) { assign(m_miterLimit, v); }

signals:
    void shapeChanged();

private:
    template <typename T> void assign(T& field, const T& value)
    {
        if (field == value)
            return;
        field = value;
        emit shapeChanged();
        update();
    }
    bool stroked() const { return m_strokeWidth > 0 && m_stroke.alpha() > 0; }

    qreal m_topLeft = 0;
    qreal m_topRight = 0;
    qreal m_bottomLeft = 0;
    qreal m_bottomRight = 0;
    QColor m_fill = Qt::transparent;
    QColor m_stroke = Qt::transparent;
    qreal m_strokeWidth = 0;
    qreal m_miterLimit = 10;
};
