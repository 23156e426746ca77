/*
 * Loads the event editor's recurrence row and three alert rows over one DraftEvent and checks, by
 * touch and keyboard, that the pickers write the draft's recurrence rule and alarm offsets and
 * that the shown texts follow. RecurrenceViewsFixture installs an English translator, selects a
 * light theme and loads the page; its lookups find only visible items by objectName, so a closed
 * sheet or a hidden row reads as null, and the tests use that to test what is shown. The summary
 * test calls RecurrenceText::summary on DraftRecurrenceRule values with no scene at all. Expected
 * strings depend on the English translation being loaded.
 */
#include "AppearanceFixture.h"
#include "ItemSearch.h"

#include "event/DraftEvent.h"
#include "event/RecurrenceText.h"

#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The recurrence row and the three alert rows as the event editor shows them, over one draft.
const QByteArray page = R"(
    import QtQuick
    import Quillora
    Rectangle {
        property DraftEvent draft: DraftEvent {}
        color: ActiveTheme.backgroundFillColor
        Column {
            width: parent.width
            RecurrenceSection { objectName: "recurrence"; width: parent.width; draftEvent: draft }
            AlertSection { objectName: "alert0"; width: parent.width; draftEvent: draft; alertIndex: 0 }
            AlertSection {
                objectName: "alert1"; width: parent.width; draftEvent: draft; alertIndex: 1
                visible: draft.alarmOffsets.length >= 1
            }
            AlertSection {
                objectName: "alert2"; width: parent.width; draftEvent: draft; alertIndex: 2
                visible: draft.alarmOffsets.length >= 2
            }
        }
    })";

/// The shown item named `name` under `root`.
QQuickItem* find(QQuickItem* root, const QString& name)
{
    // A hidden item hides its whole subtree, so an item under a closed sheet or hidden row is not
    // found.
    return findItem(root, name, true);
}

// Relies on AppearanceFixture for settings, load, window and waitFor.
struct RecurrenceViewsFixture : AppearanceFixture {
    QTranslator english;
    QQuickItem* rootItem = nullptr;
    DraftEvent* draft = nullptr;

    explicit RecurrenceViewsFixture(QSize size = QSize(390, 844))
    {
        // The load is checked but setup goes on; the later text checks fail as well if it did not
        // load.
        EXPECT_TRUE(english.load(QStringLiteral(":/i18n/event_en.qm")));
        // Installed before the page loads, so its translated strings come out in English from the
        // start.
        QCoreApplication::installTranslator(&english);
        settings->setTheme(QStringLiteral("lightPage"));
        rootItem = load(page, size);
        // draft stays null if the page failed to load; each test asserts it before use.
        if (rootItem)
            draft = rootItem->property("draft").value<DraftEvent*>();
    }
    // Runs before the translator member is destroyed, so the application never holds a dangling
    // translator.
    ~RecurrenceViewsFixture() { QCoreApplication::removeTranslator(&english); }

