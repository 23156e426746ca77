/*
 * Keeps one list of rows per shown day for a month page. fetch() asks the store once for all days,
 * with both kinds of event, sorted by start time then calendar. rebuildRows() then turns each
 * day's events, or generated demo events in demo mode, into rows using the filter and colour
 * grouping. Changes of store, first date or day count query again, but only after fetch() has run
 * once. Changes of filter, demo or grouping only rebuild the rows. Every rebuild emits
 * rowsChanged.
 */
#include "pages/MonthEventsController.h"

#include "calendar/DemoData.h"
#include "util/DateUtils.h"

MonthEventsController::MonthEventsController(QObject* parent)
    : QObject(parent)
{
}

void MonthEventsController::setStore(EventStoreSingleton* store)
{
    if (store == m_store)
        return;
    // The old connections are dropped first, so a previous store can no longer trigger refetches
    // here.
    for (const QMetaObject::Connection& c : std::as_const(m_storeConnections))
        disconnect(c);
    m_storeConnections.clear();
    m_store = store;
    if (store) {
        m_storeConnections << connect(
            store, &EventStoreSingleton::storeChanged, this, &MonthEventsController::refetchIfShown);
        // Access granted after the page appeared: its events can be read now.
        m_storeConnections << connect(
            store, &EventStoreSingleton::authorizationStatusChanged, this, &MonthEventsController::refetchIfShown);
    }
    // Demo events are made from the store, so a new store means they must be made again.
    m_demoStale = true;
    refetchIfShown();
}

void MonthEventsController::setFirstDate(const QDateTime& date)
{
    if (date == m_firstDate)
        return;
    m_firstDate = date;
    m_demoStale = true;
    refetchIfShown();
}

void MonthEventsController::setDayCount(int count)
{
    // Negative counts become 0, which fetch() treats as no days to query.
    count = qMax(0, count);
    if (count == m_dayCount)
        return;
    m_dayCount = count;
    m_demoStale = true;
    refetchIfShown();
}

void MonthEventsController::setFilter(EventFilter::Value filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    rebuildRows();
}

void MonthEventsController::setDemo(const Demo& demo)
{
    if (demo == m_demo)
        return;
    m_demo = demo;
    m_demoStale = true;
    rebuildRows();
}

void MonthEventsController::setGroupByCalendarColor(bool on)
{
    if (on == m_groupByColor)
        return;
    m_groupByColor = on;
    rebuildRows();
}

void MonthEventsController::refetchIfShown()
{
    // Until the page has appeared and called fetch(), setters only record their values and nothing
    // is queried.
    if (m_fetched)
        fetch();
}

void MonthEventsController::fetch()
{
    m_fetched = true;
    m_events.clear();
    // With no store, an invalid first date or zero days, the events stay empty and every day gets
    // no rows.
    if (m_store && m_firstDate.isValid() && m_dayCount > 0) {
        // The filter is applied by the rows, so that a change of filter needs no new query.
        m_events = m_store->eventsForDays(
            m_firstDate, m_dayCount, EventFilter::both, SortOption::startTime, SortOption::calendar);
    }
    rebuildRows();
}

int MonthEventsController::dayIndex(const QDateTime& day) const
{
    if (!day.isValid() || !m_firstDate.isValid())
        return -1;
    const int index = DateUtils::daysUntil(m_firstDate, day);
    // A day before the first day, or m_dayCount or more days after it, gives -1.
    return index >= 0 && index < m_dayCount ? index : -1;
}

const QList<EventPtr>& MonthEventsController::rows(int index) const
{
    // A static empty list lets out-of-range indexes return a reference that stays valid after the
    // call.
    static const QList<EventPtr> none;
    return index >= 0 && index < m_rows.size() ? m_rows.at(index) : none;
}

void MonthEventsController::rebuildRows()
{
    const QList<QList<EventPtr>>* source = &m_events;
    if (m_demo.isDemo) {
        // Demo events are made, never fetched; made again only for other days or switches.
        if (m_demoStale) {
            m_demoEvents.clear();
            if (m_store && m_store->eventStore() && m_firstDate.isValid()) {
                const EventStore& store = *m_store->eventStore();
                const QDateTime first = DateUtils::startOfDay(m_firstDate);
                // Each demo day starts at midnight of the first date plus i days, so there is one
                // list per shown day.
                for (int i = 0; i < m_dayCount; ++i) {
                    const QDateTime day = DateUtils::plusDays(first, i);
                    m_demoEvents.append(m_demo.isTaskDemo ? DemoData::taskDemoEvents(store, day, m_demo.withMarkers)
                                                          : DemoData::weekDemoEvents(store, day, m_demo.withMarkers));
                }
            }
            // The flag is cleared even when nothing could be made, so a missing store gives empty
            // demo rows until a setter marks them stale again.
            m_demoStale = false;
        }
        source = &m_demoEvents;
    }
    m_rows.clear();
    m_rows.reserve(source->size());
    for (const QList<EventPtr>& day : *source)
        m_rows.append(DayEventsController::shownRows(day, m_filter, m_groupByColor));
    emit rowsChanged();
}
