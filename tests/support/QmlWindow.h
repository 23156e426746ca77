#pragma once

#include <QByteArray>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSize>
#include <functional>
#include <memory>

/// Makes `qml` (a component with `import Quillora`) with `engine` and shows it, sized to
/// `size`, in a new window: `root` owns the object made, `window` the window. A component
/// that fails reports its errors as a test failure and gives nothing.
QQuickItem* showQmlInWindow(QQmlEngine& engine, const QByteArray& qml, QSize size, QObject*& root,
    std::unique_ptr<QQuickWindow>& window);

/// Processes events until `done` or the timeout; false on the timeout.
bool waitUntil(const std::function<bool()>& done, int timeoutMs);
