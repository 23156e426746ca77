#pragma once

#include <QByteArray>
#include <QDBusConnection>
#include <QObject>

class QFileSystemWatcher;

/// Tells when the computer wakes from sleep (logind's PrepareForSleep on the system bus) and
/// when the system's time zone changes (timedated's Timezone property, or /etc/localtime
/// replaced). Without a system bus only the file is watched.
class SystemClockEvents : public QObject {
    Q_OBJECT
public:
    /// `systemBus` is where logind and timedated speak (another bus in tests).
    explicit SystemClockEvents(const QDBusConnection& systemBus = QDBusConnection::systemBus(), QObject* parent = nullptr);

signals:
    void resumed();
    void timeZoneChanged();

private slots:
    void onPrepareForSleep(bool goingToSleep);
    void onTimedatePropertiesChanged(const QString& interface, const QVariantMap& changed, const QStringList& invalidated);

private:
    void checkLocaltime();

    QFileSystemWatcher* m_watcher;
    QByteArray m_localtime; ///< where /etc/localtime points, or a digest of its contents
};
