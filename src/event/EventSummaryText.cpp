/*
 * Builds an event's summary texts in the current locale: a date and time line, a comma-joined list
 * of alert phrases, the recurrence in words, and one map per attendee row. Dates and times are
 * formatted through DateUtils, and every fixed word comes from qtTrId, with counts passed as the
 * plural argument.
 */
#include "event/EventSummaryText.h"

#include "event/RecurrenceText.h"
#include "util/DateUtils.h"

#include <QCoreApplication>
#include <cstdlib>

namespace EventSummaryText {

namespace {

QString longDate(const QDateTime& d)
{
    return DateUtils::formattedLocalized(d, QStringLiteral("yMMMMd"));
}

/// An alert offset as "N minutes/hours/days/weeks before" (or "after"), in the largest
/// whole unit.
QString alertPhrase(int seconds)
{
    // Zero seconds means the start itself, so it gets its own phrase rather than "0 minutes".
    if (seconds == 0)
        return qtTrId("ALERT_AT_START");
    // Leftover seconds are truncated and the sign only chooses before or after: -5400 gives 90
    // minutes, which is not a whole hour, so the result is 90 minutes before; -172800 gives 2880
    // minutes, which is 2 days before.
    const int minutes = std::abs(seconds) / 60;
    const bool before = seconds < 0;
    // Units are tried largest first, so 10080 minutes reads as 1 week rather than 7 days.
    if (minutes % (7 * 24 * 60) == 0)
        return before ? qtTrId("ALERT_WEEKS_BEFORE", minutes / (7 * 24 * 60))
                      : qtTrId("ALERT_WEEKS_AFTER", minutes / (7 * 24 * 60));
    if (minutes % (24 * 60) == 0)
        return before ? qtTrId("ALERT_DAYS_BEFORE", minutes / (24 * 60))
                      : qtTrId("ALERT_DAYS_AFTER", minutes / (24 * 60));
    if (minutes % 60 == 0)
        return before ? qtTrId("ALERT_HOURS_BEFORE", minutes / 60) : qtTrId("ALERT_HOURS_AFTER", minutes / 60);
    return before ? qtTrId("ALERT_MINUTES_BEFORE", minutes) : qtTrId("ALERT_MINUTES_AFTER", minutes);
}

} // namespace

QString dateTimeLine(const QDateTime& start, const QDateTime& end, bool isAllDay, bool isTask)
{
    if (!start.isValid())
        return {};
    QString line = longDate(start);
    // The end day is added only when it falls on a different day; an invalid end leaves just the
    // start.
    if (end.isValid() && !DateUtils::isSameDay(start, end))
        line += QStringLiteral(" - ") + longDate(end);
    if (!isAllDay) {
        line += QLatin1Char(' ') + DateUtils::shortTimeText(start);
        // A task shows only its start time.
        if (!isTask && end.isValid())
            line += QStringLiteral(" - ") + DateUtils::shortTimeText(end);
    }
    return line;
}

QString alertsLine(const QList<int>& offsetsInSeconds)
{
    QStringList phrases;
    // Each offset gives one phrase, in input order; an empty list joins to an empty string.
    for (int offset : offsetsInSeconds)
        phrases << alertPhrase(offset);
    return phrases.join(QStringLiteral(", "));
}

QString recurrenceLine(bool hasRecurrence, const DraftRecurrenceRule& rule, bool keepsStoredRules)
{
    if (!hasRecurrence)
        return {};
    return keepsStoredRules ? qtTrId("RECURRENCE_KEPT") : RecurrenceText::summary(rule);
}

QVariantMap attendeeRow(const Participant& p)
{
    const QString unknown = qtTrId("UNKNOWN");
    // The name falls back to the e-mail, and the e-mail to the unknown text, so showEmail is false
    // when the name is missing or equals the address.
    const QString email = p.emailAddress.isEmpty() ? unknown : p.emailAddress;
    const QString name = !p.name.isEmpty() ? p.name : email;
    return {
        { QStringLiteral("name"), name },
        { QStringLiteral("email"), email },
        { QStringLiteral("showEmail"), name != email },
        { QStringLiteral("status"), int(p.participantStatus) },
    };
}

} // namespace EventSummaryText
