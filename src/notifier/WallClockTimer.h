#pragma once

#include <QDateTime>
#include <QObject>

class QSocketNotifier;
class QTimer;

/// A one-shot timer to a wall-clock instant. Unlike QTimer, which counts on the monotonic
/// clock (stopped while the computer sleeps), it fires as soon as the wall clock reaches
/// the instant, also right after a resume, and says when someone sets the clock so that
/// callers can work out their deadlines again. Linux `timerfd` on CLOCK_REALTIME with
/// TFD_TIMER_CANCEL_ON_SET; where that is missing, a QTimer to the same instant.
class WallClockTimer : public QObject {
    Q_OBJECT
public:
    explicit WallClockTimer(QObject* parent = nullptr);
    ~WallClockTimer() override;

    /// Arms the timer for `deadline` (at once when it has passed); replaces an earlier one.
    void start(const QDateTime& deadline);
    void stop();
    QDateTime deadline() const { return m_deadline; }

signals:
    void timeout();
    /// The wall clock was set (by hand, by NTP stepping it, or by a resume); the timer is
    /// stopped and the caller should arm it again.
    void clockChanged();

private:
    void onReadable();

    int m_fd = -1;
    QSocketNotifier* m_notifier = nullptr;
    QTimer* m_fallback = nullptr;
    QDateTime m_deadline;
};
