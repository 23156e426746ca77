#include "util/DayChangeWatcher.h"

#include "util/Clock.h"

#include <algorithm>

DayChangeWatcher::DayChangeWatcher(QObject* parent)
    : QObject(parent)
    , m_day(Clock::now().date())
{
    m_midnight.setSingleShot(true);
    m_midnight.setTimerType(Qt::PreciseTimer);
    connect(&m_midnight, &QTimer::timeout, this, &DayChangeWatcher::check);
    m_heartbeat.setInterval(defaultHeartbeatMsec);
    connect(&m_heartbeat, &QTimer::timeout, this, &DayChangeWatcher::check);
    connect(&Clock::instance(), &Clock::fixedNowChanged, this, &DayChangeWatcher::check);
    m_heartbeat.start();
    aimAtMidnight();
}

void DayChangeWatcher::check()
{
    const QDate today = Clock::now().date();
    if (today != m_day) {
        m_day = today;
        emit dayChanged(today);
    }
    aimAtMidnight();
}

void DayChangeWatcher::aimAtMidnight()
{
    const QDateTime now = Clock::now();
    const QDateTime midnight = now.date().addDays(1).startOfDay();
    // A little after midnight, so the timer never wakes a hair too early; the heartbeat
    // stays the safety net, so long waits are capped.
    const qint64 msec = std::clamp<qint64>(now.msecsTo(midnight) + 20, 20, 6 * 60 * 60 * 1000);
    m_midnight.start(int(msec));
}
