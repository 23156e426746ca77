/*
 * Builds the world that QML appearance tests run in. A temporary asset folder holds generated
 * pictures and a colour file, and QUILLORA_ASSETS points to it. Settings, a fixed clock, a light
 * desktop appearance, an image-size cache, the active theme, a widget reloader and safe-area
 * insets are created and published through each *Foreign::instance. Finally a QML engine with the
 * "themed" image provider is made. Tests show QML with load and poll conditions with waitFor. The
 * destructor releases the window, root item and engine.
 */
#include "AppearanceFixture.h"
#include "QmlWindow.h"

#include "app/ui/AppContext.h"
#include "app/ui/AppSingletons.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

void qml_register_types_Quillora();

void useTestAssets()
{
    // The lambda runs once per process. The folder is allocated and never deleted, so the path in
    // the environment variable stays valid for every later fixture.
    static QTemporaryDir* dir = [] {
        auto* d = new QTemporaryDir;
        QDir(d->path()).mkpath(QStringLiteral("pictures"));
        const auto picture = [&](const QString& name, QSize size, QColor color) {
            QImage image(size, QImage::Format_RGB32);
            image.fill(color);
            image.save(d->path() + QStringLiteral("/pictures/") + name);
        };
        picture(QStringLiteral("Theme Leopard.jpg"), QSize(300, 400), QColor(200, 160, 90));
        picture(QStringLiteral("Theme Leopard Left.jpg"), QSize(300, 400), QColor(200, 160, 90));
        picture(QStringLiteral("Page.jpg"), QSize(300, 400), QColor(250, 250, 245));
        picture(QStringLiteral("Page~dark.png"), QSize(300, 400), QColor(30, 30, 32));
        QFile colors(d->path() + QStringLiteral("/colors.json"));
        colors.open(QIODevice::WriteOnly);
        colors.write(R"({"Theme Leopard Font Color": "#3A2410", "AccentColor": {"light": "#2060C0", "dark": "#70A8FF"}})");
        colors.close();
        // Set only after every file exists, so any reader of the variable finds them in place.
        qputenv("QUILLORA_ASSETS", d->path().toUtf8());
        return d;
    }();
    Q_UNUSED(dir);
}

AppearanceFixture::AppearanceFixture()
{
    useTestAssets();
    // Type registration is done once per process even though a fixture is built for each test.
    static bool registered = false;
    if (!registered) {
        qml_register_types_Quillora();
        registered = true;
    }
    suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
    settings = std::make_unique<Settings>(suite.get());
    // A fixed date of 2 March 2026 keeps anything date-dependent the same on every run.
    global = std::make_unique<GlobalProperties>(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    desktop = std::make_unique<DesktopAppearance>();
    // Pinning light makes the theme ignore the machine's own appearance setting.
    desktop->setPinnedAppearance(Appearance::light);
    dimensions = std::make_unique<ImageDimensionCacheSingleton>();
    theme = std::make_unique<ActiveTheme>(settings.get(), global.get(), desktop.get(), dimensions.get());
    // The fixture owns these objects. The static hooks hold raw pointers to them and are assigned
    // before the engine is created.
    SettingsForeign::instance = settings.get();
    GlobalPropertiesForeign::instance = global.get();
    DesktopAppearanceForeign::instance = desktop.get();
    ImageDimensionCacheSingletonForeign::instance = dimensions.get();
    ActiveThemeForeign::instance = theme.get();
    widgetReloader = std::make_unique<WidgetReloader>();
    WidgetReloaderForeign::instance = widgetReloader.get();
    insets = std::make_unique<RootSafeAreaInsets>();
    RootSafeAreaInsetsForeign::instance = insets.get();
    static const bool translated = [] {
        AppContext::installTranslations(QStringLiteral("en_US"));
        return true;
    }();
    Q_UNUSED(translated);
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImageProvider(QStringLiteral("themed"), new ThemedImageProvider);
}

// The window and root item are released before the engine they were created with.
AppearanceFixture::~AppearanceFixture()
{
    window.reset();
    delete root;
    engine.reset();
}

// The destructor later releases the root and window passed here.
QQuickItem* AppearanceFixture::load(const QByteArray& qml, QSize size)
{
    return showQmlInWindow(*engine, qml, size, root, window);
}

bool AppearanceFixture::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    return waitUntil(done, timeoutMs);
}
