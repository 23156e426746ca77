/*
 * Paints a named picture asset clipped to a rounded rectangle, with an optional outline. Radius,
 * outline colour and outline width share appearanceChanged, which the constructor connects to
 * update(). paint decodes the file lazily into m_image, and decodes it again only when the cached
 * image is smaller than the device-pixel size now needed.
 */
#include "RoundedPicture.h"

#include "util/AssetPaths.h"

#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

RoundedPicture::RoundedPicture(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    connect(this, &RoundedPicture::appearanceChanged, this, [this] { update(); });
}

void RoundedPicture::setPictureName(const QString& name)
{
    if (name == m_pictureName)
        return;
    m_pictureName = name;
    // Resolving the path here lets hasPicture answer before any paint; clearing the image makes
    // the next paint decode the new file.
    m_path = AssetPaths::picturePath(name);
    m_image = QImage();
    emit pictureNameChanged();
    update();
}

void RoundedPicture::setRadius(qreal r)
{
    if (qFuzzyCompare(r, m_radius))
        return;
    m_radius = r;
    emit appearanceChanged();
}

void RoundedPicture::setOutlineColor(const QColor& c)
{
    if (c == m_outlineColor)
        return;
    m_outlineColor = c;
    emit appearanceChanged();
}

void RoundedPicture::setOutlineWidth(qreal w)
{
    if (qFuzzyCompare(w, m_outlineWidth))
        return;
    m_outlineWidth = w;
    emit appearanceChanged();
}

void RoundedPicture::paint(QPainter* painter)
{
    const QRectF rect(0, 0, width(), height());
    if (rect.isEmpty())
        return;
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    QPainterPath shape;
    shape.addRoundedRect(rect, m_radius, m_radius);
    if (!m_path.isEmpty()) {
        const QSizeF pixels = rect.size() * painter->device()->devicePixelRatioF();
        // Example: a 60×60 item at ratio 2 needs 120×120 pixels. A cached 120×120 image is kept,
        // while a later 80×80 size (160 needed) triggers a new decode; the half pixel absorbs
        // rounding.
        if (m_image.isNull() || m_image.width() < pixels.width() - 0.5 || m_image.height() < pixels.height() - 0.5) {
            // Decode no larger than needed to fill the rectangle (pictures only ever shrink).
            QImageReader reader(m_path);
            const QSize full = reader.size();
            if (full.isValid()) {
                // Example: a 1024×768 file for 120×120 pixels scales to 160×120, the smallest size
                // covering both sides. Only a width below the file's turns on scaled decoding, so
                // small files are never enlarged.
                const QSize fill = full.scaled(pixels.toSize().expandedTo(QSize(1, 1)), Qt::KeepAspectRatioByExpanding);
                if (fill.width() < full.width())
                    reader.setScaledSize(fill);
            }
            m_image = reader.read();
        }
    }
    if (!m_image.isNull()) {
        // Scaled to fill: the picture covers the whole rectangle, cropped evenly.
        const QSizeF scaled = QSizeF(m_image.size()).scaled(rect.size(), Qt::KeepAspectRatioByExpanding);
        const QRectF target(rect.center().x() - scaled.width() / 2, rect.center().y() - scaled.height() / 2,
                            scaled.width(), scaled.height());
        painter->save();
        painter->setClipPath(shape);
        painter->drawImage(target, m_image);
        painter->restore();
    }
    if (m_outlineWidth > 0 && m_outlineColor.alpha() > 0) {
        QPen pen(m_outlineColor, m_outlineWidth);
        pen.setJoinStyle(Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter->setPen(pen);
        painter->setBrush(Qt::NoBrush);
        // The stroke is centred on the edge, like the outline drawn over the clipped picture;
        // inset by half the width so nothing is cut off at the item's border.
        const qreal h = m_outlineWidth / 2;
        // The radius shrinks by the same half width, never below zero, so the stroke follows the
        // clip's curve.
        painter->drawRoundedRect(rect.adjusted(h, h, -h, -h), qMax(0.0, m_radius - h), qMax(0.0, m_radius - h));
    }
}
