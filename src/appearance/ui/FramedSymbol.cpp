/*
 * Draws a symbol-font glyph centred in the item's largest square, either inside a stroked ring or
 * cut out of a filled disc. Each setter ignores an unchanged value and otherwise emits its signal
 * and schedules a repaint.
 */
#include "FramedSymbol.h"

#include "appearance/SymbolNames.h"

#include <QFont>
#include <QPainter>

FramedSymbol::FramedSymbol(QQuickItem* parent)
    : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
}

void FramedSymbol::setGlyph(const QString& glyph)
{
    if (glyph == m_glyph)
        return;
    m_glyph = glyph;
    emit glyphChanged();
    update();
}

void FramedSymbol::setColor(const QColor& color)
{
    if (color == m_color)
        return;
    m_color = color;
    emit colorChanged();
    update();
}

void FramedSymbol::setFilled(bool filled)
{
    if (filled == m_filled)
        return;
    m_filled = filled;
    emit filledChanged();
    update();
}

void FramedSymbol::paint(QPainter* painter)
{
    // Using the shorter side keeps the symbol round, centred along the longer side; an item with a
    // zero-sized side draws nothing.
    const qreal side = std::min(width(), height());
    if (side <= 0)
        return;
    const QRectF box((width() - side) / 2, (height() - side) / 2, side, side);
    // Proportions of the platform's circled symbols: a ring of about 8 % of the icon, the
    // glyph at about 60 % of it.
    const qreal ring = std::max<qreal>(1.0, side * 0.08);
    // Insetting by half the ring width keeps the stroke inside the box: with side 50 the ring is 4
    // px and the disc rect is inset 2 px on each side.
    const QRectF disc = box.adjusted(ring / 2, ring / 2, -ring / 2, -ring / 2);
    QFont font(SymbolNames::fontFamily());
    font.setPixelSize(std::max(1, qRound(side * 0.6)));

    painter->setRenderHint(QPainter::Antialiasing);
    painter->setRenderHint(QPainter::TextAntialiasing);
    if (m_filled) {
        painter->setPen(Qt::NoPen);
        painter->setBrush(m_color);
        painter->drawEllipse(box);
        // Cut the glyph out of the disc.
        painter->setCompositionMode(QPainter::CompositionMode_DestinationOut);
        // DestinationOut removes the disc wherever the glyph is drawn; the pen only needs full
        // alpha, so its black colour never shows.
        painter->setPen(Qt::black);
    } else {
        painter->setPen(QPen(m_color, ring));
        painter->setBrush(Qt::NoBrush);
        painter->drawEllipse(disc);
        painter->setPen(m_color);
    }
    painter->setFont(font);
    painter->drawText(box, Qt::AlignCenter, m_glyph);
}
