#pragma once

#include "calendar/Event.h"
#include "calendar/EventStore.h"
#include "calendar/EventStoreSingleton.h"
#include "settings/EventFilter.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

/// The rows of one day's event list. It fetches the day's events from the store when the
/// list appears and again whenever the store changes, ordered by the two sort settings; the
/// demo switches and the events/tasks filter apply each time the rows are rebuilt, so they
/// take effect at once. A task's check box toggles through here.
class DayEventsController : public QObject {
    Q_OBJECT
public:
    /// The demo switches of the shared state.
    struct Demo {
        bool isDemo = false;
        bool isTaskDemo = false;
        bool withMarkers = false;
        friend bool operator==(const Demo&, const Demo&) = default;
    };

    explicit DayEventsController(QObject* parent = nullptr);

    EventStoreSingleton* store() const { return m_store; }
    /// The store to ask; its changes make a list that has appeared fetch again.
    void setStore(EventStoreSingleton* store);
    QDateTime date() const { return m_date; }
    void setDate(const QDateTime& date);
    EventFilter::Value filter() const { return m_filter; }
    void setFilter(EventFilter::Value filter);
    Demo demo() const { return m_demo; }
    void setDemo(const Demo& demo);
    /// Whether the day's events come in the user's sort order (the day and week lists) or
    /// by start time and then calendar (the month page's cells).
    bool followSortSettings() const { return m_followSortSettings; }
    void setFollowSortSettings(bool on);
    /// Whether the rows are regrouped, stably, by their calendar's colour, so that events of
    /// one colour stand together (the month page's dots).
    bool groupByCalendarColor() const { return m_groupByColor; }
    void setGroupByCalendarColor(bool on);

    /// Fetches the day's events: when the list appears (again). A change of the sort
    /// settings reaches the list here.
    void fetch();
    bool hasFetched() const { return m_fetched; }

    /// The rows shown: the demo events while the demo is on, else the fetched events,
    /// limited by the filter.
    const QList<EventPtr>& rows() const { return m_rows; }

    /// The rows `source` gives under `filter`, regrouped by calendar colour when `groupByColor`.
    static QList<EventPtr> shownRows(const QList<EventPtr>& source, EventFilter::Value filter, bool groupByColor);

    /// Completes or reopens the task in `row` at once and saves it on the next turn of the
    /// event loop (demo tasks are never saved). False when the row is not a task.
    bool toggleTask(int row);

signals:
    /// The rows, or something they show (a task's completion), changed.
    void rowsChanged();
    /// The store refused to save a toggled task; its notes show the stored state again.
    void toggleRefused(const EventPtr& event, const StoreError& error);

private:
    void rebuildRows();
    void onStoreChanged();

    QPointer<EventStoreSingleton> m_store;
    QList<QMetaObject::Connection> m_storeConnections;
    QDateTime m_date;
    EventFilter::Value m_filter = EventFilter::both;
    Demo m_demo;
    bool m_followSortSettings = true;
    bool m_groupByColor = false;
    bool m_fetched = false;
    QList<EventPtr> m_events;
    QList<EventPtr> m_demoEvents;
    bool m_demoStale = true;
    QList<EventPtr> m_rows;
};
