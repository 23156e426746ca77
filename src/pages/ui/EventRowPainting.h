#pragma once

#include "pages/EventListLayout.h"

#include <QColor>
#include <QFont>
#include <QRect>
#include <QTextLayout>

class QPainter;

/// What painted event rows share: their font, measured once per size, and their bullets.
namespace EventRowPainting {

struct MeasuredFont {
    qreal size = 0;
    qreal scale = 0;
    QFont font;
    ListFontMetrics metrics;
};

/// The list font and its metrics for `size` at the current text scale. A page's rows share
/// one or two sizes, so each is measured once rather than once per row.
const MeasuredFont& measuredFont(qreal size);

/// A disc with a rim one pixel wide on the whole pixels of `box`: straight edges and
/// antialiased corners of a radius of whole pixels, drawn as Qt Quick's software renderer
/// draws a round Rectangle, so a bullet looks the same whichever item draws it. A
/// transparent `fill` leaves a ring.
void paintBullet(QPainter* painter, const QRect& box, qreal radius, const QColor& fill, const QColor& rim);

/// Lays `text` out in `layout` as a row shows it: wrapped at `lineWidth`, each line on one
/// ruling of `pitch`, aligned to the row's direction, struck out when `struckOut`. Returns the
/// widest line's width in whole pixels, as Qt Quick's own text measures its content.
qreal layOutRowText(QTextLayout& layout, const QString& text, QFont font, bool struckOut, bool mirrored,
    qreal lineWidth, qreal pitch);

/// What a row's body shows: everything but a task's check box.
struct RowBody {
    const EventListLayout& layout;
    const QTextLayout& text;
    qreal rowWidth = 0; ///< mirrored rows put their lead at this right edge
    bool mirrored = false;
    int lines = 1;
    qreal contentWidth = 0;
    bool isTask = false;
    bool hasMarker = false;
    QColor markerColor;
    QColor calendarColor;
    QColor calendarRimColor;
    QColor textColor;
};

/// The marker band behind the text, the bullet of an event (a task's check box is drawn by
/// its own item), and the text, from the row's top left corner.
void paintRowBody(QPainter* painter, const RowBody& row);

} // namespace EventRowPainting
