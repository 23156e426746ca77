#include "calendar/AgendaFields.h"

namespace AgendaFields {

namespace {
QString timeText(const QDateTime& t, bool allDay, bool isEnd)
{
    if (!t.isValid())
        return {};
    const QDateTime local = t.toLocalTime();
    if (!allDay)
        return local.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
    QDate date = local.date();
    // All-day ends are exclusive dates; an end given as the last moment of the last day
    // still prints as the day after.
    if (isEnd && local.time() != QTime(0, 0))
        date = date.addDays(1);
    return date.toString(Qt::ISODate);
}
} // namespace

QString startText(const Event& event)
{
    return timeText(event.startDate, event.isAllDay, false);
}

QString endText(const Event& event)
{
    return timeText(event.endDate, event.isAllDay, true);
}

QString oneLine(QString text)
{
    text.replace(QLatin1String("\r\n"), QLatin1String(" "));
    for (QChar& c : text) {
        if (c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar(0x2028)
            || c == QChar(0x2029))
            c = QLatin1Char(' ');
    }
    return text;
}

} // namespace AgendaFields
