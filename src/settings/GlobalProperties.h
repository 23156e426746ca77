/*
 * A QObject that exposes the run-wide state as QML properties, with setters that notify only on
 * change. tabSelection stays a raw int for QML, while tab() returns it as an optional TabEnum. A
 * theme is absent while themeString is null, and hasThemeString shares the themeStringChanged
 * signal so both bindings update together.
 */
#pragma once

#include "settings/EventFilter.h"
#include "settings/TabEnum.h"

#include <QDateTime>
#include <QObject>

/// Transient state that every screen agrees on during one run: the selected date, the visible
/// tab, the events/tasks filter, a theme picked during this run and the demo switches.
class GlobalProperties : public QObject {
    Q_OBJECT
    Q_PROPERTY(bool isDemo READ isDemo WRITE setIsDemo NOTIFY isDemoChanged)
    Q_PROPERTY(bool isTaskDemo READ isTaskDemo WRITE setIsTaskDemo NOTIFY isTaskDemoChanged)
    Q_PROPERTY(bool demoDataHasMarkerColors READ demoDataHasMarkerColors WRITE setDemoDataHasMarkerColors NOTIFY
                   demoDataHasMarkerColorsChanged)
    /// Raw `TabEnum` value, or -1 when absent.
    Q_PROPERTY(int tabSelection READ tabSelection WRITE setTabSelection NOTIFY tabSelectionChanged)
    Q_PROPERTY(QDateTime selectedDate READ selectedDate WRITE setSelectedDate NOTIFY selectedDateChanged)
    Q_PROPERTY(EventFilter::Value eventFilter READ eventFilter WRITE setEventFilter NOTIFY eventFilterChanged)
    /// Theme picked during this run; a null string means absent.
    Q_PROPERTY(QString themeString READ themeString WRITE setThemeString RESET clearThemeString NOTIFY themeStringChanged)
    Q_PROPERTY(bool hasThemeString READ hasThemeString NOTIFY themeStringChanged)

public:
    // The selected date has no default, so the caller must supply one.
    explicit GlobalProperties(const QDateTime& initialSelectedDate, QObject* parent = nullptr);

    bool isDemo() const { return m_isDemo; }
    void setIsDemo(bool v);
    bool isTaskDemo() const { return m_isTaskDemo; }
    void setIsTaskDemo(bool v);
    bool demoDataHasMarkerColors() const { return m_demoDataHasMarkerColors; }
    void setDemoDataHasMarkerColors(bool v);

    int tabSelection() const { return m_tabSelection; }
    void setTabSelection(int raw);
    // The setter stores only values fromRaw accepts, or -1, and -1 comes back as an empty
    // optional.
    std::optional<TabEnum::Value> tab() const { return TabEnum::fromRaw(m_tabSelection); }

    QDateTime selectedDate() const { return m_selectedDate; }
    void setSelectedDate(const QDateTime& d);

    EventFilter::Value eventFilter() const { return m_eventFilter; }
    void setEventFilter(EventFilter::Value f);

    QString themeString() const { return m_themeString; }
    // An empty but non-null string counts as a picked theme.
    bool hasThemeString() const { return !m_themeString.isNull(); }
    void setThemeString(const QString& s);
    // Serves as the property's RESET, so resetting it in QML makes the theme absent and emits once
    // if a theme was set.
    void clearThemeString() { setThemeString(QString()); }

signals:
    void isDemoChanged();
    void isTaskDemoChanged();
    void demoDataHasMarkerColorsChanged();
    void tabSelectionChanged();
    void selectedDateChanged();
    void eventFilterChanged();
    void themeStringChanged();

private:
    bool m_isDemo = false;
    bool m_isTaskDemo = false;
    bool m_demoDataHasMarkerColors = false;
    // A run starts on the week view with events and tasks both shown.
    int m_tabSelection = TabEnum::weekView;
    QDateTime m_selectedDate;
    EventFilter::Value m_eventFilter = EventFilter::both;
    QString m_themeString;
};
