#pragma once

#include "calendar/Event.h"
#include "calendar/RecurrenceRule.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <optional>

/// How a monthly rule names its days: by day of the month, or by weekday (with set positions).
struct MonthRecurrenceMode {
    Q_GADGET
public:
    enum Value { daysOfMonth, daysOfWeek };
    Q_ENUM(Value)
};

/// The editable copy of one recurrence rule, a plain value: copies are independent. It keeps
/// every list of the rule as read, an absent list apart from an empty one, plus how the user
/// chose to express a monthly or yearly rule; `toRule` then passes only the lists that belong
/// to the chosen form.
struct DraftRecurrenceRule {
    Q_GADGET
    Q_PROPERTY(int frequency READ frequencyValue WRITE setFrequencyValue)
    Q_PROPERTY(int interval MEMBER interval)
    Q_PROPERTY(int firstDayOfTheWeek MEMBER firstDayOfTheWeek)
    Q_PROPERTY(bool hasEnd READ hasEnd)
    /// The end date; invalid when the rule never ends or ends after a count.
    Q_PROPERTY(QDateTime endDate READ endDate WRITE setEndDate)
    /// The number of occurrences; 0 when the rule never ends or ends at a date.
    Q_PROPERTY(int occurrenceCount READ occurrenceCount WRITE setOccurrenceCount)
    Q_PROPERTY(QList<int> weekdays READ weekdays WRITE setWeekdays)
    Q_PROPERTY(QList<int> daysOfTheMonthList READ daysOfTheMonthList WRITE setDaysOfTheMonthList)
    Q_PROPERTY(QList<int> monthsOfTheYearList READ monthsOfTheYearList WRITE setMonthsOfTheYearList)
    Q_PROPERTY(QList<int> setPositionsList READ setPositionsList WRITE setSetPositionsList)
    Q_PROPERTY(int monthRecurrenceMode READ monthRecurrenceModeValue WRITE setMonthRecurrenceModeValue)
    Q_PROPERTY(bool daysOfWeekInYearModeEnabled MEMBER daysOfWeekInYearModeEnabled)
    Q_PROPERTY(bool isPlain READ isPlain)

public:
    using Frequency = RecurrenceRule::Frequency;
    using DayOfWeek = RecurrenceRule::DayOfWeek;

    std::optional<RecurrenceRule::End> recurrenceEnd;
    Frequency frequency = Frequency::Daily;
    int interval = 1;
    int firstDayOfTheWeek = 0;
    std::optional<QList<DayOfWeek>> daysOfTheWeek;
    std::optional<QList<int>> daysOfTheMonth;
    std::optional<QList<int>> daysOfTheYear;
    std::optional<QList<int>> weeksOfTheYear;
    std::optional<QList<int>> monthsOfTheYear;
    std::optional<QList<int>> setPositions;
    MonthRecurrenceMode::Value monthRecurrenceMode = MonthRecurrenceMode::daysOfMonth;
    bool daysOfWeekInYearModeEnabled = false;

    /// The default: daily, every day, for ever, no lists.
    DraftRecurrenceRule() = default;
    /// A draft of a stored rule. The store does not tell an absent list from an empty one;
    /// both come in as absent.
    static DraftRecurrenceRule fromRule(const RecurrenceRule& rule);

    /// Whether the editor can show `rule` and build it again unchanged: no list of another form,
    /// no week numbers, days of the year, weeks of the year or first day of the week, and only
    /// days 1 … 31 and positions 1 … 5 and -1.
    static bool canShow(const RecurrenceRule& rule);

    /// The store rule this draft stands for: the lists of the chosen form only.
    RecurrenceRule toRule() const;
    /// True when each of the six lists is absent or empty.
    bool isPlain() const;
    /// Whether `stored` equals the rule this draft builds.
    bool matches(const RecurrenceRule& stored) const;
    /// Puts the built rule into `event` in place of its first rule (or as its only rule);
    /// further rules stay.
    void writeInto(Event& event) const;

    friend bool operator==(const DraftRecurrenceRule&, const DraftRecurrenceRule&) = default;

    // Plain forms for QML; weekdays are 1 = Sunday … 7 = Saturday, every week of the period.
    int frequencyValue() const { return int(frequency); }
    void setFrequencyValue(int value);
    bool hasEnd() const { return recurrenceEnd.has_value() && !recurrenceEnd->isNever(); }
    QDateTime endDate() const { return recurrenceEnd ? recurrenceEnd->endDate : QDateTime(); }
    void setEndDate(const QDateTime& date);
    int occurrenceCount() const { return recurrenceEnd ? recurrenceEnd->occurrenceCount : 0; }
    void setOccurrenceCount(int count);
    QList<int> weekdays() const;
    void setWeekdays(const QList<int>& days);
    QList<int> daysOfTheMonthList() const { return daysOfTheMonth.value_or(QList<int>()); }
    void setDaysOfTheMonthList(const QList<int>& days) { daysOfTheMonth = days; }
    QList<int> monthsOfTheYearList() const { return monthsOfTheYear.value_or(QList<int>()); }
    void setMonthsOfTheYearList(const QList<int>& months) { monthsOfTheYear = months; }
    QList<int> setPositionsList() const { return setPositions.value_or(QList<int>()); }
    void setSetPositionsList(const QList<int>& positions) { setPositions = positions; }
    int monthRecurrenceModeValue() const { return int(monthRecurrenceMode); }
    void setMonthRecurrenceModeValue(int mode);
};
