#pragma once

#include "calendar/EventStore.h"
#include "settings/EventFilter.h"
#include "settings/SortOption.h"

#include <QDateTime>
#include <QHash>
#include <QList>
#include <QObject>
#include <QStringList>
#include <functional>

class Settings;

/// The process's connection to the calendar store, and the questions every page asks of it:
/// which calendars are shown, which one takes new events, and which events fall on a day in
/// which order. The hidden calendars and the default calendar live in the settings
/// ("unselected_calendar_ids", "default_calendar_id"); the further vdir roots and the user's
/// e-mail addresses follow the "vdirRoots" and "userEmailAddresses" settings.
///
/// Main thread only, except `eventStore()` reads, which the store allows from workers.
class EventStoreSingleton : public QObject {
    Q_OBJECT
    Q_PROPERTY(int authorizationStatus READ authorizationStatus NOTIFY authorizationStatusChanged)
    /// Identifier of `defaultCalendar()` ("" when there is none); writing an identifier the
    /// store does not know changes nothing.
    Q_PROPERTY(QString defaultCalendarIdentifier READ defaultCalendarIdentifier WRITE setDefaultCalendarIdentifier
                   NOTIFY defaultCalendarChanged)

public:
    /// `options.extraVdirRoots` are this run's roots (--vdir); the "vdirRoots" setting adds to
    /// them. `settings` must outlive this object.
    EventStoreSingleton(EventStore::Options options, Settings* settings, QObject* parent = nullptr);
    ~EventStoreSingleton() override;

    EventStore* eventStore() const { return m_store; }
    Settings* settings() const { return m_settings; }

    /// The store's authorization status, 0–4 (3 = full access).
    int authorizationStatus() const;
    /// Asks for access; `done(granted)` runs later on the main thread.
    void requestFullAccess(std::function<void(bool granted)> done);
    Q_INVOKABLE void requestFullAccess();
    /// Asks for access and waits for the answer in a local event loop; true when granted.
    bool requestFullAccessAndWait();

    /// The store's options for the user's calendars: the default local folder and cache,
    /// plus `runRoots` (made absolute) as this run's further vdir roots.
    static EventStore::Options userOptions(const QStringList& runRoots);

    /// The store's calendars, in its order, without the hidden ones.
    QList<CalendarPtr> selectedCalendars() const;
    /// Hides every calendar of the store that is not among `shown`; identifiers of calendars
    /// that no longer exist leave the setting.
    void setSelectedCalendars(const QList<CalendarPtr>& shown);
    /// The chosen calendar for new events; else, with full access, the store's default.
    CalendarPtr defaultCalendar() const;
    void setDefaultCalendar(const CalendarPtr& calendar);
    QString defaultCalendarIdentifier() const;
    void setDefaultCalendarIdentifier(const QString& calendarIdentifier);
    /// The store's calendars (only writable ones when `onlyWritable`), grouped by source
    /// title, each group sorted by lower-cased title.
    QHash<QString, QList<CalendarPtr>> calendarsBySource(bool onlyWritable) const;
    /// `calendars` grouped as `calendarsBySource` groups the store's.
    static QHash<QString, QList<CalendarPtr>> groupBySource(const QList<CalendarPtr>& calendars, bool onlyWritable);

    /// The events of one local calendar day among the shown calendars, limited by `filter`,
    /// without untitled events, ordered by `primary`, `secondary`, then title.
    QList<EventPtr> eventsForDay(const QDateTime& day, EventFilter::Value filter, SortOption::Value primary,
                                 SortOption::Value secondary) const;
    /// The events of `dayCount` local days from the day of `firstDay`, one list per day, each
    /// as `eventsForDay` gives it, from one store query for the whole run. An event spanning
    /// several days is listed (shared) on each.
    QList<QList<EventPtr>> eventsForDays(const QDateTime& firstDay, int dayCount, EventFilter::Value filter,
                                         SortOption::Value primary, SortOption::Value secondary) const;

    /// The vdir roots the store is given: the "vdirRoots" setting, then this run's roots.
    QStringList effectiveVdirRoots() const;

signals:
    /// The store changed (by us, another program or a refresh): query again.
    void storeChanged();
    void authorizationStatusChanged();
    /// The set of hidden calendars changed.
    void selectedCalendarsChanged();
    void defaultCalendarChanged();

private:
    Settings* m_settings;
    QStringList m_runRoots;
    EventStore* m_store = nullptr;
};
