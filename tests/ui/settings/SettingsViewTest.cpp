/*
 * Drives the settings tab of the whole application through the app harness. The SettingsTab
 * fixture fixes the clock, seeds a settings JSON, writes two local calendars with three events,
 * starts the app in a window of the given size and taps the settings tab. Its helpers scroll the
 * settings form so a target is on screen before tapping it, and open a picker menu to choose an
 * option by index. The tests then check that taps reach Settings, the settings file, the event
 * store or the folders on disk, and that other tabs follow the change.
 */
#include "../app/AppHarness.h"
#include "TestEnvironment.h"
#include "VdirFixture.h"
#include "appearance/ui/ActiveTheme.h"
#include "calendar/EventStoreSingleton.h"
#include "pages/PagerRules.h"
#include "settings/GlobalProperties.h"
#include "settings/Settings.h"
#include "settings/TabEnum.h"
#include "util/Clock.h"

#include <QAccessible>
#include <QDir>
#include <QQuickItem>
#include <QRegularExpression>
#include <QTest>
#include <gtest/gtest.h>

namespace {

/// A QObject-valued property (an alias to an item or a popup) of `object`.
template <typename T = QQuickItem>
T* objectProperty(QObject* object, const char* name)
{
    // Gives null when the object is null or when the property holds no object of type T.
    return object ? qobject_cast<T*>(object->property(name).value<QObject*>()) : nullptr;
}

/// Types ASCII text into the window's focused field, key by key.
void typeText(QWindow* window, const QString& text)
{
    // Each character goes through toLatin1, so only ASCII text can be typed.
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

/// The application on the settings tab, on Monday 14 December 2026, with two local
/// calendars ("Work" with two events, "Home" with one) and `json` as its settings.
struct SettingsTab {
    // Declared before app, so the environment exists before the app starts and is destroyed only
    // after it.
    TestEnvironment env;
    std::unique_ptr<App> app;

    explicit SettingsTab(const QByteArray& json = R"({"welcomeSeen": true})", QSize size = QSize(390, 844))
    {
        Clock::setFixedNow(QDateTime(QDate(2026, 12, 14), QTime(10, 0)));
        // The page-turn flag is reset before the app starts, so a value left over from an earlier
        // test does not carry into this one.
        PagerRules::setPageTurnInProgress(false);
        // The settings file is written before the app exists, so the app reads it at start-up.
        seedSettings(env, json);
        // The calendar files are written before the app is created, so the store finds them when
        // it first loads.
        VdirFixture vdir(localRoot());
        vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#1565C0"));
        vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#2E7D32"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("a"), QStringLiteral("Review"),
            QStringLiteral("20261214T090000"), QStringLiteral("20261214T100000"));
        vdir.addEvent(QStringLiteral("work"), QStringLiteral("c"), QStringLiteral("Report"),
            QStringLiteral("20261214T120000"), QStringLiteral("20261214T121500"));
        vdir.addEvent(QStringLiteral("home"), QStringLiteral("b"), QStringLiteral("Gym"),
            QStringLiteral("20261214T180000"), QStringLiteral("20261214T190000"));
        app = std::make_unique<App>(size);
        app->window->requestActivate();
        (void)QTest::qWaitForWindowActive(app->window);
        openTab("tab_SETTINGS");
    }
    ~SettingsTab() { Clock::setFixedNow(QDateTime()); }

    QString localRoot() const { return env.dataHome() + QStringLiteral("/quillora/calendars"); }
    QString settingsFile() const { return env.configHome() + QStringLiteral("/group.marblefox.quillora/settings.json"); }
    Settings* settings() const { return app->context.settings(); }
    GlobalProperties* global() const { return app->context.globalProperties(); }

    // Polls for up to three seconds because items are created asynchronously. It returns null on
    // timeout and leaves the check to the caller.
    QQuickItem* item(const QString& name) const
    {
        QQuickItem* found = nullptr;
        (void)QTest::qWaitFor([&] { return (found = app->item(name.toLatin1().constData())) != nullptr; }, 3000);
        return found;
    }
    void openTab(const char* tab) const
    {
        QQuickItem* t = item(QString::fromLatin1(tab));
        ASSERT_TRUE(t);
        app->tap(t);
    }
    /// Scrolls the settings form until `target` is in view, then taps it.
    void tapInForm(QQuickItem* target) const
    {
        ASSERT_TRUE(target);
        // Without a settings form on screen the target is tapped without scrolling.
        if (auto* form = app->item("settingsForm")) {
            auto* flick = objectProperty(form, "flickable");
            const QPointF inContent = target->mapToItem(objectProperty(flick, "contentItem"), QPointF(0, 0));
            // maxY is the furthest the view can scroll, and 0 when the content is shorter than the
            // view.
            const qreal maxY = std::max(0.0, flick->property("contentHeight").toReal() - flick->height());
            // Puts the target about a third of the way down the view. With content 2000 high, a
            // view 800 high and the target at 1500, 1500 − 266.7 ≈ 1233 is clamped to maxY 1200.
            flick->setProperty("contentY", std::clamp(inContent.y() - flick->height() / 3, 0.0, maxY));
            // A short pause lets the scene lay out the new position before the tap.
            QTest::qWait(30);
        }
        app->tap(target);
        QTest::qWait(30);
    }
    /// Opens a picker row and taps its option `index`.
    void pick(const char* picker, int index) const
    {
        QQuickItem* row = item(QString::fromLatin1(picker));
        tapInForm(row);
        // Each picker row exposes its popup menu as its menu property.
        auto* menu = objectProperty<QObject>(row, "menu");
        ASSERT_TRUE(menu);
        ASSERT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 2000));
        // The menu's options are named option_0, option_1 and so on, by index.
        QQuickItem* option = item(QStringLiteral("option_%1").arg(index));
        ASSERT_TRUE(option);
        app->tap(option);
        (void)QTest::qWaitFor([&] { return !menu->property("visible").toBool(); }, 2000);
    }
};

