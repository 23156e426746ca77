#include "app/SearchCommand.h"

#include "app/AgendaCommand.h"
#include "app/CommandStore.h"
#include "search/SearchMatching.h"
#include "search/SearchViewModel.h"
#include "search/SearchWindows.h"
#include "settings/Settings.h"
#include "util/Clock.h"

#include <QEventLoop>

namespace SearchCommand {

SearchConfiguration configuration(const Settings& settings, const QString& tag)
{
    SearchConfiguration c;
    c.numberOfMonthsBack = settings.numberOfMonthsBack();
    c.numberOfMonthsAhead = settings.numberOfMonthsAhead();
    c.metaSearch = !tag.isEmpty();
    // Tags are written with their "@"; a tag given without it means the same tag.
    c.metaTagToSearch = tag.isEmpty() || tag.startsWith(QLatin1Char('@')) ? tag : QLatin1Char('@') + tag;
    return c;
}

QStringList resultLines(const QList<EventPtr>& results)
{
    QStringList lines;
    lines.reserve(results.size());
    for (const EventPtr& e : results)
        lines << AgendaCommand::eventLine(e->startDate.toLocalTime().date(), *e);
    return lines;
}

int run(int argc, char** argv, const CommandLine& commandLine)
{
    const QString text = commandLine.searchTag.isEmpty() ? commandLine.searchText : QString();
    // Only the birthdays the search can find are made into events: in its period, and by
    // the same test of their title or notes.
    const auto birthdays = [&](const Settings& settings) {
        const SearchConfiguration c = configuration(settings, commandLine.searchTag);
        const SearchWindows::Period period = SearchWindows::period(Clock::now(), c.numberOfMonthsBack, c.numberOfMonthsAhead);
        return BirthdayScope{period.start.date(), period.end.date(),
                             [c, text](const Event& fields) { return SearchMatching::matches(fields, c, text); }};
    };
    return CommandStore::run(argc, argv, commandLine, [&](CommandStore& command) {
        SearchViewModel model;
        model.setStore(command.store().eventStore());
        model.setSearchConfiguration(configuration(command.settings(), commandLine.searchTag));
        QEventLoop loop;
        QObject::connect(&model, &SearchViewModel::searchingChanged, &loop, [&] {
            if (!model.isSearching())
                loop.quit();
        });
        // A notes search looks at no text, but an empty text would only clear the list.
        model.search(commandLine.searchTag.isEmpty() ? commandLine.searchText : QStringLiteral("none"));
        if (model.isSearching())
            loop.exec();
        return resultLines(model.searchResultArray());
    }, birthdays);
}

} // namespace SearchCommand
