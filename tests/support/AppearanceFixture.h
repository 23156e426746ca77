#pragma once

#include "app/ui/AppSingletons.h"
#include "app/ui/RootSafeAreaInsets.h"
#include "appearance/ui/ActiveTheme.h"
#include "appearance/ui/AppearanceSingletons.h"
#include "appearance/ui/DesktopAppearance.h"
#include "appearance/ui/ImageDimensionCacheSingleton.h"
#include "appearance/ui/ThemedImageProvider.h"
#include "platform/WidgetReloader.h"
#include "platform/ui/PlatformSingletons.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "settings/ui/SettingsSingletons.h"

#include "TestEnvironment.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <memory>

/// A small assets folder for the whole test program (set up before anything reads it): the
/// light theme "Theme Leopard" pictures, the neutral "Page" pictures with a dark variant,
/// and a colour file.
void useTestAssets();

/// The appearance objects wired as AppContext wires them, over temporary settings, and a
/// QML engine that knows the Quillora module.
struct AppearanceFixture {
    AppearanceFixture();
    ~AppearanceFixture();

    /// Loads `qml` (a component with `import Quillora`) into a window of `size`.
    QQuickItem* load(const QByteArray& qml, QSize size = QSize(400, 600));
    /// Processes events until `done` or the timeout.
    static bool waitFor(const std::function<bool()>& done, int timeoutMs = 5000);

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
