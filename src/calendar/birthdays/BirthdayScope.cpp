#include "calendar/birthdays/BirthdayScope.h"

#include "calendar/birthdays/BirthdayEvents.h"

bool BirthdayScope::coversDays(const BirthdayEntry& entry) const
{
    if (!first.isValid() || !last.isValid())
        return true;
    // A day on each side to spare: the series is the store's to expand, this only leaves out
    // what surely falls outside.
    const QDate from = first.addDays(-1);
    const QDate to = last.addDays(1);
    if (from.daysTo(to) >= 366)
        return true;
    const QDate start = BirthdayEvents::firstDay(entry);
    if (!start.isValid())
        return true;
    const bool leapDay = entry.month == 2 && entry.day == 29;
    for (int year = from.year(); year <= to.year(); ++year) {
        // 29 February falls on 28 February in other years.
        const QDate day = leapDay ? QDate(year, 2, QDate(year, 2, 1).daysInMonth()) : QDate(year, entry.month, entry.day);
        if (!day.isValid())
            return true;
        if (day >= start && day >= from && day <= to)
            return true;
    }
    return false;
}
