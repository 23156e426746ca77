/*
 * Makes DateUtils available to QML as a singleton whose static functions each forward to the
 * DateUtils function of the same name. The instance owns a DayChangeWatcher parented to it. The
 * watcher's dayChanged signal is relayed as todayChanged, so a binding that reads today
 * re-evaluates when the local day changes. Because the functions are static, they run on the
 * calling thread and use that thread's ICU calendar.
 */
#include "Dates.h"

#include "util/Clock.h"
#include "util/DateUtils.h"
#include "util/DayChangeWatcher.h"

Dates::Dates(QObject* parent)
    : QObject(parent)
    , m_dayWatcher(new DayChangeWatcher(this))
{
    // todayChanged takes no arguments, so the new day carried by dayChanged is dropped; readers
    // get it by reading today again.
    connect(m_dayWatcher, &DayChangeWatcher::dayChanged, this, &Dates::todayChanged);
}

// Computed from the clock on every read rather than taken from the watcher, so a read just after
// midnight already gives the new day before the notification arrives.
QDateTime Dates::today() { return DateUtils::startOfDay(Clock::now()); }

int Dates::demoYear() { return DateUtils::demoYear; }
// Read through the calling thread's calendar; it gives 1 when that calendar could not be made.
int Dates::calendarFirstWeekday() { return DateUtils::calendarFirstWeekday(); }
QDateTime Dates::now() { return Clock::now(); }
QDateTime Dates::startOfDay(const QDateTime& d) { return DateUtils::startOfDay(d); }
QDateTime Dates::startOfWeek(const QDateTime& d, int firstWeekday) { return DateUtils::startOfWeek(d, firstWeekday); }
QDateTime Dates::startOfMonth(const QDateTime& d) { return DateUtils::startOfMonth(d); }
QDateTime Dates::startOfYear(const QDateTime& d) { return DateUtils::startOfYear(d); }
QDateTime Dates::plusDays(const QDateTime& d, int n) { return DateUtils::plusDays(d, n); }
QDateTime Dates::plusMonths(const QDateTime& d, int n) { return DateUtils::plusMonths(d, n); }
QDateTime Dates::plusYears(const QDateTime& d, int n) { return DateUtils::plusYears(d, n); }
QDateTime Dates::shiftedToYear(const QDateTime& d, int year) { return DateUtils::shiftedToYear(d, year); }
bool Dates::isSameDay(const QDateTime& d, const QDateTime& other) { return DateUtils::isSameDay(d, other); }
int Dates::daysUntil(const QDateTime& d, const QDateTime& other) { return DateUtils::daysUntil(d, other); }
int Dates::weekday(const QDateTime& d) { return DateUtils::weekday(d); }
int Dates::year(const QDateTime& d) { return DateUtils::year(d); }
int Dates::month(const QDateTime& d) { return DateUtils::month(d); }
int Dates::dayOfMonth(const QDateTime& d) { return DateUtils::dayOfMonth(d); }
int Dates::dayOfYear(const QDateTime& d) { return DateUtils::dayOfYear(d); }
QString Dates::dayOfMonthText(const QDateTime& d) { return DateUtils::dayOfMonthText(d); }
QString Dates::weekOfYearText(const QDateTime& d) { return DateUtils::weekOfYearText(d); }
QString Dates::formatted(const QDateTime& d, const QString& pattern) { return DateUtils::formatted(d, pattern); }
QString Dates::formattedLocalized(const QDateTime& d, const QString& skeleton)
{
    return DateUtils::formattedLocalized(d, skeleton);
}
QString Dates::shortDateText(const QDateTime& d) { return DateUtils::shortDateText(d); }
QString Dates::fullDateText(const QDateTime& d) { return DateUtils::fullDateText(d); }
QString Dates::shortTimeText(const QDateTime& d) { return DateUtils::shortTimeText(d); }
// Uses the current week of Clock::now(), so only the weekday names matter, not the dates.
QString Dates::weekdayHeaderText(int column, int firstWeekday)
{
    return DateUtils::weekdayHeaderText(column, firstWeekday);
}
// Full locale case mapping, which can change the length of the text (for example, "ß" becomes
// "SS").
QString Dates::upperCased(const QString& text) { return DateUtils::upperCased(text); }
