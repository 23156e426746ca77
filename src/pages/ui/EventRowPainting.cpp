/*
 * Shared drawing for painted event rows: list fonts measured once per size and text scale, bullets
 * drawn from cached corner images, row text shaped into a QTextLayout, and a row's body painted
 * from those pieces. measuredFont and bulletCorners each keep a small cache of the last few
 * entries and evict the oldest first. paintRowBody takes every rect from the row's EventListLayout
 * in leading-edge terms and flips it around the row width when mirrored, then draws the marker
 * band, the bullet (events only) and the text, in that order.
 */
#include "EventRowPainting.h"

#include "EventListMetrics.h"
#include "appearance/ui/ScaledFont.h"

#include <QImage>
#include <QList>
#include <QPainter>
#include <QtMath>

namespace EventRowPainting {

// Looks the size up at the current text scale, so a change of scale measures afresh rather than
// reusing fonts of the old scale.
const MeasuredFont& measuredFont(qreal size)
{
    static QList<MeasuredFont> cache;
    const qreal scale = ScaledFont::textScale();
    for (const MeasuredFont& m : std::as_const(cache)) {
        if (m.size == size && m.scale == scale)
            return m;
    }
    // Holds at most eight fonts; the one added first is dropped first.
    if (cache.size() >= 8)
        cache.removeFirst();
    const QFont font = EventListMetrics::listFont(size, scale);
    cache.append({ size, scale, font, EventListMetrics::measure(font) });
    return cache.constLast();
}

namespace {

/// Quarters of a disc 2r wide, its face one pixel inside its rim: the corners of a bullet.
/// The rows of a page share a few calendars and one size, so each is drawn once.
QImage bulletCorners(int r, const QColor& fill, const QColor& rim)
{
    struct Corners {
        int r;
        QRgb fill;
        QRgb rim;
        QImage image;
    };
    // Painting runs on the render thread of each window.
    static thread_local QList<Corners> cache;
    // Colours compare as rgba values, so any two colours with the same channels share one image.
    for (const Corners& c : std::as_const(cache)) {
        if (c.r == r && c.fill == fill.rgba() && c.rim == rim.rgba())
            return c.image;
    }
    // A whole disc 2r square; each r×r quarter of it is one corner of a bullet.
    QImage corners(2 * r, 2 * r, QImage::Format_ARGB32_Premultiplied);
    corners.fill(Qt::transparent);
    {
        QPainter p(&corners);
        p.setRenderHint(QPainter::Antialiasing);
        // With Source, the face replaces the rim under it instead of blending over it, so a
        // transparent fill clears the middle and leaves only the rim.
        p.setCompositionMode(QPainter::CompositionMode_Source);
        p.setPen(Qt::NoPen);
        p.setBrush(rim);
        p.drawRoundedRect(QRectF(0, 0, 2 * r, 2 * r), r, r);
        // At r of 1 the face would have no size, so the corner is rim only.
        if (r > 1) {
            p.setBrush(fill);
            p.drawRoundedRect(QRectF(1, 1, 2 * r - 2, 2 * r - 2), r, r);
        }
    }
    // Holds at most 32 images per thread, dropping the oldest first.
    if (cache.size() >= 32)
        cache.removeFirst();
    cache.append({ r, fill.rgba(), rim.rgba(), corners });
    return corners;
}

} // namespace

void paintBullet(QPainter* painter, const QRect& box, qreal radius, const QColor& fill, const QColor& rim)
{
    // The corner radius is floored to whole pixels and never exceeds half the shorter side: a 9×9
    // box with radius 4.5 gives r = 4.
    const int r = qFloor(qMin(qMin(box.width(), box.height()) * 0.5, radius));
    const QRect face = box.adjusted(1, 1, -1, -1);
    // The rim's four straight strips run between the corners: for a 9-pixel box with r = 4, the
    // top strip is the single pixel at x + 4.
    painter->fillRect(QRect(box.x() + r, box.y(), box.width() - 2 * r, 1), rim);
    painter->fillRect(QRect(box.x() + r, box.bottom(), box.width() - 2 * r, 1), rim);
    painter->fillRect(QRect(box.x(), box.y() + r, 1, box.height() - 2 * r), rim);
    painter->fillRect(QRect(box.right(), box.y() + r, 1, box.height() - 2 * r), rim);
    // The face is a cross of two bands, each inset r - 1 from the face's ends; the corner images
    // fill the rest. For 9×9 with r = 4, the 7×7 face gets a 1×7 and a 7×1 band.
    const int inner = qMax(0, r - 1);
    painter->fillRect(face.adjusted(inner, 0, -inner, 0), fill);
    painter->fillRect(face.adjusted(0, inner, 0, -inner), fill);
    // With r of 0 the strips and the face already cover the whole square box.
    if (r == 0)
        return;
    const QImage corners = bulletCorners(r, fill, rim);
    // QRect::right() is the last pixel, so right() + 1 - r puts an r-wide corner flush with the
    // box's edge.
    painter->drawImage(box.topLeft(), corners, QRect(0, 0, r, r));
    painter->drawImage(QPoint(box.right() + 1 - r, box.y()), corners, QRect(r, 0, r, r));
    painter->drawImage(QPoint(box.x(), box.bottom() + 1 - r), corners, QRect(0, r, r, r));
    painter->drawImage(QPoint(box.right() + 1 - r, box.bottom() + 1 - r), corners, QRect(r, r, r, r));
}

qreal layOutRowText(QTextLayout& layout, const QString& text, QFont font, bool struckOut, bool mirrored,
    qreal lineWidth, qreal pitch)
{
    // The font arrives by value, so striking it out leaves the caller's font as it was.
    font.setStrikeOut(struckOut);
    // The layout's alignment follows the row's direction, not each title's own.
    QTextOption option(mirrored ? Qt::AlignRight : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // As Qt Quick's own text measures, so titles break at the same words.
    option.setUseDesignMetrics(true);
    // Clearing first drops any lines of an earlier text when a layout is shaped again.
    layout.clearLayout();
    layout.setFont(font);
    layout.setText(text);
    layout.setTextOption(option);

    // Every line takes one ruling, whatever its own height.
    qreal natural = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(lineWidth);
        // A line sits at its number times the pitch, so the third line (number 2) of a 15-pixel
        // pitch starts at y = 30.
        line.setPosition(QPointF(0, line.lineNumber() * pitch));
        natural = qMax(natural, line.naturalTextWidth());
    }
    layout.endLayout();
    // Rounded up: a widest line of 83.2 gives 84.
    return qCeil(natural);
}

void paintRowBody(QPainter* painter, const RowBody& row)
{
    const EventListLayout& l = row.layout;
    const auto fromLeading = [&row](const QRectF& r) {
        return row.mirrored ? QRectF(row.rowWidth - r.right(), r.y(), r.width(), r.height()) : r;
    };
    if (row.hasMarker && row.contentWidth > 0) {
        // Whole pixels wide and tall, as the software renderer fills a plain rectangle.
        const QSizeF size(row.contentWidth, l.textHeight(row.lines));
        const QRectF band = fromLeading(QRectF(QPointF(l.textX(), l.textTop()), size));
        // The band keeps its position but its size is rounded up to whole pixels, so 83.4 wide
        // becomes 84.
        painter->fillRect(QRectF(band.topLeft(), QRectF(QPointF(), size).toAlignedRect().size()), row.markerColor);
    }
    if (!row.isTask) {
        const QRectF dot = fromLeading(l.bulletDotRect());
        // paintBullet works on a whole-pixel box from the origin, so the painter moves to the
        // dot's possibly fractional corner first.
        painter->save();
        painter->translate(dot.topLeft());
        paintBullet(painter, QRectF(QPointF(0, 0), dot.size()).toAlignedRect(), dot.width() / 2, row.calendarColor,
            row.calendarRimColor);
        painter->restore();
    }
    painter->setPen(row.textColor);
    // Mirrored lines are right-aligned inside the line width, so the text starts after the
    // trailing padding.
    const qreal x = row.mirrored ? l.rowTrailingPadding() : l.textX();
    row.text.draw(painter, QPointF(x, l.textTop()));
}

} // namespace EventRowPainting
