/*
 * Tests ButtonBar's filter button with its sheet, and its back-to-current button. Each test loads
 * a small QML page into a DecorFixture window and checks the fixture's GlobalProperties. The
 * helpers find controls by object name. choose clicks the filter button, waits for the sheet,
 * clicks a named choice and waits for the sheet to hide, so every call leaves the sheet closed for
 * the next. Accessible names and descriptions are read through QAccessible.
 */
#include "DecorFixture.h"

#include "settings/EventFilter.h"

#include <QAccessible>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// referenceDate is bound to GlobalProperties.selectedDate, so setting the selected date on the
// fixture moves the bar's period.
const QByteArray dayBar = R"(
    import QtQuick
    import Quillora
    Item {
        ButtonBar {
            objectName: "buttonBar"
            x: 300; y: 20
            backToCurrent: "day"
            referenceDate: GlobalProperties.selectedDate
        }
    })";

QQuickItem* filterButton(DecorFixture& f) { return f.find(QStringLiteral("filterButton")); }
QString filterSymbol(DecorFixture& f) { return filterButton(f)->property("symbol").toString(); }

// Both sheet checks give false while no object named filterSheet exists. sheetOpen reads `opened`,
// while sheetClosed waits for `visible` to drop.
bool sheetOpen(DecorFixture& f)
{
    QObject* sheet = f.find<QObject>(QStringLiteral("filterSheet"));
    return sheet && sheet->property("opened").toBool();
}

bool sheetClosed(DecorFixture& f)
{
    QObject* sheet = f.find<QObject>(QStringLiteral("filterSheet"));
    return sheet && !sheet->property("visible").toBool();
}

// The ASSERTs here only return from this helper, not from the calling test. A failed open is
// reported, and the test then carries on with its own checks.
void choose(DecorFixture& f, const char* choice)
{
    f.click(DecorFixture::centreOf(filterButton(f)));
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetOpen(f); }));
    auto* item = f.find(QString::fromLatin1(choice));
    ASSERT_TRUE(item) << choice;
    f.click(DecorFixture::centreOf(item));
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetClosed(f); }));
}

TEST(ButtonBar, FilterSheetSetsTheFilterAndSwitchesTheIconWhileCancelLeavesIt)
{
    DecorFixture f;
    ASSERT_TRUE(f.load(dayBar, QSize(390, 844)));
    // With the starting "both" filter the icon is the outline symbol.
    EXPECT_EQ(filterSymbol(f), QStringLiteral("line.horizontal.3.decrease.circle"));

    choose(f, "filterTasks");
    EXPECT_EQ(f.global->eventFilter(), EventFilter::tasks);
    EXPECT_EQ(filterSymbol(f), QStringLiteral("line.horizontal.3.decrease.circle.fill"));

    // Cancel closes the sheet without touching the filter, so tasks and the filled icon remain.
    choose(f, "filterCancel");
    EXPECT_EQ(f.global->eventFilter(), EventFilter::tasks);
    EXPECT_EQ(filterSymbol(f), QStringLiteral("line.horizontal.3.decrease.circle.fill"));

    choose(f, "filterEvents");
    EXPECT_EQ(f.global->eventFilter(), EventFilter::events);

    // Going back to "both" restores the outline, so the filled icon marks only a narrowed filter.
    choose(f, "filterBoth");
    EXPECT_EQ(f.global->eventFilter(), EventFilter::both);
    EXPECT_EQ(filterSymbol(f), QStringLiteral("line.horizontal.3.decrease.circle"));

    // A tap outside the sheet cancels it too.
    f.click(DecorFixture::centreOf(filterButton(f)));
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetOpen(f); }));
    // The point is at the horizontal centre of the 390-wide window, near the top.
    f.click(QPoint(195, 60));
    EXPECT_TRUE(DecorFixture::waitFor([&] { return sheetClosed(f); }));
    EXPECT_EQ(f.global->eventFilter(), EventFilter::both);
}

