#pragma once

#include <QObject>
#include <QPointer>
#include <QWindow>

class MainViewController;

/// Turns Qt's application state and the main window's visibility into the two moments the
/// main view cares about: coming back to the foreground (from hidden, suspended or a
/// minimised window) and becoming active.
class AppLifecycle : public QObject {
    Q_OBJECT
public:
    AppLifecycle(MainViewController* controller, QObject* parent = nullptr);

    /// Follows QGuiApplication's state and `window`'s visibility from now on.
    void attach(QWindow* window);

    void onApplicationStateChanged(Qt::ApplicationState state);
    void onWindowVisibilityChanged(QWindow::Visibility visibility);

private:
    void update();

    QPointer<MainViewController> m_controller;
    bool m_appInBackground = false;
    bool m_windowAway = false;
    bool m_background = false;
};
