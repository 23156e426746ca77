#pragma once

#include <QObject>
#include <functional>

/// Asks the home-screen widgets to reload all their timelines. Every request writes the line
/// "Reloading all widget timelines" to the standard output and hands the request to the
/// transport (on the desktop: a D-Bus signal on the session bus, installed by the UI layer).
/// Without a transport, or when the transport cannot deliver (no session bus), the request is
/// quietly dropped after the log line: widgets are an optional extra.
class WidgetReloader : public QObject {
    Q_OBJECT
public:
    /// Delivers one reload request; returns false when it could not be delivered.
    using Transport = std::function<bool()>;

    explicit WidgetReloader(QObject* parent = nullptr);

    void setTransport(Transport transport) { m_transport = std::move(transport); }

    /// Asks every widget to reload all of its timelines.
    Q_INVOKABLE void requestReload();

signals:
    /// After each request, with whether the transport delivered it.
    void reloadRequested(bool delivered);

private:
    Transport m_transport;
};
