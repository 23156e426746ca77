#pragma once

#include "pages/EventListLayout.h"

/// Where the rows of a regular month cell's list stand: one point narrower than the cell and
/// centred, stacked from its top, each as tall as its lines need. The cell cuts them at its
/// height without a marker, so a row that would start at or below that edge is never laid
/// out nor drawn.
class MonthCellRows {
public:
    MonthCellRows(const EventListLayout& layout, qreal width, qreal height);

    /// Where a row starts from the cell's leading edge, and how wide it is.
    static constexpr qreal rowX = 0.5;
    qreal rowWidth() const { return m_rowWidth; }
    /// How wide a row's text may run before it wraps.
    qreal textWidth() const;

    /// Whether another row would start inside the cell.
    bool hasRoom() const { return m_next < m_height; }
    /// Places the next row, of `lines` lines, under the ones before; returns its top.
    qreal place(int lines);
    /// How many rows were placed.
    int placed() const { return m_placed; }

private:
    EventListLayout m_layout;
    qreal m_rowWidth = 0;
    qreal m_height = 0;
    qreal m_next = 0;
    int m_placed = 0;
};
