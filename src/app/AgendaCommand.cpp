#include "app/AgendaCommand.h"

#include "app/CommandStore.h"
#include "calendar/EventStoreSingleton.h"
#include "calendar/EventTags.h"
#include "settings/Settings.h"
#include "util/Clock.h"

namespace AgendaCommand {

namespace {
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

QString eventLine(const QDate& day, const Event& event)
{
    const QString kind = EventTags::isCompleted(event) ? QStringLiteral("done")
        : EventTags::isTask(event)                     ? QStringLiteral("task")
                                                       : QStringLiteral("event");
    const MarkerColorEnum::Value marker = EventTags::markerColor(event).value_or(MarkerColorEnum::clear);
    const QStringList fields{
        day.toString(Qt::ISODate),
        timeText(event.startDate, event.isAllDay, false),
        timeText(event.endDate, event.isAllDay, true),
        kind,
        MarkerColorEnum::rawValue(marker),
        oneLine(event.calendar ? event.calendar->title : QString()),
        oneLine(event.title.value_or(QString())),
    };
    return fields.join(QLatin1Char('\t'));
}

QStringList agendaLines(const EventStoreSingleton& store, const QDate& from, int days)
{
    const Settings* settings = store.settings();
    const SortOption::Value primary = SortOption::fromRaw(settings->primarySortSetting()).value_or(SortOption::startTime);
    const SortOption::Value secondary =
        SortOption::fromRaw(settings->secondarySortSetting()).value_or(SortOption::calendar);
    QStringList lines;
    for (int i = 0; i < days; ++i) {
        const QDate day = from.addDays(i);
        const QList<EventPtr> events = store.eventsForDay(day.startOfDay(), EventFilter::both, primary, secondary);
        for (const EventPtr& e : events)
            lines << eventLine(day, *e);
    }
    return lines;
}

int run(int argc, char** argv, const CommandLine& commandLine)
{
    return CommandStore::run(argc, argv, commandLine, [&](CommandStore& command) {
        const QDate from = commandLine.agendaFrom.value_or(Clock::now().date());
        return agendaLines(command.store(), from, commandLine.agendaDays);
    });
}

} // namespace AgendaCommand