TEST(ButtonBar, FilterSheetWorksFromTheKeyboardAndNamesItsControls)
{
    DecorFixture f;
    // A 1024×768 window, in contrast with the 390×844 one in the other tests.
    ASSERT_TRUE(f.load(dayBar, QSize(1024, 768)));
    QQuickItem* button = filterButton(f);
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(button);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Button);
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("Filter events and tasks"));
    // The description reports the current filter, which starts as both events and tasks.
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Showing events and tasks"));

    // Return opens the sheet with the focus on its first choice; Escape closes it unchanged.
    button->forceActiveFocus(Qt::TabFocusReason);
    f.key(Qt::Key_Return);
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetOpen(f); }));
    QQuickItem* events = f.find(QStringLiteral("filterEvents"));
    EXPECT_TRUE(events->hasActiveFocus());
    QAccessibleInterface* choice = QAccessible::queryAccessibleInterface(events);
    EXPECT_EQ(choice->role(), QAccessible::Button);
    EXPECT_EQ(choice->text(QAccessible::Name), QStringLiteral("Events"));
    f.key(Qt::Key_Escape);
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetClosed(f); }));
    EXPECT_EQ(f.global->eventFilter(), EventFilter::both);
    // After Escape, focus goes back to the button, so the next Space reopens the sheet.
    EXPECT_TRUE(button->hasActiveFocus());

    // Space opens it; Down moves to "TASKS"; Enter chooses.
    f.key(Qt::Key_Space);
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetOpen(f); }));
    // Opened from the keyboard, the focus starts on Events, so one Down reaches Tasks.
    f.key(Qt::Key_Down);
    EXPECT_TRUE(f.find(QStringLiteral("filterTasks"))->hasActiveFocus());
    f.key(Qt::Key_Enter);
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetClosed(f); }));
    EXPECT_EQ(f.global->eventFilter(), EventFilter::tasks);
    // The same accessible interface now describes the new filter.
    EXPECT_EQ(a->text(QAccessible::Description), QStringLiteral("Showing tasks only"));

    // Opened by a click, no choice has the focus ring until an arrow key asks for one.
    f.click(DecorFixture::centreOf(button));
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetOpen(f); }));
    // A click-opened sheet leaves Events, found in the keyboard pass, unfocused.
    EXPECT_FALSE(events->hasActiveFocus());
    // Here the first Down lands on the first choice, not the second.
    f.key(Qt::Key_Down);
    EXPECT_TRUE(events->hasActiveFocus());
    f.key(Qt::Key_Space);
    ASSERT_TRUE(DecorFixture::waitFor([&] { return sheetClosed(f); }));
    EXPECT_EQ(f.global->eventFilter(), EventFilter::events);
}

TEST(ButtonBar, BackToCurrentShowsOnlyOffTheCurrentPeriodAndBringsTodayBack)
{
    DecorFixture f;
    ASSERT_TRUE(f.load(dayBar, QSize(390, 844)));
    QQuickItem* back = f.find(QStringLiteral("backToCurrentButton"));
    ASSERT_TRUE(back);
    // The selected date starts on the fixture's today, so the bar is on the current day.
    EXPECT_FALSE(back->isVisible()); // today's page

    // The 3rd is the day before the fixed today, the 4th.
    f.global->setSelectedDate(QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    ASSERT_TRUE(back->isVisible()); // yesterday's page
    EXPECT_EQ(QAccessible::queryAccessibleInterface(back)->text(QAccessible::Name), QStringLiteral("Back to today"));
    // The click sets the selected date back to midnight of today, and the button hides again.
    f.click(DecorFixture::centreOf(back));
    EXPECT_EQ(f.global->selectedDate(), QDateTime(QDate(2026, 3, 4), QTime(0, 0)));
    EXPECT_FALSE(back->isVisible());
}

TEST(ButtonBar, WeekPagesCountTheWeekFromTheFirstWeekdaySetting)
{
    DecorFixture f;
    // firstWeekday 2 is Monday, so the week holding the 4th runs from the 2nd to the 8th.
    f.settings->setFirstWeekday(2); // Monday: today's week is 2–8 March
    // JavaScript Date months count from zero, so month 2 is March. The reference starts on the
    // Monday the 2nd, inside the current week.
    ASSERT_TRUE(f.load(R"(
        import QtQuick
        import Quillora
        Row {
            property date reference: new Date(2026, 2, 2)
            ButtonBar { objectName: "weekBar"; backToCurrent: "week"; referenceDate: parent.reference; horizontal: true }
        })"));
    QQuickItem* back = f.find(QStringLiteral("backToCurrentButton"));
    QQuickItem* bar = f.find(QStringLiteral("weekBar"));
    EXPECT_FALSE(back->isVisible());
    // The width is recorded while only one button shows.
    const qreal oneButton = bar->implicitWidth();
    // 23:00 on the 8th, the week's last day, is still in the current week.
    f.root->setProperty("reference", QDateTime(QDate(2026, 3, 8), QTime(23, 0)));
    EXPECT_FALSE(back->isVisible());
    // The 1st falls before Monday the 2nd, so it belongs to the previous week.
    f.root->setProperty("reference", QDateTime(QDate(2026, 3, 1), QTime(12, 0))); // the Sunday before
    EXPECT_TRUE(back->isVisible());
    // The bar has horizontal set, so the extra button widens it. The test polls because the layout
    // may not update at once.
    EXPECT_TRUE(DecorFixture::waitFor([&] { return bar->implicitWidth() > oneButton; })); // side by side
    // With Sunday first, the 1st and today both fall in the week of the 1st to the 7th, so the
    // button hides.
    f.settings->setFirstWeekday(1); // now weeks run Sunday 1 – Saturday 7
    EXPECT_FALSE(back->isVisible());
}

} // namespace