/// The visible button with the text `text` (or the dialog entry of that file name) in or below `item`.
QQuickItem* findButton(QQuickItem* item, const QString& text)
{
    // An invisible item hides its whole subtree, so the search stops there.
    if (!item || !item->isVisible())
        return nullptr;
    // The '&' is removed because a button's text may carry a mnemonic marker. File dialog entries
    // match on their fileName instead.
    if (item->inherits("QQuickAbstractButton")
        && (item->property("text").toString().remove(QLatin1Char('&')) == text || item->property("fileName").toString() == text))
        return item;
    for (QQuickItem* child : item->childItems())
        if (QQuickItem* found = findButton(child, text))
            return found;
    return nullptr;
}

QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    // Gives an empty array when the file cannot be opened, so a missing file compares as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

TEST(SettingsView, SwitchesSlidersAndPickersWriteTheirKeysAndThePagesFollow)
{
    SettingsTab t;
    t.tapInForm(t.item(QStringLiteral("linedPaperSwitch")));
    EXPECT_FALSE(t.settings()->showEventLines());
    t.tapInForm(t.item(QStringLiteral("endTimesSwitch")));
    EXPECT_TRUE(t.settings()->showEndTimes());

    // Each entry names a picker, the option index to tap, a reader for the stored setting and the
    // value that must be stored.
    const struct {
        const char* picker;
        int option;
        std::function<int()> read;
        int expected;
    } picks[] = {
        {"primarySortPicker", 3, [&] { return t.settings()->primarySortSetting(); }, 3},
        {"secondarySortPicker", 2, [&] { return t.settings()->secondarySortSetting(); }, 2},
        {"defaultAlert1Picker", 4, [&] { return t.settings()->defaultAlarm1(); }, -900},
        {"defaultAlert2Picker", 10, [&] { return t.settings()->defaultAlarm2(); }, -604800},
        {"monthsAheadPicker", 6, [&] { return t.settings()->numberOfMonthsAhead(); }, 120},
        {"monthsBackPicker", 0, [&] { return t.settings()->numberOfMonthsBack(); }, 0},
        {"firstWeekdayPicker", 0, [&] { return t.settings()->firstWeekday(); }, 1},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.picker);
        t.pick(p.picker, p.option);
        EXPECT_EQ(p.read(), p.expected);
    }
    // The default-alert pickers never offer "CUSTOM".
    auto* menu = objectProperty<QObject>(t.item(QStringLiteral("defaultAlert1Picker")), "menu");
    // Eleven entries, so option 10 picked above is the last one.
    EXPECT_EQ(menu->property("count").toInt(), 11);

    // The font size slider, from the keyboard; its sample letter grows with it.
    QQuickItem* fontSection = t.item(QStringLiteral("fontSizeSection"));
    auto* slider = objectProperty(fontSection, "slider");
    QQuickItem* sample = t.item(QStringLiteral("fontSizeSample"));
    const qreal before = sample->property("font").value<QFont>().pixelSize();
    slider->forceActiveFocus();
    // One arrow step moves the multiplier to 1.025.
    QTest::keyClick(t.app->window, Qt::Key_Right);
    EXPECT_NEAR(t.settings()->fontSizeMultiplier(), 1.025, 1e-9);
    // The size is compared with a margin of one pixel, so rounding cannot fail the check while the
    // sample shrinks by no more than that.
    EXPECT_GT(sample->property("font").value<QFont>().pixelSize(), before - 1);

    // Another tab shows the change: the day page has no ruled lines now.
    t.global()->setSelectedDate(QDateTime(QDate(2026, 12, 14), QTime(0, 0)));
    t.openTab("tab_DAY");
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.app->item("dayPage") != nullptr; }, 5000));
    // With the switch off there is no ruledLines item; switching it back on below brings it back.
    EXPECT_EQ(t.app->item("ruledLines"), nullptr);
    t.openTab("tab_SETTINGS");
    t.tapInForm(t.item(QStringLiteral("linedPaperSwitch")));
    t.openTab("tab_DAY");
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.app->item("ruledLines") != nullptr; }, 5000));
}

