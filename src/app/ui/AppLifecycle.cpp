/*
 * Merges two signs of being away (the application hidden or suspended, the window minimised or
 * hidden) into one background flag, and acts only when that flag falls back to false. Becoming
 * active is forwarded separately, each time the state is Active.
 */
#include "AppLifecycle.h"

#include "app/MainViewController.h"
#include "pages/ui/PagerController.h"

#include <QGuiApplication>

AppLifecycle::AppLifecycle(MainViewController* controller, QObject* parent)
    : QObject(parent)
    , m_controller(controller)
{
}

void AppLifecycle::attach(QWindow* window)
{
    connect(qGuiApp, &QGuiApplication::applicationStateChanged, this, &AppLifecycle::onApplicationStateChanged);
    if (window)
        connect(window, &QWindow::visibilityChanged, this, &AppLifecycle::onWindowVisibilityChanged);
}

void AppLifecycle::onApplicationStateChanged(Qt::ApplicationState state)
{
    m_appInBackground = state == Qt::ApplicationHidden || state == Qt::ApplicationSuspended;
    update();
    if (state == Qt::ApplicationActive && m_controller)
        m_controller->becameActive();
}

void AppLifecycle::onWindowVisibilityChanged(QWindow::Visibility visibility)
{
    m_windowAway = visibility == QWindow::Minimized || visibility == QWindow::Hidden;
    update();
}

void AppLifecycle::update()
{
    const bool background = m_appInBackground || m_windowAway;
    // Only the true-to-false edge counts, so a second away signal, or a change while still away,
    // returns early.
    const bool returned = m_background && !background;
    m_background = background;
    if (!returned)
        return;
    // A page turn cut off by leaving the application must not block the pages on return.
    PagerController::clearPageTurnInProgress();
    if (m_controller)
        m_controller->enteredForeground();
}
