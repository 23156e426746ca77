#pragma once

#include "TestEnvironment.h"
#include "VdirFixture.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <functional>
#include <memory>

class ActiveTheme;
class DesktopAppearance;
class EventStoreSingleton;
class GlobalProperties;
class PlaceNetwork;
class ImageDimensionCacheSingleton;
class RootSafeAreaInsets;
class Settings;
class SettingsSuite;

/// The objects an event list reads (settings, shared state, theme, calendar store), wired as
/// the application wires them, over temporary folders with one vdir root of calendars, and
/// a QML engine that knows the Quillora module.
struct EventsListFixture {
    EventsListFixture();
    ~EventsListFixture();

    /// Opens the calendar store (after the test has written its calendars).
    bool openStore();
    /// Loads `qml` (a component with `import Quillora`) into a window of `size`.
    QQuickItem* load(const QByteArray& qml, QSize size = QSize(390, 600));
    /// Loads one `EventsList` for 2 March 2026 with the given extra property lines.
    QQuickItem* loadList(const QByteArray& properties = {}, QSize size = QSize(390, 600));

    /// Processes events until `done`, or fails after the timeout.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);
    /// The first item named `name` in the visual tree below `root` (visible or not).
    static QQuickItem* find(QQuickItem* root, const QString& name);
    /// The rows of the list, top to bottom.
    static QList<QQuickItem*> rows(QQuickItem* list);
    /// The row whose text ends with `title`.
    static QQuickItem* row(QQuickItem* list, const QString& title);
    /// Clicks the centre of `item` with the mouse.
    void click(QQuickItem* item) const;

    TestEnvironment env;
    VdirFixture vdir{env.root() + QStringLiteral("/vdir")};
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<GlobalProperties> global;
    std::unique_ptr<DesktopAppearance> desktop;
    std::unique_ptr<ImageDimensionCacheSingleton> dimensions;
    std::unique_ptr<ActiveTheme> theme;
    std::unique_ptr<EventStoreSingleton> store;
    std::unique_ptr<PlaceNetwork> placeNetwork;
    std::unique_ptr<RootSafeAreaInsets> insets;
    std::unique_ptr<QQmlEngine> engine;
    std::unique_ptr<QQuickWindow> window;
    QObject* root = nullptr;
};
