#pragma once

#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// A picture asset scaled to fill its rectangle, clipped to a rounded rectangle and outlined by
/// the same shape. Paints nothing but the outline while the picture is missing. The picture is
/// decoded when the item is first painted, at the size it is shown, so a hidden card costs
/// nothing.
class RoundedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    /// Name of the picture asset ("AppIconInApp").
    Q_PROPERTY(QString pictureName READ pictureName WRITE setPictureName NOTIFY pictureNameChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureNameChanged)
    Q_PROPERTY(qreal radius READ radius WRITE setRadius NOTIFY appearanceChanged)
    Q_PROPERTY(QColor outlineColor READ outlineColor WRITE setOutlineColor NOTIFY appearanceChanged)
    Q_PROPERTY(qreal outlineWidth READ outlineWidth WRITE setOutlineWidth NOTIFY appearanceChanged)
public:
    explicit RoundedPicture(QQuickItem* parent = nullptr);

    QString pictureName() const { return m_pictureName; }
    void setPictureName(const QString& name);
    bool hasPicture() const { return !m_path.isEmpty(); }
    qreal radius() const { return m_radius; }
    void setRadius(qreal r);
    QColor outlineColor() const { return m_outlineColor; }
    void setOutlineColor(const QColor& c);
    qreal outlineWidth() const { return m_outlineWidth; }
    void setOutlineWidth(qreal w);

    void paint(QPainter* painter) override;

signals:
    void pictureNameChanged();
    void appearanceChanged();

private:
    QString m_pictureName;
    QString m_path;
    QImage m_image; ///< decoded at paint time, at least as large as it was last drawn
    qreal m_radius = 0;
    QColor m_outlineColor = Qt::transparent;
    qreal m_outlineWidth = 0;
};
