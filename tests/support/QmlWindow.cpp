/*
 * Shows a QML snippet in a fresh window for a test, and waits for a condition by polling while
 * events run.
 */
#include "QmlWindow.h"

#include <QElapsedTimer>
#include <QQmlComponent>
#include <QTest>
#include <gtest/gtest.h>

QQuickItem* showQmlInWindow(QQmlEngine& engine, const QByteArray& qml, QSize size, QObject*& root,
    std::unique_ptr<QQuickWindow>& window)
{
    QQmlComponent component(&engine);
    component.setData(qml, QUrl(QStringLiteral("qrc:/test/Test.qml")));
    root = component.create();
    if (!root) {
        ADD_FAILURE() << component.errorString().toStdString();
        return nullptr;
    }
    auto* item = qobject_cast<QQuickItem*>(root);
    window = std::make_unique<QQuickWindow>();
    window->resize(size);
    // A visual parent alone does not size the item, so it is given the window's size explicitly.
    item->setParentItem(window->contentItem());
    item->setSize(size);
    window->show();
    if (!QTest::qWaitForWindowExposed(window.get()))
        ADD_FAILURE() << "the test window was not exposed";
    return item;
}

bool waitUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        // Events run in 10 ms slices, so the timeout can be overshot by about one slice and `done`
        // is checked at least once.
        QTest::qWait(10);
    }
    return true;
}
