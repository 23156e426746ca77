#pragma once

#include "calendar/Event.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/DayEventsController.h"
#include "settings/EventFilter.h"

#include <QDateTime>
#include <QList>
#include <QObject>
#include <QPointer>

/// The events of every day a month page shows, by start time and then calendar, from one
/// store query for all of them. It fetches when the page appears and again on every store
/// change; the filter, the demo switches and the grouping by calendar colour apply to the
/// fetched events at once.
class MonthEventsController : public QObject {
    Q_OBJECT
public:
    using Demo = DayEventsController::Demo;

    explicit MonthEventsController(QObject* parent = nullptr);

    EventStoreSingleton* store() const { return m_store; }
    void setStore(EventStoreSingleton* store);
    /// The first day shown and how many days follow it (including it).
    QDateTime firstDate() const { return m_firstDate; }
    void setFirstDate(const QDateTime& date);
    int dayCount() const { return m_dayCount; }
    void setDayCount(int count);
    EventFilter::Value filter() const { return m_filter; }
    void setFilter(EventFilter::Value filter);
    Demo demo() const { return m_demo; }
    void setDemo(const Demo& demo);
    /// Whether each day's rows are regrouped, stably, by calendar colour (the dots).
    bool groupByCalendarColor() const { return m_groupByColor; }
    void setGroupByCalendarColor(bool on);

    /// Fetches the events of all days shown: when the page appears.
    void fetch();
    bool hasFetched() const { return m_fetched; }

    /// The position of `day` among the days shown, or -1 when it is not shown.
    int dayIndex(const QDateTime& day) const;
    /// The rows of the day at `index` (none outside the days shown).
    const QList<EventPtr>& rows(int index) const;

signals:
    /// The rows of some day, or what they show, changed.
    void rowsChanged();

private:
    void refetchIfShown();
    void rebuildRows();

    QPointer<EventStoreSingleton> m_store;
    QList<QMetaObject::Connection> m_storeConnections;
    QDateTime m_firstDate;
    int m_dayCount = 0;
    EventFilter::Value m_filter = EventFilter::both;
    Demo m_demo;
    bool m_groupByColor = false;
    bool m_fetched = false;
    QList<QList<EventPtr>> m_events;
    QList<QList<EventPtr>> m_demoEvents;
    bool m_demoStale = true;
    QList<QList<EventPtr>> m_rows;
};
