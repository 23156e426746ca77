/*
 * Drives the whole application through App from AppHarness.h in an offscreen window. Each test
 * starts from a fresh TestEnvironment and, where it needs one, a settings file that seedSettings
 * writes before App is built, so the first load reads it. Tests find items by object name in the
 * visible tree, tap them and wait with QTest::qWaitFor until the QML reacts. They then check both
 * scene geometry and the state behind it in AppContext, Settings and GlobalProperties. The last
 * test starts its own D-Bus daemon and checks that the widget-reload signal arrives on it.
 */
#include "AppHarness.h"
#include "TestEnvironment.h"
#include "app/CommandLine.h"
#include "app/MainViewController.h"
#include "app/ui/AppContext.h"
#include "app/ui/RootSafeAreaInsets.h"
#include "appearance/ui/ActiveTheme.h"
#include "platform/ReviewPrompt.h"
#include "platform/ui/DBusWidgetSignal.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"

#include <QDBusConnection>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QQmlApplicationEngine>
#include <QQmlComponent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QStandardPaths>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Maps the item's own rectangle, from its origin to its width and height, into window coordinates,
// so nested items can be compared directly with window sizes.
QRectF sceneRect(const QQuickItem* item)
{
    return item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
}

/// Records the URLs the desktop was asked to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Filled in call order; the folder test expects exactly one entry after one tap.
    QList<QUrl> urls;
public slots:
    // QDesktopServices::setUrlHandler calls a slot by the name "open" with one QUrl argument, so
    // renaming this slot silently stops the recording.
    void open(const QUrl& url) { urls << url; }
};

// Counts deliveries of a D-Bus signal; it is connected with the SLOT macro by name, so count()
// must keep its name and empty signature.
class SignalCounter : public QObject {
    Q_OBJECT
public:
    int n = 0;
public slots:
    void count() { ++n; }
};

} // namespace

// A fresh profile has no settings file, so the welcome card shows first; one tap must bring up the
// tabs in the same run and persist welcomeSeen.
TEST(MainView, FreshProfileTapGetStartedReachesTheTabsWithoutRestart)
{
    TestEnvironment env;
    App app;
    ASSERT_TRUE(app.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("welcomeCard")); }));
    QQuickItem* button = app.item("primaryButton");
    ASSERT_TRUE(button);
    app.tap(button);

    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("tabsView")); }));
    EXPECT_FALSE(app.item("welcomeCard"));
    EXPECT_TRUE(app.context.settings()->welcomeSeen());
    // Stored on disk, so the next launch skips the card.
    QFile file(env.configHome() + QStringLiteral("/group.marblefox.quillora/settings.json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Matches the written text exactly, including the space after the colon, so a change in the
    // JSON formatting fails here.
    EXPECT_TRUE(file.readAll().contains("\"welcomeSeen\": true"));

    // The tab bar works by taps too.
    QQuickItem* dayTab = app.item("tab_DAY");
    ASSERT_TRUE(dayTab);
    app.tap(dayTab);
    EXPECT_EQ(app.context.globalProperties()->tabSelection(), int(TabEnum::dayView));
}

TEST(MainView, WelcomeCardHalvesAndColumnOnAWideWindow)
{
    TestEnvironment env;
    App app(QSize(1366, 1024));
    ASSERT_TRUE(app.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("welcomeCard")); }));
    const QRectF upper = sceneRect(app.item("upperHalf"));
    const QRectF lower = sceneRect(app.item("lowerHalf"));
    // On 1366 × 1024 the 600-wide column is centred, (1366 − 600) / 2 = 383, and each half takes
    // 1024 / 2 = 512.
    EXPECT_EQ(upper, QRectF(383, 0, 600, 512));
    EXPECT_EQ(lower, QRectF(383, 512, 600, 512));
    // The background still covers the whole window.
    EXPECT_EQ(sceneRect(app.item("welcomeBackground")), QRectF(0, 0, 1366, 1024));
    // One capsule button, 90 points from the bottom and from both sides of the column.
    const QRectF button = sceneRect(app.item("primaryButton"));
    EXPECT_DOUBLE_EQ(button.bottom(), 1024 - 90);
    EXPECT_DOUBLE_EQ(button.left(), 383 + 90);
    EXPECT_DOUBLE_EQ(button.right(), 383 + 600 - 90);

    // Safe areas count into the full height: each half stays exactly half of it.
    app.context.rootSafeAreaInsets()->setInsets(47, 0, 34, 0);
    // With a top inset of 47 and a bottom inset of 34, 844 still splits into 422 and 422, while
    // the button rises by the bottom inset: 844 − 34 − 90 = 720.
    app.window->resize(390, 844);
    // Polling waits out the relayout after the resize; the plain checks below then report the
    // actual values if the wait timed out.
    EXPECT_TRUE(QTest::qWaitFor([&] { return sceneRect(app.item("upperHalf")) == QRectF(0, 0, 390, 422); }));
    EXPECT_EQ(sceneRect(app.item("upperHalf")), QRectF(0, 0, 390, 422));
    EXPECT_EQ(sceneRect(app.item("lowerHalf")), QRectF(0, 422, 390, 422));
    EXPECT_DOUBLE_EQ(sceneRect(app.item("primaryButton")).bottom(), 844 - 34 - 90);
}

