#pragma once

#include <QDate>
#include <QObject>
#include <QTimer>

/// Notices when the local calendar day changes while the program runs: a timer aimed at the
/// next local midnight, plus a heartbeat that catches what such a timer misses (the machine
/// was suspended over midnight, the clock or the time zone was changed), plus an immediate
/// check whenever the fixed `Clock` is moved.
class DayChangeWatcher : public QObject {
    Q_OBJECT
public:
    explicit DayChangeWatcher(QObject* parent = nullptr);

    /// The local day the watcher last saw.
    QDate currentDay() const { return m_day; }

    /// Compares the current local day with the last one seen; emits `dayChanged` on a change
    /// in either direction. Also re-aims the midnight timer.
    void check();

    /// Interval of the heartbeat (tests shorten it).
    void setHeartbeatInterval(int msec) { m_heartbeat.setInterval(msec); }
    static constexpr int defaultHeartbeatMsec = 60 * 1000;

signals:
    void dayChanged(const QDate& newDay);

private:
    void aimAtMidnight();

    QDate m_day;
    QTimer m_midnight;
    QTimer m_heartbeat;
};
