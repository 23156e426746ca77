#pragma once

#include "app/CommandLine.h"
#include "calendar/Event.h"

#include <QDate>
#include <QStringList>

class EventStoreSingleton;

/// `quillora agenda`: prints each day's events as the day list would list them (visible
/// calendars, the sort settings), one tab-separated line per event:
///
///     day  start  end  kind  marker  calendar  title
///
/// day as YYYY-MM-DD; start and end in local time as "YYYY-MM-DD HH:MM" (all-day events:
/// dates, the end exclusive); kind "event", "task" or "done"; marker "clear", "blue", ….
namespace AgendaCommand {

/// Runs the command in its own QCoreApplication; returns the process exit code.
int run(int argc, char** argv, const CommandLine& commandLine);

/// One event's line on `day`, without a line feed.
QString eventLine(const QDate& day, const Event& event);
/// The lines of `days` days from `from` through `eventsForDay` with the sort settings.
QStringList agendaLines(const EventStoreSingleton& store, const QDate& from, int days);

} // namespace AgendaCommand
