#pragma once

#include <QColor>
#include <QImage>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

/// A template picture asset (its shape is its alpha channel) drawn in one colour, fitted into
/// the item's rectangle with its aspect ratio kept and centred. Paints nothing while the
/// picture is missing.
class TintedPicture : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString pictureName READ pictureName WRITE setPictureName NOTIFY pictureNameChanged)
    Q_PROPERTY(bool hasPicture READ hasPicture NOTIFY pictureNameChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit TintedPicture(QQuickItem* parent = nullptr);

    QString pictureName() const { return m_pictureName; }
    void setPictureName(const QString& name);
    bool hasPicture() const { return !m_image.isNull(); }
    QColor color() const { return m_color; }
    void setColor(const QColor& c);

    void paint(QPainter* painter) override;

signals:
    void pictureNameChanged();
    void colorChanged();

private:
    QString m_pictureName;
    QImage m_image;
    QColor m_color = Qt::black;
};