TEST(MainView, ButtonStackPaddingFollowsTheSecondaryButton)
{
    TestEnvironment env;
    App app(QSize(800, 600));
    ASSERT_TRUE(app.window);
    struct Case {
        const char* primary;
        const char* secondary;
        double stackBottom; // bottom of the button stack in the card
    };
    // The stack ends 90 above the card's bottom without a second button and 15 with one; with both
    // titles empty both buttons hide and 90 still holds.
    const Case cases[] = {{"A", "", 600 - 90}, {"A", "B", 600 - 15}, {"", "", 600 - 90}};
    for (const Case& tc : cases) {
        SCOPED_TRACE(std::string(tc.primary) + "/" + tc.secondary);
        QQmlComponent component(&app.engine);
        // The card is built from QML text on the application's engine so the module import
        // resolves; arg() splices the two titles in.
        component.setData(QStringLiteral("import Quillora\nOnboardingView { width: 800; height: 600; "
                                         "buttonTitle: \"%1\"; buttonTitleSecondary: \"%2\" }")
                              .arg(QLatin1String(tc.primary), QLatin1String(tc.secondary))
                              .toUtf8(),
                          QUrl());
        // The unique_ptr deletes each card at the end of its iteration, so the three cases never
        // share the window.
        std::unique_ptr<QObject> object(component.create());
        ASSERT_TRUE(object) << qPrintable(component.errorString());
        auto* card = qobject_cast<QQuickItem*>(object.get());
        // Parenting into the content item puts the card in a shown scene; the short wait lets its
        // layout settle before positions are read.
        card->setParentItem(app.window->contentItem());
        QTest::qWait(20);
        QQuickItem* stack = card->findChild<QQuickItem*>(QStringLiteral("buttonStack"));
        ASSERT_TRUE(stack);
        // The stack's bottom-left corner mapped into the card gives its bottom edge in card
        // coordinates.
        EXPECT_DOUBLE_EQ(card->mapFromItem(stack, QPointF(0, stack->height())).y(), tc.stackBottom);
        auto* primary = card->findChild<QQuickItem*>(QStringLiteral("primaryButton"));
        auto* secondary = card->findChild<QQuickItem*>(QStringLiteral("secondaryButton"));
        // A button shows exactly when its title is non-empty.
        EXPECT_EQ(primary->isVisible(), *tc.primary != 0);
        EXPECT_EQ(secondary->isVisible(), *tc.secondary != 0);
        // When shown, the secondary button starts at or below the primary's bottom edge.
        if (secondary->isVisible())
            EXPECT_GE(card->mapFromItem(secondary, QPointF(0, 0)).y(),
                      card->mapFromItem(primary, QPointF(0, primary->height())).y());
    }
}

TEST(MainView, AccessCardShowsTheReasonAndSettingsOpensTheFolder)
{
    TestEnvironment env;
    seedSettings(env, R"({"welcomeSeen": true})");
    // The data folder's parent is a file: the calendars folder cannot be created.
    QFile blocker(env.dataHome() + QStringLiteral("/quillora"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    AppContext::installTranslations(QStringLiteral("en_US"));
    UrlRecorder recorder;
    // Routes file URLs to the recorder instead of the desktop; the handler is removed straight
    // after the tap so later tests are unaffected.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &recorder, "open");
    App app;
    ASSERT_TRUE(app.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("accessCard")); }));
    EXPECT_EQ(app.context.mainViewController()->accessProblem(), MainViewController::CannotBeCreated);
    QQuickItem* detail = app.item("detailText");
    ASSERT_TRUE(detail);
    EXPECT_TRUE(detail->property("text").toString().contains(env.dataHome() + QStringLiteral("/quillora/calendars")));

    app.tap(app.item("primaryButton"));
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    ASSERT_EQ(recorder.urls.size(), 1);
    // The button opens the data home itself, not the folder that could not be created.
    EXPECT_EQ(recorder.urls.first(), QUrl::fromLocalFile(env.dataHome()));
}

