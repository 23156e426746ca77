/*
 * Keeps the shown rows of one day's list. The setters record the store, date, filter, demo and
 * grouping switches, then either fetch again or only rebuild. fetch reads every event of the day
 * from the store, in sort order, into m_events. rebuildRows picks either those events or cached
 * demo events, filters and regroups them into m_rows, and emits rowsChanged. m_fetched keeps the
 * store from being queried before the first fetch call, and m_demoStale marks when the demo events
 * must be made again.
 */
#include "pages/DayEventsController.h"

#include "calendar/DemoData.h"
#include "calendar/EventStoreSingleton.h"
#include "calendar/EventTags.h"
#include "calendar/TaskToggle.h"
#include "settings/Settings.h"
#include "settings/SortOption.h"

#include <algorithm>
#include <tuple>

DayEventsController::DayEventsController(QObject* parent)
    : QObject(parent)
{
}

void DayEventsController::setStore(EventStoreSingleton* store)
{
    if (store == m_store)
        return;
    // The old store's connections go first, so that its signals no longer make this controller
    // fetch.
    for (const QMetaObject::Connection& c : std::as_const(m_storeConnections))
        disconnect(c);
    m_storeConnections.clear();
    m_store = store;
    if (store) {
        m_storeConnections << connect(
            store, &EventStoreSingleton::storeChanged, this, &DayEventsController::onStoreChanged);
        // Access granted after the list appeared: its events can be read now.
        m_storeConnections << connect(
            store, &EventStoreSingleton::authorizationStatusChanged, this, &DayEventsController::onStoreChanged);
    }
    // A new store makes the cached demo events stale. Before the first fetch only the rows are
    // rebuilt, from demo events or the still-empty list.
    m_demoStale = true;
    if (m_fetched)
        fetch();
    else
        rebuildRows();
}

void DayEventsController::setDate(const QDateTime& date)
{
    if (date == m_date)
        return;
    m_date = date;
    m_demoStale = true;
    if (m_fetched)
        fetch();
    else
        rebuildRows();
}

void DayEventsController::setFilter(EventFilter::Value filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    // The filter is applied only in rebuildRows, so no new query is needed.
    rebuildRows();
}

void DayEventsController::setDemo(const Demo& demo)
{
    if (demo == m_demo)
        return;
    m_demo = demo;
    m_demoStale = true;
    rebuildRows();
}

void DayEventsController::setFollowSortSettings(bool on)
{
    if (on == m_followSortSettings)
        return;
    m_followSortSettings = on;
    // The sort order matters only at query time. A list that has not fetched yet picks up the new
    // order on its first fetch.
    if (m_fetched)
        fetch();
}

void DayEventsController::setGroupByCalendarColor(bool on)
{
    if (on == m_groupByColor)
        return;
    m_groupByColor = on;
    rebuildRows();
}

void DayEventsController::fetch()
{
    m_fetched = true;
    // Clearing first means that a missing store or an invalid date leaves an empty list instead of
    // another day's events.
    m_events.clear();
    if (m_store && m_date.isValid()) {
        // The day's events in the user's order; the filter is applied by the rows, so that
        // a change of filter needs no new query.
        SortOption::Value primary = SortOption::startTime;
        SortOption::Value secondary = SortOption::calendar;
        // When the settings are not followed, this stays null and startTime then calendar stand.
        // Raw values that fromRaw rejects fall back to the same pair through value_or.
        const Settings* settings = m_followSortSettings ? m_store->settings() : nullptr;
        if (settings) {
            primary = SortOption::fromRaw(settings->primarySortSetting()).value_or(SortOption::startTime);
            secondary = SortOption::fromRaw(settings->secondarySortSetting()).value_or(SortOption::calendar);
        }
        m_events = m_store->eventsForDay(m_date, EventFilter::both, primary, secondary);
    }
    rebuildRows();
}

void DayEventsController::onStoreChanged()
{
    if (m_fetched)
        fetch();
}

void DayEventsController::rebuildRows()
{
    const QList<EventPtr>* source = &m_events;
    if (m_demo.isDemo) {
        // Demo events are made, never fetched or saved; they are made again only for another
        // day or other switches, so a demo task toggled on screen keeps its state meanwhile.
        if (m_demoStale) {
            m_demoEvents.clear();
            // Demo events need the store's underlying event store and a valid date. Without them
            // the demo list stays empty, yet it is still marked fresh until the next change.
            if (m_store && m_store->eventStore() && m_date.isValid()) {
                const EventStore& store = *m_store->eventStore();
                m_demoEvents = m_demo.isTaskDemo ? DemoData::taskDemoEvents(store, m_date, m_demo.withMarkers)
                                                 : DemoData::weekDemoEvents(store, m_date, m_demo.withMarkers);
            }
            m_demoStale = false;
        }
        source = &m_demoEvents;
    }

    m_rows = shownRows(*source, m_filter, m_groupByColor);
    emit rowsChanged();
}

QList<EventPtr> DayEventsController::shownRows(const QList<EventPtr>& source, EventFilter::Value filter, bool groupByColor)
{
    QList<EventPtr> rows;
    rows.reserve(source.size());
    for (const EventPtr& e : source) {
        // With both, every event passes. Otherwise an event passes when its being a task matches
        // whether the filter is tasks: tasks keeps only tasks, and any other value keeps only
        // non-tasks.
        if (filter == EventFilter::both || EventTags::isTask(*e) == (filter == EventFilter::tasks))
            rows.append(e);
    }
    if (groupByColor) {
        // Any order of the colour groups will do; within a group the day's order stays.
        const auto colorKey = [](const EventPtr& e) {
            // An event without a calendar is keyed as opaque red (1, 0, 0, 1), so it groups with
            // calendars of exactly that colour.
            const Rgba c = e->calendar ? e->calendar->color : Rgba{1, 0, 0, 1}; // shown red
            return std::tuple(c.r, c.g, c.b, c.a);
        };
        // Tuples compare r, then g, b and a. Equal keys keep their incoming order because the sort
        // is stable.
        std::stable_sort(rows.begin(), rows.end(),
            [&](const EventPtr& a, const EventPtr& b) { return colorKey(a) < colorKey(b); });
    }
    return rows;
}

bool DayEventsController::toggleTask(int row)
{
    // An out-of-range row or a non-task row returns false and never reaches TaskToggle.
    if (row < 0 || row >= m_rows.size())
        return false;
    const EventPtr event = m_rows.at(row);
    if (!event || !EventTags::isTask(*event))
        return false;
    // The store passed on is null for demo rows or when no store is set.
    EventStore* store = (m_demo.isDemo || !m_store) ? nullptr : m_store->eventStore();
    // The callback can run after this controller is gone; the QPointer lets it check for that.
    QPointer<DayEventsController> self(this);
    TaskToggle::toggle(store, event, EventTags::isCompleted(*event), [self, event](const StoreResult& result) {
        // Only a failure reported to a controller that still exists is acted on. Views redraw the
        // task, and the refusal is passed on with its StoreError.
        if (!self || succeeded(result))
            return;
        emit self->rowsChanged();
        emit self->toggleRefused(event, std::get<StoreError>(result));
    });
    // Emitted at once, so the toggled state shows before the store's answer comes back.
    emit rowsChanged();
    return true;
}
