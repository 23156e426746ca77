#pragma once

#include <QDateTime>
#include <QString>

/// Date arithmetic in the user's current calendar, locale and time zone (ICU's default
/// locale and zone, including non-gregorian calendars such as Buddhist or Hebrew ones).
///
/// A date is an absolute instant (`QDateTime`); year, month, day and weekday are components
/// of that instant in the current calendar. Results are local-time `QDateTime`s. "Now" is
/// always `Clock::now()`. Every function is safe to call from any thread: each thread keeps
/// its own ICU calendar and formatters, rebuilt when the default locale changes (or after
/// `currentCalendarChanged()`).
namespace DateUtils {

/// The year demo screenshots show.
inline constexpr int demoYear = 2030;

/// Call after changing ICU's default time zone at run time so every thread rebuilds its
/// calendar. (A change of the default locale is noticed without it.)
void currentCalendarChanged();

/// The current calendar's own first weekday (1 = Sunday … 7 = Saturday).
int calendarFirstWeekday();

/// d's day at 00:00:00; where midnight does not exist that day, the first existing time
/// after it; a repeated midnight resolves to its first occurrence.
QDateTime startOfDay(const QDateTime& d);
/// 00:00 of the latest day on or before d whose weekday is `firstWeekday` (1 = Sunday).
QDateTime startOfWeek(const QDateTime& d, int firstWeekday);
QDateTime startOfMonth(const QDateTime& d);
QDateTime startOfYear(const QDateTime& d);

/// The weekday of d, 1 = Sunday … 7 = Saturday.
int weekday(const QDateTime& d);
/// Year, month (1-based) and day of month of d in the current calendar.
int year(const QDateTime& d);
int month(const QDateTime& d);
int dayOfMonth(const QDateTime& d);
/// Ordinal day in the year, 1 for the first day of the year.
int dayOfYear(const QDateTime& d);

/// Day of the month as plain digits ("7", "31").
QString dayOfMonthText(const QDateTime& d);
/// Week of the year by the calendar's own week rules, as plain digits.
QString weekOfYearText(const QDateTime& d);

/// d formatted with a fixed pattern ("MMM", "EEEEE", "yyyy") in the current locale.
QString formatted(const QDateTime& d, const QString& pattern);
/// d formatted with the current locale's pattern for a template ("dEEEE", "yyyyMMMM").
QString formattedLocalized(const QDateTime& d, const QString& skeleton);
/// `text` upper-cased by the current locale's rules (German "ß" becomes "SS", Turkish "i"
/// becomes "İ"), for the upper-case date titles of the pages.
QString upperCased(const QString& text);
/// The locale's short date without time (e.g. "5/6/24").
QString shortDateText(const QDateTime& d);
/// The locale's full date without time (e.g. "Monday, May 6, 2024").
QString fullDateText(const QDateTime& d);
/// The locale's short time without date (e.g. "9:30 AM").
QString shortTimeText(const QDateTime& d);

/// Calendar addition of a signed count (months and years clamp the day to the end of a
/// shorter month). Each falls back to now when the calendar yields no date.
QDateTime plusDays(const QDateTime& d, int n);
QDateTime plusMonths(const QDateTime& d, int n);
QDateTime plusYears(const QDateTime& d, int n);
QDateTime plusHours(const QDateTime& d, int n);
QDateTime minusDays(const QDateTime& d, int n);
QDateTime minusMonths(const QDateTime& d, int n);
QDateTime minusYears(const QDateTime& d, int n);
/// d moved by (year − year of d) years.
QDateTime shiftedToYear(const QDateTime& d, int year);

/// Same year, month and day (the era is not compared).
bool isSameDay(const QDateTime& d, const QDateTime& other);
/// d's year, month and day at the current hour of now, minute 0.
QDateTime atCurrentHour(const QDateTime& d);
/// The hour (0–23) of now.
int currentHour();
/// Whole calendar days from startOfDay(d) to startOfDay(other); negative when other is earlier.
int daysUntil(const QDateTime& d, const QDateTime& other);

/// Text of weekday column `column` (0–6) of a month or year table: the narrow weekday
/// symbol of startOfWeek(now, firstWeekday) + column days.
QString weekdayHeaderText(int column, int firstWeekday);

} // namespace DateUtils