TEST(MainView, ReviewBannerAppearsWhenDueAndATapDismissesIt)
{
    TestEnvironment env;
    // Settings with a session count of 30; the banner stays hidden until the controller hears that
    // the window became active.
    seedSettings(env, R"({"welcomeSeen": true, "sessionCount": 30})");
    App app;
    ASSERT_TRUE(app.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("tabsView")); }));
    EXPECT_FALSE(app.item("reviewBanner"));

    // Replaces the foreground check so becameActive treats the offscreen window as in front.
    app.context.mainViewController()->setForegroundWindowCheck([] { return true; });
    app.context.mainViewController()->becameActive();
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("reviewBanner")); }));
    // Showing the banner records a review date, so dateLastReviewed turns positive.
    EXPECT_GT(app.context.settings()->dateLastReviewed(), 0.0);

    app.tap(app.item("reviewDismissButton"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(!app.item("reviewBanner")); }));
    EXPECT_FALSE(app.context.reviewPrompt()->isVisible());
}

TEST(MainView, TabBarColoursTheSelectedItemAndFollowsCustomColours)
{
    TestEnvironment env;
    seedSettings(env, R"({"welcomeSeen": true, "theme": "lightPage"})");
    App app;
    ASSERT_TRUE(app.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("tabsView")); }));
    ActiveTheme* theme = app.context.activeTheme();
    auto colourOf = [&](const char* tab) { return app.item(tab)->property("itemColor").value<QColor>(); };
    // The week tab is selected on a fresh start and wears the accent colour; every other tab wears
    // the disabled colour.
    EXPECT_EQ(colourOf("tab_WEEK"), theme->accentColor()); // the initial tab
    for (const char* other : {"tab_YEAR", "tab_MONTH", "tab_DAY", "tab_SEARCH", "tab_SETTINGS"})
        EXPECT_EQ(colourOf(other), theme->disabledColor()) << other;

    // A selection without a tab item leaves every item unselected and shows the placeholder.
    app.context.globalProperties()->setTabSelection(TabEnum::overdue);
    // overdue has no tab item, so the week tab drops its accent and the content area shows
    // emptyView.
    EXPECT_EQ(colourOf("tab_WEEK"), theme->disabledColor());
    EXPECT_TRUE(app.item("emptyView"));

    // The custom-colour theme: the custom font colour, and the same at 35 % for the others.
    app.context.globalProperties()->setTabSelection(TabEnum::monthView);
    app.context.settings()->setTheme(QStringLiteral("customColor"));
    // Waiting for hasCustomColor makes sure the theme has taken the new setting before any colour
    // is read.
    ASSERT_TRUE(QTest::qWaitFor([&] { return theme->hasCustomColor(); }));
    const QColor font = theme->customFontColor();
    EXPECT_EQ(colourOf("tab_MONTH").rgb(), font.rgb());
    EXPECT_NEAR(colourOf("tab_MONTH").alphaF(), font.alphaF(), 0.01);
    EXPECT_EQ(colourOf("tab_YEAR").rgb(), font.rgb());
    // RGB and alpha are compared separately because alpha goes through 8-bit steps: for an opaque
    // font colour, 0.35 arrives as about 89 / 255 ≈ 0.349, inside the tolerance.
    EXPECT_NEAR(colourOf("tab_YEAR").alphaF(), font.alphaF() * 0.35, 0.01);
}

TEST(WidgetReload, SignalReachesTheSessionBus)
{
    const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
    if (daemon.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not installed";
    QProcess bus;
    // --nofork keeps the daemon a child of this QProcess so terminate() stops it; --print-address
    // writes the bus address as its first output line.
    bus.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--print-address")});
    ASSERT_TRUE(bus.waitForReadyRead(5000));
    const QString address = QString::fromUtf8(bus.readLine()).trimmed();
    // Sets the variable that session-bus connections read, pointing it at the private daemon.
    qputenv("DBUS_SESSION_BUS_ADDRESS", address.toUtf8());

    {
        // A separate named connection listens on the same address, so the signal has to travel
        // through the daemon.
        QDBusConnection listener = QDBusConnection::connectToBus(address, QStringLiteral("listener"));
        ASSERT_TRUE(listener.isConnected());
        SignalCounter counter;
        // An empty service matches any sender; path, interface and name come from DBusWidgetSignal
        // so both sides agree.
        ASSERT_TRUE(listener.connect(QString(), DBusWidgetSignal::objectPath, DBusWidgetSignal::interfaceName,
                                     DBusWidgetSignal::signalName, &counter, SLOT(count())));
        EXPECT_TRUE(DBusWidgetSignal::emitReloadAllTimelines());
        EXPECT_TRUE(QTest::qWaitFor([&] { return counter.n == 1; }));
    EXPECT_EQ(counter.n, 1);
    }
    // The inner scope has already released the listener handle and the counter before the named
    // connection is dropped and the daemon is stopped.
    QDBusConnection::disconnectFromBus(QStringLiteral("listener"));
    bus.terminate();
    bus.waitForFinished(3000);
}

#include "MainViewTest.moc"
