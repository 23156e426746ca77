/*
 * Tests DayTitleBar. Taps and keys open a bar's day on the day tab, and its plus button reports
 * the day through a QtObject spy reached by the root's plusSpy alias. The "today" marking follows
 * the fixture's fixed clock and the bars' timer ticks, demo mode marks the first day of each week,
 * and the today capsule is drawn differently at tablet and phone sizes. tickTodayTimers fires each
 * bar's todayTimer directly, so the tests need not wait for real timers. Bars are named after
 * their day of the month: bar3 to bar5 for the 3rd to the 5th.
 */
#include "DecorFixture.h"

#include "settings/TabEnum.h"
#include "util/Clock.h"

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Three bars for Tuesday to Thursday of the fixture's week (today is Wednesday 4 March 2026).
const QByteArray threeBars = R"(
    import QtQuick
    import Quillora
    Column {
        property alias plusSpy: spy
        QtObject { id: spy; property var date; property int count: 0 }
        Repeater {
            model: 3
            DayTitleBar {
                required property int index
                objectName: "bar" + (3 + index)
                width: 360
                date: new Date(2026, 2, 3 + index)
                onPlusClicked: date => { spy.date = date; spy.count++ }
            }
        }
    })";

// Midnight of the given day, the form in which the fixture's GlobalProperties holds the selected
// date.
QDateTime day(int d)
{
    return QDateTime(QDate(2026, 3, d), QTime(0, 0));
}

bool isToday(const QQuickItem* bar)
{
    return bar->property("isToday").toBool();
}

// Invoking "triggered" emits each todayTimer's signal, just as a real tick would. The timers are
// found through allObjects because they are non-visual objects owned by items.
void tickTodayTimers(const DecorFixture& f)
{
    for (QObject* o : f.allObjects())
        if (o->objectName() == QLatin1String("todayTimer"))
            QMetaObject::invokeMethod(o, "triggered");
}

TEST(DayTitleBar, TapOrKeyOpensThatDayOnTheDayTabButNotTheBottomStripOrThePlusButton)
{
    DecorFixture f;
    QQuickItem* root = f.load(threeBars);
    ASSERT_TRUE(root);
    // The test starts on the week tab, so a switch to the day tab can be seen.
    f.global->setTabSelection(TabEnum::weekView);
    auto* bar = f.find(QStringLiteral("bar5"));
    ASSERT_TRUE(bar);
    // The text point at y = 5 must lie above the bottom 10-point strip, where height − 4 is
    // sampled. That needs height − 10 > 5, so the height must exceed 15.
    ASSERT_GT(bar->height(), 15);

    // The bottom 10 points do not answer.
    const QPoint bottomStrip = bar->mapToScene(QPointF(bar->width() / 2, bar->height() - 4)).toPoint();
    f.click(bottomStrip);
    // Neither the date nor the tab moved: the strip click did nothing.
    EXPECT_EQ(f.global->selectedDate(), day(4));
    EXPECT_EQ(f.global->tabSelection(), TabEnum::weekView);

    // A finger on the text opens the day.
    f.tapWithFinger(bar->mapToScene(QPointF(40, 5)).toPoint());
    EXPECT_EQ(f.global->selectedDate(), day(5));
    EXPECT_EQ(f.global->tabSelection(), TabEnum::dayView);

    // The plus button asks for a new event on its day and selects nothing.
    f.global->setTabSelection(TabEnum::weekView);
    auto* plus = bar->findChild<QQuickItem*>(QStringLiteral("plusButton"));
    ASSERT_TRUE(plus);
    // A click on plus emits plusClicked with the bar's date, so the spy counts 1 with the 5th, and
    // the tab stays on the week view.
    f.click(DecorFixture::centreOf(plus));
    QObject* spy = root->property("plusSpy").value<QObject*>();
    EXPECT_EQ(spy->property("count").toInt(), 1);
    EXPECT_EQ(spy->property("date").toDateTime(), day(5));
    EXPECT_EQ(f.global->tabSelection(), TabEnum::weekView);

    // The keyboard: focus the bar of the 3rd, Space opens it; Return on the plus button adds.
    auto* bar3 = f.find(QStringLiteral("bar3"));
    // TabFocusReason gives the bar focus as keyboard navigation would.
    bar3->forceActiveFocus(Qt::TabFocusReason);
    f.key(Qt::Key_Space);
    EXPECT_EQ(f.global->selectedDate(), day(3));
    EXPECT_EQ(f.global->tabSelection(), TabEnum::dayView);
    auto* plus3 = bar3->findChild<QQuickItem*>(QStringLiteral("plusButton"));
    plus3->forceActiveFocus(Qt::TabFocusReason);
    // Return on the focused plus button emits again, for the 3rd, bringing the count to 2.
    f.key(Qt::Key_Return);
    EXPECT_EQ(spy->property("count").toInt(), 2);
    EXPECT_EQ(spy->property("date").toDateTime(), day(3));
}

