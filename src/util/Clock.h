#pragma once

#include <QDateTime>
#include <QObject>

/// The program's one source of "now". Normally the system clock; `--now` and tests fix it
/// to an instant so that every date computation, screenshot and test is repeatable.
class Clock : public QObject {
    Q_OBJECT
public:
    static Clock& instance();

    static QDateTime now();
    /// Fixes "now" to `instant` (UTC or with offset); an invalid instant restores the system clock.
    static void setFixedNow(const QDateTime& instant);
    static bool isFixed();

signals:
    /// Emitted when the fixed instant changes, so watchers re-check at once instead of waiting.
    void fixedNowChanged();

private:
    Clock() = default;
    QDateTime m_fixed;
};
