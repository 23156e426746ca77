/*
 * Backs the QML calendar chooser with one row per calendar. `reload` reads the rows from the
 * store, and also the saved selection when several may be ticked. `data` hands each row's fields
 * to QML under the names from `roleNames`, and `activate` handles a tap on a row. The ticked state
 * comes from `m_current` in single-select mode and from `m_selection` otherwise, so both
 * `activate` and `setCurrentCalendarIdentifier` signal a `TickedRole` change over every row.
 */
#include "CalendarChooserModel.h"

#include "calendar/EventStoreSingleton.h"
#include "calendar/ui/CalendarSingletons.h"
#include "platform/ui/PlatformSingletons.h"

#include <QColor>

CalendarChooserModel::CalendarChooserModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void CalendarChooserModel::componentComplete()
{
    // QML has set the declared properties by now, so `singleSelect` is already known when the rows
    // are read.
    reload();
}

void CalendarChooserModel::reload()
{
    if (!m_store)
        m_store = EventStoreSingletonForeign::instance;
    // A full reset, since the calendars read may differ in number and order from the rows shown
    // before.
    beginResetModel();
    m_rows = m_store ? calendarChooserRows(m_store->calendarsBySource(m_singleSelect)) : QList<CalendarChooserRow>();
    // In single-select mode the selection is left empty, because `ticked` then looks only at
    // `m_current`.
    m_selection = m_store && !m_singleSelect ? m_store->selectedCalendars() : QList<CalendarPtr>();
    endResetModel();
    emit countChanged();
}

void CalendarChooserModel::activate(int row)
{
    // Rows outside the model, for example -1 from an unset QML index, are ignored.
    if (row < 0 || row >= count())
        return;
    const CalendarPtr calendar = m_rows[row].calendar;
    if (m_singleSelect) {
        setCurrentCalendarIdentifier(calendar->calendarIdentifier);
        emit calendarChosen(calendar->calendarIdentifier);
        return;
    }
    // The new selection is saved to the store at once, with no separate save step.
    m_selection = toggledSelection(m_selection, calendar);
    m_store->setSelectedCalendars(m_selection);
    if (WidgetReloaderForeign::instance)
        WidgetReloaderForeign::instance->requestReload();
    emit dataChanged(index(0), index(count() - 1), {TickedRole});
}

void CalendarChooserModel::setSingleSelect(bool single)
{
    if (m_singleSelect == single)
        return;
    // The rows are not read again here, so a change of mode takes effect on the rows only at the
    // next `reload`.
    m_singleSelect = single;
    emit singleSelectChanged();
}

void CalendarChooserModel::setCurrentCalendarIdentifier(const QString& identifier)
{
    if (m_current == identifier)
        return;
    m_current = identifier;
    emit currentCalendarIdentifierChanged();
    // In single-select mode the tick moves from one row to another, so every row is told its
    // ticked state may have changed.
    if (m_singleSelect && count() > 0)
        emit dataChanged(index(0), index(count() - 1), {TickedRole});
}

bool CalendarChooserModel::ticked(const CalendarPtr& calendar) const
{
    return m_singleSelect ? calendar->calendarIdentifier == m_current : isSelected(m_selection, calendar);
}

int CalendarChooserModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : count();
}

QVariant CalendarChooserModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || index.row() >= count())
        return {};
    const CalendarChooserRow& row = m_rows[index.row()];
    switch (role) {
    case CalendarIdentifierRole:
        return row.calendar->calendarIdentifier;
    case TitleRole:
        return row.calendar->title;
    case ColorRole:
        return QColor(row.calendar->color.toArgbHex());
    case SourceTitleRole:
        return row.sourceTitle;
    case BirthdayRole:
        return row.calendar->type == Calendar::Type::Birthday;
    case TickedRole:
        return ticked(row.calendar);
    }
    return {};
}

QHash<int, QByteArray> CalendarChooserModel::roleNames() const
{
    return {
        {CalendarIdentifierRole, "calendarIdentifier"},
        {TitleRole, "title"},
        {ColorRole, "calendarColor"},
        {SourceTitleRole, "sourceTitle"},
        {BirthdayRole, "birthday"},
        {TickedRole, "ticked"},
    };
}
