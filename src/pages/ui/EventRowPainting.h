#pragma once

#include "pages/EventListLayout.h"

#include <QColor>
#include <QFont>
#include <QRect>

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

} // namespace EventRowPainting
