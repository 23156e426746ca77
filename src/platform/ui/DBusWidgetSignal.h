#pragma once

#include <QString>

/// The D-Bus side of `WidgetReloader`: widgets listen on the session bus for the signal
/// org.marblefox.Quillora.Widgets.ReloadAllTimelines on the object path /org/marblefox/Quillora.
namespace DBusWidgetSignal {
inline const QString objectPath = QStringLiteral("/org/marblefox/Quillora");
inline const QString interfaceName = QStringLiteral("org.marblefox.Quillora.Widgets");
inline const QString signalName = QStringLiteral("ReloadAllTimelines");

/// Emits the signal on the session bus; false (and nothing else) when there is no bus.
bool emitReloadAllTimelines();
} // namespace DBusWidgetSignal
