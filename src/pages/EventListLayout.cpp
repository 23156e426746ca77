/*
 * Computes the ruled-paper geometry of an event list from the stored font metrics, spacing and
 * padding. Each method derives its rectangle or height from those values alone; linePositions also
 * has a static form that takes them directly.
 */
#include "pages/EventListLayout.h"

#include <cmath>

EventListLayout::EventListLayout(const ListFontMetrics& font, qreal verticalSpacing, qreal bulletPadding)
    : m_font(font)
    , m_spacing(verticalSpacing)
    , m_padding(bulletPadding)
{
}

qreal EventListLayout::columnHeight(qreal listHeight, int rowCount, qreal rowsHeight) const
{
    // Negative row counts are treated as 0, and the trailing 0 keeps the result non-negative. With
    // listHeight 100 and pitch 20, 3 rows give 100 and 6 rows give 120.
    return std::max({ listHeight, rowPitch() * qMax(0, rowCount), rowsHeight, qreal(0) });
}

QRectF EventListLayout::bulletRect() const
{
    const qreal c = m_font.capHeight;
    // The top is s + a − c, so the bottom falls at s + a, the first baseline.
    return QRectF(m_spacing, m_spacing + m_font.ascent - c, c, c);
}

QRectF EventListLayout::checkboxRect() const
{
    const qreal side = m_font.capHeight + m_spacing;
    return QRectF(0, m_font.ascent - m_font.capHeight + m_spacing / 2, side, side);
}

qreal EventListLayout::textHeight(int lines) const
{
    if (lines <= 0)
        return 0;
    // With h = 14 and s = 4, 3 lines take 42 + 8 = 50.
    return lines * m_font.lineHeight + (lines - 1) * m_spacing;
}

QList<qreal> EventListLayout::linePositions(qreal frameHeight, qreal lineHeight, qreal spacing, qreal descent)
{
    QList<qreal> lines;
    // The negated comparisons also reject NaN, so a NaN or non-positive height and an infinite
    // frame all give an empty list.
    if (!(lineHeight > 0) || !(frameHeight > 0) || !std::isfinite(frameHeight))
        return lines;
    // With frame 100 and h 14, n is 7. With s 4 and d −3 the lines fall at 15, 33, 51, …, 123.
    const int n = int(std::floor(frameHeight / lineHeight));
    lines.reserve(n);
    for (int i = 1; i <= n; ++i)
        lines.append(i * (lineHeight + spacing) + descent);
    return lines;
}
