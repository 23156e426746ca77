#pragma once

#include <QDateTime>
#include <QList>
#include <optional>

/// A recurrence rule in the store's model (the RRULE of iCalendar).
struct RecurrenceRule {
    enum class Frequency { Daily, Weekly, Monthly, Yearly };

    /// A weekday (1 = Sunday … 7 = Saturday) with an optional week number (-53…53, 0 = every).
    struct DayOfWeek {
        int dayOfTheWeek = 1;
        int weekNumber = 0;
        friend bool operator==(const DayOfWeek&, const DayOfWeek&) = default;
    };

    /// How the rule ends: never, after a date, or after a number of occurrences.
    struct End {
        QDateTime endDate; ///< valid when the rule ends by date
        int occurrenceCount = 0; ///< > 0 when the rule ends by count
        bool isNever() const { return !endDate.isValid() && occurrenceCount <= 0; }
        friend bool operator==(const End&, const End&) = default;
    };

    Frequency frequency = Frequency::Daily;
    int interval = 1;
    End recurrenceEnd;
    int firstDayOfTheWeek = 0; ///< 0 = not set (WKST absent), else 1…7
    QList<DayOfWeek> daysOfTheWeek;
    QList<int> daysOfTheMonth;   ///< -31…31, no 0
    QList<int> daysOfTheYear;    ///< -366…366, no 0
    QList<int> weeksOfTheYear;   ///< -53…53, no 0
    QList<int> monthsOfTheYear;  ///< 1…12
    QList<int> setPositions;     ///< -366…366, no 0

    friend bool operator==(const RecurrenceRule&, const RecurrenceRule&) = default;
};
