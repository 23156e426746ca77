/*
 * Drives MainViewController through its lifecycle calls (appear, getStarted, becameActive,
 * enteredForeground). Real settings, authorization and global properties sit in temporary folders,
 * while a scripted calendar store answers access requests on a later turn of the event loop. The
 * tests capture stdout to check the session-count lines, and wait on the event loop for screen
 * changes. They pin the clock with Clock::setFixedNow to test the review schedule and the midnight
 * date change, and MainViewClock clears that fixed time after each such test.
 */
#include "TestEnvironment.h"
#include "app/CalendarAuthorization.h"
#include "app/MainViewController.h"
#include "calendar/EventStore.h"
#include "pages/PagerRules.h"
#include "platform/ReviewPrompt.h"
#include "platform/WidgetReloader.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "util/Clock.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

// The ISO text carries no offset, so the result is local time. The review and midnight cases
// depend on local calendar days.
QDateTime local(const QString& iso)
{
    return QDateTime::fromString(iso, Qt::ISODate);
}

// Seconds since the epoch as a double, the unit in which Settings stores the last review instant
// and isReviewDue receives it. Milliseconds are divided as doubles, so fractions of a second
// survive.
double secs(const QDateTime& t)
{
    return double(t.toMSecsSinceEpoch()) / 1000.0;
}

/// A calendar store stand-in whose status and answers the test scripts.
struct ScriptedAccess {
    // Tests set this to the status the store reports before any request is made.
    int status = EventStore::NotDetermined;
    QList<int> statusAfterRequest; ///< the status each request leaves behind, in turn
    int requests = 0;

    // Builds the two functions the controller reads access through: a status getter and a request
    // call. Both capture `this`, so this object must outlive the controller, as it does inside
    // Fixture.
    MainViewController::CalendarAccess access()
    {
        return {[this] { return status; },
                [this](std::function<void(bool)> done) {
                    // Each request is counted and then takes the next scripted status. Once the
                    // list runs out, later requests leave the status unchanged.
                    ++requests;
                    // Whether access was granted is fixed at request time (true only for full
                    // access) but delivered through a zero-delay timer. The controller therefore
                    // sees the answer only after the request call has returned.
                    if (!statusAfterRequest.isEmpty())
                        status = statusAfterRequest.takeFirst();
                    // Answered later, like the real store.
                    QTimer::singleShot(0, [done, granted = status == EventStore::FullAccess] { done(granted); });
                }};
    }
};

/// One main view with its collaborators in temporary folders.
struct Fixture {
    // Members are built in declaration order: the environment first provides the temporary config
    // and data folders that the suite path uses, and then the settings wrap that suite.
    TestEnvironment env;
    SettingsSuite suite{env.configHome() + QStringLiteral("/group.marblefox.quillora/settings.json")};
    Settings settings{&suite};
    CalendarAuthorization authorization;
    // Global properties start at midnight of a fixed day. Tests that need a particular current
    // time set it through Clock instead.
    GlobalProperties global{QDateTime(QDate(2026, 5, 6), QTime(0, 0))};
    WidgetReloader reloader;
    ReviewPrompt prompt;
    ScriptedAccess store;
    // Read by the foreground-window check that make installs. Tests turn it off to act as if the
    // app had no active window.
    bool foregroundWindow = true;

    // Each call returns a new controller over the same settings and collaborators, so a second
    // call behaves like a new launch that reads what the first one stored. An empty dataFolder
    // selects the calendars folder under the environment's data home.
    std::unique_ptr<MainViewController> make(QString dataFolder = {})
    {
        MainViewController::Dependencies deps;
        deps.settings = &settings;
        deps.authorization = &authorization;
        deps.globalProperties = &global;
        deps.widgetReloader = &reloader;
        deps.reviewPrompt = &prompt;
        deps.access = store.access();
        deps.dataFolder = dataFolder.isEmpty() ? env.dataHome() + QStringLiteral("/quillora/calendars") : dataFolder;
        auto c = std::make_unique<MainViewController>(deps);
        // The lambda reads foregroundWindow when the check is called, not when make ran, so later
        // changes to the field take effect.
        c->setForegroundWindowCheck([this] { return foregroundWindow; });
        return c;
    }
};

class MainViewClock : public ::testing::Test {
protected:
    // A null QDateTime clears the fixed time, so a pinned clock cannot carry over into the next
    // test.
    void TearDown() override { Clock::setFixedNow(QDateTime()); }
};

} // namespace

// Starting from six stored sessions shows that countSession adds to the stored count rather than
// starting from zero, and prints one line per call.
TEST(MainViewController, CountSessionAddsOneAndPrintsTheLine)
{
    Fixture f;
    f.settings.setSessionCount(6);
    auto c = f.make();
    testing::internal::CaptureStdout();
    c->countSession();
    c->countSession();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Session Count: 7\nSession Count: 8\n");
    EXPECT_EQ(f.settings.sessionCount(), 8);
}

