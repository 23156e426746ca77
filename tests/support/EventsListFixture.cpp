/*
 * Builds, for each test, the settings, shared date, theme, calendar store and place network an
 * EventsList reads, sets each Foreign class's static instance pointer to them, and makes a QML
 * engine with the themed image provider. A test writes its calendars through vdir, calls
 * openStore, then loadList or load, and drives the shown list with find, rows, row and click,
 * using waitFor to let queued changes arrive. The destructor removes the window first, then the
 * root object, then the engine.
 */
#include "EventsListFixture.h"
#include "QmlWindow.h"

#include "app/ui/AppContext.h"
#include "app/ui/AppSingletons.h"
#include "app/ui/RootSafeAreaInsets.h"
#include "appearance/ui/ThemedImageProvider.h"
#include "appearance/ui/ActiveTheme.h"
#include "appearance/ui/AppearanceSingletons.h"
#include "appearance/ui/DesktopAppearance.h"
#include "appearance/ui/ImageDimensionCacheSingleton.h"
#include "calendar/EventStoreSingleton.h"
#include "calendar/ui/CalendarSingletons.h"
#include "places/ui/PlacesSingletons.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "settings/ui/SettingsSingletons.h"

#include <QTest>
#include <gtest/gtest.h>

void qml_register_types_Quillora();

EventsListFixture::EventsListFixture()
{
    // The static lambda runs for the first fixture only, so the Quillora types are registered and
    // the en_US translations installed once per process, however many tests build a fixture.
    static const bool once = [] {
        qml_register_types_Quillora();
        AppContext::installTranslations(QStringLiteral("en_US"));
        return true;
    }();
    Q_UNUSED(once);
    suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
    settings = std::make_unique<Settings>(suite.get());
    // The shared date is midnight of 2 March 2026, the same day loadList shows.
    global = std::make_unique<GlobalProperties>(QDateTime(QDate(2026, 3, 2), QTime(0, 0)));
    desktop = std::make_unique<DesktopAppearance>();
    // Pinning light keeps what the theme picks apart from the host's own appearance setting.
    desktop->setPinnedAppearance(Appearance::light);
    dimensions = std::make_unique<ImageDimensionCacheSingleton>();
    // The theme gets raw pointers to four objects declared before it in the fixture, so they are
    // destroyed after it.
    theme = std::make_unique<ActiveTheme>(settings.get(), global.get(), desktop.get(), dimensions.get());
    EventStore::Options options;
    options.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
    // The vdir fixture's root is added beside the local calendar folder, so the folders a test
    // writes with vdir are read by the store.
    options.extraVdirRoots = {vdir.root()};
    options.refreshIntervalMs = 0;
    store = std::make_unique<EventStoreSingleton>(options, settings.get());

    // These pointers are set before the engine exists, and so before any component that reads them
    // is made.
    SettingsForeign::instance = settings.get();
    GlobalPropertiesForeign::instance = global.get();
    DesktopAppearanceForeign::instance = desktop.get();
    ImageDimensionCacheSingletonForeign::instance = dimensions.get();
    ActiveThemeForeign::instance = theme.get();
    EventStoreSingletonForeign::instance = store.get();
    placeNetwork = std::make_unique<PlaceNetwork>(settings.get(), env.cacheHome() + QStringLiteral("/quillora/places"));
    PlaceNetworkForeign::instance = placeNetwork.get();
    // No test reaches a real server: the tests of the place services turn them on with
    // their own local servers.
    placeNetwork->setOnline(false);
    insets = std::make_unique<RootSafeAreaInsets>();
    RootSafeAreaInsetsForeign::instance = insets.get();
    engine = std::make_unique<QQmlEngine>();
    engine->addImportPath(QStringLiteral("qrc:/"));
    // The engine takes ownership of the provider and deletes it with itself.
    engine->addImageProvider(QStringLiteral("themed"), new ThemedImageProvider);
}

EventsListFixture::~EventsListFixture()
{
    // The window goes before root, and root before the engine that created it.
    window.reset();
    delete root;
    engine.reset();
}

bool EventsListFixture::openStore()
{
    return VdirFixture::grantAccess(*store);
}

QQuickItem* EventsListFixture::load(const QByteArray& qml, QSize size)
{
    return showQmlInWindow(*engine, qml, size, root, window);
}

QQuickItem* EventsListFixture::loadList(const QByteArray& properties, QSize size)
{
    // In JavaScript months count from 0, so new Date(2026, 2, 2) is 2 March; `properties` is
    // pasted in as extra lines of the EventsList body.
    return load("import QtQuick\nimport Quillora\nEventsList {\n  date: new Date(2026, 2, 2)\n" + properties + "\n}\n",
                size);
}

bool EventsListFixture::waitFor(const std::function<bool()>& done, int timeoutMs)
{
    return waitUntil(done, timeoutMs);
}

// Depth first, parent before children, so the item itself beats its children and earlier siblings
// beat later ones; a null root gives null.
QQuickItem* EventsListFixture::find(QQuickItem* root, const QString& name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    const QList<QQuickItem*> children = root->childItems();
    for (QQuickItem* child : children) {
        if (QQuickItem* found = find(child, name))
            return found;
    }
    return nullptr;
}

QList<QQuickItem*> EventsListFixture::rows(QQuickItem* list)
{
    QList<QQuickItem*> out;
    // Rows are the children of eventsColumn that have a rowText property; with no such column the
    // list is empty.
    QQuickItem* column = find(list, QStringLiteral("eventsColumn"));
    if (!column)
        return out;
    const QList<QQuickItem*> children = column->childItems();
    for (QQuickItem* child : children) {
        if (child->property("rowText").isValid())
            out << child;
    }
    // Child order need not match the screen, so rows are sorted by y; rows at the same y keep no
    // set order.
    std::sort(out.begin(), out.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    return out;
}

QQuickItem* EventsListFixture::row(QQuickItem* list, const QString& title)
{
    const QList<QQuickItem*> all = rows(list);
    for (QQuickItem* r : all) {
        // A suffix match: a row whose text is "x Lunch" is found by "Lunch" and also by "unch";
        // the topmost matching row wins.
        if (r->property("rowText").toString().endsWith(title))
            return r;
    }
    return nullptr;
}

void EventsListFixture::click(QQuickItem* item) const
{
    ASSERT_TRUE(item);
    // The centre is mapped to scene coordinates, which are the window's, and rounded to whole
    // pixels for the click.
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window.get(), Qt::LeftButton, {}, centre.toPoint());
}
