/*
 * Runs a separate dbus-daemon for the tests and hands out named connections to it. It also puts a
 * recording org.freedesktop.Notifications server on one of those connections. The constructor
 * takes the bus address from the daemon's first line of standard output. If anything fails there
 * the address stays empty, which isRunning reports. RecordingNotifications exports its slots, then
 * claims the service name. It appends every Notify call to `shown` and sends the close and action
 * signals a real server would, so the notifier under test reacts to simulated clicks.
 */
#include "PrivateSessionBus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>

PrivateSessionBus::PrivateSessionBus()
    : m_daemon(std::make_unique<QProcess>())
{
    // --print-address=1 writes the address to standard output, which QProcess captures. --nofork
    // keeps the daemon as the child process, so the destructor's terminate reaches it.
    m_daemon->start(QStringLiteral("dbus-daemon"),
                    {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address=1")});
    // If the daemon does not start within 5 seconds, m_address stays empty and isRunning returns
    // false.
    if (!m_daemon->waitForStarted(5000))
        return;
    // Waits until a whole line is buffered. It gives up if no output arrives within 5 seconds, and
    // then readLine may yield an empty or partial address.
    while (!m_daemon->canReadLine() && m_daemon->waitForReadyRead(5000)) {
    }
    m_address = QString::fromUtf8(m_daemon->readLine()).trimmed();
}

PrivateSessionBus::~PrivateSessionBus()
{
    m_daemon->terminate();
    m_daemon->waitForFinished(3000);
}

// Qt shares a named connection until QDBusConnection::disconnectFromBus is called with that name.
// That is why the tests disconnect by name when they finish.
QDBusConnection PrivateSessionBus::connect(const QString& name) const
{
    return QDBusConnection::connectToBus(m_address, name);
}

RecordingNotifications::RecordingNotifications(const QDBusConnection& bus)
    : m_bus(bus)
{
    // The && short-circuits, so the service name is claimed only after the object is exported.
    // m_registered is false if either step fails.
    m_registered = m_bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), this,
                                        QDBusConnection::ExportAllSlots)
        && m_bus.registerService(QStringLiteral("org.freedesktop.Notifications"));
}

RecordingNotifications::~RecordingNotifications()
{
    m_bus.unregisterService(QStringLiteral("org.freedesktop.Notifications"));
    m_bus.unregisterObject(QStringLiteral("/org/freedesktop/Notifications"));
}

// Ids start at 1 because m_lastId is incremented before use. replacesId is ignored, so every call
// adds a new entry rather than replacing one.
uint RecordingNotifications::Notify(const QString& appName, uint, const QString&, const QString& summary,
                                    const QString& body, const QStringList& actions, const QVariantMap& hints, int)
{
    shown.append({++m_lastId, appName, summary, body, actions, hints});
    return m_lastId;
}

void RecordingNotifications::CloseNotification(uint id)
{
    // Only announces the closing with the id and a reason code. The entry stays in `shown`.
    QDBusMessage closed = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("NotificationClosed"));
    closed << id << uint(3);
    m_bus.send(closed);
}

QStringList RecordingNotifications::GetCapabilities()
{
    return {QStringLiteral("actions"), QStringLiteral("body")};
}

QString RecordingNotifications::GetServerInformation(QString& vendor, QString& version, QString& specVersion)
{
    vendor = QStringLiteral("tests");
    version = QStringLiteral("1");
    specVersion = QStringLiteral("1.2");
    return QStringLiteral("recording");
}

void RecordingNotifications::invoke(uint id, const QString& action)
{
    // The action is signalled before the closing, so a client sees which button was pressed before
    // it learns the notification is gone.
    QDBusMessage invoked = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/Notifications"),
        QStringLiteral("org.freedesktop.Notifications"), QStringLiteral("ActionInvoked"));
    invoked << id << action;
    m_bus.send(invoked);
    CloseNotification(id);
}
