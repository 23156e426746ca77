/*
 * Sends notifications to the desktop notification server over the session bus and maps the
 * server's replies back to the caller's tags. show calls Notify asynchronously, and when the reply
 * brings the server's id it stores id -> tag in m_tags. The ActionInvoked and NotificationClosed
 * signals, connected in the constructor, look the id up and emit openRequested, snoozeRequested or
 * closed. An action whose id is not yet or no longer in m_tags is ignored.
 */
#include "notifier/DesktopNotifications.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QVariantMap>
#include <cstdio>

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");
} // namespace

DesktopNotifications::DesktopNotifications(const QDBusConnection& bus, QObject* parent)
    : QObject(parent)
    , m_bus(bus)
{
    // An empty service name matches the signal from any sender, because the server's unique bus
    // name is not known in advance.
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(QString(), kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onClosed(uint, uint)));
}

void DesktopNotifications::show(const QString& summary, const QString& body, const QString& tag)
{
    //: Action on an alarm's notification that shows the event in the app.
    const QString open = qtTrId("NOTIFIER_OPEN");
    //: Action on an alarm's notification that shows it again ten minutes later.
    const QString snooze = qtTrId("NOTIFIER_SNOOZE");
    QVariantMap hints;
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("org.marblefox.Quillora"));
    hints.insert(QStringLiteral("category"), QStringLiteral("reminder"));
    // In the notification spec, urgency 1 is normal; it is sent as a byte, the type the spec uses.
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(1)));
    // Arguments follow the order of Notify: application name, replaces-id 0 for a new
    // notification, icon, summary, body, actions as id/label pairs, hints and expire timeout.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // A reminder stays until the user answers it (expire timeout 0).
    call << QStringLiteral("Quillora") << uint(0) << QStringLiteral("org.marblefox.Quillora") << summary << body
         << QStringList{QStringLiteral("open"), open, QStringLiteral("snooze"), snooze} << hints << int(0);
    auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, tag](QDBusPendingCallWatcher* w) {
        // deleteLater rather than delete, because the watcher is still emitting this signal.
        w->deleteLater();
        const QDBusPendingReply<uint> reply = *w;
        if (reply.isError()) {
            // Only the first failure in a row is logged; a later success clears the flag, so a
            // server that goes away and comes back is logged once per outage.
            if (!m_failureReported)
                std::fprintf(stderr, "quillora-notifier: cannot show a notification: %s\n",
                             qPrintable(reply.error().message()));
            m_failureReported = true;
            return;
        }
        m_failureReported = false;
        // The reply's value is the server's notification id, which the signals later carry.
        m_tags.insert(reply.value(), tag);
    });
}

void DesktopNotifications::onActionInvoked(uint id, const QString& action)
{
    const auto it = m_tags.constFind(id);
    if (it == m_tags.cend())
        return; // another program's notification, or one from before a restart
    // "default" is the action the server sends when the notification itself is clicked; it is
    // treated like Open.
    if (action == QLatin1String("open") || action == QLatin1String("default"))
        emit openRequested(*it);
    else if (action == QLatin1String("snooze"))
        emit snoozeRequested(*it);
}

void DesktopNotifications::onClosed(uint id, uint)
{
    // take removes the entry, so later signals for this id are ignored. An unknown id gives an
    // empty tag and no signal.
    const QString tag = m_tags.take(id);
    if (!tag.isEmpty())
        emit closed(tag);
}
