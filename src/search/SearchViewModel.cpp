#include "search/SearchViewModel.h"

#include "calendar/EventStore.h"
#include "search/SearchMatching.h"
#include "search/SearchWindows.h"
#include "util/Clock.h"

#include <QSet>

SearchViewModel::SearchViewModel(QObject* parent)
    : QObject(parent)
{
    // Searches wait on the store, not on the processor: a search for the next letter can
    // start while the last one is still noticing that it is stale.
    m_workers.setMaxThreadCount(std::max(2, QThread::idealThreadCount()));
}

SearchViewModel::~SearchViewModel()
{
    {
        std::lock_guard lock(m_mutex);
        ++m_searchCount;
    }
    m_wake.notify_all();
    m_workers.clear();
    m_workers.waitForDone();
}

void SearchViewModel::setStore(EventStore* store)
{
    m_store = store;
}

SearchConfiguration SearchViewModel::searchConfiguration() const
{
    std::lock_guard lock(m_mutex);
    return m_configuration;
}

void SearchViewModel::setSearchConfiguration(const SearchConfiguration& configuration)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_configuration == configuration)
            return;
        m_configuration = configuration;
    }
    emit searchConfigurationChanged();
}

qint64 SearchViewModel::searchCount() const
{
    std::lock_guard lock(m_mutex);
    return m_searchCount;
}

bool SearchViewModel::isCurrentSearch(qint64 token) const
{
    std::lock_guard lock(m_mutex);
    return token == m_searchCount;
}

void SearchViewModel::search(const QString& text)
{
    qint64 token = 0;
    SearchConfiguration configuration;
    {
        std::lock_guard lock(m_mutex);
        token = ++m_searchCount;
        configuration = m_configuration;
    }
    // A worker waiting for its window to be shown learns at once that it is stale.
    m_wake.notify_all();
    setSearching(true);

    const SearchWindows::Period period =
        SearchWindows::period(Clock::now(), configuration.numberOfMonthsBack, configuration.numberOfMonthsAhead);
    m_workers.start([this, store = m_store, text, token, period] {
        if (!isCurrentSearch(token))
            return;
        if (text.isEmpty()) {
            publish(token, {}, 0, true);
            return;
        }
        walk(store, text, token, period);
    });
}

void SearchViewModel::walk(EventStore* store, const QString& text, qint64 token, const SearchWindows::Period& period)
{
    const QList<SearchWindows::Window> windows = SearchWindows::windows(period);
    if (windows.isEmpty()) {
        // An empty period leaves the list as it is; only the search ends.
        publish(token, {}, -1, true);
        return;
    }
    // Occurrences already listed by a later window: an event across a window boundary is
    // handed out by both queries but listed once.
    QSet<QString> listed;
    for (qsizetype n = 0; n < windows.size(); ++n) {
        const SearchWindows::Window& window = windows.at(n);
        QList<EventPtr> kept;
        const QList<CalendarPtr> calendars = store ? store->calendars() : QList<CalendarPtr>();
        if (!calendars.isEmpty()) {
            emit storeQueried(token);
            // The store tests the title (or the notes) before it builds an event, so the first
            // search after opening decodes only the events it keeps.
            const SearchConfiguration configuration = searchConfiguration();
            const EventTextTest test = SearchMatching::storeTest(configuration, text);
            const QList<EventPtr> events = store->events(window.start, window.end, calendars, &test);
            if (!isCurrentSearch(token))
                return;
            for (const EventPtr& event : events) {
                if (!SearchMatching::matches(*event, configuration, text))
                    continue;
                const QString key = SearchMatching::occurrenceKey(*event);
                if (listed.contains(key))
                    continue;
                listed.insert(key);
                kept.append(event);
            }
            if (!isCurrentSearch(token))
                return;
            SearchMatching::sortLatestFirst(kept);
        }
        if (!publish(token, std::move(kept), int(n), n + 1 == windows.size()))
            return;
    }
}

bool SearchViewModel::publish(qint64 token, QList<EventPtr> window, int number, bool last)
{
    {
        // Window n goes to the main thread only once window n - 1 is shown there: the worker
        // queries the next window while the last one is being shown, never further ahead.
        std::unique_lock lock(m_mutex);
        m_wake.wait(lock, [&] {
            return m_searchCount != token || number <= 0 || (m_shownToken == token && m_shownWindow == number - 1);
        });
        if (m_searchCount != token)
            return false;
    }
    QMetaObject::invokeMethod(
        this, [this, token, window = std::move(window), number, last] { apply(token, window, number, last); },
        Qt::QueuedConnection);
    return true;
}

void SearchViewModel::apply(qint64 token, const QList<EventPtr>& window, int number, bool last)
{
    if (!isCurrentSearch(token))
        return;
    // Window 0 replaces the list (even with nothing); a negative number only ends the search.
    if (number == 0) {
        m_results = window;
        emit searchResultsReset();
    } else if (!window.isEmpty()) {
        const qsizetype first = m_results.size();
        m_results.append(window);
        emit searchResultsAppended(first);
    }
    if (last)
        setSearching(false);
    {
        std::lock_guard lock(m_mutex);
        m_shownToken = token;
        m_shownWindow = number;
    }
    m_wake.notify_all();
}

void SearchViewModel::setSearching(bool searching)
{
    if (m_searching == searching)
        return;
    m_searching = searching;
    emit searchingChanged();
}
