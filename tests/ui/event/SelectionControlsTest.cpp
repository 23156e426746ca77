/*
 * Tests four QML selection controls placed together on one phone-sized page: a colour picker, a
 * day grid, a weekday list and a selector that opens a list. Each test builds a SelectionFixture,
 * which sets a theme and then loads the page. It then finds a control by object name, drives it by
 * touch or keys, and reads back the control's `selected` property. Multi-choice selections go
 * through ints, which sorts them so the checks do not depend on the order a control stores its
 * choices. The grab test writes screenshots only when an environment variable names a folder.
 */
#include "AppearanceFixture.h"
#include "ItemSearch.h"

#include <QDir>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The four controls on one phone-sized page, over ints (days, weekdays) and marker names.
const QByteArray page = R"(
    import QtQuick
    import Quillora
    Rectangle {
        color: ActiveTheme.backgroundFillColor
        Column {
            x: 10; y: 10
            spacing: 12
            MarkerColorPicker {
                objectName: "picker"
                options: ["clear", "blue", "green", "yellow", "orange", "pink"]
                selected: "clear"
            }
            GridSelectionView {
                objectName: "grid"
                options: Array.from({length: 31}, (_, i) => i + 1)
                columnCount: 7
                selected: [3, 17]
            }
            MultiSelectionView {
                objectName: "weekdays"
                width: 370
                options: [1, 2, 3, 4, 5, 6, 7]
                optionToString: d => ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"][d - 1]
                selected: [2, 6]
            }
            MultiSelector {
                objectName: "selector"
                width: 370
                labelText: "Days"
                options: [1, 2, 3, 4, 5, 6, 7]
                optionToString: d => ["Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"][d - 1]
                selected: [2, 6]
            }
        }
    })";

// Wrapper so the tests and the fixture share one lookup by object name through findItem.
QQuickItem* find(QQuickItem* root, const QString& name)
{
    return findItem(root, name);
}

// Turns a QML selection into a sorted list of ints, so checks such as {1, 3, 17} hold whatever
// order the control appended in. An invalid variant gives an empty list.
QList<int> ints(const QVariant& set)
{
    QList<int> out;
    for (const QVariant& v : set.toList())
        out.append(v.toInt());
    std::sort(out.begin(), out.end());
    return out;
}

// The theme is set before the page is loaded at 390×844. rootItem stays null if loading fails,
// which every test checks with ASSERT_TRUE before using it.
struct SelectionFixture : AppearanceFixture {
    QQuickItem* rootItem = nullptr;
    explicit SelectionFixture(const QString& theme = QStringLiteral("lightPage"))
    {
        settings->setTheme(theme);
        rootItem = load(page, QSize(390, 844));
    }
    // Names are plain ASCII object names, read as Latin-1.
    QQuickItem* control(const char* name) { return find(rootItem, QString::fromLatin1(name)); }
    // Presses and releases touch point 0 at the item's centre, then waits 20 ms so the tap is
    // handled before the caller reads any property.
    void touch(QQuickItem* item)
    {
        // Static, so one touch device is created for the whole process and shared by every
        // fixture.
        static QPointingDevice* finger = QTest::createTouchDevice();
        // The centre is mapped to scene coordinates because touch events are sent to the window.
        // For example, a 30×30 item at scene (10, 10) is hit at (25, 25).
        const QPoint p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
        QTest::touchEvent(window.get(), finger).press(0, p, window.get());
        QTest::touchEvent(window.get(), finger).release(0, p, window.get());
        QTest::qWait(20);
    }
};

