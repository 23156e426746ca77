#pragma once

#include "TestEnvironment.h"
#include "app/CommandLine.h"
#include "app/ui/AppContext.h"
#include "places/online/PlaceNetwork.h"

#include <QDir>
#include <QFile>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>
#include <gtest/gtest.h>

// The whole application in an offscreen window, for UI tests that drive it as a user would.

inline void seedSettings(const TestEnvironment& env, const QByteArray& json)
{
    const QString dir = env.configHome() + QStringLiteral("/group.marblefox.quillora");
    QDir().mkpath(dir);
    QFile f(dir + QStringLiteral("/settings.json"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(json);
}

/// The application as `quillora` starts it, in a window of a given size.
struct App {
    AppContext context{CommandLine{}};
    QQmlApplicationEngine engine;
    QQuickWindow* window = nullptr;

    explicit App(QSize size = QSize(390, 844))
    {
        // The texts the application shows, as quillora installs them.
        static const bool translated = [] {
            AppContext::installTranslations(QStringLiteral("en_US"));
            return true;
        }();
        Q_UNUSED(translated);
        context.prepareEngine(engine);
        // No test reaches a real server.
        context.placeNetwork()->setAllowed(false);
        window = context.loadMainWindow(engine);
        if (!window)
            return;
        window->resize(size);
        window->show();
        (void)QTest::qWaitForWindowExposed(window);
    }

    /// The first visible item of that name in the visual tree (items made by loaders and
    /// repeaters are not always QObject children of their parent item).
    QQuickItem* item(const char* objectName) const { return findVisible(window->contentItem(), QLatin1String(objectName)); }

    static QQuickItem* findVisible(QQuickItem* root, QLatin1String name)
    {
        if (!root->isVisible())
            return nullptr;
        if (root->objectName() == name)
            return root;
        const QList<QQuickItem*> children = root->childItems();
        for (QQuickItem* child : children) {
            if (QQuickItem* found = findVisible(child, name))
                return found;
        }
        return nullptr;
    }

    void tap(QQuickItem* target) const
    {
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(window, Qt::LeftButton, {}, centre.toPoint());
    }
};
