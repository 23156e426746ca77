#pragma once

#include <QDBusConnection>
#include <QList>
#include <QObject>
#include <QProcess>
#include <QStringList>
#include <QVariantMap>
#include <memory>

/// A dbus-daemon of its own for one test program, so no test talks to the desktop's bus.
class PrivateSessionBus {
public:
    PrivateSessionBus();
    ~PrivateSessionBus();
    bool isRunning() const { return !m_address.isEmpty(); }
    QString address() const { return m_address; }
    /// A new connection to the bus under `name`.
    QDBusConnection connect(const QString& name) const;

private:
    std::unique_ptr<QProcess> m_daemon;
    QString m_address;
};

/// A notification server that records what it is asked to show, and lets a test press the
/// actions on a notification as a user would.
class RecordingNotifications : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")
public:
    struct Shown {
        uint id;
        QString appName;
        QString summary;
        QString body;
        QStringList actions;
        QVariantMap hints;
    };

    explicit RecordingNotifications(const QDBusConnection& bus);
    ~RecordingNotifications() override;
    bool isRegistered() const { return m_registered; }

    QList<Shown> shown;
    /// The user chose `action` on notification `id` (the server then closes it).
    void invoke(uint id, const QString& action);

public slots:
    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout);
    void CloseNotification(uint id);
    QStringList GetCapabilities();
    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion);

private:
    QDBusConnection m_bus;
    bool m_registered = false;
    uint m_lastId = 0;
};
