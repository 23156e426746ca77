#pragma once

#include <QQuickItem>
#include <QtQml/qqmlregistration.h>

/// An invisible rectangle shrunk by edge insets that serves as a hit area: points in the strips
/// outside the insets are not inside it, so a `containmentMask` or a handler on it ignores them.
/// `path` holds its outline for drawing.
///     InsettableRectangle { anchors.fill: parent; bottomInset: 10; TapHandler { … } }
class InsettableRectangleItem : public QQuickItem {
    Q_OBJECT
    QML_NAMED_ELEMENT(InsettableRectangle)
    Q_PROPERTY(qreal topInset READ topInset WRITE setTopInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal leadingInset READ leadingInset WRITE setLeadingInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal bottomInset READ bottomInset WRITE setBottomInset NOTIFY insetsChanged)
    Q_PROPERTY(qreal trailingInset READ trailingInset WRITE setTrailingInset NOTIFY insetsChanged)
    /// SVG path data of the shrunk rectangle in the item's coordinates.
    Q_PROPERTY(QString path READ path NOTIFY pathChanged)

public:
    explicit InsettableRectangleItem(QQuickItem* parent = nullptr);

    qreal topInset() const { return m_top; }
    void setTopInset(qreal v);
    qreal leadingInset() const { return m_leading; }
    void setLeadingInset(qreal v);
    qreal bottomInset() const { return m_bottom; }
    void setBottomInset(qreal v);
    qreal trailingInset() const { return m_trailing; }
    void setTrailingInset(qreal v);
    QString path() const;

    bool contains(const QPointF& point) const override;

signals:
    void insetsChanged();
    void pathChanged();

protected:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;

private:
    void setInset(qreal& field, qreal v);

    qreal m_top = 0;
    qreal m_leading = 0;
    qreal m_bottom = 0;
    qreal m_trailing = 0;
};
