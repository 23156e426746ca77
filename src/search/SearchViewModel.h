#pragma once

#include "calendar/Event.h"
#include "search/SearchConfiguration.h"
#include "search/SearchWindows.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QThreadPool>
#include <condition_variable>
#include <mutex>

class EventStore;

/// Searches the store's events in a period around today, on worker threads, and publishes
/// the matches window by window as they are found, newest first.
///
/// `search` starts a new search and returns at once. Its worker walks the period backwards
/// from its end in 7-day windows (`SearchWindows`), queries every calendar of the store for
/// each window, keeps the matches (`SearchMatching`) and hands them to the main thread, where
/// the first window replaces `searchResultArray` and each later one is appended. An occurrence
/// that overlaps two windows is listed once, in the later window. The worker hands over a
/// window only once the one before it is shown, so the list fills in order and the worker
/// never runs more than one window ahead of it.
///
/// Every search gets a token, the value of `searchCount` after it started. A search stops at
/// its next checkpoint (before it starts, after each store query, after filtering, just before
/// publishing) once a newer search has started, and never touches the list again. An empty
/// text clears the list without asking the store.
///
/// Used from the main thread; the store must allow queries from workers.
class SearchViewModel : public QObject {
    Q_OBJECT
public:
    explicit SearchViewModel(QObject* parent = nullptr);
    /// Stops every search and waits for the workers to end.
    ~SearchViewModel() override;

    EventStore* store() const { return m_store; }
    /// The store to search; searches started before keep the store they began with.
    void setStore(EventStore* store);

    /// The results shown: the current search's windows so far, in list order.
    const QList<EventPtr>& searchResultArray() const { return m_results; }

    SearchConfiguration searchConfiguration() const;
    /// Takes effect for searches started afterwards; a running notes search also reads the
    /// tag anew for each window.
    void setSearchConfiguration(const SearchConfiguration& configuration);

    /// The number of searches started; the search whose token equals it is the current one.
    qint64 searchCount() const;
    bool isCurrentSearch(qint64 token) const;
    /// Whether the current search is still walking its period.
    bool isSearching() const { return m_searching; }

    /// Starts a search for `text` with the configuration as it stands (a notes search
    /// ignores the text, but an empty one still just clears the list).
    void search(const QString& text);

signals:
    /// `searchResultArray` was replaced as a whole (a search's first window, or cleared).
    void searchResultsReset();
    /// Rows were appended to `searchResultArray`, from `first` to its end.
    void searchResultsAppended(qsizetype first);
    void searchConfigurationChanged();
    void searchingChanged();
    /// The search `token` asked the store for a window. Emitted on the worker thread: for
    /// progress displays and measurements, connect directly.
    void storeQueried(qint64 token);

private:
    void walk(EventStore* store, const QString& text, qint64 token, const SearchWindows::Period& period);
    /// Hands window `number` of a search to the main thread once the window before it is
    /// shown. False when the search stopped being current.
    bool publish(qint64 token, QList<EventPtr> window, int number, bool last);
    /// On the main thread: shows a window of a search that is still current.
    void apply(qint64 token, const QList<EventPtr>& window, int number, bool last);
    void setSearching(bool searching);

    EventStore* m_store = nullptr;
    QList<EventPtr> m_results;
    bool m_searching = false;

    // Everything below is shared with the workers and guarded by `m_mutex`, which plays the
    // part of the serial queue that orders every read and write of the counter.
    mutable std::mutex m_mutex;
    std::condition_variable m_wake; ///< a window was shown, or the current search changed
    qint64 m_searchCount = 0;
    qint64 m_shownToken = 0;        ///< the token and window number last shown
    int m_shownWindow = -1;
    SearchConfiguration m_configuration;

    QThreadPool m_workers;
};