TEST(DayTitleBar, MarksTodayAndFollowsTheClockOnEachTimerTick)
{
    DecorFixture f;
    QQuickItem* root = f.load(threeBars);
    ASSERT_TRUE(root);
    auto* tue = f.find(QStringLiteral("bar3"));
    auto* wed = f.find(QStringLiteral("bar4"));
    auto* thu = f.find(QStringLiteral("bar5"));
    EXPECT_FALSE(isToday(tue));
    // The fixture's fixed now falls on the 4th, so only the middle bar is today.
    EXPECT_TRUE(isToday(wed));
    EXPECT_FALSE(isToday(thu));
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(wed);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->role(), QAccessible::Button);
    // The accessible name is the day number and weekday, with ", today" added only for the current
    // day.
    EXPECT_EQ(a->text(QAccessible::Name), QStringLiteral("4 Wednesday, today"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(thu)->text(QAccessible::Name), QStringLiteral("5 Thursday"));

    // Half a minute after midnight the next tick moves the marking to Thursday.
    Clock::setFixedNow(QDateTime(QDate(2026, 3, 5), QTime(0, 0, 30)));
    tickTodayTimers(f);
    EXPECT_FALSE(isToday(wed));
    EXPECT_TRUE(isToday(thu));
}

TEST(DayTitleBar, DemoModeMarksTheFirstDayOfEachWeekUntilTheFirstTick)
{
    DecorFixture f;
    // Demo mode is set before the bars are created.
    f.global->setIsDemo(true);
    QQuickItem* root = f.load(R"(
        import QtQuick
        import Quillora
        Column {
            DayTitleBar { objectName: "sunday"; width: 300; date: new Date(2026, 2, 1) }
            DayTitleBar { objectName: "wednesday"; width: 300; date: new Date(2026, 2, 4) }
            DayTitleBar { objectName: "nextSunday"; width: 300; date: new Date(2026, 2, 8) }
        })");
    ASSERT_TRUE(root);
    // en_US weeks start on Sunday.
    EXPECT_TRUE(isToday(f.find(QStringLiteral("sunday"))));
    EXPECT_FALSE(isToday(f.find(QStringLiteral("wednesday"))));
    EXPECT_TRUE(isToday(f.find(QStringLiteral("nextSunday"))));
    // After the first tick the marking follows the fixed clock again, so Wednesday is today.
    tickTodayTimers(f);
    EXPECT_FALSE(isToday(f.find(QStringLiteral("sunday"))));
    EXPECT_TRUE(isToday(f.find(QStringLiteral("wednesday"))));
    EXPECT_FALSE(isToday(f.find(QStringLiteral("nextSunday"))));
}

TEST(DayTitleBar, TodayIsAnOutlinedCapsuleOnATabletAndFilledOnAPhone)
{
    const auto todayBar = QByteArray(R"(
        import QtQuick
        import Quillora
        Item {
            DayTitleBar { objectName: "today"; x: 20; y: 20; width: 300; fontSize: 20; date: new Date(2026, 2, 4) }
        })");
    // The grab is in device pixels, so scene points are scaled by the window's pixel ratio. At a
    // ratio of 2, scene (100, 40) is read at (200, 80).
    const auto pixelAt = [](DecorFixture& f, QPointF local) {
        auto* bar = f.find(QStringLiteral("today"));
        const QImage shot = f.window->grabWindow();
        const QPointF p = bar->mapToScene(local) * f.window->effectiveDevicePixelRatio();
        return shot.pixelColor(p.toPoint());
    };
    {
        DecorFixture tablet;
        // A 1366×1024 window is used as the tablet case and 390×844 as the phone case.
        ASSERT_TRUE(tablet.load(todayBar, QSize(1366, 1024)));
        const QColor accent = tablet.theme->accentColor();
        auto* bar = tablet.find(QStringLiteral("today"));
        // Between the text and the plus button the capsule shows what lies behind it (the white
        // window); its rim is the accent.
        const QColor inside = pixelAt(tablet, QPointF(bar->width() * 0.72, bar->height() / 2));
        // The rim is sampled at the centre of the bar's top edge.
        const QColor rim = pixelAt(tablet, QPointF(bar->width() / 2, 0));
        EXPECT_GT(inside.lightness(), 240) << inside.name().toStdString();
        // Hue is compared within 12 degrees, and lightness must exceed 240, leaving room for
        // antialiasing rather than demanding exact colours.
        EXPECT_LT(std::abs(rim.hue() - accent.hue()), 12) << rim.name().toStdString();
    }
    {
        DecorFixture phone;
        ASSERT_TRUE(phone.load(todayBar, QSize(390, 844)));
        auto* bar = phone.find(QStringLiteral("today"));
        const QColor fill = phone.theme->dayHeaderBackgroundTodayColor();
        // A point between the text and the plus button is the today fill.
        const QColor inside = pixelAt(phone, QPointF(bar->width() * 0.72, bar->height() / 2));
        // Each channel may differ from the theme's today fill by less than 8.
        EXPECT_LT(std::abs(inside.red() - fill.red()), 8) << inside.name().toStdString();
        EXPECT_LT(std::abs(inside.green() - fill.green()), 8);
        EXPECT_LT(std::abs(inside.blue() - fill.blue()), 8);
    }
}

} // namespace
