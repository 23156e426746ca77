/*
 * Pure date and size arithmetic for the month grid. firstDate and shownRowCount decide which week
 * rows appear, and isToday picks the highlighted cell. dotCellSize chooses a square size, and
 * dotPlacement lays the dots out on that grid of squares.
 */
#include "pages/MonthGrid.h"

#include "util/DateUtils.h"

#include <algorithm>
#include <cmath>

namespace MonthGrid {

QDateTime firstDate(const QDateTime& pageDate, int firstWeekday)
{
    return DateUtils::startOfWeek(DateUtils::startOfMonth(pageDate), firstWeekday);
}

int shownRowCount(const QDateTime& pageDate, int firstWeekday)
{
    const QDateTime month = DateUtils::startOfMonth(pageDate);
    const QDateTime first = firstDate(pageDate, firstWeekday);
    int rows = 0;
    // Example: a 28-day month starting on the week's first day has rows starting on the 1st, 8th,
    // 15th and 22nd. The next row starts in the following month, so the count stops at 4.
    for (int r = 0; r < 7; ++r) {
        const QDateTime rowStart = DateUtils::plusDays(first, 7 * r);
        const bool shown = rowStart < month
            || (DateUtils::year(rowStart) == DateUtils::year(month) && DateUtils::month(rowStart) == DateUtils::month(month));
        if (!shown)
            break;
        ++rows;
    }
    return rows;
}

bool isToday(const QDateTime& day, const QDateTime& monthStart, bool demo, const QDateTime& now)
{
    const bool inMonth = DateUtils::year(day) == DateUtils::year(monthStart) && DateUtils::month(day) == DateUtils::month(monthStart);
    if (demo)
        return inMonth && DateUtils::dayOfMonth(day) == 13;
    return DateUtils::isSameDay(now, day);
}

int dotCellSize(double width, double height, int eventCount)
{
    if (!(width > 0) || !(height > 0))
        return 0;
    // At least 11 squares are always reserved, so cells with few events get the same dot size as a
    // cell with 11.
    const long n = std::max(eventCount, 11);
    const long m = long(std::floor(std::min(width, height)));
    if (m < 2)
        return 0;
    const long w = long(std::floor(width));
    const long h = long(std::floor(height));
    long d = 1;
    // d grows until n squares of side d no longer fit, or until it reaches m - 1. Example: in a 40
    // × 30 cell, d = 10 gives 4 × 3 = 12 squares, but d = 11 gives 3 × 2 = 6, fewer than 11, so
    // the size is 10.
    for (;; ++d) {
        if (d == m - 1 || (w / d) * (h / d) < n)
            break;
    }
    return int(std::min(d - 1, 20L));
}

QList<Dot> dotPlacement(double width, double height, int eventCount)
{
    QList<Dot> dots;
    const int s = dotCellSize(width, height, eventCount);
    if (s <= 0 || eventCount <= 0)
        return dots;
    const int w = int(std::floor(width));
    const int h = int(std::floor(height));
    const int columns = w / s;
    const int rowsAvailable = h / s;
    if (columns < 1 || rowsAvailable < 1)
        return dots;
    // This is a ceiling division, so a partly filled last row still counts.
    const int rowsNeeded = (eventCount + columns - 1) / columns;
    // The width left over after the last whole column is split evenly on both sides.
    const double offset = (w % s) / 2.0;
    for (int k = 0; k < eventCount; ++k) {
        const int row = k / columns;
        const int column = k % columns;
        if (row >= rowsAvailable)
            break;
        double rowOffset = offset;
        if (row == rowsNeeded - 1) {
            const int inLastRow = eventCount - row * columns;
            // Example: with 5 columns and 7 events, the last row holds 2 dots and is shifted by 3
            // × s / 2 so it sits centred.
            rowOffset += (columns - inLastRow) * s / 2.0;
        }
        // Each dot is inset 1 point on every side of its square, which is why its size is s - 2.
        dots << Dot{rowOffset + s * column + 1, double(s * row + 1), double(s - 2), k};
    }
    return dots;
}

} // namespace MonthGrid
