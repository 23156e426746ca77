#pragma once

#include "app/ui/RootSafeAreaInsets.h"
#include "appearance/ui/ActiveTheme.h"
#include "appearance/ui/DesktopAppearance.h"
#include "appearance/ui/ImageDimensionCacheSingleton.h"
#include "platform/WidgetReloader.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include "TestEnvironment.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

/// The page decorations in a window of their own: the shared objects wired as the app wires
/// them over temporary settings, the bundled theme pictures, English texts, and "now" fixed
/// at Wednesday 4 March 2026, 10:00 (the selected date is that day).
struct DecorFixture {
    explicit DecorFixture(const QString& theme = QStringLiteral("lightPage"));
    ~DecorFixture();

    static QDateTime now() { return QDateTime(QDate(2026, 3, 4), QTime(10, 0)); }

    /// Loads `qml` (a component with `import Quillora`) into a window of `size`.
    QQuickItem* load(const QByteArray& qml, QSize size = QSize(400, 600));
    /// The item or object named `name` in the window: searched through the visual tree
    /// (Repeater delegates, the popup overlay) and the objects each item owns.
    template<typename T = QQuickItem>
    T* find(const QString& name) const
    {
        return window ? qobject_cast<T*>(findIn(window->contentItem(), name)) : nullptr;
    }
    static QObject* findIn(QQuickItem* item, const QString& name);
    /// Every item in the window, and every object the items own.
    QList<QObject*> allObjects() const;
    /// The centre of `item` in window coordinates.
    static QPoint centreOf(const QQuickItem* item);
    /// Processes events until `done` or the timeout.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);
    /// Waits until every picture in the window has loaded (or failed).
    bool waitForPictures(int timeoutMs = 10000) const;

    void click(QPoint p);
    void tapWithFinger(QPoint p);
    void key(int key);

    TestEnvironment env;
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<GlobalProperties> global;
    std::unique_ptr<DesktopAppearance> desktop;
    std::unique_ptr<ImageDimensionCacheSingleton> dimensions;
    std::unique_ptr<ActiveTheme> theme;
    std::unique_ptr<WidgetReloader> widgetReloader;
    std::unique_ptr<RootSafeAreaInsets> insets;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QObject* root = nullptr;
};
