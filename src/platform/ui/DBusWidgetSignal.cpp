#include "platform/ui/DBusWidgetSignal.h"

#include <QDBusConnection>
#include <QDBusMessage>

namespace DBusWidgetSignal {

bool emitReloadAllTimelines()
{
    // Connecting when no session bus exists is cheap and fails without side effects.
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    return bus.send(QDBusMessage::createSignal(objectPath, interfaceName, signalName));
}

} // namespace DBusWidgetSignal