TEST(SettingsView, OutOfRangeValuesShowTheFirstOptionAndAreNotRewritten)
{
    SettingsTab t(R"({"welcomeSeen": true, "primarySortSetting": 7, "secondarySortSetting": 9,
                      "numberOfMonthsAhead": 7, "defaultAlarm1": -120})");
    // The file as stored before the pickers were shown.
    const QByteArray stored = fileBytes(t.settingsFile());
    for (const char* picker : {"primarySortPicker", "secondarySortPicker", "monthsAheadPicker", "defaultAlert1Picker"}) {
        QQuickItem* row = t.item(QString::fromLatin1(picker));
        ASSERT_TRUE(row) << picker;
        // A value outside a picker's options shows option 0.
        EXPECT_EQ(row->property("currentIndex").toInt(), 0) << picker;
    }
    QTest::qWait(200);
    // After a pause the file is byte for byte the same, so showing the first option wrote nothing
    // back.
    EXPECT_EQ(fileBytes(t.settingsFile()), stored);
}

TEST(SettingsView, ChoosingAThemeRepaintsAtOnceAndTogglesItsRows)
{
    SettingsTab t;
    QQuickItem* settingsTab = t.item(QStringLiteral("tab_SETTINGS"));
    // The tab colour under the starting theme, compared after both themes were chosen.
    const QColor tabBefore = settingsTab->property("itemColor").value<QColor>();

    struct Row {
        const char* theme;
        bool pastel;
        bool headerSwitch;
    };
    // darkSpace: a dark theme with a header picture; lightLeopard: light, without one.
    for (const Row& row : {Row{"darkSpace", false, true}, Row{"lightLeopard", true, false}}) {
        SCOPED_TRACE(row.theme);
        t.tapInForm(t.item(QStringLiteral("themeSection")));
        QQuickItem* thumb = t.item(QStringLiteral("thumbnail_") + QLatin1String(row.theme));
        ASSERT_TRUE(thumb);
        // Bring the thumbnail into view in the theme screen, then tap it.
        auto* screen = t.item(QStringLiteral("themeSelectionView"));
        auto* flick = objectProperty(screen, "flickable");
        const QPointF at = thumb->mapToItem(objectProperty(flick, "contentItem"), QPointF(0, 0));
        // The thumbnail is scrolled to 100 units below the top of the view, clamped as in
        // tapInForm.
        flick->setProperty("contentY", std::clamp(at.y() - 100, 0.0,
            std::max(0.0, flick->property("contentHeight").toReal() - flick->height())));
        QTest::qWait(30);
        t.app->tap(thumb);
        EXPECT_EQ(t.settings()->theme(), QLatin1String(row.theme));
        EXPECT_EQ(t.global()->themeString(), QLatin1String(row.theme));
        // Back on the form at once, with the rows of this theme.
        EXPECT_TRUE(QTest::qWaitFor([&] { return t.app->item("themeSelectionView") == nullptr; }, 2000));
        // The pastel row is shown only for the light theme and the header switch only for the dark
        // one.
        EXPECT_EQ(t.app->item("pastelEffectSection") != nullptr, row.pastel);
        EXPECT_EQ(t.app->item("headerImageSwitch") != nullptr, row.headerSwitch);
    }
    // The tab bar took the new theme's colours.
    EXPECT_NE(settingsTab->property("itemColor").value<QColor>(), tabBefore);
    // The tab now takes its colour from the active theme's accent colour.
    EXPECT_EQ(settingsTab->property("itemColor").value<QColor>(), t.app->context.activeTheme()->accentColor());

    // The custom-colour theme opens the custom colours screen above the theme screen.
    t.tapInForm(t.item(QStringLiteral("themeSection")));
    QQuickItem* custom = t.item(QStringLiteral("thumbnail_customColor"));
    ASSERT_TRUE(custom);
    t.app->tap(custom);
    EXPECT_EQ(t.settings()->theme(), QStringLiteral("customColor"));
    QQuickItem* view = t.item(QStringLiteral("settingsView"));
    auto* stack = objectProperty<QObject>(view, "stack");
    // Depth 3 means the form, the theme screen and the custom colours screen.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stack->property("depth").toInt() == 3; }, 2000));
    t.app->tap(t.item(QStringLiteral("backButton")));
    // Back pops only the custom colours screen, leaving the theme screen on top.
    EXPECT_TRUE(QTest::qWaitFor([&] { return stack->property("depth").toInt() == 2; }, 2000));
    EXPECT_TRUE(t.app->item("themeSelectionView"));
}

