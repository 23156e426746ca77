/*
 * Stacks a month cell's rows: m_next holds the next row's top, and each place call advances it by
 * that row's height.
 */
#include "pages/MonthCellRows.h"

MonthCellRows::MonthCellRows(const EventListLayout& layout, qreal width, qreal height)
    : m_layout(layout)
    , m_rowWidth(EventListLayout::rowWidth(width))
    , m_height(height)
{
}

qreal MonthCellRows::textWidth() const
{
    // Becomes 0 when the lead and padding take the whole row.
    return qMax<qreal>(0, m_rowWidth - m_layout.textX() - m_layout.rowTrailingPadding());
}

qreal MonthCellRows::place(int lines)
{
    const qreal top = m_next;
    // With h = 14 and s = 4, a one-line row takes 18 and a two-line row 36.
    m_next += m_layout.rowHeight(lines);
    ++m_placed;
    return top;
}
