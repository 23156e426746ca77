#pragma once

#include <QDBusConnection>
#include <QHash>
#include <QObject>
#include <QString>

/// Desktop notifications over the session bus (org.freedesktop.Notifications): shows one
/// with the actions "Open" and "Snooze", and reports which one the user chose. Calls are
/// asynchronous, so a slow or missing notification server never blocks the caller.
class DesktopNotifications : public QObject {
    Q_OBJECT
public:
    explicit DesktopNotifications(const QDBusConnection& bus, QObject* parent = nullptr);

    /// Shows a notification; the user's action on it comes back with `tag`.
    void show(const QString& summary, const QString& body, const QString& tag);

signals:
    void openRequested(const QString& tag);
    void snoozeRequested(const QString& tag);
    /// The notification is gone (answered, dismissed or expired); no action on it follows.
    void closed(const QString& tag);

private slots:
    void onActionInvoked(uint id, const QString& action);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection m_bus;
    QHash<uint, QString> m_tags; ///< notification id -> tag, while the notification is shown
    bool m_failureReported = false;
};