TEST(SettingsView, LocalCalendarsAreCreatedRefusedAndDeleted)
{
    SettingsTab t;
    auto* store = t.app->context.eventStore();
    QQuickItem* section = t.item(QStringLiteral("localCalendarsSection"));
    ASSERT_TRUE(section);
    QObject* sheet = nullptr;

    // Opens the sheet with a click on the row, every time.
    auto typeAndSave = [&](const QString& name) {
        t.tapInForm(t.item(QStringLiteral("newCalendarRow")));
        // The sheet is read from the section after the row is tapped, so it is the sheet that was
        // opened.
        sheet = objectProperty<QObject>(section, "sheet");
        ASSERT_TRUE(sheet);
        ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
        t.app->tap(t.item(QStringLiteral("calendarColor_3")));
        QQuickItem* field = t.item(QStringLiteral("calendarNameField"));
        // Both a tap and forced focus, so the typed keys reach the name field.
        t.app->tap(field);
        field->forceActiveFocus();
        typeText(t.app->window, name);
        ASSERT_EQ(field->property("text").toString(), name);
        // What the Save button and Enter in the field do.
        QMetaObject::invokeMethod(sheet, "save");
        QTest::qWait(50);
    };

    // A name already taken here is refused with its reason; nothing is stored.
    const int before = int(store->eventStore()->calendars().size());
    typeAndSave(QStringLiteral("work"));
    // A refused name leaves the sheet open with its error text set.
    EXPECT_TRUE(sheet->property("visible").toBool());
    EXPECT_FALSE(sheet->property("error").toString().isEmpty());
    EXPECT_EQ(int(store->eventStore()->calendars().size()), before);
    t.app->tap(t.item(QStringLiteral("calendarCancel")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !sheet->property("visible").toBool(); }, 2000));

    typeAndSave(QStringLiteral("Trips"));
    EXPECT_FALSE(sheet->property("visible").toBool());
    QQuickItem* row = t.item(QStringLiteral("localCalendar_Trips"));
    ASSERT_TRUE(row);
    // It is shown on the pages (a new calendar is not hidden) and offered in the chooser.
    bool shown = false;
    // The new calendar has to be among the selected calendars, with the colour of swatch 3.
    for (const CalendarPtr& c : store->selectedCalendars())
        shown = shown || (c->title == QStringLiteral("Trips") && c->color == Rgba::fromBytes(0xff, 0x3b, 0x30));
    EXPECT_TRUE(shown);
    QQuickItem* shownRow = t.item(QStringLiteral("selectedCalendarsRow"));
    // Return on the focused row opens the calendar list from the keyboard.
    shownRow->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(t.app->window, Qt::Key_Return);
    QQuickItem* list = t.item(QStringLiteral("calendarList"));
    ASSERT_TRUE(list);
    bool listed = false;
    for (const CalendarPtr& c : store->eventStore()->calendars())
        if (c->title == QStringLiteral("Trips"))
            listed = t.item(QStringLiteral("calendarRow_") + c->calendarIdentifier) != nullptr;
    EXPECT_TRUE(listed);
    t.app->tap(t.item(QStringLiteral("backButton")));

    // Deleting "Work" asks first, naming its two events; then it is gone, also after the
    // store looks at the folders again, while a file of another program in its folder stays.
    const QString workFolder = t.localRoot() + QStringLiteral("/work");
    {
        // A file of another program, written before the deletion so its survival can be checked.
        QFile notes(workFolder + QStringLiteral("/notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("keep\n");
    }
    t.tapInForm(t.item(QStringLiteral("localCalendar_Work")));
    ASSERT_TRUE(QTest::qWaitFor([&] { return sheet->property("opened").toBool(); }, 2000));
    t.app->tap(t.item(QStringLiteral("calendarDelete")));
    QQuickItem* question = t.item(QStringLiteral("deleteQuestion"));
    ASSERT_TRUE(question);
    // The question counts the calendar's two events.
    EXPECT_TRUE(question->property("text").toString().contains(QStringLiteral("2 events")));
    t.app->tap(t.item(QStringLiteral("deleteConfirm")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return t.app->item("localCalendar_Work") == nullptr; }, 2000));
    EXPECT_EQ(fileBytes(workFolder + QStringLiteral("/notes.txt")), QByteArray("keep\n"));
    // Only the calendar's .ics files are deleted; the folder and the other file stay.
    EXPECT_TRUE(QDir(workFolder).entryList({QStringLiteral("*.ics")}, QDir::Files).isEmpty());
    // A fresh look at the folders must not bring the deleted calendar back.
    store->eventStore()->refreshSourcesIfNecessary();
    QTest::qWait(100);
    for (const CalendarPtr& c : store->eventStore()->calendars())
        EXPECT_NE(c->calendarIdentifier, QDir::cleanPath(workFolder));
    EXPECT_EQ(t.app->item("localCalendar_work"), nullptr);
}

