#pragma once

#include "calendar/IcalItem.h"
#include "calendar/birthdays/BirthdayEntry.h"

#include <QDate>

/// The yearly all-day event of a birthday, made in memory (never written as a file).
namespace BirthdayEvents {

/// The year a birthday without a year repeats from: a leap year, so 29 February exists in it.
inline constexpr int kYearlessStartYear = 2000;

/// The first day of the series: the birth date, or the day in `kYearlessStartYear`.
QDate firstDay(const BirthdayEntry& entry);

/// The rule of the series. A birthday on 29 February falls on the last day of February, so
/// in other years it is kept on 28 February, the day before the month ends.
QByteArray ruleText(const BirthdayEntry& entry);

/// The name of the birthday calendar ("Birthdays").
QString calendarTitle();

/// The event's title for a contact's name ("Anna's Birthday").
QString title(const QString& name);

/// The fields of the birthday's event: all-day, free, yearly, titled after the contact.
Event fields(const BirthdayEntry& entry);

/// The item `name` of the birthday calendar at `calendarIdentifier`: one read-only
/// repeating event carrying the contact's identifier. `stamp` is the contact file's version.
IcalItemPtr makeItem(const BirthdayEntry& entry, const QString& calendarIdentifier, const QString& name,
                     const FileStamp& stamp);

} // namespace BirthdayEvents
