/*
 * Puts ICU's calendar and formatters behind Qt date functions, with one ThreadDates record per
 * thread reached through dates(). dates() rebuilds that record when the global generation counter
 * or ICU's default locale name differs from what it was built for. A rebuild creates the calendar
 * at once; formatters, the pattern generator and both pattern caches are recreated lazily on next
 * use. Instant-based functions go through calendarAt, which moves the thread's single calendar to
 * the given instant (or to now for an invalid QDateTime) before fields are read, added or set, so
 * each such use must start with calendarAt. When ICU fails, results fall back to now, 0, false or
 * an empty string.
 */
#include "util/DateUtils.h"

#include "util/Clock.h"

#include <QHash>
#include <atomic>
#include <cstring>
#include <memory>
#include <string>
#include <unicode/calendar.h>
#include <unicode/datefmt.h>
#include <unicode/dtptngen.h>
#include <unicode/locid.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>
#include <unicode/unistr.h>

namespace {

// Starts at 0 while ThreadDates::generation starts at -1, so the first dates() call on each thread
// always builds its record.
std::atomic<int> g_generation{0};

icu::UnicodeString toIcu(const QString& s)
{
    // QString and icu::UnicodeString both hold UTF-16, so the code units are handed over as they
    // are, with an explicit length.
    return icu::UnicodeString(reinterpret_cast<const char16_t*>(s.utf16()), int32_t(s.size()));
}

QString fromIcu(const icu::UnicodeString& s)
{
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

/// One thread's calendar and formatters for the current default locale and zone.
struct ThreadDates {
    // Compared with ICU's current default locale name in dates() to notice a locale change.
    std::string localeName;
    int generation = -1;
    std::unique_ptr<icu::Calendar> calendar;
    std::unique_ptr<icu::DateTimePatternGenerator> generator;
    // Formatters keyed by their pattern text, valid only for the locale they were built for;
    // rebuild() empties this.
    QHash<QString, std::shared_ptr<icu::SimpleDateFormat>> fixedFormats;
    // Skeleton to resolved pattern, or to the skeleton itself when no generator could be made.
    QHash<QString, QString> skeletonPatterns;
    std::unique_ptr<icu::DateFormat> shortDate;
    std::unique_ptr<icu::DateFormat> fullDate;
    std::unique_ptr<icu::DateFormat> shortTime;

    void rebuild(const icu::Locale& locale)
    {
        localeName = locale.getName();
        generation = g_generation.load();
        fixedFormats.clear();
        skeletonPatterns.clear();
        generator.reset();
        shortDate.reset();
        fullDate.reset();
        shortTime.reset();
        UErrorCode status = U_ZERO_ERROR;
        // The zone is ICU's default at the moment of the rebuild. A later zone change is therefore
        // only picked up after currentCalendarChanged() bumps the generation.
        calendar.reset(icu::Calendar::createInstance(icu::TimeZone::createDefault(), locale, status));
        // A failed creation leaves calendar null, and every function below then takes its fallback
        // path.
        if (U_FAILURE(status))
            calendar.reset();
        if (calendar) {
            // Midnight of a day whose clocks jump at midnight: the first repeated time, or the
            // next existing one when midnight is skipped.
            calendar->setRepeatedWallTimeOption(UCAL_WALLTIME_FIRST);
            calendar->setSkippedWallTimeOption(UCAL_WALLTIME_NEXT_VALID);
        }
    }
};

ThreadDates& dates()
{
    thread_local ThreadDates t;
    const icu::Locale& locale = icu::Locale::getDefault();
    if (t.generation != g_generation.load() || std::strcmp(t.localeName.c_str(), locale.getName()) != 0)
        t.rebuild(locale);
    return t;
}

// Returns null when the thread has no calendar or the instant cannot be set. Callers get the
// shared calendar itself, so a later calendarAt call moves it.
icu::Calendar* calendarAt(const QDateTime& d)
{
    icu::Calendar* cal = dates().calendar.get();
    if (!cal)
        return nullptr;
    UErrorCode status = U_ZERO_ERROR;
    const QDateTime instant = d.isValid() ? d : Clock::now();
    cal->setTime(UDate(instant.toMSecsSinceEpoch()), status);
    return U_SUCCESS(status) ? cal : nullptr;
}

// The result is in local time, which is the form every function here returns.
QDateTime fromUDate(UDate ms)
{
    return QDateTime::fromMSecsSinceEpoch(qint64(ms));
}

/// The calendar's current instant, or now when the calendar cannot produce one.
QDateTime timeOf(icu::Calendar* cal)
{
    UErrorCode status = U_ZERO_ERROR;
    const UDate ms = cal->getTime(status);
    return U_SUCCESS(status) ? fromUDate(ms) : Clock::now();
}

// Setting the time fields keeps the calendar's day. getTime then resolves the wall time with the
// repeated and skipped options set in rebuild().
QDateTime midnightOf(icu::Calendar* cal)
{
    cal->set(UCAL_HOUR_OF_DAY, 0);
    cal->set(UCAL_MINUTE, 0);
    cal->set(UCAL_SECOND, 0);
    cal->set(UCAL_MILLISECOND, 0);
    return timeOf(cal);
}

// A failed read gives 0, which callers such as month() then turn into 1.
int field(const QDateTime& d, UCalendarDateFields f)
{
    icu::Calendar* cal = calendarAt(d);
    if (!cal)
        return 0;
    UErrorCode status = U_ZERO_ERROR;
    const int v = cal->get(f, status);
    return U_SUCCESS(status) ? v : 0;
}

QDateTime added(const QDateTime& d, UCalendarDateFields f, int n)
{
    icu::Calendar* cal = calendarAt(d);
    if (!cal)
        return Clock::now();
    UErrorCode status = U_ZERO_ERROR;
    cal->add(f, n, status);
    return U_SUCCESS(status) ? timeOf(cal) : Clock::now();
}

// A null format, for example one ICU could not create, gives an empty string.
QString formatWith(icu::DateFormat* format, const QDateTime& d)
{
    if (!format)
        return {};
    icu::UnicodeString out;
    format->format(UDate((d.isValid() ? d : Clock::now()).toMSecsSinceEpoch()), out);
    return fromIcu(out);
}

// Created on first use in the thread's slot. If ICU returns null, the slot stays empty and the
// next call tries again.
icu::DateFormat* styleFormat(std::unique_ptr<icu::DateFormat>& slot, icu::DateFormat::EStyle date,
                             icu::DateFormat::EStyle time)
{
    if (!slot)
        slot.reset(icu::DateFormat::createDateTimeInstance(date, time, icu::Locale::getDefault()));
    return slot.get();
}

} // namespace

namespace DateUtils {

// Atomic, so any thread may call it; each thread rebuilds at its own next call to dates().
void currentCalendarChanged()
{
    ++g_generation;
}

// Falls back to 1 (Sunday) when there is no calendar or ICU reports a value outside 1…7.
int calendarFirstWeekday()
{
    icu::Calendar* cal = dates().calendar.get();
    if (!cal)
        return 1;
    UErrorCode status = U_ZERO_ERROR;
    const int v = int(cal->getFirstDayOfWeek(status));
    return U_SUCCESS(status) && v >= 1 && v <= 7 ? v : 1;
}

QDateTime startOfDay(const QDateTime& d)
{
    icu::Calendar* cal = calendarAt(d);
    return cal ? midnightOf(cal) : Clock::now();
}

// The step back is always 0…6 days. For example, with firstWeekday 2 (Monday): on a Tuesday (w 3)
// the diff is -1; on a Sunday (w 1) the diff is 1 - 7 = -6; on a Monday the diff is 0. A failed
// weekday read leaves status set, so add does nothing and the result is now.
QDateTime startOfWeek(const QDateTime& d, int firstWeekday)
{
    icu::Calendar* cal = calendarAt(d);
    if (!cal)
        return Clock::now();
    UErrorCode status = U_ZERO_ERROR;
    const int w = cal->get(UCAL_DAY_OF_WEEK, status);
    int diff = firstWeekday - w;
    if (w < firstWeekday)
        diff -= 7;
    cal->add(UCAL_DATE, diff, status);
    return U_SUCCESS(status) ? midnightOf(cal) : Clock::now();
}

// Setting the day to 1 keeps the calendar's year and month; midnightOf then resolves the instant.
QDateTime startOfMonth(const QDateTime& d)
{
    icu::Calendar* cal = calendarAt(d);
    if (!cal)
        return Clock::now();
    cal->set(UCAL_DATE, 1);
    return midnightOf(cal);
}

QDateTime startOfYear(const QDateTime& d)
{
    icu::Calendar* cal = calendarAt(d);
    if (!cal)
        return Clock::now();
    // The first day of the year, whatever its month is called (a leap month in a
    // lunisolar calendar cannot get in the way).
    cal->set(UCAL_DAY_OF_YEAR, 1);
    return midnightOf(cal);
}

int weekday(const QDateTime& d) { return field(d, UCAL_DAY_OF_WEEK); }
int year(const QDateTime& d) { return field(d, UCAL_YEAR); }
// ICU months are 0-based, so +1 gives 1…12; a failed read comes out as 1.
int month(const QDateTime& d) { return field(d, UCAL_MONTH) + 1; }
int dayOfMonth(const QDateTime& d) { return field(d, UCAL_DATE); }
int dayOfYear(const QDateTime& d) { return field(d, UCAL_DAY_OF_YEAR); }

QString dayOfMonthText(const QDateTime& d) { return QString::number(dayOfMonth(d)); }
// Uses the calendar locale's first weekday and minimal days in the first week.
QString weekOfYearText(const QDateTime& d) { return QString::number(field(d, UCAL_WEEK_OF_YEAR)); }

// A pattern ICU rejects returns an empty string and is not cached, so it is parsed again on every
// call.
QString formatted(const QDateTime& d, const QString& pattern)
{
    ThreadDates& t = dates();
    std::shared_ptr<icu::SimpleDateFormat> format = t.fixedFormats.value(pattern);
    if (!format) {
        UErrorCode status = U_ZERO_ERROR;
        format = std::make_shared<icu::SimpleDateFormat>(toIcu(pattern), icu::Locale::getDefault(), status);
        if (U_FAILURE(status))
            return {};
        t.fixedFormats.insert(pattern, format);
    }
    return formatWith(format.get(), d);
}

// The generator reorders the skeleton's fields and adds the locale's separators. If the generator
// cannot be made or fails, the skeleton is used as the pattern itself, and that choice is cached
// as well.
QString formattedLocalized(const QDateTime& d, const QString& skeleton)
{
    ThreadDates& t = dates();
    auto it = t.skeletonPatterns.constFind(skeleton);
    if (it == t.skeletonPatterns.constEnd()) {
        UErrorCode status = U_ZERO_ERROR;
        if (!t.generator) {
            t.generator.reset(icu::DateTimePatternGenerator::createInstance(icu::Locale::getDefault(), status));
            if (U_FAILURE(status)) {
                t.generator.reset();
                // Cleared so the failure does not stop getBestPattern from running once a
                // generator exists on a later call.
                status = U_ZERO_ERROR;
            }
        }
        QString pattern = skeleton;
        if (t.generator) {
            const icu::UnicodeString best = t.generator->getBestPattern(toIcu(skeleton), status);
            if (U_SUCCESS(status))
                pattern = fromIcu(best);
        }
        it = t.skeletonPatterns.insert(skeleton, pattern);
    }
    return formatted(d, *it);
}

QString upperCased(const QString& text)
{
    icu::UnicodeString u = toIcu(text);
    u.toUpper(icu::Locale::getDefault());
    return fromIcu(u);
}

// Each style formatter is cached separately in the thread's record and is rebuilt after a locale
// or generation change.
QString shortDateText(const QDateTime& d)
{
    return formatWith(styleFormat(dates().shortDate, icu::DateFormat::kShort, icu::DateFormat::kNone), d);
}

QString fullDateText(const QDateTime& d)
{
    return formatWith(styleFormat(dates().fullDate, icu::DateFormat::kFull, icu::DateFormat::kNone), d);
}

QString shortTimeText(const QDateTime& d)
{
    return formatWith(styleFormat(dates().shortTime, icu::DateFormat::kNone, icu::DateFormat::kShort), d);
}

QDateTime plusDays(const QDateTime& d, int n) { return added(d, UCAL_DATE, n); }
QDateTime plusMonths(const QDateTime& d, int n) { return added(d, UCAL_MONTH, n); }
QDateTime plusYears(const QDateTime& d, int n) { return added(d, UCAL_YEAR, n); }
QDateTime plusHours(const QDateTime& d, int n) { return added(d, UCAL_HOUR_OF_DAY, n); }
QDateTime minusDays(const QDateTime& d, int n) { return added(d, UCAL_DATE, -n); }
QDateTime minusMonths(const QDateTime& d, int n) { return added(d, UCAL_MONTH, -n); }
QDateTime minusYears(const QDateTime& d, int n) { return added(d, UCAL_YEAR, -n); }

// For example, a day in 2024 with targetYear 2030 adds 6 years, and 29 February becomes 28
// February 2030.
QDateTime shiftedToYear(const QDateTime& d, int targetYear)
{
    return added(d, UCAL_YEAR, targetYear - year(d));
}

// Both instants use the same calendar object, so d's fields are read into locals before
// calendarAt(other) moves it. The leap-month flag tells a lunisolar leap month apart from the
// ordinary month that has the same number.
bool isSameDay(const QDateTime& d, const QDateTime& other)
{
    icu::Calendar* cal = calendarAt(d);
    if (!cal)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    const int y = cal->get(UCAL_YEAR, status);
    const int m = cal->get(UCAL_MONTH, status);
    const int leap = cal->get(UCAL_IS_LEAP_MONTH, status);
    const int day = cal->get(UCAL_DATE, status);
    cal = calendarAt(other);
    if (!cal || U_FAILURE(status))
        return false;
    return cal->get(UCAL_YEAR, status) == y && cal->get(UCAL_MONTH, status) == m
        && cal->get(UCAL_IS_LEAP_MONTH, status) == leap && cal->get(UCAL_DATE, status) == day
        && U_SUCCESS(status);
}

int currentHour() { return field(Clock::now(), UCAL_HOUR_OF_DAY); }

QDateTime atCurrentHour(const QDateTime& d)
{
    // Read first: currentHour() also moves the shared calendar (to now), which would undo
    // calendarAt(d) if it ran afterwards.
    const int hour = currentHour();
    icu::Calendar* cal = calendarAt(d);
    if (!cal)
        return Clock::now();
    cal->set(UCAL_HOUR_OF_DAY, hour);
    cal->set(UCAL_MINUTE, 0);
    cal->set(UCAL_SECOND, 0);
    cal->set(UCAL_MILLISECOND, 0);
    return timeOf(cal);
}

// For example, d at 23:00 on one day and other at 01:00 on the next day give 1.
int daysUntil(const QDateTime& d, const QDateTime& other)
{
    // Julian day numbers count calendar days exactly, whatever the length of each day in
    // hours and whichever time a skipped midnight resolved to.
    return field(other, UCAL_JULIAN_DAY) - field(d, UCAL_JULIAN_DAY);
}

// With firstWeekday 2 (Monday), column 0 is a Monday and column 6 the following Sunday. "EEEEE" is
// the narrow weekday symbol.
QString weekdayHeaderText(int column, int firstWeekday)
{
    return formatted(plusDays(startOfWeek(Clock::now(), firstWeekday), column), QStringLiteral("EEEEE"));
}

} // namespace DateUtils
