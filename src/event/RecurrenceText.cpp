/*
 * Builds the localised words for recurrence rules: single labels for the editor's pickers and a
 * one-line summary of a whole rule. The anonymous-namespace helpers turn lists of weekdays, set
 * positions, days of the month and months into phrases. They sort each list first and join it with
 * OptionSelection::joinedPhrase. summary picks helpers by frequency and appends the end. Text
 * comes from qtTrId keys, QLocale names and ICU ordinals for the current locale.
 */
#include "event/RecurrenceText.h"

#include "event/OptionSelection.h"
#include "util/DateUtils.h"

#include <QCoreApplication>
#include <QLocale>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <memory>

namespace RecurrenceText {

namespace {

using F = RecurrenceRule::Frequency;

/// Qt counts weekdays from Monday = 1; the rule from Sunday = 1.
int qtDay(int weekday)
{
    // For example, rule Sunday 1 becomes Qt 7, rule Monday 2 becomes Qt 1, and rule Saturday 7
    // becomes Qt 6.
    return weekday == 1 ? 7 : weekday - 1;
}

QString ordinal(int n)
{
    UErrorCode status = U_ZERO_ERROR;
    // The ICU locale is built from QLocale's name, such as "de_DE", so ordinals follow the default
    // locale. Each call builds a new formatter.
    const icu::Locale locale(QLocale().name().toUtf8().constData());
    icu::RuleBasedNumberFormat format(icu::URBNF_ORDINAL, locale, status);
    // When ICU cannot build the ordinal rules, the plain number is shown instead.
    if (U_FAILURE(status))
        return QString::number(n);
    icu::UnicodeString out;
    format.format(int32_t(n), out);
    // UnicodeString holds UTF-16, so its buffer is read as QChars without any conversion.
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

QString dayName(int weekday)
{
    return QLocale().dayName(qtDay(weekday), QLocale::LongFormat);
}

/// The chosen weekdays in week order, named as a group when they are every day, Monday to
/// Friday, or the weekend.
QString weekdaysPhrase(QList<int> days)
{
    // Sorting and removing duplicates turn the group checks below into exact list comparisons. For
    // example, {6,2,3,4,5,2} becomes {2,3,4,5,6}, which is Monday to Friday.
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days == QList<int> { 1, 2, 3, 4, 5, 6, 7 })
        return qtTrId("RECURRENCE_ANY_DAY");
    if (days == QList<int> { 2, 3, 4, 5, 6 })
        return qtTrId("RECURRENCE_WEEKDAY");
    if (days == QList<int> { 1, 7 })
        return qtTrId("RECURRENCE_WEEKEND_DAY");
    // Monday first, Sunday last.
    std::stable_partition(days.begin(), days.end(), [](int d) { return d != 1; });
    QStringList names;
    for (int d : days)
        names << dayName(d);
    return OptionSelection::joinedPhrase(names);
}

QString positionsPhrase(QList<int> positions)
{
    // Negative positions sort after positive ones, with -1 first. The key 1000 - p maps -1 to 1001
    // and -2 to 1002, so {-1, 2, 1} orders as 1, 2, -1.
    std::sort(positions.begin(), positions.end(), [](int a, int b) { return (a < 0 ? 1000 - a : a) < (b < 0 ? 1000 - b : b); });
    QStringList names;
    for (int p : positions)
        names << (p == -1 ? qtTrId("RECURRENCE_LAST") : p > 0 ? ordinal(p) : QString::number(p));
    return OptionSelection::joinedPhrase(names);
}

QString daysOfMonthPhrase(QList<int> days)
{
    std::sort(days.begin(), days.end());
    QStringList names;
    for (int d : days)
        names << (d > 0 ? ordinal(d) : qtTrId("RECURRENCE_DAY_FROM_END", -d));
    return OptionSelection::joinedPhrase(names);
}

QString monthsPhrase(QList<int> months)
{
    std::sort(months.begin(), months.end());
    QStringList names;
    for (int m : months)
        names << QLocale().standaloneMonthName(m, QLocale::LongFormat);
    return OptionSelection::joinedPhrase(names);
}

/// "on Monday and Thursday", "on weekdays": every matching day of the period.
QString onWeekdaysPhrase(QList<int> days)
{
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    if (days == QList<int> { 1, 2, 3, 4, 5, 6, 7 })
        return qtTrId("RECURRENCE_ON_EVERY_DAY");
    if (days == QList<int> { 2, 3, 4, 5, 6 })
        return qtTrId("RECURRENCE_ON_WEEKDAYS");
    if (days == QList<int> { 1, 7 })
        return qtTrId("RECURRENCE_ON_WEEKENDS");
    // Any other set, such as {2,5}, is named day by day. weekdaysPhrase sorts it again and puts
    // Sunday last.
    return qtTrId("RECURRENCE_ON %1").arg(weekdaysPhrase(days));
}

/// "on the last Friday", "on Monday and Thursday"; empty without weekdays.
QString weekdayFormPhrase(const DraftRecurrenceRule& rule)
{
    const QList<int> days = rule.weekdays();
    if (days.isEmpty())
        return {};
    const QList<int> positions = rule.setPositionsList();
    // With set positions the days read as "the last Friday"; without them, every matching day of
    // the period counts.
    if (!positions.isEmpty())
        return qtTrId("RECURRENCE_ON_THE %1 %2").arg(positionsPhrase(positions), weekdaysPhrase(days));
    return onWeekdaysPhrase(days);
}

} // namespace

QString weekdayOption(int weekday)
{
    return QLocale().standaloneDayName(qtDay(weekday), QLocale::LongFormat).toLower();
}

QString monthOption(int month)
{
    return QLocale().standaloneMonthName(month, QLocale::ShortFormat).toLower();
}

QString positionOption(int position)
{
    return position == -1 ? qtTrId("LAST") : ordinal(position);
}

QString intervalOption(RecurrenceRule::Frequency frequency, int n)
{
    static const char* const singular[] = { "SINGULAR_DAY", "SINGULAR_WEEK", "SINGULAR_MONTH", "SINGULAR_YEAR" };
    static const char* const plural[] = { "PLURAL_DAYS", "PLURAL_WEEKS", "PLURAL_MONTHS", "PLURAL_YEARS" };
    // The clamp keeps the index inside the four-entry key arrays, whatever value the enum holds.
    const int f = std::clamp(int(frequency), 0, 3);
    return QString::number(n) + QLatin1Char(' ') + qtTrId(n == 1 ? singular[f] : plural[f]);
}

QString summary(const DraftRecurrenceRule& rule)
{
    // What the rule builds, so the words never name a list the saved rule leaves out.
    const DraftRecurrenceRule built = DraftRecurrenceRule::fromRule(rule.toRule());
    // An interval below 1 is worded with count 1, never 0 or a negative.
    const int n = qMax(1, rule.interval);
    QStringList parts;
    switch (rule.frequency) {
    case F::Daily:
        parts << qtTrId("REPEATS_DAYS", n);
        break;
    case F::Weekly:
        parts << qtTrId("REPEATS_WEEKS", n);
        if (!built.weekdays().isEmpty())
            parts << onWeekdaysPhrase(built.weekdays());
        break;
    case F::Monthly:
        parts << qtTrId("REPEATS_MONTHS", n);
        // The choice between weekday form and days-of-month form follows the draft's mode, but the
        // lists come from the built rule.
        if (rule.monthRecurrenceMode == MonthRecurrenceMode::daysOfWeek)
            parts << weekdayFormPhrase(built);
        else if (!built.daysOfTheMonthList().isEmpty())
            parts << qtTrId("RECURRENCE_ON_THE %1").arg(daysOfMonthPhrase(built.daysOfTheMonthList()));
        break;
    case F::Yearly:
        parts << qtTrId("REPEATS_YEARS", n);
        if (!built.monthsOfTheYearList().isEmpty())
            parts << qtTrId("RECURRENCE_IN %1").arg(monthsPhrase(built.monthsOfTheYearList()));
        if (rule.daysOfWeekInYearModeEnabled)
            parts << weekdayFormPhrase(built);
        break;
    }
    // Dropping empty parts, such as a weekday form without weekdays, keeps the join free of
    // doubled spaces.
    parts.removeAll(QString());
    QString line = parts.join(QLatin1Char(' '));
    // A count wins over an end date when the draft has both.
    if (rule.occurrenceCount() > 0)
        line += QStringLiteral(", ") + qtTrId("REPEATS_TIMES", rule.occurrenceCount());
    else if (rule.endDate().isValid())
        line += QStringLiteral(", ") + qtTrId("REPEATS_UNTIL").arg(DateUtils::formattedLocalized(rule.endDate(), QStringLiteral("yMMMMd")));
    return line;
}

} // namespace RecurrenceText
