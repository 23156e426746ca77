/*
 * Exposes one day's events as a QML list model. The controller fetches and orders the events; on
 * each rowsChanged, syncRows compares old and new row keys with RowDiff and removes and inserts
 * only the rows that differ, so kept rows keep their delegates. Each row caches the values
 * EventRowValues builds from its event and the model's day, time, end-time and dark settings, and
 * changing any of those recomputes every row in place. No fetch runs before componentComplete, so
 * every QML input is set first.
 */
#include "DayEventsModel.h"

#include "calendar/EventStoreSingleton.h"
#include "pages/RowDiff.h"
#include "util/DateUtils.h"

DayEventsModel::DayEventsModel(QObject* parent)
    : QAbstractListModel(parent)
{
    connect(&m_controller, &DayEventsController::rowsChanged, this, &DayEventsModel::syncRows);
    connect(&m_controller, &DayEventsController::toggleRefused, this,
        [this](const EventPtr& event, const StoreError& error) {
            // A task without a title gives an empty string to the message.
            emit saveRefused(refusalText(event->title.value_or(QString()), error), error.message);
        });
}

int DayEventsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant DayEventsModel::data(const QModelIndex& index, int role) const
{
    // Rejects indexes of other models and rows out of range, so `at()` below stays in bounds.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    return m_rows.at(index.row()).values.data(role);
}

DayEventsModel::Row DayEventsModel::makeRow(const EventPtr& event, const QString& key) const
{
    // The values depend on model-wide settings as well as the event, which is why those setters
    // call refreshAllRows.
    return { EventRowValues::make(event, date(), m_useTime, m_showEndTimes, m_dark), key };
}

QHash<int, QByteArray> DayEventsModel::roleNames() const
{
    return EventRowValues::roleNames();
}

void DayEventsModel::componentComplete()
{
    // Set before fetching, so later `fetch()` calls from QML go through too.
    m_complete = true;
    m_controller.fetch();
}

EventStoreSingleton* DayEventsModel::store() const
{
    return m_controller.store();
}

void DayEventsModel::setStore(EventStoreSingleton* store)
{
    if (store == m_controller.store())
        return;
    m_controller.setStore(store);
    emit storeChanged();
}

void DayEventsModel::setDate(const QDateTime& date)
{
    if (date == m_controller.date())
        return;
    m_controller.setDate(date);
    // Row texts compare times with the day even when the rows stay the same.
    refreshAllRows();
    emit dateChanged();
}

void DayEventsModel::setEventFilter(int filter)
{
    // Values outside the EventFilter range are dropped with no signal, leaving the old filter.
    if (filter < EventFilter::events || filter > EventFilter::both || filter == m_controller.filter())
        return;
    m_controller.setFilter(EventFilter::Value(filter));
    emit eventFilterChanged();
}

void DayEventsModel::setDemo(DayEventsController::Demo demo)
{
    if (demo == m_controller.demo())
        return;
    m_controller.setDemo(demo);
    emit demoChanged();
}

void DayEventsModel::setIsDemo(bool on)
{
    // The three demo switches share one Demo value and one demoChanged signal; each copies it,
    // changes one field and goes through setDemo, which ignores an unchanged value.
    DayEventsController::Demo demo = m_controller.demo();
    demo.isDemo = on;
    setDemo(demo);
}

void DayEventsModel::setIsTaskDemo(bool on)
{
    DayEventsController::Demo demo = m_controller.demo();
    demo.isTaskDemo = on;
    setDemo(demo);
}

void DayEventsModel::setDemoDataHasMarkerColors(bool on)
{
    DayEventsController::Demo demo = m_controller.demo();
    demo.withMarkers = on;
    setDemo(demo);
}

void DayEventsModel::setFollowSortSettings(bool on)
{
    if (on == m_controller.followSortSettings())
        return;
    m_controller.setFollowSortSettings(on);
    emit followSortSettingsChanged();
}

void DayEventsModel::setGroupByCalendarColor(bool on)
{
    if (on == m_controller.groupByCalendarColor())
        return;
    m_controller.setGroupByCalendarColor(on);
    emit groupByCalendarColorChanged();
}

void DayEventsModel::setShowEndTimes(bool on)
{
    if (on == m_showEndTimes)
        return;
    m_showEndTimes = on;
    refreshAllRows();
    emit showEndTimesChanged();
}

void DayEventsModel::setUseTime(bool on)
{
    if (on == m_useTime)
        return;
    m_useTime = on;
    refreshAllRows();
    emit useTimeChanged();
}

void DayEventsModel::setDarkAppearance(bool dark)
{
    if (dark == m_dark)
        return;
    m_dark = dark;
    refreshAllRows();
    emit darkAppearanceChanged();
}

void DayEventsModel::fetch()
{
    // Before componentComplete the call is dropped; the first fetch happens there.
    if (m_complete)
        m_controller.fetch();
}

bool DayEventsModel::toggleTask(int row)
{
    return m_controller.toggleTask(row);
}

