#pragma once

#include <QtGlobal>
#include <optional>
#include <vector>

struct icalrecurrencetype;

/// The instances of a common, simple recurrence rule, stepped through with date arithmetic
/// on the wall clock instead of libical's iterator (which steps through ICU calendars and
/// costs far more to make and to run). Gives the wall-clock times libical's iterator gives
/// for the same rule and DTSTART; COUNT and UNTIL are left to the caller, as with libical's.
///
/// Handled: FREQ=DAILY, WEEKLY, MONTHLY or YEARLY with any INTERVAL (weekly ones with an
/// INTERVAL over 1 when their weeks start on Monday or Sunday), and
///   - DAILY: BYDAY with plain weekdays;
///   - WEEKLY: BYDAY with plain weekdays;
///   - MONTHLY: BYDAY (plain or numbered weekdays) or BYMONTHDAY, not both;
///   - YEARLY: nothing, or BYMONTH with BYDAY (numbered within the month) or BYMONTHDAY.
/// Every other rule (BYSETPOS, BYHOUR and finer, BYYEARDAY, BYWEEKNO, RSCALE, other
/// combinations) is left to libical.
class PlainRule {
public:
    /// The rule as a plain rule, or nothing when libical must expand it.
    static std::optional<PlainRule> from(const icalrecurrencetype& rule, qint64 dtstartLocal);

    /// Continues with the first period (day, week, month, year) that can hold an instance at
    /// or after `local`; never goes back.
    void skipTo(qint64 local);
    /// The next instance's wall-clock seconds, in order, starting with the period of DTSTART
    /// (which may hold instances before DTSTART, as libical's does); nothing after the last
    /// year libical's iterator reaches.
    std::optional<qint64> next();

private:
    enum class Frequency { Daily, Weekly, Monthly, Yearly };
    struct OrdinalDay {
        int position = 0; ///< 0: every such weekday of the month
        int weekday = 1;  ///< 1 = Monday … 7 = Sunday
    };

    void fill();
    /// Julian days of the instances in month `month` (1…12) of `year`, ascending.
    void addDaysOfMonth(int year, int month);

    Frequency m_frequency = Frequency::Daily;
    int m_interval = 1;
    qint64 m_firstDay = 0; ///< Julian day of DTSTART; for weekly rules the first day of its week
    int m_startYear = 1970;
    int m_startMonth = 1;
    int m_startDayOfMonth = 1;
    qint64 m_timeOfDay = 0;
    unsigned m_weekdays = 0; ///< plain BYDAY weekdays, bit 1 = Monday … bit 7 = Sunday
    std::vector<OrdinalDay> m_byDay;
    std::vector<int> m_byMonthDay;
    unsigned m_months = 0; ///< BYMONTH, bit 1 = January … bit 12 = December

    qint64 m_period = 0;
    bool m_filled = false;
    std::vector<qint64> m_days; ///< the current period's instances (Julian days)
    size_t m_nextDay = 0;
};
