/*
 * Converts between the store's recurrence rules and the editable draft. `fromRule` reads every
 * list, empty as absent, and guesses the monthly or yearly form from whether weekdays are present.
 * `toRule` writes back only the lists that fit the frequency and chosen form. `canShow` accepts a
 * rule only when its values are in range and it survives that round trip unchanged. The QML
 * setters each change one field, with the end setters sharing `recurrenceEnd`.
 */
#include "event/DraftRecurrenceRule.h"

#include <QtGlobal>

#include <algorithm>

namespace {

// An empty list becomes absent, so a draft read from the store never holds an empty list.
template <typename T> std::optional<QList<T>> presentIfAny(const QList<T>& list)
{
    return list.isEmpty() ? std::nullopt : std::optional<QList<T>>(list);
}

// Absent and empty count alike here, so `toRule` and `isPlain` treat both the same.
template <typename T> bool isEmpty(const std::optional<QList<T>>& list)
{
    return !list || list->isEmpty();
}

} // namespace

DraftRecurrenceRule DraftRecurrenceRule::fromRule(const RecurrenceRule& rule)
{
    DraftRecurrenceRule d;
    // A never-ending end stays absent, matching a new draft's `recurrenceEnd`.
    if (!rule.recurrenceEnd.isNever())
        d.recurrenceEnd = rule.recurrenceEnd;
    d.frequency = rule.frequency;
    d.interval = rule.interval;
    d.firstDayOfTheWeek = 0;
    d.daysOfTheWeek = presentIfAny(rule.daysOfTheWeek);
    d.daysOfTheMonth = presentIfAny(rule.daysOfTheMonth);
    d.daysOfTheYear = presentIfAny(rule.daysOfTheYear);
    d.weeksOfTheYear = presentIfAny(rule.weeksOfTheYear);
    d.monthsOfTheYear = presentIfAny(rule.monthsOfTheYear);
    d.setPositions = presentIfAny(rule.setPositions);
    const bool hasWeekdays = !rule.daysOfTheWeek.isEmpty();
    // Example: a monthly rule with weekdays and positions takes the weekday form, while one with
    // only days of the month takes the day form.
    d.monthRecurrenceMode = hasWeekdays && rule.frequency == Frequency::Monthly ? MonthRecurrenceMode::daysOfWeek
                                                                                : MonthRecurrenceMode::daysOfMonth;
    d.daysOfWeekInYearModeEnabled = hasWeekdays && rule.frequency == Frequency::Yearly;
    return d;
}

bool DraftRecurrenceRule::canShow(const RecurrenceRule& rule)
{
    // True when some value fails `fits`; an empty list is never outside.
    const auto outside = [](const QList<int>& list, auto fits) { return std::any_of(list.begin(), list.end(), [&](int v) { return !fits(v); }); };
    if (std::any_of(rule.daysOfTheWeek.begin(), rule.daysOfTheWeek.end(), [](const DayOfWeek& d) { return d.weekNumber != 0; })
        || outside(rule.daysOfTheMonth, [](int d) { return d >= 1 && d <= 31; })
        || outside(rule.setPositions, [](int p) { return (p >= 1 && p <= 5) || p == -1; }))
        return false;
    // Lists that `toRule` drops make the rebuilt rule differ. Example: a weekly rule with
    // daysOfTheMonth [15] rebuilds with weekdays only, so it is not equal and the rule cannot be
    // shown.
    return fromRule(rule).matches(rule);
}

RecurrenceRule DraftRecurrenceRule::toRule() const
{
    RecurrenceRule r;
    r.frequency = frequency;
    r.interval = interval;
    if (recurrenceEnd)
        r.recurrenceEnd = *recurrenceEnd;
    // Set positions are passed only alongside weekdays, so positions without weekdays are dropped.
    const bool hasWeekdays = !isEmpty(daysOfTheWeek);
    switch (frequency) {
    case Frequency::Daily:
        break;
    case Frequency::Weekly:
        r.daysOfTheWeek = daysOfTheWeek.value_or(QList<DayOfWeek>());
        break;
    case Frequency::Monthly:
        if (monthRecurrenceMode == MonthRecurrenceMode::daysOfWeek) {
            r.daysOfTheWeek = daysOfTheWeek.value_or(QList<DayOfWeek>());
            if (hasWeekdays)
                r.setPositions = setPositions.value_or(QList<int>());
        } else {
            r.daysOfTheMonth = daysOfTheMonth.value_or(QList<int>());
        }
        break;
    case Frequency::Yearly:
        // A yearly rule always keeps its months; the weekday form adds days and positions.
        r.monthsOfTheYear = monthsOfTheYear.value_or(QList<int>());
        if (daysOfWeekInYearModeEnabled) {
            r.daysOfTheWeek = daysOfTheWeek.value_or(QList<DayOfWeek>());
            if (hasWeekdays)
                r.setPositions = setPositions.value_or(QList<int>());
        }
        break;
    default:
        // Ends the program, so every frequency must be handled above.
        qFatal("unknown frequency");
    }
    return r;
}

bool DraftRecurrenceRule::isPlain() const
{
    return isEmpty(daysOfTheWeek) && isEmpty(daysOfTheMonth) && isEmpty(daysOfTheYear) && isEmpty(weeksOfTheYear)
        && isEmpty(monthsOfTheYear) && isEmpty(setPositions);
}

bool DraftRecurrenceRule::matches(const RecurrenceRule& stored) const
{
    // The store keeps no absent lists apart from empty ones, so whole-rule equality is the
    // field-by-field comparison.
    return toRule() == stored;
}

void DraftRecurrenceRule::writeInto(Event& event) const
{
    // Only the first rule is replaced; a copy is taken so the later rules stay in order.
    QList<RecurrenceRule> rules = event.recurrenceRules;
    if (rules.isEmpty())
        rules.append(toRule());
    else
        rules[0] = toRule();
    event.recurrenceRules = rules;
}

void DraftRecurrenceRule::setFrequencyValue(int value)
{
    frequency = Frequency(value);
}

void DraftRecurrenceRule::setEndDate(const QDateTime& date)
{
    // A date replaces any count; an invalid date removes the end.
    if (date.isValid())
        recurrenceEnd = RecurrenceRule::End { date, 0 };
    else
        recurrenceEnd.reset();
}

void DraftRecurrenceRule::setOccurrenceCount(int count)
{
    // A count replaces any date; 0 or a negative count removes the end.
    if (count > 0)
        recurrenceEnd = RecurrenceRule::End { QDateTime(), count };
    else
        recurrenceEnd.reset();
}

QList<int> DraftRecurrenceRule::weekdays() const
{
    QList<int> out;
    for (const DayOfWeek& d : daysOfTheWeek.value_or(QList<DayOfWeek>()))
        out << d.dayOfTheWeek;
    return out;
}

void DraftRecurrenceRule::setWeekdays(const QList<int>& days)
{
    QList<DayOfWeek> list;
    for (int d : days)
        list << DayOfWeek { d, 0 };
    daysOfTheWeek = list;
}

void DraftRecurrenceRule::setMonthRecurrenceModeValue(int mode)
{
    // Any value other than daysOfWeek falls back to daysOfMonth, so 7 gives daysOfMonth.
    monthRecurrenceMode
        = mode == MonthRecurrenceMode::daysOfWeek ? MonthRecurrenceMode::daysOfWeek : MonthRecurrenceMode::daysOfMonth;
}
