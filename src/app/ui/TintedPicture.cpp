/*
 * Draws a picture asset as a single-colour silhouette. setPictureName loads and converts the file
 * at once, and each paint rescales it to the device-pixel box, recolours it and centres it.
 */
#include "TintedPicture.h"

#include "util/AssetPaths.h"

#include <QPainter>
#include <QQuickWindow>

TintedPicture::TintedPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void TintedPicture::setPictureName(const QString& name)
{
    if (name == m_pictureName)
        return;
    m_pictureName = name;
    const QString path = AssetPaths::picturePath(name);
    // Premultiplied ARGB lets SourceIn keep each pixel's alpha while replacing its colour.
    m_image = path.isEmpty() ? QImage() : QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    emit pictureNameChanged();
    update();
}

void TintedPicture::setColor(const QColor& c)
{
    if (c == m_color)
        return;
    m_color = c;
    emit colorChanged();
    update();
}

void TintedPicture::paint(QPainter* painter)
{
    if (m_image.isNull() || width() <= 0 || height() <= 0)
        return;
    const qreal dpr = window() ? window()->effectiveDevicePixelRatio() : 1.0;
    const QSize box = (QSizeF(width(), height()) * dpr).toSize();
    QImage scaled = m_image.scaled(box, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    // Keep the shape, replace the colour.
    QPainter tint(&scaled);
    tint.setCompositionMode(QPainter::CompositionMode_SourceIn);
    tint.fillRect(scaled.rect(), m_color);
    tint.end();
    // Example: a 40×20 item at ratio 2 gives an 80×40 box. A square picture scales to 40×40 pixels
    // and is drawn 20×20 in logical units, 10 from the left edge.
    const QSizeF logical = QSizeF(scaled.size()) / dpr;
    const QRectF target((width() - logical.width()) / 2, (height() - logical.height()) / 2, logical.width(),
                        logical.height());
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    painter->drawImage(target, scaled);
}
