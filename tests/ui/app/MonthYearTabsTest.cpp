/*
 * Opens the application on a fixed Monday, 14 December 2026 at 10:00, with two local calendars
 * seeded on disk, and drives the month and year tabs by taps, keys, hover and touch swipes. Tabs
 * sets the clock, the pager flag, the settings and the calendars in that order. It then builds App
 * and selects the wanted tab through GlobalProperties; its destructor clears the fixed clock. The
 * tests check that taps and page turns write selectedDate and tabSelection, and that month cells
 * follow the event filter and changes to the store on disk.
 */
#include "AppHarness.h"
#include "TestEnvironment.h"
#include "VdirFixture.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/PagerRules.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/TabEnum.h"
#include "util/Clock.h"

#include <QQuickItem>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Midnight at the start of a day, the form selectedDate takes for both days and month starts.
QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}

// ISO text makes a failed comparison print readable dates.
std::string text(const QDateTime& d)
{
    return d.toString(Qt::ISODate).toStdString();
}

/// The application on Monday 14 December 2026 (weeks start on Monday), on the month or year
/// tab; its local calendars hold three events on 17 December, one of them a task.
struct Tabs {
    // Declared before app, so the App is destroyed first while its folders still exist.
    TestEnvironment env;
    // Held by pointer so App is built only after the settings and calendars exist.
    std::unique_ptr<App> app;

    Tabs(TabEnum::Value tab, QSize size)
    {
        // The clock and the page-turn flag are static state, so each Tabs resets them before the
        // application reads them.
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        PagerRules::setPageTurnInProgress(false);
        // firstWeekday 2 starts rows on Monday, so the December 2026 grid runs from Monday 30
        // November to Sunday 3 January 2027.
        seedSettings(env, R"({"welcomeSeen": true, "firstWeekday": 2})");
        // The calendars are written before App exists, so the store finds them on its first load.
        VdirFixture vdir(env.dataHome() + QStringLiteral("/quillora/calendars"));
        vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#1565C0"));
        vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#2E7D32"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("a"), QStringLiteral("Review"),
            QStringLiteral("20261217T090000"), QStringLiteral("20261217T100000"));
        vdir.addEvent(QStringLiteral("home"), QStringLiteral("b"), QStringLiteral("Gym"),
            QStringLiteral("20261217T180000"), QStringLiteral("20261217T190000"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("c"), QStringLiteral("Send report"),
            QStringLiteral("20261217T120000"), QStringLiteral("20261217T121500"), QStringLiteral("@task:unfinished\n"));
        app = std::make_unique<App>(size);
        global()->setTabSelection(tab);
    }
    // Clears the fixed time so later tests see the real clock.
    ~Tabs() { Clock::setFixedNow(QDateTime()); }

    GlobalProperties* global() const { return app->context.globalProperties(); }

    QQuickItem* waitForItem(const QString& name) const
    {
        QQuickItem* found = nullptr;
        // Returns null if the item does not show within qWaitFor's default timeout; callers assert
        // on the result.
        QTest::qWaitFor([&] { return (found = app->item(name.toLatin1().constData())) != nullptr; });
        return found;
    }

    /// Waits until a turn has written `date` and the leaf has come to rest.
    bool turnedTo(const QDateTime& date) const
    {
        // True only if the date was written and, after 400 ms more for the leaf to settle, no turn
        // is still in progress.
        const bool written = QTest::qWaitFor([&] { return global()->selectedDate() == date; });
        QTest::qWait(400);
        return written && !PagerRules::pageTurnInProgress();
    }
};

void swipe(QWindow* window, QPoint from, QPoint to)
{
    // One touch device for the whole process, created on first use.
    static QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(window, screen).press(0, from, window);
    for (int s = 1; s <= 10; ++s) {
        // Ten moves 16 ms apart, each a tenth further along: from (200, 700) to (200, 150) the
        // first step lands at (200, 645).
        QTest::touchEvent(window, screen).move(0, from + (to - from) * s / 10, window);
        QTest::qWait(16);
    }
    QTest::touchEvent(window, screen).release(0, to, window);
}

} // namespace

