#pragma once

#include "notifier/AlarmPlan.h"
#include "notifier/NotifierState.h"

#include <QDBusConnection>
#include <QDateTime>
#include <QHash>
#include <QObject>
#include <functional>

class DesktopNotifications;
class EventStoreSingleton;
class SystemClockEvents;
class WallClockTimer;

/// The alarm service: shows each alarm of the user's calendars once, at its time, as a
/// desktop notification, with "Open" (the event in Quillora) and "Snooze" (again in ten
/// minutes). Between alarms it does nothing: one wall-clock timer waits for the next alarm
/// and is moved when the store or the clock changes. Alarms missed while it was not running
/// (at most a day old) are shown at the next start; what has been shown is kept in
/// `NotifierState`, so no alarm is shown twice across restarts.
///
/// Time comes from `Clock`: while it is fixed no real timer runs, and setting another fixed
/// instant is like the clock reaching it.
class AlarmNotifier : public QObject {
    Q_OBJECT
public:
    static constexpr qint64 snoozeSecs = 10 * 60;
    /// Missed alarms older than this are not shown any more.
    static constexpr qint64 missedLimitSecs = 86400;
    /// How far ahead one plan looks; the timer wakes at the end of it to plan again.
    static constexpr qint64 planAheadSecs = 86400;

    /// `store` must have access already; `bus` is the session bus the notifications go to.
    AlarmNotifier(EventStoreSingleton* store, const QString& statePath, const QDBusConnection& bus,
                  QObject* parent = nullptr);
    ~AlarmNotifier() override;

    /// Loads the state, shows what is due or missed, and arms the timer.
    void start();
    /// Shows what is due and arms the timer for the next alarm (after a resume, a clock
    /// change, a store change).
    void replan() { plan(AlarmPlan::Reach::Full); }
    /// After a resume from sleep: shows what fell due meanwhile (once) and arms the timer
    /// again; the timer itself may fire for the same alarm as well.
    void followSleep(SystemClockEvents* events);

    /// When the timer is armed for; invalid before `start`.
    QDateTime nextWakeUp() const { return m_nextWakeUp; }

    /// How "Open" shows an event: by default `quillora --date DAY --open-event ID` from beside
    /// this program (or from PATH).
    using Opener = std::function<void(const QString& eventIdentifier, const QDateTime& occurrenceStart)>;
    void setOpener(Opener opener) { m_opener = std::move(opener); }

signals:
    /// The timer was armed for `wakeUp` (the next alarm, or the end of the plan).
    void armed(const QDateTime& wakeUp);

private:
    struct Shown {
        QString summary;
        QString body;
        QString eventIdentifier;
        QDateTime occurrenceStart;
    };

    /// Whether the event of a snoozed notification is still in the calendars.
    bool stillExists(const QString& eventIdentifier, const QDateTime& occurrenceStart) const;
    void plan(AlarmPlan::Reach reach);
    /// The timer's end: catches up with files edited in place, then plans.
    void wakeUp();
    void show(const QString& key, const Shown& shown);
    void open(const QString& key);
    void snooze(const QString& key);
    void saveState();

    EventStoreSingleton* m_store;
    NotifierState m_state;
    AlarmPlan m_plan;
    DesktopNotifications* m_notifications;
    WallClockTimer* m_timer;
    QHash<QString, Shown> m_shown; ///< the notifications on screen by firing key, for their actions
    QDateTime m_nextWakeUp;
    Opener m_opener;
    bool m_started = false;
};