QVariant DayEventsModel::eventAt(int row) const
{
    // Out-of-range rows give an invalid QVariant.
    if (row < 0 || row >= m_rows.size())
        return {};
    return QVariant::fromValue(m_rows.at(row).values.event);
}

QString DayEventsModel::rowKey(const Event& event)
{
    // One occurrence of one stored item; events the store never saw (the demo) by what
    // they show. Unlike the row identity this ignores the notes, so a toggled task keeps
    // its row.
    const QDateTime when = event.occurrenceDate.isValid() ? event.occurrenceDate : event.startDate;
    // A missing date counts as 0, so two such occurrences of one item get the same key, which
    // makes RowDiff ask for a rebuild.
    const QString time = QString::number(when.isValid() ? when.toMSecsSinceEpoch() : 0);
    if (!event.calendarItemIdentifier.isEmpty())
        return event.calendarItemIdentifier + QLatin1Char('\x1f') + time;
    return event.title.value_or(QString()) + QLatin1Char('\x1f') + time + QLatin1Char('\x1f')
        + (event.calendar ? event.calendar->calendarIdentifier : QString());
}

void DayEventsModel::syncRows()
{
    const QList<EventPtr>& next = m_controller.rows();
    QStringList before;
    before.reserve(m_rows.size());
    for (const Row& row : std::as_const(m_rows))
        before.append(row.key);
    QStringList keys;
    keys.reserve(next.size());
    for (const EventPtr& e : next)
        keys.append(rowKey(*e));
    // Kept to decide whether countChanged fires once the rows are replaced.
    const qsizetype countBefore = m_rows.size();

    const RowDiff diff = RowDiff::between(before, keys);
    // A reset drops every delegate, and with them the keyboard focus, and recreates them.
    if (diff.rebuild) {
        beginResetModel();
        m_rows.clear();
        for (qsizetype i = 0; i < next.size(); ++i)
            m_rows.append(makeRow(next.at(i), keys.at(i)));
        endResetModel();
    } else {
        // Runs of neighbouring rows go in one step each (a first fetch is one insertion).
        for (qsizetype n = 0; n < diff.removed.size();) {
            const int last = diff.removed.at(n);
            int first = last;
            while (++n < diff.removed.size() && diff.removed.at(n) == first - 1)
                --first;
            beginRemoveRows(QModelIndex(), first, last);
            m_rows.remove(first, last - first + 1);
            endRemoveRows();
        }
        // Inserted indexes point into the new list, lowest first, so each row goes straight to its
        // final index: [0,1,4] inserts rows 0–1 and then row 4 once rows 0–3 exist.
        for (qsizetype n = 0; n < diff.inserted.size();) {
            const int first = diff.inserted.at(n);
            int last = first;
            while (++n < diff.inserted.size() && diff.inserted.at(n) == last + 1)
                ++last;
            beginInsertRows(QModelIndex(), first, last);
            for (int i = first; i <= last; ++i)
                m_rows.insert(i, makeRow(next.at(i), keys.at(i)));
            endInsertRows();
        }
        // Kept rows may hold new event objects (a fresh fetch) or changed notes (a toggle).
        for (qsizetype i = 0; i < m_rows.size(); ++i)
            m_rows[i].values.event = next.at(i);
        // Recomputes every row only when removals and insertions together number fewer than the
        // rows now shown; a first fill of 3 rows (3 inserted, 3 rows) skips it, since those rows
        // were just made.
        if (diff.removed.size() + diff.inserted.size() < m_rows.size())
            refreshAllRows();
    }
    if (countBefore != m_rows.size())
        emit countChanged();
}

void DayEventsModel::refreshAllRows()
{
    // With no rows, `index(0)` would be invalid for the dataChanged range.
    if (m_rows.isEmpty())
        return;
    for (Row& row : m_rows)
        row = makeRow(row.values.event, row.key);
    // One signal covers every row and every role.
    emit dataChanged(index(0), index(int(m_rows.size()) - 1));
}

QString DayEventsModel::accessibleListName() const
{
    // Without a valid date the day text is empty, but the translated template is still returned.
    return qtTrId("DAY_EVENTS_LIST").arg(date().isValid() ? DateUtils::fullDateText(date()) : QString());
}

QString DayEventsModel::refusalText(const QString& title, const StoreError& error)
{
    // InvalidEvent and Io fall through to the general text, which also carries the store's
    // message.
    switch (error.kind) {
    case StoreError::Kind::ReadOnly:
        return qtTrId("TASK_NOT_SAVED_READ_ONLY").arg(title);
    case StoreError::Kind::Conflict:
        return qtTrId("TASK_NOT_SAVED_CONFLICT").arg(title);
    case StoreError::Kind::NotFound:
        return qtTrId("TASK_NOT_SAVED_GONE").arg(title);
    case StoreError::Kind::InvalidEvent:
    case StoreError::Kind::Io:
        break;
    }
    return qtTrId("TASK_NOT_SAVED_ERROR").arg(title, error.message);
}
