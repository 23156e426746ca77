/*
 * Drives the calendar chooser by touch and keyboard over three calendars and checks what it writes
 * to the settings and what it signals. In multi-select mode, a tap toggles whether a calendar is
 * hidden, saves the hidden identifiers at once and asks the widget reloader to refresh. In
 * single-select mode, a tap hands back the tapped calendar and asks to close. ChooserFixture
 * installs its reloader as the global instance for its own lifetime. Each test opens the store
 * before show(), because rows are looked up by the store's identifiers.
 */
#include "EventsListFixture.h"

#include "appearance/ui/DesktopAppearance.h"
#include "calendar/EventStoreSingleton.h"
#include "platform/WidgetReloader.h"
#include "platform/ui/PlatformSingletons.h"
#include "settings/Settings.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// A chooser over three calendars of one vdir root: Home, Work and Zoo.
struct ChooserFixture : EventsListFixture {
    // Installed as WidgetReloaderForeign::instance so that reload requests can be counted with a
    // signal spy; the destructor clears the global, so later code never reaches this object after
    // it is gone.
    WidgetReloader reloader;
    QQuickItem* chooser = nullptr;

    ChooserFixture()
    {
        WidgetReloaderForeign::instance = &reloader;
        vdir.addCalendar(QStringLiteral("zoo"), QStringLiteral("Zoo"), QStringLiteral("#33AA33"));
        vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
        // The lowercase title is deliberate: the list is expected to show home, Work, Zoo, which
        // is only the order when titles are compared without regard to case ('h' sorts after 'W'
        // and 'Z' in plain byte order).
        vdir.addCalendar(QStringLiteral("home"), QStringLiteral("home"), QStringLiteral("#CC3333"));
    }
    ~ChooserFixture() { WidgetReloaderForeign::instance = nullptr; }

