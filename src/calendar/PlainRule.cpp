/*
 * Expands a libical recurrence rule into days by its own arithmetic, when the rule uses only parts
 * it can handle. from returns nothing for any other rule, and it records the frequency, interval,
 * BYDAY, BYMONTHDAY, month mask and start date. Occurrences are made one period at a time: fill
 * turns one period (a day, week, month or year counted from the start) into ascending Julian days,
 * next hands them out and moves on to the next period, and skipTo jumps ahead to the period that
 * holds a given time. Times are local seconds from 1970, with the start's time of day added to
 * each day.
 */
#include "calendar/PlainRule.h"

#include <QDate>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <libical/ical.h>

namespace {

/// libical's iterator hands out nothing after this year.
constexpr int lastYear = 2582;
constexpr qint64 julianDayOf1970 = 2440588;

// Rounds down, not towards zero, for a positive b: floorDiv(-1, 86400) is -1, so a second before
// 1970 falls on the day before.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

/// 1 = Monday … 7 = Sunday (Julian day 0 was a Monday).
int weekdayOf(qint64 julianDay)
{
    // The double modulo keeps negative days in range. Example: 2440588 % 7 is 3, which gives 4
    // (Thursday) for 1970-01-01.
    return int(((julianDay % 7) + 7) % 7) + 1;
}

/// libical's weekday (1 = Sunday … 7 = Saturday) as 1 = Monday … 7 = Sunday.
int isoWeekday(int icalWeekday)
{
    // Sunday becomes 7; every other day moves down by one, so Monday (2) becomes 1 and Saturday
    // (7) becomes 6.
    return icalWeekday == ICAL_SUNDAY_WEEKDAY ? 7 : icalWeekday - 1;
}

bool isEmpty(const short* list)
{
    // libical ends each BY list with ICAL_RECURRENCE_ARRAY_MAX, so a list is empty when its first
    // slot holds that value.
    return list[0] == ICAL_RECURRENCE_ARRAY_MAX;
}

} // namespace

