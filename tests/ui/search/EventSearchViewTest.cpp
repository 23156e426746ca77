/*
 * Tests the search tab in a QML scene with the clock fixed on 14 December 2026 at 10:00. The
 * fixture opens the event store, loads the search view and reads results through its
 * SearchResultsModel, while typing and clicks go through the window. Calendars and events must be
 * added before show(), since the store is opened there. settled() waits until the model stops
 * searching, so result counts and titles are read only once the whole period has been walked.
 */
#include "EventsListFixture.h"

#include "search/ui/SearchResultsModel.h"
#include "util/Clock.h"

#include <QTest>
#include <gtest/gtest.h>

namespace {

/// The search tab on a phone over two calendars, "now" on Monday 14 December 2026.
struct SearchViewFixture : EventsListFixture {
    QQuickItem* view = nullptr;

    // A fixed now makes the searched period and the day grouping the same on every run.
    SearchViewFixture() { Clock::setFixedNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0))); }
    // A null date undoes the fixed time, so later tests see the real clock.
    ~SearchViewFixture() { Clock::setFixedNow(QDateTime()); }

    void show()
    {
        // The store is opened before the view loads, so the view finds the events written
        // beforehand.
        ASSERT_TRUE(openStore());
        view = load("import QtQuick\nimport Quillora\nEventSearchView {}\n", QSize(390, 844));
        ASSERT_TRUE(view);
    }
    SearchResultsModel* results() const { return view->property("results").value<SearchResultsModel*>(); }
    QQuickItem* item(const char* name) const { return find(view, QString::fromLatin1(name)); }
    bool panelShown() const { return item("specialSearchPanel")->isVisible(); }
    bool cancelShown() const { return item("cancelButton")->isVisible(); }
    /// Waits until the search has walked its whole period.
    bool settled() const { return waitFor([&] { return !results()->searching(); }); }

    /// Clicks into the field and types `text` letter by letter.
    void type(const QString& text)
    {
        click(item("searchField"));
        // toLatin1 limits the typed text to ASCII.
        for (const QChar c : text)
            QTest::keyClick(window.get(), c.toLatin1());
    }
    QStringList titles() const
    {
        QStringList out;
        for (int i = 0; i < results()->rowCount(); ++i)
            out << results()->data(results()->index(i), EventRowValues::TitleRole).toString();
        return out;
    }
    /// The row drawn for the result titled `title`, once the list has made it.
    QQuickItem* resultRow(const QString& title) const
    {
        QQuickItem* list = item("searchResults");
        // Depth-first over the visible tree, children in order. It returns the first visible
        // EventRowItem whose row text ends with the title. An invisible item is skipped together
        // with all its children.
        std::function<QQuickItem*(QQuickItem*)> walk = [&](QQuickItem* it) -> QQuickItem* {
            if (it->isVisible() && it->inherits("EventRowItem") && it->property("rowText").toString().endsWith(title))
                return it;
            for (QQuickItem* child : it->childItems())
                if (QQuickItem* found = walk(child))
                    return found;
            return nullptr;
        };
        return walk(list);
    }
    QObject* openDialog() const
    {
        // The event dialog is the direct child of the view that has an editAvailable property and
        // is open.
        for (QObject* o : view->children())
            if (o->property("editAvailable").isValid() && o->property("opened").toBool())
                return o;
        return nullptr;
    }
};

TEST(EventSearchView, TypingListsResultsUnderDayBarsAndATapOpensTheEventDialog)
{
    SearchViewFixture f;
    f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#3366CC"));
    f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("a"), QStringLiteral("Dentist"),
        QStringLiteral("20261201T090000"), QStringLiteral("20261201T100000"));
    f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("b"), QStringLiteral("Dentist bill"),
        QStringLiteral("20261201T160000"), QStringLiteral("20261201T161500"));
    f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("c"), QStringLiteral("Dentist again"),
        QStringLiteral("20270301T090000"), QStringLiteral("20270301T100000"));
    f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("d"), QStringLiteral("Dance"),
        QStringLiteral("20261202T090000"), QStringLiteral("20261202T100000"));
    f.show();
    EXPECT_TRUE(f.panelShown());
    EXPECT_FALSE(f.cancelShown());

    f.type(QStringLiteral("dent"));
    ASSERT_TRUE(f.settled());
    EXPECT_FALSE(f.panelShown());
    EXPECT_TRUE(f.cancelShown());
    // Newest first: the March 2027 event, then the two of 1 December, the later one first. "Dance"
    // does not contain "dent".
    EXPECT_EQ(f.titles(), (QStringList{ "Dentist again", "Dentist bill", "Dentist" }));
    // One bar per day, above the later of the two events of 1 December.
    SearchResultsModel* m = f.results();
    const auto first = [&](int row) { return m->data(m->index(row), SearchResultsModel::FirstOfDayRole).toBool(); };
    EXPECT_TRUE(first(0));
    EXPECT_TRUE(first(1));
    // Rows 1 and 2 fall on the same day, so only row 1 starts it.
    EXPECT_FALSE(first(2));

    QQuickItem* row = nullptr;
    // The row is assigned inside the wait, since the list creates its rows only after layout.
    ASSERT_TRUE(f.waitFor([&] { return (row = f.resultRow(QStringLiteral("Dentist bill"))) != nullptr; }));
    f.click(row);
    ASSERT_TRUE(f.waitFor([&] { return f.openDialog() != nullptr; }));
    EXPECT_EQ(f.openDialog()->property("event").value<EventPtr>()->title.value_or(QString()), QStringLiteral("Dentist bill"));
}

TEST(EventSearchView, EscapeAndCancelReturnToThePanel)
{
    SearchViewFixture f;
    f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#3366CC"));
    f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("a"), QStringLiteral("Dentist"),
        QStringLiteral("20261201T090000"), QStringLiteral("20261201T100000"));
    f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("t"), QStringLiteral("Tax return"),
        QStringLiteral("20261210T090000"), QStringLiteral("20261210T100000"), QStringLiteral("@task:unfinished\n"));
    f.show();

    f.type(QStringLiteral("d"));
    ASSERT_TRUE(f.settled());
    // Only "Dentist" contains a d; "Tax return" does not.
    ASSERT_EQ(f.results()->count(), 1);
    // Escape empties the field and the results and brings the panel back.
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.item("searchInput")->property("text").toString(), QString());
    EXPECT_EQ(f.results()->count(), 0);
    EXPECT_TRUE(f.panelShown());

    // A ready-made search shows its results with "CANCEL", which brings the panel back.
    f.click(f.item("specialSearch_0"));
    ASSERT_TRUE(f.settled());
    // The first ready-made search lists only the event written with the extra line.
    EXPECT_EQ(f.titles(), QStringList{ "Tax return" });
    EXPECT_TRUE(f.cancelShown());
    f.click(f.item("cancelButton"));
    ASSERT_TRUE(f.settled());
    EXPECT_TRUE(f.panelShown());
    EXPECT_FALSE(f.cancelShown());

    // A ready-made search without matches: no panel, "CANCEL" shown.
    f.click(f.item("specialSearch_1"));
    ASSERT_TRUE(f.settled());
    EXPECT_EQ(f.results()->count(), 0);
    EXPECT_FALSE(f.panelShown());
    EXPECT_TRUE(f.cancelShown());
}

} // namespace
