/*
 * Builds the DecorFixture environment. A once-per-process setup comes first; then the constructor
 * fixes the clock and creates the settings, global, appearance and theme objects over the test
 * environment's config folder. It publishes each one through its Foreign::instance pointer for
 * QML, and finally creates the engine with the themed image provider. Objects are created before
 * they are passed on or published, and the engine exists before load builds a window. The
 * destructor tears down in reverse: window, root, engine, then the fixed clock. The search, wait
 * and input helpers all work on the window that load created.
 */
#include "DecorFixture.h"
#include "QmlWindow.h"

#include "app/ui/AppContext.h"
#include "app/ui/AppSingletons.h"
#include "appearance/ui/AppearanceSingletons.h"
#include "appearance/ui/ThemedImageProvider.h"
#include "util/Clock.h"

#include <algorithm>
#include <QTest>
#include <gtest/gtest.h>

void qml_register_types_Quillora();

DecorFixture::DecorFixture(const QString& themeName)
{
    // The static initialiser runs its lambda only once per process, however many fixtures are
    // built. Type registration and translations are process-wide.
    static const bool once = [] {
        // The bundled pictures, not a test folder: the decorations are about the real artwork.
        qunsetenv("QUILLORA_ASSETS");
        qml_register_types_Quillora();
        AppContext::installTranslations(QStringLiteral("en_US"));
        return true;
    }();
    Q_UNUSED(once);
    // The clock is fixed before anything reads it. GlobalProperties then starts on midnight of
    // that day.
    Clock::setFixedNow(now());
    suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
    settings = std::make_unique<Settings>(suite.get());
    settings->setTheme(themeName);
    global = std::make_unique<GlobalProperties>(QDateTime(now().date(), QTime(0, 0)));
    desktop = std::make_unique<DesktopAppearance>();
    desktop->setPinnedAppearance(Appearance::light);
    dimensions = std::make_unique<ImageDimensionCacheSingleton>();
    // ActiveTheme takes the four objects above, so it must be built after them.
    theme = std::make_unique<ActiveTheme>(settings.get(), global.get(), desktop.get(), dimensions.get());
    widgetReloader = std::make_unique<WidgetReloader>();
    insets = std::make_unique<RootSafeAreaInsets>();
    // These pointers are set before any QML is created, so singletons resolve to this fixture's
    // objects.
    SettingsForeign::instance = settings.get();
    GlobalPropertiesForeign::instance = global.get();
    DesktopAppearanceForeign::instance = desktop.get();
    ImageDimensionCacheSingletonForeign::instance = dimensions.get();
    ActiveThemeForeign::instance = theme.get();
    WidgetReloaderForeign::instance = widgetReloader.get();
    RootSafeAreaInsetsForeign::instance = insets.get();
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    engine->addImageProvider(QStringLiteral("themed"), new ThemedImageProvider);
}

DecorFixture::~DecorFixture()
{
    // The window goes before root, whose items it shows, and root goes before the engine that
    // created it.
    window.reset();
    delete root;
    engine.reset();
    Clock::setFixedNow(QDateTime());
}

QQuickItem* DecorFixture::load(const QByteArray& qml, QSize size)
{
    return showQmlInWindow(*engine, qml, size, root, window);
}

// Pre-order search that returns the first match: the item itself, then its direct non-visual
// children by object name, then each visual child in turn. This is how a Timer owned by a bar is
// found.
QObject* DecorFixture::findIn(QQuickItem* item, const QString& name)
{
    if (item->objectName() == name)
        return item;
    if (QObject* owned = item->findChild<QObject*>(name, Qt::FindDirectChildrenOnly))
        return owned;
    for (QQuickItem* child : item->childItems())
        if (QObject* found = findIn(child, name))
            return found;
    return nullptr;
}

// Collects each item, then the non-item objects it owns, then recurses into its visual children.
// The list is empty when no window has been loaded.
QList<QObject*> DecorFixture::allObjects() const
{
    QList<QObject*> all;
    std::function<void(QQuickItem*)> walk = [&](QQuickItem* item) {
        all << item;
        for (QObject* owned : item->children())
            if (!qobject_cast<QQuickItem*>(owned))
                all << owned;
        for (QQuickItem* child : item->childItems())
            walk(child);
    };
    if (window)
        walk(window->contentItem());
    return all;
}

QPoint DecorFixture::centreOf(const QQuickItem* item)
{
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
}

bool DecorFixture::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    return waitUntil(done, timeoutMs);
}

// Polls until no object derived from QQuickImageBase reports Loading, so both loaded and failed
// pictures count as done.
bool DecorFixture::waitForPictures(int timeoutMs) const
{
    return waitFor(
        [this] {
            // QQuickImageBase::Loading is 2.
            const auto items = allObjects();
            return std::none_of(items.begin(), items.end(), [](QObject* i) {
                return i->inherits("QQuickImageBase") && i->property("status").toInt() == 2;
            });
        },
        timeoutMs);
}

void DecorFixture::click(QPoint p)
{
    // A left click with no modifiers, at a point in window coordinates.
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, p);
}

void DecorFixture::tapWithFinger(QPoint p)
{
    // Static, so one touch device serves every fixture in the process.
    static QPointingDevice* finger = QTest::createTouchDevice();
    QTest::touchEvent(window.get(), finger).press(0, p, window.get());
    QTest::touchEvent(window.get(), finger).release(0, p, window.get());
    QTest::qWait(20);
}

void DecorFixture::key(int k)
{
    // The int is cast to Qt::Key, so callers pass values such as Qt::Key_Return directly.
    QTest::keyClick(window.get(), Qt::Key(k));
}