    /// A visible item anywhere in the window, the sheets over it included.
    QQuickItem* item(const QString& name) { return find(window->contentItem(), name); }
    // Presses and releases one finger at the centre of the target; the ASSERT returns early on a
    // null target instead of touching nothing.
    void touch(QQuickItem* target)
    {
        ASSERT_TRUE(target);
        // One touch device shared by every fixture in the process.
        static QPointingDevice* finger = QTest::createTouchDevice();
        const QPoint p = target->mapToScene(QPointF(target->width() / 2, target->height() / 2)).toPoint();
        QTest::touchEvent(window.get(), finger).press(0, p, window.get());
        QTest::touchEvent(window.get(), finger).release(0, p, window.get());
        QTest::qWait(20);
    }
    /// Segment `index` of the segmented picker named `picker`.
    QQuickItem* segment(const char* picker, int index)
    {
        QQuickItem* p = item(QString::fromLatin1(picker));
        // Looks for segment_N only under the named picker, since every segmented picker numbers
        // its segments the same way.
        return p ? find(p, QStringLiteral("segment_%1").arg(index)) : nullptr;
    }
    QString rowText() { return item(QStringLiteral("recurrenceValue"))->property("text").toString(); }
    // Searched from the page root, where the recurrence row sits, rather than from the window
    // content with the sheets over it.
    QQuickItem* section() { return find(rootItem, QStringLiteral("recurrence")); }
    /// The row at `index` of the open predefined list.
    QQuickItem* choice(int index) { return item(QStringLiteral("recurrenceChoice_%1").arg(index)); }
    // Opening animates, so the wait lasts until the section reports it is open and the first
    // choice is visible.
    void openList()
    {
        touch(section());
        ASSERT_TRUE(waitFor([&] { return section()->property("opened").toBool() && choice(0); }));
    }
    QQuickItem* alertPicker(int row)
    {
        // Null when the row is hidden, which is how visibleRows counts rows.
        QQuickItem* r = find(rootItem, QStringLiteral("alert%1").arg(row));
        return r ? find(r, QStringLiteral("alertPicker")) : nullptr;
    }
    QString alertText(int row) { return alertPicker(row)->property("displayText").toString(); }
    /// Picks the entry at `offeredIndex` of an alert row's picker as its list would.
    void pickAlert(int row, int offeredIndex)
    {
        QQuickItem* p = alertPicker(row);
        p->setProperty("currentIndex", offeredIndex);
        // Both the index and the activated call carry the same value, so the picker ends as after
        // a real choice whichever of the two the row reacts to.
        QMetaObject::invokeMethod(p, "activated", Q_ARG(int, offeredIndex));
    }
};

TEST(RecurrenceViews, ThePredefinedListChangesTheDraftAndCustomOpensTheEditor)
{
    RecurrenceViewsFixture f;
    ASSERT_TRUE(f.draft);
    // A new draft has no rule, shown as "Never", the first choice.
    EXPECT_EQ(f.rowText(), QStringLiteral("Never"));

    f.openList();
    EXPECT_TRUE(f.choice(0)->property("ticked").toBool());
    // Index 9 exists, so the list offers ten choices; it is the "Custom" entry.
    EXPECT_TRUE(f.choice(9));
    f.touch(f.choice(4)); // every 2 weeks
    // Picking a fixed entry closes the list by itself.
    ASSERT_TRUE(f.waitFor([&] { return !f.section()->property("opened").toBool(); }));
    EXPECT_TRUE(f.draft->hasRecurrenceRules());
    EXPECT_EQ(f.draft->draftRecurrenceRule().frequency, RecurrenceRule::Frequency::Weekly);
    EXPECT_EQ(f.draft->draftRecurrenceRule().interval, 2);
    EXPECT_EQ(f.rowText(), QStringLiteral("Every 2 Weeks"));

    // "Custom" opens the editor over the list at once and turns the custom flag on.
    f.openList();
    // The tick follows the draft, so the earlier pick is now ticked.
    EXPECT_TRUE(f.choice(4)->property("ticked").toBool());
    f.touch(f.choice(9));
    ASSERT_TRUE(f.waitFor([&] { return f.item(QStringLiteral("frequencyPicker")) != nullptr; }));
    EXPECT_EQ(f.rowText(), QStringLiteral("Custom"));

    // Monthly on the 1st and 15th, then on the last Friday.
    f.touch(f.segment("frequencyPicker", 2));
    EXPECT_EQ(f.draft->draftRecurrenceRule().frequency, RecurrenceRule::Frequency::Monthly);
    QList<QQuickItem*> days = cellsOf(f.item(QStringLiteral("dayOfMonthGrid")));
    // Cell i stands for day i + 1, so cells 0 and 14 are the 1st and 15th.
    ASSERT_EQ(days.size(), 31);
    f.touch(days[0]);
    f.touch(days[14]);
    EXPECT_EQ(f.draft->draftRecurrenceRule().daysOfTheMonthList(), QList<int>({ 1, 15 }));
    EXPECT_EQ(f.item(QStringLiteral("recurrenceSummary"))->property("text").toString(),
        QStringLiteral("Every 2 months on the 1st and 15th"));

    f.touch(f.segment("monthModePicker", 1));
    EXPECT_EQ(f.draft->draftRecurrenceRule().monthRecurrenceMode, MonthRecurrenceMode::daysOfWeek);
    const QList<QQuickItem*> positions = cellsOf(f.item(QStringLiteral("positionsGrid")));
    ASSERT_EQ(positions.size(), 6);
    EXPECT_EQ(positions[1]->property("text").toString(), QStringLiteral("2nd"));
    // The sixth entry, the last one, gives "last"; weekday cell 5 is Friday because the list
    // starts at Sunday.
    f.touch(positions[5]);
    const QList<QQuickItem*> weekdays = cellsOf(f.item(QStringLiteral("weekdayList")));
    ASSERT_EQ(weekdays.size(), 7);
    f.touch(weekdays[5]);
    EXPECT_EQ(f.item(QStringLiteral("recurrenceSummary"))->property("text").toString(),
        QStringLiteral("Every 2 months on the last Friday"));

    // Weekly and back keeps the chosen days of the month.
    f.touch(f.segment("frequencyPicker", 1));
    // Switching to weekly hides the month form and shows the weekday list.
    EXPECT_FALSE(f.item(QStringLiteral("monthModePicker")));
    EXPECT_TRUE(f.item(QStringLiteral("weekdayList")));
    f.touch(f.segment("frequencyPicker", 2));
    // Returning to monthly brings back the days of the month chosen before.
    EXPECT_EQ(f.draft->draftRecurrenceRule().daysOfTheMonthList(), QList<int>({ 1, 15 }));

    // Back returns to the list with "Custom" ticked; the rule stays in the draft.
    f.touch(f.item(QStringLiteral("backButton")));
    // Waits until the editor is gone and the list is back.
    ASSERT_TRUE(f.waitFor([&] { return f.choice(9) && !f.item(QStringLiteral("frequencyPicker")); }));
    EXPECT_TRUE(f.choice(9)->property("ticked").toBool());
    EXPECT_TRUE(f.draft->hasCustomRecurrence());
}

