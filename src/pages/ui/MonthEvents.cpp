/*
 * Gives a month page one shared source of day rows, built on a MonthEventsController that does the
 * fetching and grouping. Each setter forwards to the controller only when the value really
 * differs, then emits inputsChanged. Fetching starts in componentComplete, once QML has set every
 * input. Each day's row values are built lazily in rowsOn and cached until new rows or a change of
 * dark appearance drop them all, after which rowsChanged tells the cells to ask again. Shaped
 * titles live in a hash that all cells of the page share.
 */
#include "MonthEvents.h"

#include "calendar/EventStoreSingleton.h"
#include "util/DateUtils.h"

MonthEvents::MonthEvents(QObject* parent)
    : QObject(parent)
{
    // New rows make every cached day stale, so the cache is dropped before the signal; a cell that
    // asks in response rebuilds from the fresh rows.
    connect(&m_controller, &MonthEventsController::rowsChanged, this, [this] {
        dropValues();
        emit rowsChanged();
    });
}

void MonthEvents::componentComplete()
{
    m_controller.fetch();
}

void MonthEvents::setStore(EventStoreSingleton* store)
{
    if (store == m_controller.store())
        return;
    m_controller.setStore(store);
    emit inputsChanged();
}

void MonthEvents::setFirstDate(const QDateTime& date)
{
    if (date == m_controller.firstDate())
        return;
    m_controller.setFirstDate(date);
    emit inputsChanged();
}

void MonthEvents::setDayCount(int count)
{
    if (count == m_controller.dayCount())
        return;
    m_controller.setDayCount(count);
    emit inputsChanged();
}

void MonthEvents::setEventFilter(int filter)
{
    // A value outside events..both is ignored silently, just like an unchanged one.
    if (filter < EventFilter::events || filter > EventFilter::both || filter == m_controller.filter())
        return;
    m_controller.setFilter(EventFilter::Value(filter));
    emit inputsChanged();
}

void MonthEvents::setDemo(const MonthEventsController::Demo& demo)
{
    if (demo == m_controller.demo())
        return;
    m_controller.setDemo(demo);
    emit inputsChanged();
}

void MonthEvents::setIsDemo(bool on)
{
    // The three demo switches edit a copy of the controller's Demo and go through setDemo, so
    // setting a switch to its current value emits nothing.
    MonthEventsController::Demo demo = m_controller.demo();
    demo.isDemo = on;
    setDemo(demo);
}

void MonthEvents::setIsTaskDemo(bool on)
{
    MonthEventsController::Demo demo = m_controller.demo();
    demo.isTaskDemo = on;
    setDemo(demo);
}

void MonthEvents::setDemoDataHasMarkerColors(bool on)
{
    MonthEventsController::Demo demo = m_controller.demo();
    demo.withMarkers = on;
    setDemo(demo);
}

void MonthEvents::setGroupByCalendarColor(bool on)
{
    if (on == m_controller.groupByCalendarColor())
        return;
    m_controller.setGroupByCalendarColor(on);
    emit inputsChanged();
}

void MonthEvents::setDarkAppearance(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    // Marker colours are baked into the cached values, so flipping the look drops them and emits
    // rowsChanged even though the rows themselves are unchanged.
    dropValues();
    emit inputsChanged();
    emit rowsChanged();
}

void MonthEvents::dropValues()
{
    m_values.clear();
    m_valuesMade.clear();
}

const QList<EventRowValues>& MonthEvents::rowsOn(const QDateTime& day) const
{
    // A reference is returned, so days not shown need a list that outlives the call.
    static const QList<EventRowValues> none;
    const int index = m_controller.dayIndex(day);
    if (index < 0)
        return none;
    // A changed day count resets every day to unmade. For example, going from 35 to 42 days
    // replaces the 35 cached lists with 42 empty ones.
    if (m_values.size() != m_controller.dayCount()) {
        m_values = QList<QList<EventRowValues>>(m_controller.dayCount());
        m_valuesMade = QList<bool>(m_controller.dayCount(), false);
    }
    // Each day is built once; the returned reference stays valid until the next drop or resize.
    if (!m_valuesMade.at(index)) {
        const QDateTime start = DateUtils::startOfDay(day);
        QList<EventRowValues>& values = m_values[index];
        for (const EventPtr& event : m_controller.rows(index))
            values.append(EventRowValues::make(event, start, false, false, m_dark));
        m_valuesMade[index] = true;
    }
    return m_values.at(index);
}

int MonthEvents::countOn(const QDateTime& day) const
{
    // Reads the controller's rows directly, so counting builds no row values.
    return int(m_controller.rows(m_controller.dayIndex(day)).size());
}

void MonthEvents::keepShapedTitle(const QString& key, std::shared_ptr<const ShapedTitle> title) const
{
    // A bound for a page whose titles keep changing.
    if (m_shapedTitles.size() >= 512)
        m_shapedTitles.clear();
    m_shapedTitles.insert(key, std::move(title));
}
