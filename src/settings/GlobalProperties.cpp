/*
 * Setters for the run-wide shared state. Each stores a new value and emits its own signal only
 * when the value differs, so bindings see one notification per real change.
 */
#include "settings/GlobalProperties.h"

// Only the selected date comes from the caller; every other value starts from the header's
// defaults.
GlobalProperties::GlobalProperties(const QDateTime& initialSelectedDate, QObject* parent)
    : QObject(parent)
    , m_selectedDate(initialSelectedDate)
{
}

void GlobalProperties::setIsDemo(bool v)
{
    if (m_isDemo == v)
        return;
    m_isDemo = v;
    emit isDemoChanged();
}

void GlobalProperties::setIsTaskDemo(bool v)
{
    if (m_isTaskDemo == v)
        return;
    m_isTaskDemo = v;
    emit isTaskDemoChanged();
}

void GlobalProperties::setDemoDataHasMarkerColors(bool v)
{
    if (m_demoDataHasMarkerColors == v)
        return;
    m_demoDataHasMarkerColors = v;
    emit demoDataHasMarkerColorsChanged();
}

void GlobalProperties::setTabSelection(int raw)
{
    // Anything that is not a tab is stored as "absent" so views only ever see -1 or 0…6.
    const int normalised = TabEnum::fromRaw(raw) ? raw : -1;
    // For example, setTabSelection(42) stores -1, and a second -1 emits nothing.
    if (m_tabSelection == normalised)
        return;
    m_tabSelection = normalised;
    emit tabSelectionChanged();
}

void GlobalProperties::setSelectedDate(const QDateTime& d)
{
    // The isValid comparison makes a switch between a valid and an invalid date count as a change
    // even where == holds.
    if (m_selectedDate == d && m_selectedDate.isValid() == d.isValid())
        return;
    m_selectedDate = d;
    emit selectedDateChanged();
}

void GlobalProperties::setEventFilter(EventFilter::Value f)
{
    if (m_eventFilter == f)
        return;
    m_eventFilter = f;
    emit eventFilterChanged();
}

void GlobalProperties::setThemeString(const QString& s)
{
    // A null and an empty string compare equal, but null means absent, so a switch between them
    // still emits.
    if (m_themeString == s && m_themeString.isNull() == s.isNull())
        return;
    m_themeString = s;
    emit themeStringChanged();
}
