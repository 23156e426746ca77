/*
 * Builds an alarm notification's title and its when-and-where text from an event, with times in
 * local time and formatted for the user's locale.
 */
#include "notifier/AlarmText.h"

#include "util/DateUtils.h"

#include <QCoreApplication>

namespace AlarmText {

QString summary(const Event& event)
{
    // simplified() folds newlines and runs of spaces, so a title made only of whitespace counts as
    // no title.
    const QString title = event.title.value_or(QString()).simplified();
    //: Notification title of an alarm whose event has no title.
    return title.isEmpty() ? qtTrId("NOTIFIER_UNTITLED") : title;
}

QString body(const Event& event)
{
    const QDateTime start = event.startDate.toLocalTime();
    const QDateTime end = event.endDate.toLocalTime();
    QString when;
    if (event.isAllDay) {
        when = DateUtils::formattedLocalized(start, QStringLiteral("EEEEdMMMM"));
    } else {
        when = DateUtils::formattedLocalized(start, QStringLiteral("EEEdMMMjmm"));
        // A missing end, or one not after the start, shows the start alone. An end on the same
        // local day shows only its time, as in 09:30 – 10:00.
        if (end.isValid() && end > start) {
            const QString skeleton = end.date() == start.date() ? QStringLiteral("jmm") : QStringLiteral("EEEdMMMjmm");
            when += QStringLiteral(" – ") + DateUtils::formattedLocalized(end, skeleton);
        }
    }
    // The plain location wins; the structured location's title is used only when the plain one is
    // empty.
    QString place = event.location.value_or(QString());
    if (place.isEmpty() && event.structuredLocation)
        place = event.structuredLocation->title;
    place = place.simplified();
    return place.isEmpty() ? when : when + QLatin1Char('\n') + place;
}

} // namespace AlarmText
