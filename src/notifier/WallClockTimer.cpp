/*
 * Implements the wall-clock timer with a timerfd when the kernel provides one, and otherwise with
 * a single-shot QTimer. start sets m_deadline and arms whichever path exists. onReadable turns the
 * fd's readiness into timeout or clockChanged. stop disarms the timer and clears the deadline.
 */
#include "notifier/WallClockTimer.h"

#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

WallClockTimer::WallClockTimer(QObject* parent)
    : QObject(parent)
{
    // Non-blocking, so the read in onReadable returns at once instead of waiting when nothing is
    // pending.
    m_fd = ::timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd >= 0) {
        m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
        connect(m_notifier, &QSocketNotifier::activated, this, &WallClockTimer::onReadable);
    } else {
        m_fallback = new QTimer(this);
        m_fallback->setSingleShot(true);
        m_fallback->setTimerType(Qt::PreciseTimer);
        connect(m_fallback, &QTimer::timeout, this, [this] {
            // The monotonic clock lags the wall clock after a sleep: wait for what is left.
            if (QDateTime::currentDateTimeUtc() < m_deadline)
                start(m_deadline);
            else
                emit timeout();
        });
    }
}

WallClockTimer::~WallClockTimer()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

void WallClockTimer::start(const QDateTime& deadline)
{
    m_deadline = deadline.toUTC();
    if (m_fd >= 0) {
        // An it_value of zero disarms a timerfd, so a deadline at or before the epoch becomes 1
        // ms; that time has passed, so the timer fires at once.
        const qint64 ms = std::max<qint64>(m_deadline.toMSecsSinceEpoch(), 1);
        itimerspec spec{};
        spec.it_value.tv_sec = time_t(ms / 1000);
        spec.it_value.tv_nsec = long(ms % 1000) * 1000000L;
        // With CANCEL_ON_SET, a later clock step makes the read fail with ECANCELED. If arming
        // fails, timeout is queued for the next event-loop pass instead.
        if (::timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &spec, nullptr) != 0)
            QTimer::singleShot(0, this, &WallClockTimer::timeout);
        return;
    }
    // At most a day at a time, so a clock set by hand is noticed by the next day at the latest.
    const qint64 left = QDateTime::currentDateTimeUtc().msecsTo(m_deadline);
    // A deadline that has passed gives 0 and fires on the next loop pass. A deadline three days
    // away waits 86,400,000 ms, and then the timeout lambda arms again for the rest.
    m_fallback->start(int(std::clamp<qint64>(left, 0, 86400000)));
}

void WallClockTimer::stop()
{
    m_deadline = {};
    if (m_fd >= 0) {
        const itimerspec off{};
        ::timerfd_settime(m_fd, 0, &off, nullptr);
    } else {
        m_fallback->stop();
    }
}

void WallClockTimer::onReadable()
{
    uint64_t expirations = 0;
    const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
    // ECANCELED means the clock was set while the timer was armed; the timer no longer runs, so
    // only clockChanged is emitted.
    if (n < 0 && errno == ECANCELED) {
        emit clockChanged();
        return;
    }
    // A short read, or one that would block, emits nothing.
    if (n == sizeof expirations && expirations > 0)
        emit timeout();
}
