#pragma once

#include "EventRowValues.h"
#include "pages/DayEventsController.h"

#include <QAbstractListModel>
#include <QColor>
#include <QDateTime>
#include <QQmlParserStatus>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

class EventStoreSingleton;

/// The rows of one day's event list as QML draws them. Made inside `EventsList` with the
/// day, the shared filter and demo switches and the store as inputs; it fetches once all
/// inputs are set (the list appearing), on `fetch()` (the list appearing again) and on every
/// store change. Each row carries everything its view draws. Rows that stay across a change
/// keep their delegates, so a focused row keeps the keyboard focus.
class DayEventsModel : public QAbstractListModel, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(EventStoreSingleton* store READ store WRITE setStore NOTIFY storeChanged)
    Q_PROPERTY(QDateTime date READ date WRITE setDate NOTIFY dateChanged)
    /// An `EventFilter` value.
    Q_PROPERTY(int eventFilter READ eventFilter WRITE setEventFilter NOTIFY eventFilterChanged)
    Q_PROPERTY(bool isDemo READ isDemo WRITE setIsDemo NOTIFY demoChanged)
    Q_PROPERTY(bool isTaskDemo READ isTaskDemo WRITE setIsTaskDemo NOTIFY demoChanged)
    Q_PROPERTY(
        bool demoDataHasMarkerColors READ demoDataHasMarkerColors WRITE setDemoDataHasMarkerColors NOTIFY demoChanged)
    Q_PROPERTY(bool showEndTimes READ showEndTimes WRITE setShowEndTimes NOTIFY showEndTimesChanged)
    /// The user's sort order (true) or start time then calendar (the month page).
    Q_PROPERTY(bool followSortSettings READ followSortSettings WRITE setFollowSortSettings NOTIFY
            followSortSettingsChanged)
    /// Rows regrouped by calendar colour (the month page's dots).
    Q_PROPERTY(bool groupByCalendarColor READ groupByCalendarColor WRITE setGroupByCalendarColor NOTIFY
            groupByCalendarColorChanged)
    /// Rows show times (true) or titles alone.
    Q_PROPERTY(bool useTime READ useTime WRITE setUseTime NOTIFY useTimeChanged)
    /// Marker colours take their dark values.
    Q_PROPERTY(bool darkAppearance READ darkAppearance WRITE setDarkAppearance NOTIFY darkAppearanceChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
    /// What a screen reader reads for the list: the day it shows.
    Q_PROPERTY(QString accessibleListName READ accessibleListName NOTIFY dateChanged)

public:
    /// The row roles every event list answers (`EventRowValues`).
    enum Role {
        EventRole = EventRowValues::EventRole,
        TitleRole = EventRowValues::TitleRole,
        RowTextRole = EventRowValues::RowTextRole,
        IsTaskRole = EventRowValues::IsTaskRole,
        IsCompletedRole = EventRowValues::IsCompletedRole,
        CalendarColorRole = EventRowValues::CalendarColorRole,
        CalendarRimColorRole = EventRowValues::CalendarRimColorRole,
        MarkerColorRole = EventRowValues::MarkerColorRole,
        HasMarkerRole = EventRowValues::HasMarkerRole,
        ListIdentityRole = EventRowValues::ListIdentityRole,
        AccessibleNameRole = EventRowValues::AccessibleNameRole,
    };
    Q_ENUM(Role)

    explicit DayEventsModel(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    void classBegin() override { }
    void componentComplete() override;

    EventStoreSingleton* store() const;
    void setStore(EventStoreSingleton* store);
    QDateTime date() const { return m_controller.date(); }
    void setDate(const QDateTime& date);
    int eventFilter() const { return m_controller.filter(); }
    void setEventFilter(int filter);
    bool isDemo() const { return m_controller.demo().isDemo; }
    void setIsDemo(bool on);
    bool isTaskDemo() const { return m_controller.demo().isTaskDemo; }
    void setIsTaskDemo(bool on);
    bool demoDataHasMarkerColors() const { return m_controller.demo().withMarkers; }
    void setDemoDataHasMarkerColors(bool on);
    bool followSortSettings() const { return m_controller.followSortSettings(); }
    void setFollowSortSettings(bool on);
    bool groupByCalendarColor() const { return m_controller.groupByCalendarColor(); }
    void setGroupByCalendarColor(bool on);
    bool showEndTimes() const { return m_showEndTimes; }
    void setShowEndTimes(bool on);
    bool useTime() const { return m_useTime; }
    void setUseTime(bool on);
    bool darkAppearance() const { return m_dark; }
    void setDarkAppearance(bool dark);
    int count() const { return int(m_rows.size()); }
    QString accessibleListName() const;

    /// Fetches the day's events again (the list appeared again).
    Q_INVOKABLE void fetch();
    /// Toggles the task in `row` (its check box was pressed). False when it is not a task.
    Q_INVOKABLE bool toggleTask(int row);
    /// The event of `row` (opaque to QML), for handing on to the event dialog.
    Q_INVOKABLE QVariant eventAt(int row) const;

    /// The one-line text that tells why a task's change was not saved.
    static QString refusalText(const QString& title, const StoreError& error);

signals:
    void storeChanged();
    void dateChanged();
    void eventFilterChanged();
    void demoChanged();
    void followSortSettingsChanged();
    void groupByCalendarColorChanged();
    void showEndTimesChanged();
    void useTimeChanged();
    void darkAppearanceChanged();
    void countChanged();
    /// A toggled task was not saved: `message` says why in one line, `detail` is the store's
    /// own account (a file name, a system error).
    void saveRefused(const QString& message, const QString& detail);

private:
    /// What one row shows, and the key that keeps its delegate across fetches.
    struct Row {
        EventRowValues values;
        QString key;
    };

    void setDemo(DayEventsController::Demo demo);
    void syncRows();
    /// Works out every row's values again (the notes, the day or a setting changed).
    void refreshAllRows();
    Row makeRow(const EventPtr& event, const QString& key) const;
    static QString rowKey(const Event& event);

    DayEventsController m_controller;
    QList<Row> m_rows;
    bool m_complete = false;
    bool m_showEndTimes = false;
    bool m_useTime = true;
    bool m_dark = false;
};