TEST(MainViewController, FreshProfileShowsTheWelcomeCardAndAsksNothing)
{
    Fixture f;
    auto c = f.make();
    testing::internal::CaptureStdout();
    c->appear();
    c->appear(); // only the first display counts
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Session Count: 1\n");
    // The wait gives any delayed access answer time to arrive. A request count of zero then shows
    // that a profile that has not seen the welcome card is never asked for access.
    QTest::qWait(10);
    EXPECT_EQ(c->screen(), MainViewController::WelcomeCard);
    EXPECT_EQ(f.store.requests, 0);
    EXPECT_EQ(f.authorization.authorizationState(), 0);
}

TEST(MainViewController, GetStartedStoresTheFlagSwitchesAtOnceThenAsksForAccess)
{
    Fixture f;
    // The one request this test expects sets the status to full access, so the answer grants it
    // and the controller moves on to the tab area.
    f.store.statusAfterRequest = {EventStore::FullAccess};
    auto c = f.make();
    c->appear();
    QSignalSpy screens(c.get(), &MainViewController::screenChanged);
    c->getStarted();
    EXPECT_TRUE(f.settings.welcomeSeen());
    EXPECT_EQ(c->screen(), MainViewController::AccessPendingCard); // before any answer
    EXPECT_GE(screens.count(), 1);
    // qWaitFor spins the event loop until the timer delivers the answer. The authorization state
    // then holds the store's status after the request, here 3.
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->screen() == MainViewController::TabArea; }));
    EXPECT_EQ(c->screen(), MainViewController::TabArea);
    EXPECT_EQ(f.store.requests, 1);
    EXPECT_EQ(f.authorization.authorizationState(), 3);
    // A new launch reads the flag and skips the card.
    EXPECT_TRUE(f.make()->welcomeSeen());
}