TEST(SettingsView, AFolderShowsItsCalendarsAndIsForgottenWithoutTouchingIt)
{
    SettingsTab t;
    const QString synced = t.env.root() + QStringLiteral("/synced");
    // A second root outside the app's local calendars, standing for a synced folder.
    VdirFixture vdir(synced);
    vdir.addCalendar(QStringLiteral("shared"), QStringLiteral("Shared"), QStringLiteral("#AA5500"));
    const QString event = vdir.addEvent(QStringLiteral("shared"), QStringLiteral("s"), QStringLiteral("Pair work"),
        QStringLiteral("20261215T090000"), QStringLiteral("20261215T100000"));
    // The event's bytes are kept to show later that forgetting the folder leaves its files alone.
    const QByteArray eventBytes = fileBytes(event);

    QQuickItem* section = t.item(QStringLiteral("calendarFoldersSection"));
    ASSERT_TRUE(section);

    // Through the row and the folder dialog: Ctrl+L lets the folder above be typed, Enter
    // goes there, a click picks the folder in the list, and the Open button takes it.
    auto pickFolder = [&](const QString& path) {
        t.tapInForm(t.item(QStringLiteral("addFolderRow")));
        QObject* dialog = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            dialog = objectProperty<QObject>(section, "dialog");
            return dialog && dialog->property("visible").toBool();
        }, 3000));
        QTest::qWait(50);
        // A short pause after opening lets Ctrl+L reach the dialog.
        QTest::keyClick(t.app->window, Qt::Key_L, Qt::ControlModifier);
        QTest::qWait(50);
        QQuickItem* field = t.app->window->activeFocusItem();
        // Ctrl+L must have moved focus into a text input.
        ASSERT_TRUE(field && field->inherits("QQuickTextInput"));
        // Ctrl+A selects whatever the field already holds, so the typed path replaces it.
        QTest::keyClick(t.app->window, Qt::Key_A, Qt::ControlModifier);
        // The parent folder is typed, and the folder itself is then clicked in the list.
        typeText(t.app->window, QFileInfo(path).absolutePath());
        QTest::keyClick(t.app->window, Qt::Key_Return);
        QQuickItem* entry = nullptr;
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return (entry = findButton(t.app->window->contentItem(), QFileInfo(path).fileName())) != nullptr;
        }, 3000));
        t.app->tap(entry);
        QTest::qWait(50);
        QQuickItem* open = findButton(t.app->window->contentItem(), QStringLiteral("Open"));
        ASSERT_TRUE(open);
        t.app->tap(open);
        // Once the dialog is closed, the section's dialog property is null again.
        EXPECT_TRUE(QTest::qWaitFor([&] { return objectProperty<QObject>(section, "dialog") == nullptr; }, 3000));
    };
    pickFolder(t.localRoot());
    // The app's own calendar folder is refused: nothing is stored and an error is shown.
    EXPECT_TRUE(t.settings()->vdirRoots().isEmpty());
    EXPECT_FALSE(section->property("error").toString().isEmpty());

    pickFolder(synced);
    // The folder is stored by its canonical path.
    EXPECT_EQ(t.settings()->vdirRoots(), QStringList{QFileInfo(synced).canonicalFilePath()});
    QQuickItem* row = t.item(QStringLiteral("folder_") + QFileInfo(synced).canonicalFilePath());
    ASSERT_TRUE(row);
    // The row's label names the calendar found in the folder once it has been read.
    EXPECT_TRUE(QTest::qWaitFor([&] { return row->property("label").toString().contains(QStringLiteral("Shared")); }, 3000));

    QQuickItem* remove = row->findChild<QQuickItem*>(QStringLiteral("removeFolder"));
    ASSERT_TRUE(remove);
    t.tapInForm(remove);
    EXPECT_TRUE(t.settings()->vdirRoots().isEmpty());
    EXPECT_EQ(fileBytes(event), eventBytes);
    // The calendar's displayname file is still there after the folder is forgotten.
    EXPECT_TRUE(QFileInfo::exists(synced + QStringLiteral("/shared/displayname")));
}