TEST(RecurrenceViews, TheYearlyFormAndTheIntervalPickerWriteTheRule)
{
    // A larger window than the default.
    RecurrenceViewsFixture f(QSize(1366, 1024));
    ASSERT_TRUE(f.draft);
    f.openList();
    f.choice(9)->forceActiveFocus();
    // Return on the focused "Custom" entry opens the editor the same way a touch does.
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    ASSERT_TRUE(f.waitFor([&] { return f.item(QStringLiteral("frequencyPicker")) != nullptr; }));
    EXPECT_TRUE(f.draft->hasRecurrenceRules()) << "opening the editor turns recurrence on";

    QQuickItem* interval = f.item(QStringLiteral("intervalPicker"));
    EXPECT_EQ(interval->property("displayText").toString(), QStringLiteral("1 day"));
    interval->forceActiveFocus();
    // Down raises the interval from 1 to 2, and the text follows.
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_EQ(f.draft->draftRecurrenceRule().interval, 2);
    EXPECT_EQ(interval->property("displayText").toString(), QStringLiteral("2 days"));

    QQuickItem* frequency = f.item(QStringLiteral("frequencyPicker"));
    frequency->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    // Three steps right go from daily to yearly, and the interval text changes its unit to "2
    // years".
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    EXPECT_EQ(f.draft->draftRecurrenceRule().frequency, RecurrenceRule::Frequency::Yearly);
    EXPECT_EQ(interval->property("displayText").toString(), QStringLiteral("2 years"));

    const QList<QQuickItem*> months = cellsOf(f.item(QStringLiteral("monthGrid")));
    ASSERT_EQ(months.size(), 12);
    EXPECT_EQ(months[1]->property("text").toString(), QStringLiteral("feb"));
    f.touch(months[1]);
    // The positions grid stays hidden until the days-of-week switch is on.
    EXPECT_FALSE(f.item(QStringLiteral("positionsGrid")));
    f.touch(f.item(QStringLiteral("daysOfWeekSwitch")));
    EXPECT_TRUE(f.draft->draftRecurrenceRule().daysOfWeekInYearModeEnabled);
    f.touch(cellsOf(f.item(QStringLiteral("positionsGrid")))[0]);
    // Position cell 0 is the 1st and weekday cell 0 is Sunday.
    f.touch(cellsOf(f.item(QStringLiteral("weekdayList")))[0]);
    RecurrenceRule firstSundayOfFebruary;
    firstSundayOfFebruary.frequency = RecurrenceRule::Frequency::Yearly;
    firstSundayOfFebruary.interval = 2;
    firstSundayOfFebruary.monthsOfTheYear = { 2 };
    // Day 1 is Sunday in this numbering; the position is held in setPositions, not in the pair.
    firstSundayOfFebruary.daysOfTheWeek = { { 1, 0 } };
    firstSundayOfFebruary.setPositions = { 1 };
    // toRule turns the draft form into the plain rule compared here.
    EXPECT_EQ(f.draft->draftRecurrenceRule().toRule(), firstSundayOfFebruary);
    EXPECT_EQ(f.item(QStringLiteral("recurrenceSummary"))->property("text").toString(),
        QStringLiteral("Every 2 years in February on the 1st Sunday"));
}