TEST(MainViewController, GetStartedWithAnUnwritableConfigFolderShowsTheCardAgainNextLaunch)
{
    Fixture f;
    // The config folder's parent is a file: the suite cannot be opened.
    QFile blocker(f.env.root() + QStringLiteral("/blocker"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // The suite path runs through the blocker file, so the folder cannot be created and the
    // settings stay closed.
    SettingsSuite closedSuite(blocker.fileName() + QStringLiteral("/group.marblefox.quillora/settings.json"));
    Settings closed(&closedSuite);
    ASSERT_FALSE(closed.isOpen());

    // Built by hand around the closed settings. No widget reloader, review prompt or data folder
    // is set, and the flow below still reaches the tab area without them.
    MainViewController::Dependencies deps;
    deps.settings = &closed;
    deps.authorization = &f.authorization;
    deps.globalProperties = &f.global;
    deps.access = f.store.access();
    // Setting this after access() was taken still works, because the lambdas read the store
    // through its pointer when a request is made.
    f.store.statusAfterRequest = {EventStore::FullAccess};
    MainViewController c(deps);
    testing::internal::CaptureStdout();
    c.appear();
    c.getStarted();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Session Count: 1\n");
    EXPECT_TRUE(QTest::qWaitFor([&] { return c.screen() == MainViewController::TabArea; }));
    EXPECT_EQ(c.screen(), MainViewController::TabArea); // this run goes on
    // A second controller over the same closed settings acts as the next launch. welcomeSeen
    // reading false shows the flag was never stored.
    MainViewController next(deps);
    EXPECT_FALSE(next.welcomeSeen());
}

// How `appear` settles access once the welcome card has been seen, for each store status.
TEST(MainViewController, AccessFlowForEveryStatus)
{
    // Each row gives the status before appear, the statuses that successive requests leave behind,
    // and the expected request count, authorization state and screen.
    struct Case {
        const char* name;
        int status;
        QList<int> afterRequests;
        int expectedRequests;
        int expectedState;
        MainViewController::Screen expectedScreen;
    };
    // Write-only access is not treated as granted and is asked about again. A status that falls
    // back to not determined is asked once more, and two such answers in a row leave the pending
    // card. Denied and restricted are never asked.
    const Case cases[] = {
        {"granted before", 3, {}, 0, 3, MainViewController::TabArea},
        {"not determined, granted", 0, {3}, 1, 3, MainViewController::TabArea},
        {"not determined, refused", 0, {2}, 1, 2, MainViewController::AccessCard},
        {"denied", 2, {}, 0, 2, MainViewController::AccessCard},
        {"restricted", 1, {}, 0, 1, MainViewController::AccessCard},
        {"write-only, upgraded", 4, {3}, 1, 3, MainViewController::TabArea},
        {"write-only stays", 4, {4}, 1, 4, MainViewController::AccessCard},
        {"write-only, then open, then granted", 4, {0, 3}, 2, 3, MainViewController::TabArea},
        {"write-only, open twice", 4, {0, 0}, 2, 0, MainViewController::AccessPendingCard},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        Fixture f;
        f.settings.setWelcomeSeen(true);
        f.store.status = tc.status;
        f.store.statusAfterRequest = tc.afterRequests;
        auto c = f.make();
        testing::internal::CaptureStdout();
        c->appear();
        testing::internal::GetCapturedStdout();
        // 30 ms lets the zero-delay timers of up to two chained requests fire before the checks.
        QTest::qWait(30);
        EXPECT_EQ(f.store.requests, tc.expectedRequests);
        EXPECT_EQ(f.authorization.authorizationState(), tc.expectedState);
        EXPECT_EQ(c->screen(), tc.expectedScreen);
    }
}

TEST(MainViewController, AccessCardExplainsWhatBlocksTheDataFolder)
{
    Fixture f;
    const QString root = f.env.dataHome();
    QFile file(root + QStringLiteral("/calendars-file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // diagnose reports a file where the folder should be as NotAFolder, a path under a file as
    // CannotBeCreated, and an existing readable folder as AccessRefused.
    EXPECT_EQ(MainViewController::diagnose(file.fileName()), MainViewController::NotAFolder);
    EXPECT_EQ(MainViewController::diagnose(file.fileName() + QStringLiteral("/quillora/calendars")),
              MainViewController::CannotBeCreated);
    EXPECT_EQ(MainViewController::diagnose(root), MainViewController::AccessRefused);
    if (geteuid() != 0) { // root reads every folder
        const QString locked = root + QStringLiteral("/locked");
        QDir().mkpath(locked);
        // Write permission alone removes read and search, so the folder exists but cannot be
        // listed. Full owner rights are restored afterwards so the temporary folder can be
        // deleted.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        EXPECT_EQ(MainViewController::diagnose(locked), MainViewController::NotReadable);
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }

    // The card's reason follows the refused state; SETTINGS opens the nearest existing folder.
    f.settings.setWelcomeSeen(true);
    f.store.status = EventStore::Denied;
    // The data folder lies under a file, so the card reports CannotBeCreated. Opening settings
    // goes to the nearest existing folder above it, which skips the file and lands on the data
    // home.
    auto c = f.make(file.fileName() + QStringLiteral("/quillora/calendars"));
    QSignalSpy opened(c.get(), &MainViewController::openUrlRequested);
    testing::internal::CaptureStdout();
    c->appear();
    testing::internal::GetCapturedStdout();
    EXPECT_TRUE(QTest::qWaitFor([&] { return c->screen() == MainViewController::AccessCard; }));
    EXPECT_EQ(c->screen(), MainViewController::AccessCard);
    EXPECT_EQ(c->accessProblem(), MainViewController::CannotBeCreated);
    c->openAppSettings();
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened.at(0).at(0).toUrl(), QUrl::fromLocalFile(root));
}

TEST(MainViewController, StoreChangesReloadTheWidgets)
{
    Fixture f;
    // A real EventStore over the temporary calendars folder. Only its storeChanged signal is used
    // here.
    EventStore store(EventStore::Options{f.env.dataHome() + QStringLiteral("/quillora/calendars"), {}, {}});
    MainViewController::Dependencies deps;
    deps.settings = &f.settings;
    deps.authorization = &f.authorization;
    deps.globalProperties = &f.global;
    deps.store = &store;
    deps.widgetReloader = &f.reloader;
    MainViewController c(deps);
    QSignalSpy reloads(&f.reloader, &WidgetReloader::reloadRequested);
    testing::internal::CaptureStdout();
    // Emitting storeChanged by hand checks the connection the controller made when it was built:
    // each change gives one reload request and one log line.
    emit store.storeChanged();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Reloading all widget timelines\n");
    EXPECT_EQ(reloads.count(), 1);
}

TEST_F(MainViewClock, ReviewScheduleCountsSessionsAndCalendarDays)
{
    const QDateTime now = local(QStringLiteral("2026-05-06T10:00:00"));
    struct Case {
        const char* name;
        int sessions;
        double lastReviewed;
        bool due;
    };
    // A review is due only with at least 20 sessions, and with either no review yet (0) or at
    // least 101 calendar days since the last one. An instant in the future is not due, and a value
    // too large to be a real instant counts as due.
    const Case cases[] = {
        {"19 sessions, never reviewed", 19, 0.0, false},
        {"20 sessions, never reviewed", 20, 0.0, true},
        {"100 days ago", 40, secs(now.addDays(-100)), false},
        {"101 days ago", 40, secs(now.addDays(-101)), true},
        {"101 days ago but 19 sessions", 19, secs(now.addDays(-101)), false},
        // 23:59 on the first day counts a whole day at 00:00 the next morning.
        {"101 calendar days, fewer hours", 20, secs(local(QStringLiteral("2026-01-24T23:59:00"))), true},
        {"in the future", 20, secs(now.addDays(3)), false},
        {"not a real instant", 20, 1e300, true},
    };
    for (const Case& tc : cases) {
        SCOPED_TRACE(tc.name);
        EXPECT_EQ(MainViewController::isReviewDue(tc.sessions, tc.lastReviewed, now), tc.due);
    }
    // Days are counted between local dates, not as elapsed hours, so one minute across midnight
    // counts as one day.
    EXPECT_EQ(MainViewController::calendarDaysSince(secs(local(QStringLiteral("2026-05-05T23:59:00"))),
                                                    local(QStringLiteral("2026-05-06T00:00:00"))),
              1);
    // Across the spring change of clocks the count stays in calendar days.
    EXPECT_EQ(MainViewController::calendarDaysSince(secs(local(QStringLiteral("2026-03-28T12:00:00"))),
                                                    local(QStringLiteral("2026-03-30T00:30:00"))),
              2);
}

TEST_F(MainViewClock, ReviewRequestStoresTheInstantAndShowsTheBannerOnlyWhenDue)
{
    Fixture f;
    // Pinned at 23:59, so the stored instant falls one minute before midnight, and the 100-day
    // checks below count from that instant.
    Clock::setFixedNow(local(QStringLiteral("2026-05-06T23:59:00")));
    f.settings.setSessionCount(20);
    auto c = f.make();

    f.foregroundWindow = false; // no active window: nothing asked, nothing stored
    c->becameActive();
    EXPECT_FALSE(f.prompt.isVisible());
    EXPECT_DOUBLE_EQ(f.settings.dateLastReviewed(), 0.0);

    f.foregroundWindow = true;
    c->becameActive();
    EXPECT_TRUE(f.prompt.isVisible());
    // The stored instant is the pinned time in seconds, and later schedule checks count from it.
    EXPECT_DOUBLE_EQ(f.settings.dateLastReviewed(), secs(Clock::now()));
    f.prompt.dismiss();

    // 100 calendar days later: none; at 00:00 of the 101st day: the next one.
    Clock::setFixedNow(local(QStringLiteral("2026-08-14T23:59:59")));
    // One second before the 101st calendar day the review is not due. requestReviewIfDue returns
    // whether it asked, and the prompt shows only when it did.
    EXPECT_FALSE(c->requestReviewIfDue());
    Clock::setFixedNow(local(QStringLiteral("2026-08-15T00:00:00")));
    EXPECT_TRUE(c->requestReviewIfDue());
    EXPECT_TRUE(f.prompt.isVisible());
}

TEST_F(MainViewClock, ComingBackToTheForegroundCountsASession)
{
    Fixture f;
    Clock::setFixedNow(local(QStringLiteral("2026-05-06T12:00:00")));
    auto c = f.make();
    testing::internal::CaptureStdout();
    c->appear();
    PagerRules::setPageTurnInProgress(true); // a turn was interrupted by leaving
    // Coming back to the foreground counts a second session and clears the interrupted page turn.
    c->enteredForeground();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Session Count: 1\nSession Count: 2\n");
    EXPECT_FALSE(PagerRules::pageTurnInProgress());
}

TEST_F(MainViewClock, MidnightMovesTheSelectedDateToTheNewDay)
{
    Fixture f;
    Clock::setFixedNow(local(QStringLiteral("2026-05-06T23:59:30")));
    auto c = f.make();
    f.global.setSelectedDate(local(QStringLiteral("2026-04-01T00:00:00"))); // the user looked back
    QSignalSpy changed(&f.global, &GlobalProperties::selectedDateChanged);

    // While the day stays the same nothing is signalled, even though the selected date is not
    // today.
    Clock::setFixedNow(local(QStringLiteral("2026-05-06T23:59:59")));
    EXPECT_EQ(changed.count(), 0);
    // Setting the fixed time alone triggers the day check, with no turn of the event loop. The
    // selected date moves to the new day's midnight, dropping the earlier choice, and the change
    // is signalled once.
    Clock::setFixedNow(local(QStringLiteral("2026-05-07T00:00:01")));
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(f.global.selectedDate(), local(QStringLiteral("2026-05-07T00:00:00")));

    // A clock set back by a day is a day change too.
    Clock::setFixedNow(local(QStringLiteral("2026-05-06T08:00:00")));
    EXPECT_EQ(f.global.selectedDate(), local(QStringLiteral("2026-05-06T00:00:00")));
}