    void show(const QByteArray& properties, QSize size = QSize(390, 844))
    {
        // show() returns void so that the fatal ASSERT macros can return from it; the given
        // property lines are spliced into the CalendarChooser body.
        chooser = load("import QtQuick\nimport Quillora\nCalendarChooser {\n" + properties + "\n}\n", size);
        ASSERT_TRUE(chooser);
        // Rows appear only after the store's calendars reach the model, so wait for one before any
        // test reads rows.
        ASSERT_TRUE(waitFor([&] { return row(QStringLiteral("Zoo")) != nullptr; }));
    }
    // Maps a title to the store's identifier by a linear scan; returns an empty string when no
    // calendar has that title.
    QString id(const QString& title) const
    {
        for (const CalendarPtr& c : store->eventStore()->calendars())
            if (c->title == title)
                return c->calendarIdentifier;
        return {};
    }
    // Row object names are built from identifiers rather than titles, so each lookup goes through
    // id().
    QQuickItem* row(const QString& title) const { return find(chooser, QStringLiteral("calendarRow_") + id(title)); }
    QString tickSymbol(const QString& title) const
    {
        return find(row(title), QStringLiteral("tickMark"))->property("name").toString();
    }
    void tap(const QString& title)
    {
        QQuickItem* r = row(title);
        ASSERT_TRUE(r) << title.toStdString();
        // Taps the row's centre with a touch press and release. The static device is created once
        // and reused by every call, and the short wait lets the tap's handlers and bindings run
        // before the caller checks results.
        const QPoint p = r->mapToScene(QPointF(r->width() / 2, r->height() / 2)).toPoint();
        static QPointingDevice* finger = QTest::createTouchDevice();
        QTest::touchEvent(window.get(), finger).press(0, p, window.get());
        QTest::touchEvent(window.get(), finger).release(0, p, window.get());
        QTest::qWait(20);
    }
    /// The rows' titles in the order the list shows them.
    QStringList shownTitles() const
    {
        // The lookup order here is fixed and says nothing about the list, so rows are sorted by
        // their y position; titles without a row are skipped.
        QList<QQuickItem*> rows;
        for (const QString& t : {QStringLiteral("home"), QStringLiteral("Work"), QStringLiteral("Zoo")})
            if (QQuickItem* r = row(t))
                rows << r;
        std::sort(rows.begin(), rows.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
        QStringList titles;
        for (QQuickItem* r : rows)
            titles << r->property("title").toString();
        return titles;
    }
};

TEST(CalendarChooser, ATapTogglesACalendarAndSavesTheHiddenOnesAtOnce)
{
    ChooserFixture f;
    ASSERT_TRUE(f.openStore());
    // One hidden identifier is real and the other names no calendar; the first save below shows
    // that the stale one is dropped.
    f.settings->setUnselectedCalendarIds({f.id(QStringLiteral("Work")), QStringLiteral("gone")});
    f.show("singleSelect: false");
    EXPECT_EQ(f.shownTitles(), (QStringList{"home", "Work", "Zoo"}));
    // The tick symbol tells the states apart: an empty circle for a hidden calendar, a filled
    // check for a shown one.
    EXPECT_EQ(f.tickSymbol(QStringLiteral("Work")), QStringLiteral("circle"));
    EXPECT_EQ(f.tickSymbol(QStringLiteral("Zoo")), QStringLiteral("checkmark.circle.fill"));
    QSignalSpy reloads(&f.reloader, &WidgetReloader::reloadRequested);

    // Hiding Zoo writes the new hidden list immediately and triggers exactly one reload.
    f.tap(QStringLiteral("Zoo"));
    EXPECT_EQ(f.settings->unselectedCalendarIds(), (QStringList{f.id(QStringLiteral("Work")), f.id(QStringLiteral("Zoo"))}))
        << "the store's order; identifiers of calendars that no longer exist leave";
    EXPECT_EQ(f.tickSymbol(QStringLiteral("Zoo")), QStringLiteral("circle"));
    EXPECT_EQ(reloads.count(), 1);

    f.tap(QStringLiteral("Work"));
    EXPECT_EQ(f.settings->unselectedCalendarIds(), QStringList{f.id(QStringLiteral("Zoo"))});
    EXPECT_EQ(f.tickSymbol(QStringLiteral("Work")), QStringLiteral("checkmark.circle.fill"));
    EXPECT_EQ(reloads.count(), 2);

    // The keyboard: the list takes the focus, Down moves to the next row, Space toggles it.
    QQuickItem* list = f.find(f.chooser, QStringLiteral("calendarList"));
    list->forceActiveFocus();
    // The keyboard walk starts on Work's row; Down moves to Zoo, which is hidden, so Space shows
    // it again and nothing stays hidden.
    list->setProperty("currentIndex", f.row(QStringLiteral("Work"))->property("index"));
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    QTest::keyClick(f.window.get(), Qt::Key_Space);
    EXPECT_TRUE(f.settings->unselectedCalendarIds().isEmpty()) << "Zoo is shown again";
}

TEST(CalendarChooser, PickingOneCalendarMarksTheCurrentOneAndHandsBackTheTappedOne)
{
    ChooserFixture f;
    ASSERT_TRUE(f.openStore());
    // The current calendar is passed in through calendarIdentifier; only that row shows
    // currentMark.
    f.show("singleSelect: true; withBackground: false; calendarIdentifier: \"" + f.id(QStringLiteral("Work")).toUtf8() + "\"");
    QSignalSpy chosen(f.chooser, SIGNAL(calendarChosen(QString)));
    QSignalSpy closing(f.chooser, SIGNAL(closeRequested()));
    EXPECT_TRUE(f.find(f.row(QStringLiteral("Work")), QStringLiteral("currentMark"))->isVisible());
    EXPECT_FALSE(f.find(f.row(QStringLiteral("Zoo")), QStringLiteral("currentMark"))->isVisible());
    // In single-select mode, rows show a badge symbol instead of the check and circle pair.
    EXPECT_EQ(f.tickSymbol(QStringLiteral("Zoo")), QStringLiteral("circlebadge.fill"));

    f.tap(QStringLiteral("Zoo"));
    ASSERT_EQ(chosen.count(), 1);
    EXPECT_EQ(chosen.at(0).at(0).toString(), f.id(QStringLiteral("Zoo")));
    EXPECT_EQ(closing.count(), 1);
    // Besides emitting the pick, the chooser also updates its own calendarIdentifier to it.
    EXPECT_EQ(f.chooser->property("calendarIdentifier").toString(), f.id(QStringLiteral("Zoo")));
    EXPECT_TRUE(f.settings->unselectedCalendarIds().isEmpty()) << "picking one hides nothing";
}

TEST(CalendarChooser, DividersFlankTheFormOnlyWhenTheScreenIsWiderThanIt)
{
    const struct {
        int width;
        bool withBackground;
        bool dividers;
    } cases[] = {{600, true, false}, {601, true, true}, {900, false, false}};
    for (const auto& c : cases) {
        // A fresh fixture per case, since each case needs a new window of its own width.
        ChooserFixture f;
        ASSERT_TRUE(f.openStore());
        f.show(c.withBackground ? "withBackground: true" : "withBackground: false", QSize(c.width, 500));
        EXPECT_EQ(f.find(f.chooser, QStringLiteral("formDivider"))->isVisible(), c.dividers) << c.width;
    }
}

TEST(CalendarChooser, RendersInALightAndADarkDesktop)
{
    // When this environment variable names a folder, the grabs are saved there for inspection;
    // otherwise only the size of the grab is checked.
    const QString folder = qEnvironmentVariable("QUILLORA_CHOOSER_SHOTS");
    for (const Appearance mode : {Appearance::light, Appearance::dark}) {
        ChooserFixture f;
        // The appearance is pinned before the store opens and the chooser loads.
        f.desktop->setPinnedAppearance(mode);
        ASSERT_TRUE(f.openStore());
        f.settings->setUnselectedCalendarIds({f.id(QStringLiteral("Work"))});
        f.show("singleSelect: false");
        const QImage shot = f.window->grabWindow();
        ASSERT_EQ(shot.size(), QSize(390, 844));
        if (!folder.isEmpty())
            shot.save(folder + (mode == Appearance::light ? "/chooser-light.png" : "/chooser-dark.png"));
    }
}

} // namespace