TEST(RecurrenceViews, TheSummaryNamesTheDaysOfTheRule)
{
    QTranslator english;
    ASSERT_TRUE(english.load(QStringLiteral(":/i18n/event_en.qm")));
    // Installed for this test alone, since no fixture is built here.
    QCoreApplication::installTranslator(&english);
    using F = RecurrenceRule::Frequency;
    struct Case {
        const char* text;
        std::function<void(DraftRecurrenceRule&)> make;
    };
    const Case cases[] = {
        { "Every day", [](DraftRecurrenceRule&) {} },
        { "Every 2 weeks on Tuesday and Thursday", [](DraftRecurrenceRule& r) {
              r.frequency = F::Weekly;
              r.interval = 2;
              // Days 3 and 5 are Tuesday and Thursday; given out of order, they are named in
              // ascending order.
              r.setWeekdays({ 5, 3 });
          } },
        { "Every week on Monday and Sunday", [](DraftRecurrenceRule& r) {
              r.frequency = F::Weekly;
              // Days 1 and 2 are Sunday and Monday, yet Monday is named first.
              r.setWeekdays({ 1, 2 });
          } },
        { "Every week on weekdays", [](DraftRecurrenceRule& r) {
              r.frequency = F::Weekly;
              // All five days from 2 to 6 together are named "weekdays", in any order.
              r.setWeekdays({ 6, 2, 3, 4, 5 });
          } },
        { "Every month on the last weekday", [](DraftRecurrenceRule& r) {
              r.frequency = F::Monthly;
              r.monthRecurrenceMode = MonthRecurrenceMode::daysOfWeek;
              r.setWeekdays({ 2, 3, 4, 5, 6 });
              // Position -1 is the last occurrence in the month.
              r.setPositions = QList<int> { -1 };
          } },
        { "Every month on the 31st", [](DraftRecurrenceRule& r) {
              r.frequency = F::Monthly;
              r.daysOfTheMonth = QList<int> { 31 };
          } },
        { "Every year in February", [](DraftRecurrenceRule& r) {
              r.frequency = F::Yearly;
              r.monthsOfTheYear = QList<int> { 2 };
          } },
        // The weekdays of a rule in day-of-month form are kept but not written, nor named.
        { "Every month", [](DraftRecurrenceRule& r) {
              r.frequency = F::Monthly;
              r.setWeekdays({ 2 });
          } },
        { "Every week, until January 26, 2027", [](DraftRecurrenceRule& r) {
              r.frequency = F::Weekly;
              // Only the date of the end is written, not its time.
              r.setEndDate(QDateTime(QDate(2027, 1, 26), QTime(23, 59, 59)));
          } },
        { "Every 2 days, 4 times", [](DraftRecurrenceRule& r) {
              r.interval = 2;
              r.setOccurrenceCount(4);
          } },
    };
    for (const Case& c : cases) {
        DraftRecurrenceRule rule;
        c.make(rule);
        EXPECT_EQ(RecurrenceText::summary(rule), QString::fromUtf8(c.text));
    }
    // Removed after the loop; a failed EXPECT does not stop the loop, so this still runs.
    QCoreApplication::removeTranslator(&english);
}

