/*
 * Turns system signals into resumed and timeZoneChanged. A wake-up comes from logind's
 * PrepareForSleep(false). A zone change comes from timedated's PropertiesChanged naming Timezone,
 * or from a change in /etc after which /etc/localtime's identity differs from m_localtime. Both
 * routes may report the same change, so a receiver can get timeZoneChanged twice.
 */
#include "notifier/SystemClockEvents.h"

#include <QCryptographicHash>
#include <QDBusConnection>
#include <QFile>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QStringList>
#include <QVariantMap>

namespace {
const QString kLocaltime = QStringLiteral("/etc/localtime");

// A symlink is identified by its target path, a plain file by a SHA-1 of its bytes, and an
// unreadable file by an empty array.
QByteArray localtimeIdentity()
{
    const QFileInfo info(kLocaltime);
    if (info.isSymLink())
        return info.symLinkTarget().toUtf8();
    QFile file(kLocaltime);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha1);
}
} // namespace

SystemClockEvents::SystemClockEvents(const QDBusConnection& systemBus, QObject* parent)
    : QObject(parent)
    , m_watcher(new QFileSystemWatcher(this))
    , m_localtime(localtimeIdentity())
{
    // A copy is made because connecting needs a non-const QDBusConnection; copies share the same
    // underlying connection.
    QDBusConnection system = systemBus;
    if (system.isConnected()) {
        system.connect(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                       QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"), this,
                       SLOT(onPrepareForSleep(bool)));
        system.connect(QStringLiteral("org.freedesktop.timedate1"), QStringLiteral("/org/freedesktop/timedate1"),
                       QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"), this,
                       SLOT(onTimedatePropertiesChanged(QString, QVariantMap, QStringList)));
    }
    // The link is replaced, not written, so its folder is what changes.
    m_watcher->addPath(QStringLiteral("/etc"));
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SystemClockEvents::checkLocaltime);
}

void SystemClockEvents::onPrepareForSleep(bool goingToSleep)
{
    // PrepareForSleep(true) comes before a suspend and false after the wake; only the wake is
    // reported.
    if (!goingToSleep)
        emit resumed();
}

void SystemClockEvents::onTimedatePropertiesChanged(const QString&, const QVariantMap& changed,
                                                    const QStringList& invalidated)
{
    if (changed.contains(QStringLiteral("Timezone")) || invalidated.contains(QStringLiteral("Timezone")))
        emit timeZoneChanged();
}

void SystemClockEvents::checkLocaltime()
{
    const QByteArray now = localtimeIdentity();
    // Every change in /etc calls this method; comparing identities keeps changes to other files
    // from emitting.
    if (now == m_localtime)
        return;
    m_localtime = now;
    emit timeZoneChanged();
}