TEST(MonthYearTabs, ATapOnAMonthDayOpensThatDayOnTheDayTab)
{
    // Inside the month, and in the next month's part of the last row.
    for (const QDateTime& day : {at(2026, 12, 17), at(2027, 1, 3)}) {
        // A fresh Tabs for each day, because the tap leaves the month tab; 3 January 2027 is the
        // grid's last cell, outside December.
        Tabs t(TabEnum::monthView, QSize(390, 844));
        QQuickItem* cell = t.waitForItem(QStringLiteral("monthDay_") + day.toString(QStringLiteral("yyyy-MM-dd")));
        ASSERT_TRUE(cell);
        t.app->tap(cell);
        EXPECT_EQ(t.global()->tabSelection(), int(TabEnum::dayView));
        EXPECT_EQ(text(t.global()->selectedDate()), text(day));
    }
    // From the keyboard: Enter on a focused day.
    Tabs t(TabEnum::monthView, QSize(1366, 1024));
    QQuickItem* cell = t.waitForItem(QStringLiteral("monthDay_2026-12-22"));
    ASSERT_TRUE(cell);
    // Hover and keyboard input need the window to be active, not just exposed.
    t.app->window->requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(t.app->window));
    // A pointer resting on a day lays the hover fill behind it.
    auto* hoverFill = cell->findChild<QQuickItem*>(QStringLiteral("hoverFill"));
    ASSERT_TRUE(hoverFill);
    EXPECT_FALSE(hoverFill->isVisible());
    QTest::mouseMove(t.app->window, cell->mapToScene(QPointF(cell->width() / 2, cell->height() / 2)).toPoint());
    EXPECT_TRUE(QTest::qWaitFor([&] { return hoverFill->isVisible(); }));
    // Tab focus gives the cell the keyboard, so Return opens its day.
    cell->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(t.app->window, Qt::Key_Return);
    EXPECT_EQ(t.global()->tabSelection(), int(TabEnum::dayView));
    EXPECT_EQ(text(t.global()->selectedDate()), text(at(2026, 12, 22)));
}

TEST(MonthYearTabs, ACompactMonthDayShowsADotPerEventOfTheFilter)
{
    Tabs t(TabEnum::monthView, QSize(390, 844));
    QQuickItem* cell = t.waitForItem(QStringLiteral("monthDay_2026-12-17"));
    ASSERT_TRUE(cell);
    auto* dots = cell->findChild<QQuickItem*>(QStringLiteral("monthViewDots"));
    ASSERT_TRUE(dots);
    // Waiting for 3 covers the store's first load; the filtered count after it is read at once,
    // with no wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return dots->property("dotCount").toInt() == 3; }));
    t.global()->setEventFilter(EventFilter::tasks);
    EXPECT_EQ(dots->property("dotCount").toInt(), 1);
    // Today wears the outline; a day of the month before does not, nor is it drawn as today.
    EXPECT_TRUE(t.app->item("monthDay_2026-12-14")->property("isToday").toBool());
    // 30 November 2026 fills the first row but is not today.
    EXPECT_FALSE(t.app->item("monthDay_2026-11-30")->property("isToday").toBool());
}

