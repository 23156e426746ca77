// What a screen reader is given: the accessible tree of the running window (the tree Qt's
// AT-SPI bridge serves), walked from the window down.
#include "AppHarness.h"
#include "settings/GlobalProperties.h"

#include <QAccessible>
#include <QRegularExpression>
#include <functional>

namespace {

struct Node {
    QAccessible::Role role;
    QString name;
    bool focusable;
};

/// Every visible node below `iface`, depth first.
void walk(QAccessibleInterface* iface, QList<Node>& out)
{
    if (!iface || !iface->isValid())
        return;
    const QAccessible::State state = iface->state();
    if (state.invisible)
        return;
    out << Node{iface->role(), iface->text(QAccessible::Name), bool(state.focusable)};
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), out);
}

QList<Node> accessibleTree(QQuickWindow* window)
{
    QList<Node> nodes;
    walk(QAccessible::queryAccessibleInterface(window), nodes);
    return nodes;
}

} // namespace

TEST(Accessibility, TabBarIsSixNamedTabsNotIconNames)
{
    TestEnvironment env;
    seedSettings(env, R"({"welcomeSeen": true})");
    App app(QSize(1366, 1024));
    ASSERT_TRUE(app.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("tabsView")); }));
    QAccessible::setActive(true);

    const QList<Node> nodes = accessibleTree(app.window);
    QStringList tabs;
    for (const Node& n : nodes) {
        if (n.role == QAccessible::PageTab) {
            tabs << n.name;
            EXPECT_TRUE(n.focusable) << qPrintable(n.name);
        }
    }
    EXPECT_EQ(tabs, QStringList({"Year", "Month", "Week", "Day", "Search", "Settings"}));

    // No node is named after an icon or left with a localisation key for a name, and every
    // control has a name.
    static const QStringList iconNames{"calendar.year", "calendar", "book", "list.bullet", "magnifyingglass", "gear"};
    static const QRegularExpression key(QStringLiteral("^[A-Z][A-Z0-9_]+( %@)?$"));
    for (const Node& n : nodes) {
        EXPECT_FALSE(iconNames.contains(n.name)) << "icon name read out: " << qPrintable(n.name);
        EXPECT_FALSE(key.match(n.name).hasMatch()) << "localisation key read out: " << qPrintable(n.name);
        if (n.role == QAccessible::Button || n.role == QAccessible::CheckBox || n.role == QAccessible::PageTab)
            EXPECT_FALSE(n.name.trimmed().isEmpty()) << "a control without a name, role " << int(n.role);
    }
}

TEST(Accessibility, TabsAreChosenFromTheKeyboard)
{
    TestEnvironment env;
    seedSettings(env, R"({"welcomeSeen": true})");
    App app(QSize(1366, 1024));
    ASSERT_TRUE(app.window);
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("tabsView")); }));
    QQuickItem* dayTab = app.item("tab_DAY");
    ASSERT_TRUE(dayTab);
    dayTab->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(app.window, Qt::Key_Space);
    EXPECT_EQ(app.context.globalProperties()->tabSelection(), int(TabEnum::dayView));
    // The focused tab shows it.
    EXPECT_TRUE(dayTab->hasActiveFocus());
}

// Keyboard alone: turn the week with Page Down, Tab to a day's title bar (a button named by
// its date), Enter opens that day on the day tab.
TEST(Accessibility, AWeekIsTurnedAndADayOpenedFromTheKeyboard)
{
    TestEnvironment env;
    seedSettings(env, R"({"welcomeSeen": true, "firstWeekday": 2})");
    App app(QSize(1366, 1024));
    ASSERT_TRUE(app.window);
    GlobalProperties* global = app.context.globalProperties();
    global->setSelectedDate(QDateTime(QDate(2026, 12, 16), QTime(0, 0)));
    ASSERT_TRUE(QTest::qWaitFor([&] { return bool(app.item("weekPageTurner")); }));
    QQuickItem* turner = app.item("weekPageTurner");
    turner->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(app.window, Qt::Key_PageDown);
    ASSERT_TRUE(QTest::qWaitFor([&] { return global->selectedDate().date() == QDate(2026, 12, 21); }));
    QAccessible::setActive(true);

    // Tab on until a title bar has the focus; it is read out as a button with its date.
    QQuickItem* focused = nullptr;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(app.window, Qt::Key_Tab);
        focused = app.window->activeFocusItem();
        if (focused && QByteArray(focused->metaObject()->className()).startsWith("DayTitleBar"))
            break;
        focused = nullptr;
    }
    ASSERT_TRUE(focused) << "no title bar is reached with Tab";
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(focused);
    ASSERT_TRUE(iface);
    EXPECT_EQ(iface->role(), QAccessible::Button);
    const QDate day = focused->property("date").toDateTime().date();
    EXPECT_GE(day, QDate(2026, 12, 21));
    EXPECT_LE(day, QDate(2026, 12, 27));
    EXPECT_TRUE(iface->text(QAccessible::Name).contains(QString::number(day.day()))) << qPrintable(iface->text(QAccessible::Name));

    QTest::keyClick(app.window, Qt::Key_Return);
    EXPECT_EQ(global->tabSelection(), int(TabEnum::dayView));
    EXPECT_EQ(global->selectedDate().date(), day);
}
