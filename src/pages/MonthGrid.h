#pragma once

#include <QDateTime>
#include <QList>

/// The arithmetic of the month page's grid: which week rows a month shows, which cell counts
/// as today, and how the dots of a compact cell are sized and placed.
namespace MonthGrid {

/// The first day of the grid: the start of the week holding the month's first day.
QDateTime firstDate(const QDateTime& pageDate, int firstWeekday);

/// How many of the seven possible week rows the month of `pageDate` shows: every row that
/// starts before the month or inside it (four to six).
int shownRowCount(const QDateTime& pageDate, int firstWeekday);

/// Whether the cell of `day` in the month shown (`monthStart`) wears the today marking:
/// the real today, or in demo mode the 13th of the month shown.
bool isToday(const QDateTime& day, const QDateTime& monthStart, bool demo, const QDateTime& now);

/// The side of one dot's square for `eventCount` events in a cell of `width` × `height`:
/// the largest size up to 20 at which max(eventCount, 11) squares fit; 0 when none fit.
int dotCellSize(double width, double height, int eventCount);

/// One dot of a compact cell.
struct Dot {
    double x = 0;
    double y = 0;
    double size = 0;
    int index = 0;

    friend bool operator==(const Dot&, const Dot&) = default;
};

/// The dots of `eventCount` events in a cell of `width` × `height`, row by row from the top,
/// the last row centred; rows beyond the cell's height are left out.
QList<Dot> dotPlacement(double width, double height, int eventCount);

} // namespace MonthGrid