TEST(MonthYearTabs, ARegularMonthDayListsItsEventsAndFollowsTheFilterAndTheStore)
{
    Tabs t(TabEnum::monthView, QSize(1366, 1024));
    QQuickItem* cell = t.waitForItem(QStringLiteral("monthDay_2026-12-17"));
    ASSERT_TRUE(cell);
    auto* list = cell->findChild<QQuickItem*>(QStringLiteral("monthDayList"));
    ASSERT_TRUE(list);
    // Three counts must agree: the model's count, the delegates drawn and the number the cell
    // reports.
    const auto shows = [&](int events) {
        return QTest::qWaitFor([&] {
            return list->property("count").toInt() == events && list->property("drawnCount").toInt() == events
                && cell->property("eventCount").toInt() == events;
        });
    };
    EXPECT_TRUE(shows(3));
    t.global()->setEventFilter(EventFilter::tasks);
    EXPECT_TRUE(shows(1));
    t.global()->setEventFilter(EventFilter::both);
    EXPECT_TRUE(shows(3));

    // An event written by another program appears once the store has looked again, on
    // its own day only.
    VdirFixture vdir(t.env.dataHome() + QStringLiteral("/quillora/calendars"));
    vdir.addEvent(QStringLiteral("home"), QStringLiteral("d"), QStringLiteral("Dentist"),
        QStringLiteral("20261217T150000"), QStringLiteral("20261217T160000"));
    // The store rescans only on request; after it, Dentist raises the 17th to four while the 16th
    // stays empty.
    t.app->context.eventStore()->eventStore()->refreshSourcesIfNecessary();
    EXPECT_TRUE(shows(4));
    EXPECT_EQ(t.app->item("monthDay_2026-12-16")->findChild<QQuickItem*>(QStringLiteral("monthDayList"))
                  ->property("count").toInt(), 0);
}

TEST(MonthYearTabs, ATapOnAYearMonthOpensItOnTheMonthTab)
{
    Tabs t(TabEnum::yearView, QSize(1366, 1024));
    QQuickItem* may = t.waitForItem(QStringLiteral("yearMonth_2026-05"));
    ASSERT_TRUE(may);
    t.app->tap(may);
    EXPECT_EQ(t.global()->tabSelection(), int(TabEnum::monthView));
    // A tap on a month of the year selects the first of that month at midnight.
    EXPECT_EQ(text(t.global()->selectedDate()), text(at(2026, 5, 1)));
    // The month tab follows: May 2026 is on show.
    QQuickItem* page = t.waitForItem(QStringLiteral("monthPage"));
    ASSERT_TRUE(page);
    // The month page loads on its own, so the test waits for its date.
    EXPECT_TRUE(QTest::qWaitFor([&] { return page->property("pageDate").toDateTime().date().month() == 5; }));
}

TEST(MonthYearTabs, SwipesAndKeysTurnTheMonthAndYearPagesAndWriteTheSelectedDate)
{
    {
        // A finger drawn upwards over the days turns to the next month; downwards, back.
        Tabs t(TabEnum::monthView, QSize(390, 844));
        ASSERT_TRUE(t.waitForItem(QStringLiteral("monthPage")));
        // An upward swipe from y 700 to 150 turns to January 2027; the downward swipe after it
        // returns to 1 December.
        swipe(t.app->window, QPoint(200, 700), QPoint(200, 150));
        EXPECT_TRUE(t.turnedTo(at(2027, 1, 1))) << text(t.global()->selectedDate());
        swipe(t.app->window, QPoint(200, 300), QPoint(200, 780));
        EXPECT_TRUE(t.turnedTo(at(2026, 12, 1))) << text(t.global()->selectedDate());
        EXPECT_EQ(t.global()->tabSelection(), int(TabEnum::monthView));
    }
    {
        Tabs t(TabEnum::yearView, QSize(1366, 1024));
        QQuickItem* turner = t.waitForItem(QStringLiteral("yearPageTurner"));
        ASSERT_TRUE(turner);
        t.app->window->requestActivate();
        ASSERT_TRUE(QTest::qWaitForWindowActive(t.app->window));
        turner->forceActiveFocus();
        // PageDown on the focused page turner moves a year forward, to 1 January 2027; the swipe
        // after it reaches 2028.
        QTest::keyClick(t.app->window, Qt::Key_PageDown);
        EXPECT_TRUE(t.turnedTo(at(2027, 1, 1))) << text(t.global()->selectedDate());
        swipe(t.app->window, QPoint(600, 900), QPoint(600, 200));
        EXPECT_TRUE(t.turnedTo(at(2028, 1, 1))) << text(t.global()->selectedDate());
    }
}
