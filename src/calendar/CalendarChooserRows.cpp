/*
 * Flattens a title-to-calendars hash into chooser rows, sorting the titles because QHash order is
 * arbitrary. Selection helpers compare calendars by identifier rather than by pointer, so objects
 * from a reload still match.
 */
#include "calendar/CalendarChooserRows.h"

#include <algorithm>

namespace {

// A null on either side never matches, not even two nulls.
bool sameCalendar(const CalendarPtr& a, const CalendarPtr& b)
{
    return a && b && a->calendarIdentifier == b->calendarIdentifier;
}

} // namespace

QList<CalendarChooserRow> calendarChooserRows(const QHash<QString, QList<CalendarPtr>>& groups)
{
    QStringList titles = groups.keys();
    // QString ordering is case-sensitive by UTF-16 code unit, so "Zeta" sorts before "alpha".
    std::sort(titles.begin(), titles.end());
    QList<CalendarChooserRow> rows;
    for (const QString& title : titles) {
        for (const CalendarPtr& c : groups.value(title))
            rows.append({title, c});
    }
    return rows;
}

QList<CalendarPtr> toggledSelection(QList<CalendarPtr> selection, const CalendarPtr& calendar)
{
    // removeIf drops every entry with the same identifier, duplicates included.
    if (isSelected(selection, calendar))
        selection.removeIf([&](const CalendarPtr& c) { return sameCalendar(c, calendar); });
    else
        selection.append(calendar);
    return selection;
}

bool isSelected(const QList<CalendarPtr>& selection, const CalendarPtr& calendar)
{
    return std::any_of(selection.begin(), selection.end(),
                       [&](const CalendarPtr& c) { return sameCalendar(c, calendar); });
}