TEST(SettingsView, ContactFoldersAreAddedOnceAndForgottenWithoutTouchingThem)
{
    SettingsTab t;
    const QString fallback = t.env.dataHome() + QStringLiteral("/quillora/contacts");
    // The default folder under the data home is listed before any folder is added.
    ASSERT_TRUE(t.item(QStringLiteral("contactFolder_") + fallback)) << "the default folder is listed";
    const QString synced = t.env.root() + QStringLiteral("/cards");
    ASSERT_TRUE(QDir().mkpath(synced));
    const QString card = synced + QStringLiteral("/ann.vcf");
    VdirFixture::writeFile(card, "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Ann\r\nEMAIL:ann@example.org\r\nEND:VCARD\r\n");

    QQuickItem* section = t.item(QStringLiteral("contactFoldersSection"));
    ASSERT_TRUE(section);
    ASSERT_TRUE(objectProperty<QObject>(section, "dialog"));
    // What the desktop's folder dialog hands over when the user picks a folder.
    auto pickFolder = [&](const QString& path) {
        // Calls the section's add with a file URL, as the folder dialog would.
        QMetaObject::invokeMethod(section, "add", Q_ARG(QVariant, QVariant(QUrl::fromLocalFile(path))));
    };
    const QString canonical = QFileInfo(synced).canonicalFilePath();
    pickFolder(synced);
    // The default folder comes first, then the added folder by its canonical path.
    EXPECT_EQ(t.settings()->contactFolders(), (QStringList{fallback, canonical}));
    EXPECT_TRUE(section->property("error").toString().isEmpty());
    // Adding the same folder again leaves two entries.
    pickFolder(synced);
    EXPECT_EQ(t.settings()->contactFolders().size(), 2);
    EXPECT_FALSE(section->property("error").toString().isEmpty()) << "a second time is refused with a reason";

    QQuickItem* row = t.item(QStringLiteral("contactFolder_") + canonical);
    ASSERT_TRUE(row);
    QQuickItem* remove = row->findChild<QQuickItem*>(QStringLiteral("removeContactFolder"));
    ASSERT_TRUE(remove);
    t.tapInForm(remove);
    // Removing the added folder leaves only the default one.
    EXPECT_EQ(t.settings()->contactFolders(), QStringList{fallback});
    EXPECT_TRUE(QFileInfo::exists(card));
}

