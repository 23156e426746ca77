/*
 * Prints the lines of the agenda command. `run` picks the first day (the `--from` date, or today's
 * date from `Clock`), limits birthday events to the printed days, and passes `agendaLines` to
 * `CommandStore::run`, which opens the store and prints what that returns. `agendaLines` goes one
 * day at a time, asks the store for that day's events with the sort order read from the settings,
 * and turns each event into one tab-joined line through `eventLine`.
 */
#include "app/AgendaCommand.h"

#include "app/CommandStore.h"
#include "calendar/AgendaFields.h"
#include "calendar/EventStoreSingleton.h"
#include "calendar/EventTags.h"
#include "settings/Settings.h"
#include "util/Clock.h"

namespace AgendaCommand {

QString eventLine(const QDate& day, const Event& event)
{
    // Completion is tested before the task tag, so a completed task prints as "done", never
    // "task".
    const QString kind = EventTags::isCompleted(event) ? QStringLiteral("done")
        : EventTags::isTask(event)                     ? QStringLiteral("task")
                                                       : QStringLiteral("event");
    // An event without a marker colour prints as "clear".
    const MarkerColorEnum::Value marker = EventTags::markerColor(event).value_or(MarkerColorEnum::clear);
    const QStringList fields{
        day.toString(Qt::ISODate),
        AgendaFields::startText(event),
        AgendaFields::endText(event),
        kind,
        MarkerColorEnum::rawValue(marker),
        AgendaFields::oneLine(event.calendar ? event.calendar->title : QString()),
        AgendaFields::oneLine(event.title.value_or(QString())),
    };
    // No line feed is added here; `CommandStore::run` adds one after each line.
    return fields.join(QLatin1Char('\t'));
}

QStringList agendaLines(const EventStoreSingleton& store, const QDate& from, int days)
{
    const Settings* settings = store.settings();
    // A missing or unknown raw setting falls back to start time for the first key and calendar for
    // the second.
    const SortOption::Value primary = SortOption::fromRaw(settings->primarySortSetting()).value_or(SortOption::startTime);
    const SortOption::Value secondary =
        SortOption::fromRaw(settings->secondarySortSetting()).value_or(SortOption::calendar);
    QStringList lines;
    for (int i = 0; i < days; ++i) {
        // For example, from 2026-05-06 with 3 days this gives the 6th, 7th and 8th.
        const QDate day = from.addDays(i);
        const QList<EventPtr> events = store.eventsForDay(day.startOfDay(), EventFilter::both, primary, secondary);
        for (const EventPtr& e : events)
            lines << eventLine(day, *e);
    }
    return lines;
}

int run(int argc, char** argv, const CommandLine& commandLine)
{
    const QDate from = commandLine.agendaFrom.value_or(Clock::now().date());
    // Only the birthdays on the printed days are made into events.
    const auto birthdays = [&](const Settings&) {
        // The scope runs from the first to the last printed day, both included: 3 days from
        // 2026-05-06 ends on 2026-05-08. The `max` with 1 keeps the end from falling before
        // `from`.
        return BirthdayScope{from, from.addDays(std::max(commandLine.agendaDays, 1) - 1), nullptr};
    };
    // Both lambdas capture `from` by reference, which holds because `CommandStore::run` finishes
    // before this function returns.
    return CommandStore::run(
        argc, argv, commandLine,
        [&](CommandStore& command) { return agendaLines(command.store(), from, commandLine.agendaDays); }, birthdays);
}

} // namespace AgendaCommand