TEST(SelectionControls, TouchTogglesGridCellsAndListRows)
{
    SelectionFixture f;
    ASSERT_TRUE(f.rootItem);
    QQuickItem* grid = f.control("grid");
    // The cells come in option order, so index i is day i + 1.
    const QList<QQuickItem*> days = cellsOf(grid);
    ASSERT_EQ(days.size(), 31);
    EXPECT_DOUBLE_EQ(grid->implicitWidth() - 1, 296.0);
    // At 7 columns, 31 days fill 4 rows with 28 cells, and the remaining 3 need a fifth row, so
    // rows is 5.
    EXPECT_EQ(grid->property("rows").toInt(), 5);
    // Indexes 28–30 are days 29–31, which share that fifth row.
    EXPECT_DOUBLE_EQ(days[30]->y(), days[28]->y()) << "the last row holds three cells";
    EXPECT_DOUBLE_EQ(days[30]->width(), days[30]->height());

    // Index 16 is day 17, which starts selected in [3, 17]. The first tap removes it, leaving {3},
    // and the second tap adds it back.
    f.touch(days[16]);
    EXPECT_EQ(ints(grid->property("selected")), QList<int>({3}));
    f.touch(days[16]);
    EXPECT_EQ(ints(grid->property("selected")), QList<int>({3, 17}));
    // Index 0 is day 1. Sorting puts the new choice first: {1, 3, 17}.
    f.touch(days[0]);
    EXPECT_EQ(ints(grid->property("selected")), QList<int>({1, 3, 17}));
    EXPECT_TRUE(days[0]->property("chosen").toBool());

    QQuickItem* weekdays = f.control("weekdays");
    // Row i stands for option i + 1. Row 1 is Mon (2), so tapping it removes 2 from [2, 6],
    // leaving {6}.
    const QList<QQuickItem*> rows = cellsOf(weekdays);
    ASSERT_EQ(rows.size(), 7);
    f.touch(rows[1]);
    EXPECT_EQ(ints(weekdays->property("selected")), QList<int>({6}));
    // Each checkmark follows its option's membership: Mon lost it and Fri (row 5) keeps it.
    EXPECT_FALSE(find(rows[1], QStringLiteral("checkmark"))->isVisible());
    EXPECT_TRUE(find(rows[5], QStringLiteral("checkmark"))->isVisible());
    EXPECT_TRUE(find(rows[5], QStringLiteral("rowDivider"))->isVisible());
    EXPECT_FALSE(find(rows[6], QStringLiteral("rowDivider"))->isVisible()) << "no divider below the last row";
}

TEST(SelectionControls, MarkerPickerWritesTheTappedColourAndKeepsItOnASecondTap)
{
    SelectionFixture f;
    ASSERT_TRUE(f.rootItem);
    QQuickItem* picker = f.control("picker");
    // Swatches follow the options order: index 0 is "clear", 2 is "green" and 4 is "orange".
    const QList<QQuickItem*> swatches = cellsOf(picker);
    ASSERT_EQ(swatches.size(), 6);
    // The chosen no-colour swatch shrinks into the ring; the coloured ones are full circles.
    EXPECT_DOUBLE_EQ(find(swatches[0], QStringLiteral("swatchFace"))->width(), 30.0 - 10);
    EXPECT_TRUE(find(swatches[0], QStringLiteral("selectionRing"))->isVisible());
    EXPECT_DOUBLE_EQ(find(swatches[2], QStringLiteral("swatchFace"))->width(), 30.0 - 2);

    // Tapping orange moves the selection ring from "clear" to that swatch.
    f.touch(swatches[4]);
    EXPECT_EQ(picker->property("selected").toString(), QStringLiteral("orange"));
    EXPECT_TRUE(find(swatches[4], QStringLiteral("selectionRing"))->isVisible());
    EXPECT_FALSE(find(swatches[0], QStringLiteral("selectionRing"))->isVisible());

    // The spy is made after the first change, so it counts only what the second tap writes. Unlike
    // the grid, a repeat tap must neither deselect nor emit selectedChanged.
    QSignalSpy writes(picker, SIGNAL(selectedChanged()));
    f.touch(swatches[4]);
    EXPECT_EQ(picker->property("selected").toString(), QStringLiteral("orange"));
    EXPECT_EQ(writes.count(), 0);
}

TEST(SelectionControls, ArrowKeysMoveAndSpaceOrEnterChoose)
{
    SelectionFixture f;
    ASSERT_TRUE(f.rootItem);
    QQuickItem* grid = f.control("grid");
    const QList<QQuickItem*> days = cellsOf(grid);
    // From day 1 (index 0), Right moves to index 1 and Down moves one row of 7 further, to index
    // 8, which is day 9.
    days[0]->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_TRUE(days[8]->hasActiveFocus());
    // Space adds 9 to the starting {3, 17}.
    QTest::keyClick(f.window.get(), Qt::Key_Space);
    EXPECT_EQ(ints(grid->property("selected")), QList<int>({3, 9, 17}));

    QQuickItem* picker = f.control("picker");
    const QList<QQuickItem*> swatches = cellsOf(picker);
    // From "clear", Right moves to "blue", and Return chooses it.
    swatches[0]->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Right);
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    EXPECT_EQ(picker->property("selected").toString(), QStringLiteral("blue"));

    QQuickItem* weekdays = f.control("weekdays");
    const QList<QQuickItem*> rows = cellsOf(weekdays);
    // Row 6 is Sat (7). Up moves to Fri (6), and Enter, the keypad key, toggles 6 off [2, 6],
    // leaving {2}.
    rows[6]->forceActiveFocus();
    QTest::keyClick(f.window.get(), Qt::Key_Up);
    QTest::keyClick(f.window.get(), Qt::Key_Enter);
    EXPECT_EQ(ints(weekdays->property("selected")), QList<int>({2}));
}