TEST(SettingsView, EmailAddressesAreCheckedBeforeTheyAreKept)
{
    SettingsTab t;
    QQuickItem* field = t.item(QStringLiteral("emailField"));
    ASSERT_TRUE(field);
    QQuickItem* section = t.item(QStringLiteral("emailAddressesSection"));
    // An invalid text, then a valid address with blanks around it.
    for (const QString& typed : {QStringLiteral("not an address"), QStringLiteral(" me@example.org ")}) {
        t.tapInForm(field);
        // The field is emptied before each entry, so the texts are not joined.
        field->setProperty("text", QString());
        typeText(t.app->window, typed);
        t.app->tap(t.item(QStringLiteral("addEmail")));
    }
    // Only the valid address is kept, with its blanks trimmed.
    EXPECT_EQ(t.settings()->userEmailAddresses(), QStringList{QStringLiteral("me@example.org")});
    // The error of the first, refused entry no longer shows after the valid one is added.
    EXPECT_TRUE(section->property("error").toString().isEmpty());
    QQuickItem* row = t.item(QStringLiteral("email_me@example.org"));
    ASSERT_TRUE(row);
    t.tapInForm(row->findChild<QQuickItem*>(QStringLiteral("removeEmail")));
    EXPECT_TRUE(t.settings()->userEmailAddresses().isEmpty());
}

namespace {
struct Node {
    QAccessible::Role role;
    QString name;
};

// Records each valid, visible accessible node depth-first. An invisible node is skipped together
// with its children.
void walk(QAccessibleInterface* iface, QList<Node>& out)
{
    if (!iface || !iface->isValid() || iface->state().invisible)
        return;
    out << Node{iface->role(), iface->text(QAccessible::Name)};
    for (int i = 0; i < iface->childCount(); ++i)
        walk(iface->child(i), out);
}
} // namespace

TEST(SettingsView, EveryControlIsNamedAndWorksFromTheKeyboard)
{
    SettingsTab t(R"({"welcomeSeen": true})", QSize(1366, 1024));
    // Waiting for the version row makes sure the form is built before the tree is walked.
    ASSERT_TRUE(t.item(QStringLiteral("versionRow")));
    // Accessibility is switched on before the window's interface is asked for.
    QAccessible::setActive(true);
    QList<Node> nodes;
    walk(QAccessible::queryAccessibleInterface(t.app->window), nodes);
    // A name made only of capitals, digits and underscores, optionally followed by " %@", is taken
    // for an untranslated key.
    static const QRegularExpression key(QStringLiteral("^[A-Z][A-Z0-9_]+( %@)?$"));
    int controls = 0;
    for (const Node& n : nodes) {
        EXPECT_FALSE(key.match(n.name).hasMatch()) << "localisation key read out: " << qPrintable(n.name);
        if (n.role == QAccessible::Button || n.role == QAccessible::CheckBox || n.role == QAccessible::ComboBox
            || n.role == QAccessible::Slider || n.role == QAccessible::EditableText) {
            ++controls;
            EXPECT_FALSE(n.name.trimmed().isEmpty()) << "a control without a name, role " << int(n.role);
        }
    }
    // More than ten named controls have to be found, so the check cannot pass over an almost empty
    // tree.
    EXPECT_GT(controls, 10);

    // Space toggles a focused switch; Enter opens a picker.
    t.app->window->requestActivate();
    QQuickItem* lines = t.item(QStringLiteral("linedPaperSwitch"));
    lines->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(t.app->window, Qt::Key_Space);
    EXPECT_FALSE(t.settings()->showEventLines());
    QQuickItem* picker = t.item(QStringLiteral("primarySortPicker"));
    picker->forceActiveFocus(Qt::TabFocusReason);
    QTest::keyClick(t.app->window, Qt::Key_Return);
    auto* menu = objectProperty<QObject>(picker, "menu");
    EXPECT_TRUE(QTest::qWaitFor([&] { return menu->property("opened").toBool(); }, 2000));
}