TEST(AlertRows, RowsFollowTheDraftsAlarms)
{
    RecurrenceViewsFixture f;
    ASSERT_TRUE(f.draft);
    auto visibleRows = [&] {
        int n = 0;
        // Counts shown rows, since a hidden row's picker is not found.
        for (int row = 0; row < 3; ++row)
            n += f.alertPicker(row) ? 1 : 0;
        return n;
    };

    // No alarms: one row with "None"; 15 minutes adds an alarm and a second row.
    EXPECT_EQ(visibleRows(), 1);
    EXPECT_EQ(f.alertText(0), QStringLiteral("None"));
    // Entry 4 is 15 minutes, stored as -900 seconds; negative offsets lie before the start.
    f.pickAlert(0, 4);
    EXPECT_EQ(f.draft->alarmOffsets(), QList<int>({ -900 }));
    EXPECT_EQ(visibleRows(), 2);
    EXPECT_EQ(f.alertText(0), QStringLiteral("15 minutes before"));
    EXPECT_EQ(f.alertText(1), QStringLiteral("None"));

    // "None" in the row after the last alarm changes nothing.
    f.pickAlert(1, 0);
    EXPECT_EQ(f.draft->alarmOffsets(), QList<int>({ -900 }));

    // With -900 and -3600, "None" in the first row removes -900; the third row goes.
    f.pickAlert(1, 6);
    EXPECT_EQ(f.draft->alarmOffsets(), QList<int>({ -900, -3600 }));
    EXPECT_EQ(visibleRows(), 3);
    f.pickAlert(0, 0);
    // Removing the first alarm moves -3600 up into the first row, and the third row hides again.
    EXPECT_EQ(f.draft->alarmOffsets(), QList<int>({ -3600 }));
    EXPECT_EQ(f.alertText(0), QStringLiteral("1 hour before"));
    EXPECT_EQ(visibleRows(), 2);

    // An offset outside the table shows "Custom", offered last until another entry is picked;
    // one after the start does too; one second before the start shows "None".
    f.draft->setAlarmOffsets({ -2700, 600, -1, -300 });
    EXPECT_EQ(visibleRows(), 3);
    EXPECT_EQ(f.alertText(0), QStringLiteral("Custom"));
    EXPECT_EQ(f.alertText(1), QStringLiteral("Custom"));
    EXPECT_EQ(f.alertText(2), QStringLiteral("None"));
    // The 11 table entries plus a "Custom" entry offered last; picking a table entry drops it back
    // to 11.
    EXPECT_EQ(f.alertPicker(0)->property("count").toInt(), 12);
    f.pickAlert(0, 6);
    EXPECT_EQ(f.alertPicker(0)->property("count").toInt(), 11);
    EXPECT_EQ(f.alertText(0), QStringLiteral("1 hour before"));
    // Alarms past the third keep their place when a row changes.
    f.pickAlert(2, 1);
    // Entry 1 is offset 0; it replaces -1 in the third row while -300, which has no row, stays
    // fourth.
    EXPECT_EQ(f.draft->alarmOffsets(), QList<int>({ -3600, 600, 0, -300 }));
}

TEST(AlertRows, KeyboardChoosesAnAlert)
{
    RecurrenceViewsFixture f;
    ASSERT_TRUE(f.draft);
    QQuickItem* picker = f.alertPicker(0);
    picker->forceActiveFocus();
    // Down from "None", entry 0, selects entry 1, which writes offset 0 at once.
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_EQ(f.draft->alarmOffsets(), QList<int>({ 0 }));
    EXPECT_EQ(f.alertText(0), QStringLiteral("At time of event"));
}

} // namespace