std::optional<PlainRule> PlainRule::from(const icalrecurrencetype& rule, qint64 dtstartLocal)
{
    if ((rule.rscale && *rule.rscale) || !isEmpty(rule.by_second) || !isEmpty(rule.by_minute)
        || !isEmpty(rule.by_hour) || !isEmpty(rule.by_year_day) || !isEmpty(rule.by_week_no)
        || !isEmpty(rule.by_set_pos))
        return std::nullopt;
    PlainRule p;
    switch (rule.freq) {
    case ICAL_DAILY_RECURRENCE: p.m_frequency = Frequency::Daily; break;
    case ICAL_WEEKLY_RECURRENCE: p.m_frequency = Frequency::Weekly; break;
    case ICAL_MONTHLY_RECURRENCE: p.m_frequency = Frequency::Monthly; break;
    case ICAL_YEARLY_RECURRENCE: p.m_frequency = Frequency::Yearly; break;
    default: return std::nullopt;
    }
    // An interval of zero is read as 1.
    p.m_interval = std::max<int>(1, rule.interval);

    bool numbered = false;
    // Each BYDAY entry keeps its position. Plain weekdays (position 0) also set bit n of
    // m_weekdays for ISO weekday n, so only bits 1 to 7 are used.
    for (size_t i = 0; i < ICAL_BY_DAY_SIZE && rule.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int weekday = int(icalrecurrencetype_day_day_of_week(rule.by_day[i]));
        const int position = icalrecurrencetype_day_position(rule.by_day[i]);
        if (weekday < 1 || weekday > 7 || std::abs(position) > 5)
            return std::nullopt;
        numbered = numbered || position != 0;
        p.m_byDay.push_back({position, isoWeekday(weekday)});
        if (position == 0)
            p.m_weekdays |= 1u << isoWeekday(weekday);
    }
    for (size_t i = 0; i < ICAL_BY_MONTHDAY_SIZE && rule.by_month_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int day = rule.by_month_day[i];
        if (day == 0 || std::abs(day) > 31)
            return std::nullopt;
        p.m_byMonthDay.push_back(day);
    }
    for (size_t i = 0; i < ICAL_BY_MONTH_SIZE && rule.by_month[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int month = icalrecurrencetype_month_month(rule.by_month[i]);
        if (icalrecurrencetype_month_is_leap(rule.by_month[i]) || month < 1 || month > 12)
            return std::nullopt;
        // Bit n stands for month n, from 1 to 12.
        p.m_months |= 1u << month;
    }
    const bool byDay = !p.m_byDay.empty();
    const bool byMonthDay = !p.m_byMonthDay.empty();
    const bool byMonth = p.m_months != 0;
    // Only these forms pass: daily and weekly rules with plain weekdays at most; monthly rules
    // with BYDAY or BYMONTHDAY but not both; yearly rules whose BYMONTH may add one of the two, or
    // bare yearly rules.
    switch (p.m_frequency) {
    case Frequency::Daily:
    case Frequency::Weekly:
        if (numbered || byMonthDay || byMonth)
            return std::nullopt;
        break;
    case Frequency::Monthly:
        if (byMonth || (byDay && byMonthDay))
            return std::nullopt;
        break;
    case Frequency::Yearly:
        if (byMonth ? (byDay && byMonthDay) : (byDay || byMonthDay))
            return std::nullopt;
        break;
    }

    // Example: dtstartLocal 90000 gives day 2440589 (1970-01-02) and a time of day of 3600.
    const qint64 day = floorDiv(dtstartLocal, 86400) + julianDayOf1970;
    const QDate date = QDate::fromJulianDay(day);
    p.m_timeOfDay = dtstartLocal - (day - julianDayOf1970) * 86400;
    p.m_startYear = date.year();
    p.m_startMonth = date.month();
    p.m_startDayOfMonth = date.day();
    p.m_firstDay = day;
    if (p.m_frequency == Frequency::Weekly) {
        const int weekStart = rule.week_start == ICAL_NO_WEEKDAY ? 1 : isoWeekday(int(rule.week_start));
        // libical lays the weeks of a rule that skips weeks out from Monday or Sunday only.
        if (p.m_interval > 1 && weekStart != 1 && weekStart != 7)
            return std::nullopt;
        // Moves back to the start of the week that holds the start. For a Thursday (4) with weeks
        // starting on Monday, (4 - 1 + 7) % 7 = 3 days back.
        p.m_firstDay = day - (weekdayOf(day) - weekStart + 7) % 7;
        if (!byDay)
            p.m_weekdays = 1u << weekdayOf(day);
    }
    // A yearly rule without BYMONTH repeats in the start's month; with no BY parts at all,
    // addDaysOfMonth falls back to the start's day of the month.
    if (p.m_frequency == Frequency::Yearly && !byMonth)
        p.m_months = 1u << p.m_startMonth;
    return p;
}

// Finds the number of the period that holds `local` and refills only when that period is later or
// nothing has been filled yet, so the generator never moves backwards. A refill starts at the
// first day of the period, so days before `local` in that period still come out.
void PlainRule::skipTo(qint64 local)
{
    const qint64 day = floorDiv(local, 86400) + julianDayOf1970;
    const QDate date = QDate::fromJulianDay(day);
    qint64 period = 0;
    switch (m_frequency) {
    // Example: a daily rule with interval 2, asked for firstDay + 5, gets period 2, which starts
    // at firstDay + 4.
    case Frequency::Daily: period = floorDiv(day - m_firstDay, m_interval); break;
    case Frequency::Weekly: period = floorDiv(day - m_firstDay, qint64(7) * m_interval); break;
    case Frequency::Monthly:
        period = floorDiv(qint64(date.year() - m_startYear) * 12 + date.month() - m_startMonth, m_interval);
        break;
    case Frequency::Yearly: period = floorDiv(date.year() - m_startYear, m_interval); break;
    }
    if (period > m_period || !m_filled) {
        m_period = std::max(period, m_period);
        fill();
    }
}

std::optional<qint64> PlainRule::next()
{
    if (!m_filled)
        fill();
    // Periods can be empty, such as a monthly rule on the 31st in a 30-day month. The loop still
    // ends because fill puts the end marker in place once the year passes lastYear.
    while (m_nextDay >= m_days.size()) {
        ++m_period;
        fill();
    }
    const qint64 day = m_days[m_nextDay++];
    if (day == std::numeric_limits<qint64>::max() || QDate::fromJulianDay(day).year() > lastYear) {
        m_days.assign(1, std::numeric_limits<qint64>::max()); // stays at the end
        m_nextDay = 0;
        return std::nullopt;
    }
    return (day - julianDayOf1970) * 86400 + m_timeOfDay;
}

void PlainRule::fill()
{
    m_filled = true;
    m_days.clear();
    m_nextDay = 0;
    int year = 0;
    switch (m_frequency) {
    case Frequency::Daily: {
        // The period's one day is kept when there is no weekday filter or when its weekday is in
        // the filter.
        const qint64 day = m_firstDay + m_period * m_interval;
        year = QDate::fromJulianDay(day).year();
        if (!m_weekdays || (m_weekdays & (1u << weekdayOf(day))))
            m_days.push_back(day);
        break;
    }
    case Frequency::Weekly: {
        const qint64 first = m_firstDay + m_period * 7 * m_interval;
        year = QDate::fromJulianDay(first).year();
        for (qint64 day = first; day < first + 7; ++day)
            if (m_weekdays & (1u << weekdayOf(day)))
                m_days.push_back(day);
        break;
    }
    case Frequency::Monthly: {
        // Months are counted from year 0. Example: a start in 2024-11 with interval 3 and period 1
        // gives 2024*12 + 10 + 3 = 24301, which is year 2025 and month 1 + 1, February.
        const qint64 month = qint64(m_startYear) * 12 + (m_startMonth - 1) + m_period * m_interval;
        year = int(floorDiv(month, 12));
        if (year <= lastYear)
            addDaysOfMonth(year, int(month - qint64(year) * 12) + 1);
        break;
    }
    case Frequency::Yearly:
        // The clamp keeps a large period from overflowing int; lastYear + 1 then ends the rule.
        year = int(std::min<qint64>(m_startYear + m_period * m_interval, lastYear + 1));
        for (int month = 1; month <= 12 && year <= lastYear; ++month)
            if (m_months & (1u << month))
                addDaysOfMonth(year, month);
        break;
    }
    // A period past the last year ends the rule, also for rules whose periods stay empty.
    if (year > lastYear)
        m_days.assign(1, std::numeric_limits<qint64>::max());
}

void PlainRule::addDaysOfMonth(int year, int month)
{
    const QDate first(year, month, 1);
    const int length = first.daysInMonth();
    const qint64 base = first.toJulianDay();
    // Only the days added by this call are sorted and deduplicated, so the months a yearly rule
    // has already added stay in order.
    const size_t from = m_days.size();
    if (!m_byMonthDay.empty()) {
        for (int d : m_byMonthDay) {
            // Negative days count from the end (-1 is the last day). Days past the month's length,
            // such as 31 in April, are dropped.
            const int day = d > 0 ? d : length + 1 + d;
            if (day >= 1 && day <= length)
                m_days.push_back(base + day - 1);
        }
    } else if (!m_byDay.empty()) {
        for (const OrdinalDay& o : m_byDay) {
            const int firstOffset = (o.weekday - weekdayOf(base) + 7) % 7;
            if (o.position == 0) {
                for (int offset = firstOffset; offset < length; offset += 7)
                    m_days.push_back(base + offset);
            } else if (o.position > 0) {
                // Example: the 2nd Tuesday lies 7 days after the first one. A 5th weekday that
                // would fall outside the month is skipped.
                const int offset = firstOffset + (o.position - 1) * 7;
                if (offset < length)
                    m_days.push_back(base + offset);
            } else {
                // Finds the month's last day of that weekday and steps back a week for each step
                // below -1: -1 is the last, -2 the one before.
                const int lastOffset = length - 1 - (weekdayOf(base + length - 1) - o.weekday + 7) % 7;
                const int offset = lastOffset + (o.position + 1) * 7;
                if (offset >= 0)
                    m_days.push_back(base + offset);
            }
        }
    } else if (m_startDayOfMonth <= length) {
        // With no BY parts, the start's day of the month is used; months too short for it are
        // skipped.
        m_days.push_back(base + m_startDayOfMonth - 1);
    }
    std::sort(m_days.begin() + qsizetype(from), m_days.end());
    m_days.erase(std::unique(m_days.begin() + qsizetype(from), m_days.end()), m_days.end());
}