TEST(SelectionControls, SelectorSummarisesTheChoiceAndEditsItInItsList)
{
    // The current default locale is kept, and the guard restores it at scope exit, even when an
    // ASSERT returns early. This way later tests are not left in US English.
    const QLocale before;
    // The summary is checked as English text, so the default locale is pinned to en_US for this
    // test.
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    const auto restore = qScopeGuard([&] { QLocale::setDefault(before); });
    SelectionFixture f;
    ASSERT_TRUE(f.rootItem);
    QQuickItem* selector = f.control("selector");
    EXPECT_EQ(ints(selector->property("selected")), QList<int>({2, 6}));
    EXPECT_EQ(selector->property("summary").toString(), QStringLiteral("Mon and Fri"));
    // Clearing the selection empties the summary, and it also sets up the later tap to produce a
    // single choice.
    selector->setProperty("selected", QVariantList());
    EXPECT_EQ(selector->property("summary").toString(), QString());

    f.touch(selector);
    // Opening may not be immediate, so the test polls `opened` instead of reading it once.
    ASSERT_TRUE(f.waitFor([&] { return selector->property("opened").toBool(); }));
    // Depth-first search for the first item whose isInlineStyle property exists and is false.
    // Items without the property give an invalid variant, are passed over, and have their children
    // searched.
    std::function<QQuickItem*(QQuickItem*)> groupedList = [&](QQuickItem* item) -> QQuickItem* {
        const QVariant inlineStyle = item->property("isInlineStyle");
        if (inlineStyle.isValid() && !inlineStyle.toBool())
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* hit = groupedList(child))
                return hit;
        return nullptr;
    };
    // The search starts from the window's content item, not from the selector.
    QQuickItem* list = groupedList(f.window->contentItem());
    ASSERT_TRUE(list);
    const QList<QQuickItem*> rows = cellsOf(list);
    ASSERT_EQ(rows.size(), 7);
    // Row 3 is Wed (4). The selection was emptied above, so the result is {4} and the summary is
    // "Wed".
    f.touch(rows[3]);
    EXPECT_EQ(ints(selector->property("selected")), QList<int>({4}));
    EXPECT_EQ(selector->property("summary").toString(), QStringLiteral("Wed"));
}

// Pictures of the controls for review, written only when a folder is given.
TEST(SelectionControls, GrabsInLightAndDarkThemes)
{
    const QString dir = qEnvironmentVariable("QUILLORA_GRAB_DIR");
    // Without a folder, nothing is written and the test is reported as skipped.
    if (dir.isEmpty())
        GTEST_SKIP() << "set QUILLORA_GRAB_DIR to write the pictures";
    // Each theme gets a fresh fixture, because the theme is applied in the fixture's constructor
    // before the page loads.
    for (const QString& theme : {QStringLiteral("lightPage"), QStringLiteral("darkSpace")}) {
        SelectionFixture f(theme);
        ASSERT_TRUE(f.rootItem);
        // A short wait lets the first frame render before the grab.
        QTest::qWait(100);
        // Files are named after the theme, for example selection-darkSpace.png.
        EXPECT_TRUE(f.window->grabWindow().save(QDir(dir).filePath(QStringLiteral("selection-%1.png").arg(theme))));
        QQuickItem* selector = f.control("selector");
        f.touch(selector);
        ASSERT_TRUE(f.waitFor([&] { return selector->property("opened").toBool(); }));
        // Waits further after `opened` turns true, so the picture shows the list once opening has
        // finished.
        QTest::qWait(300);
        EXPECT_TRUE(f.window->grabWindow().save(QDir(dir).filePath(QStringLiteral("selection-list-%1.png").arg(theme))));
    }
}

} // namespace
