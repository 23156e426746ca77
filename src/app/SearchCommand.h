#pragma once

#include "app/CommandLine.h"
#include "calendar/Event.h"
#include "search/SearchConfiguration.h"

#include <QList>
#include <QStringList>

class Settings;

/// `quillora search [--tag TAG] [TEXT]`: runs the search of the search tab over the period of
/// the settings ("numberOfMonthsBack", "numberOfMonthsAhead") and prints the results in the
/// order of its list, one line per event in `quillora agenda`'s format, the day being the
/// event's start date. With --tag it looks for a notes tag ("@task:unfinished",
/// "@color:pink", …) instead of a text in the titles.
namespace SearchCommand {

/// Runs the command in its own QCoreApplication; returns the process exit code.
int run(int argc, char** argv, const CommandLine& commandLine);

/// The search of a command line: the settings' period; a notes search when `tag` is given.
SearchConfiguration configuration(const Settings& settings, const QString& tag);
/// The printed lines of `results`, in their order.
QStringList resultLines(const QList<EventPtr>& results);

} // namespace SearchCommand
