/*
 * Drives the event editor inside the event dialog and checks the .ics files it writes. It covers
 * editing one occurrence and then the future part of a weekly series, Cancel restoring the state
 * of the last Done, a conflicting save keeping the editor open, keyboard use of the date and time
 * pickers, creating an event from the plus button with the default alerts, and adding and removing
 * attendees. EditorFixture freezes the clock for its lifetime, so the shown day and new-event
 * times are the same on every run, and unfreezes it on destruction. Its helpers chain taps and
 * typing and wait for the editor bar to appear or vanish between steps.
 */
#include "EventDialogFixture.h"

#include "settings/Settings.h"
#include "util/Clock.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QColor>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using F = EventsListFixture;

/// Types `text` key by key into the window's focused item.
void typeText(QWindow* window, const QString& text)
{
    // Each character is sent as a key click through toLatin1(), so the text must be Latin-1, and
    // it goes to whichever item has the focus.
    for (QChar c : text)
        QTest::keyClick(window, c.toLatin1());
}

/// The event dialog's fixture with an editor: typing into its fields, its Done and Cancel.
struct EditorFixture : EventDialogFixture {
    // Freezes the clock for the whole fixture; the destructor passes an empty QDateTime so that
    // later tests see real time again.
    EditorFixture() { Clock::setFixedNow(QDateTime(QDate(2026, 3, 2), QTime(10, 15))); }
    ~EditorFixture() { Clock::setFixedNow({}); }

    // The editor counts as shown only while its bar exists and is visible; a hidden bar and a
    // destroyed one both count as closed.
    bool editorShown() const
    {
        QQuickItem* bar = inDialog("editorBar");
        return bar && bar->isVisible();
    }
    void openEditor(const QString& title)
    {
        openDialog(title);
        tap("editButton");
        // openEditor uses a fatal assertion, so it returns void; callers go on only once the bar
        // is up.
        ASSERT_TRUE(waitFor([&] { return editorShown(); }));
    }
    /// Clicks the field `name`, selects all its text and types `text` over it.
    void typeInto(const char* name, const QString& text)
    {
        tap(name);
        // Ctrl+A selects the field's text so that the typing replaces it rather than appending.
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        typeText(window.get(), text);
    }
    /// Taps Done and, for a repeating event, the span button `spanButton`.
    void done(const char* spanButton = nullptr)
    {
        tap("doneButton");
        if (spanButton) {
            // For a repeating event, Done first asks which span to change; waiting for the button
            // avoids tapping before it exists.
            ASSERT_TRUE(waitFor([&] { return inDialog(spanButton) && inDialog(spanButton)->isVisible(); }));
            tap(spanButton);
        }
    }
    /// Opens the location editor from its row, types `text` over the search text and leaves.
    void enterLocation(const QString& text)
    {
        tap("locationRow");
        // The location row opens a search page whose input takes the focus; Return commits the
        // typed text and the page then goes away.
        ASSERT_TRUE(waitFor([&] { return focused("searchInput"); }));
        QTest::keyClick(window.get(), Qt::Key_A, Qt::ControlModifier);
        typeText(window.get(), text);
        QTest::keyClick(window.get(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] {
            QQuickItem* editor = inDialog("locationEditorContent");
            return !editor || !editor->isVisible();
        }));
    }
    bool focused(const char* name) const
    {
        QQuickItem* item = inDialog(name);
        return item && item->hasActiveFocus();
    }
    QObject* draft() const { return dialog()->property("draft").value<QObject*>(); }
    QString calendarFolder(const QString& folder) const { return vdir.root() + QLatin1Char('/') + folder; }
    // Sorted by name, so a test can tell the original file from the split-off one by comparing
    // names.
    QStringList icsFiles(const QString& folder) const
    {
        return QDir(calendarFolder(folder)).entryList({ QStringLiteral("*.ics") }, QDir::Files, QDir::Name);
    }
};

TEST(EventEditor, EditsOneOccurrenceThenTheFutureOnesOfAWeeklySeries)
{
    EditorFixture f;
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("standup"), QStringLiteral("Standup"),
        QStringLiteral("20260223T093000"), QStringLiteral("20260223T094500"));
    QByteArray text = VdirFixture::readFile(file);
    // Adding a weekly RRULE makes the event a series whose first occurrence is seven days before
    // the frozen clock, so the list's day shows the second occurrence.
    text.replace("SUMMARY:", "RRULE:FREQ=WEEKLY\r\nSUMMARY:");
    VdirFixture::writeFile(file, text);
    f.showList();

    f.openEditor(QStringLiteral("Standup"));
    f.typeInto("titleField", QStringLiteral("Standup in room 2"));
    f.done("changeThisButton");
    ASSERT_TRUE(F::waitFor([&] { return !f.editorShown(); }));
    text = VdirFixture::readFile(file);
    // Changing only this occurrence adds an override with a RECURRENCE-ID in the same file, while
    // the master keeps its title.
    EXPECT_TRUE(text.contains("RECURRENCE-ID;TZID=Europe/Berlin:20260302T093000")) << text.constData();
    EXPECT_TRUE(text.contains("SUMMARY:Standup in room 2")) << text.constData();
    EXPECT_TRUE(text.contains("SUMMARY:Standup\r\n")) << "the series keeps its title";
    // No new file: the override lives next to the series in the original file.
    EXPECT_EQ(f.icsFiles(QStringLiteral("work")).size(), 1);
    f.tap("closeButton");
    ASSERT_TRUE(f.closed());

    // The same day's occurrence again: from here on the series is "Team sync".
    f.openEditor(QStringLiteral("Standup in room 2"));
    // The occurrence is now an override, so the choice to change only this one is either absent or
    // hidden.
    EXPECT_TRUE(f.inDialog("changeThisButton") == nullptr || !f.inDialog("changeThisButton")->isVisible());
    f.typeInto("titleField", QStringLiteral("Team sync"));
    f.done("changeAllButton");
    ASSERT_TRUE(F::waitFor([&] { return !f.editorShown(); }));
    text = VdirFixture::readFile(file);
    // Splitting ends the old series with an UNTIL on the last kept occurrence, the previous week's
    // 09:30 start written in UTC (08:30Z at the UTC+1 offset); the future part goes to a new file.
    EXPECT_TRUE(text.contains("RRULE:FREQ=WEEKLY;UNTIL=20260223T083000Z")) << text.constData();
    const QStringList files = f.icsFiles(QStringLiteral("work"));
    ASSERT_EQ(files.size(), 2);
    // The original file keeps its name, so whichever name differs is the split-off part.
    const QString tailName = files.first() == QStringLiteral("standup.ics") ? files.last() : files.first();
    const QByteArray tail = VdirFixture::readFile(f.calendarFolder(QStringLiteral("work")) + '/' + tailName);
    EXPECT_TRUE(tail.contains("SUMMARY:Team sync")) << tail.constData();
    EXPECT_TRUE(tail.contains("RRULE:FREQ=WEEKLY")) << tail.constData();
    EXPECT_FALSE(tail.contains("UID:standup\r\n")) << "the future events are a series of their own";
}

TEST(EventEditor, CancelRestoresTheStateOfTheLastDone)
{
    EditorFixture f;
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
        QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"));
    f.showList();
    f.openEditor(QStringLiteral("Review"));
    f.typeInto("titleField", QStringLiteral("Design review"));
    // No span argument: a single event asks for no span.
    f.done();
    ASSERT_TRUE(F::waitFor([&] { return !f.editorShown(); }));
    EXPECT_TRUE(VdirFixture::readFile(file).contains("SUMMARY:Design review"));

    f.tap("editButton");
    ASSERT_TRUE(F::waitFor([&] { return f.editorShown(); }));
    f.typeInto("titleField", QStringLiteral("Scrapped"));
    // Title and location are both edited after the last Done, and both reach the draft before
    // Cancel.
    f.enterLocation(QStringLiteral("Room 4"));
    EXPECT_EQ(f.draft()->property("location").toString(), QStringLiteral("Room 4"));
    EXPECT_EQ(f.draft()->property("title").toString(), QStringLiteral("Scrapped"));
    f.tap("cancelButton");
    ASSERT_TRUE(F::waitFor([&] { return !f.editorShown(); }));
    EXPECT_EQ(f.draft()->property("title").toString(), QStringLiteral("Design review"));
    // Cancel returns the draft to its state at the last Done, where the location was empty.
    EXPECT_EQ(f.draft()->property("location").toString(), QString());

    // Closing must not write the title the dialog opened with back over the saved one.
    f.tap("closeButton");
    ASSERT_TRUE(f.closed());
    const QByteArray after = VdirFixture::readFile(file);
    EXPECT_TRUE(after.contains("SUMMARY:Design review")) << after.constData();
    EXPECT_FALSE(after.contains("Room 4"));
}

TEST(EventEditor, FailedSaveKeepsTheEditorWithTheTypedDraftAndSaysWhy)
{
    EditorFixture f;
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
        QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"));
    f.showList();
    f.openEditor(QStringLiteral("Review"));
    f.typeInto("titleField", QStringLiteral("Review, moved"));
    // Another program changes the file while the editor is open.
    QByteArray changed = VdirFixture::readFile(file);
    changed.replace("SUMMARY:Review", "SUMMARY:Review with the whole team");
    VdirFixture::writeFile(file, changed);

    // The failing save writes to stdout; capturing it lets the test check for an 'Error info: '
    // line.
    testing::internal::CaptureStdout();
    f.done();
    const std::string out = testing::internal::GetCapturedStdout();
    // A short wait for the save to fail and the message to appear.
    QTest::qWait(100);
    ASSERT_TRUE(f.editorShown()) << "the editor stays open";
    QQuickItem* problem = f.inDialog("editorProblemLine");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->property("text").toString().contains(QStringLiteral("changed by another program")))
        << problem->property("text").toString().toStdString();
    EXPECT_NE(out.find("Error info: "), std::string::npos) << out;
    // The typed title is still in the field, so the refusal loses nothing.
    EXPECT_EQ(f.inDialog("titleField")->property("text").toString(), QStringLiteral("Review, moved"));
    EXPECT_EQ(VdirFixture::readFile(file), changed);

    // Escape and a swipe on the bar keep the editor; each attempt says so.
    testing::internal::CaptureStdout();
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    QQuickItem* bar = f.inDialog("editorBar");
    const QPoint from = bar->mapToScene(QPointF(bar->width() / 2, bar->height() / 2)).toPoint();
    QTest::mousePress(f.window.get(), Qt::LeftButton, {}, from);
    // Drags 200 units down in 10-unit steps from the bar's centre, like a swipe to dismiss.
    for (int dy = 10; dy <= 200; dy += 10)
        QTest::mouseMove(f.window.get(), from + QPoint(0, dy));
    QTest::mouseRelease(f.window.get(), Qt::LeftButton, {}, from + QPoint(0, 200));
    const std::string attempts = testing::internal::GetCapturedStdout();
    // Exactly two messages: the Escape and the swipe are each refused once.
    EXPECT_EQ(attempts, "Attempted to dismiss\nAttempted to dismiss\n");
    EXPECT_TRUE(f.editorShown());
}

TEST(EventEditor, DateAndTimePickersWorkByKeyboardAndAnEndBeforeTheStartIsRefused)
{
    EditorFixture f;
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
        QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"));
    f.showList();
    f.openEditor(QStringLiteral("Review"));
    QQuickItem* start = f.inDialog("startRow");
    QQuickItem* end = f.inDialog("endRow");

    // The pickers open over the editor, one at a time. Start: two days on and one week down
    // in the month grid, then Enter: 11 March.
    f.click(F::find(start, QStringLiteral("dateButton")));
    ASSERT_TRUE(F::waitFor([&] { return f.focused("datePicker"); }));
    // From the start day, Right twice adds two days and Down one grid row adds seven, so Return
    // picks the day nine days later.
    for (Qt::Key k : { Qt::Key_Right, Qt::Key_Right, Qt::Key_Down, Qt::Key_Return })
        QTest::keyClick(f.window.get(), k);
    // Two hours later on the hour wheel, then a typed minute.
    f.click(F::find(start, QStringLiteral("timeButton")));
    ASSERT_TRUE(F::waitFor([&] { return f.focused("hourWheel"); }));
    // Each Down on the hour wheel moves one hour later: 14:00 becomes 16:00.
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    QTest::keyClick(f.window.get(), Qt::Key_Down);
    EXPECT_EQ(f.draft()->property("startDate").toDateTime(), QDateTime(QDate(2026, 3, 11), QTime(16, 0)));
    f.click(f.inDialog("typedTime"));
    // The typed time replaces the wheel's value; Return applies it and Escape closes the picker.
    typeText(f.window.get(), QStringLiteral("16:45"));
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    QTest::keyClick(f.window.get(), Qt::Key_Escape);
    EXPECT_EQ(f.draft()->property("startDate").toDateTime(), QDateTime(QDate(2026, 3, 11), QTime(16, 45)));
    // The one-hour length is kept: a 16:45 start gives a 17:45 end.
    EXPECT_EQ(f.draft()->property("endDate").toDateTime(), QDateTime(QDate(2026, 3, 11), QTime(17, 45)))
        << "the end moves with the start";

    // End: one day back: red until Done, which moves it to the start.
    f.click(F::find(end, QStringLiteral("dateButton")));
    ASSERT_TRUE(F::waitFor([&] { return f.focused("datePicker"); }));
    // Left moves the end date one day back, before the start.
    QTest::keyClick(f.window.get(), Qt::Key_Left);
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    // While the end lies before the start, the end row's outline is red.
    EXPECT_EQ(F::find(end, QStringLiteral("invalidOutline"))->property("border").value<QObject*>()->property("color"),
        QColor(QStringLiteral("#e53935")));
    f.done();
    ASSERT_TRUE(F::waitFor([&] { return !f.editorShown(); }));
    const QByteArray text = VdirFixture::readFile(file);
    // Done moves the invalid end to the start, so DTSTART and DTEND carry the same time.
    EXPECT_TRUE(text.contains("DTSTART;TZID=Europe/Berlin:20260311T164500")) << text.constData();
    EXPECT_TRUE(text.contains("DTEND;TZID=Europe/Berlin:20260311T164500")) << text.constData();
}

TEST(EventEditor, PlusButtonCreatesAnEventWithTheDefaultAlerts)
{
    EditorFixture f;
    f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
    // Default alerts in seconds relative to the start: -900 is 15 minutes before and 0 is at the
    // start, which gives the TRIGGER:-PT15M and two VALARMs checked below.
    f.settings->setDefaultAlarm1(-900);
    f.settings->setDefaultAlarm2(0);
    ASSERT_TRUE(f.openStore());
    // A day view in place of the list; JavaScript months count from 0, so the 2 is the third
    // month, matching the DTSTART checked below.
    f.list = f.load("import QtQuick\nimport Quillora\nWeekDay { date: new Date(2026, 2, 4); width: 390; height: 600 }",
        QSize(390, 700));
    ASSERT_TRUE(f.list);
    f.click(F::find(f.list, QStringLiteral("plusButton")));
    ASSERT_TRUE(F::waitFor([&] { return f.editorShown(); }));
    // The title has the keyboard focus in a new event.
    typeText(f.window.get(), QStringLiteral("Dentist"));
    testing::internal::CaptureStdout();
    f.done();
    ASSERT_TRUE(F::waitFor([&] { return !f.editorShown(); }));
    // The editor closed after the first save; the second follows a few seconds later.
    F::waitFor([] { return false; }, 3300);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("**after second saved"), std::string::npos) << out;

    // The new event goes to the default calendar for new events, wherever that lives.
    QStringList files;
    // Searches the whole test root, because the folder of the default calendar for new events is
    // not known here.
    for (QDirIterator it(f.env.root(), { QStringLiteral("*.ics") }, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext();)
        files << it.next();
    ASSERT_EQ(files.size(), 1);
    const QByteArray text = VdirFixture::readFile(files.first());
    EXPECT_TRUE(text.contains("SUMMARY:Dentist")) << text.constData();
    // 11:00 is the first full hour after the frozen 10:15 clock, and the new event lasts one hour.
    EXPECT_TRUE(text.contains("DTSTART;TZID=Europe/Berlin:20260304T110000")) << text.constData();
    EXPECT_TRUE(text.contains("DTEND;TZID=Europe/Berlin:20260304T120000")) << text.constData();
    EXPECT_TRUE(text.contains("TRIGGER:-PT15M")) << text.constData();
    EXPECT_EQ(text.count("BEGIN:VALARM"), 2) << text.constData();
}

} // namespace

/// Taps the centre of `item` with a finger.
static void touchTap(QWindow* window, QQuickItem* item)
{
    // The touch device is made once and reused for every tap.
    static QPointingDevice* finger = QTest::createTouchDevice();
    const QPoint p = item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint();
    QTest::touchEvent(window, finger).press(0, p, window);
    QTest::touchEvent(window, finger).release(0, p, window);
}

TEST(EventEditor, AttendeePickedFromTheContactsIsSavedAndTypedOnesAreChecked)
{
    EditorFixture f;
    const QString contacts = f.env.root() + QStringLiteral("/contacts");
    ASSERT_TRUE(QDir().mkpath(contacts));
    // Two vCards, one in version 3.0 with FN and one in version 4.0 with only N, so that both
    // formats are read.
    VdirFixture::writeFile(contacts + QStringLiteral("/amira.vcf"),
        "BEGIN:VCARD\r\nVERSION:3.0\r\nN:Haddad;Amira;;;\r\nFN:Amira Haddad\r\nEMAIL:amira@example.com\r\nEND:VCARD\r\n");
    VdirFixture::writeFile(contacts + QStringLiteral("/jonas.vcf"),
        "BEGIN:VCARD\r\nVERSION:4.0\r\nN:Weber;Jonas;;;\r\nEMAIL:jonas@example.com\r\nEND:VCARD\r\n");
    f.settings->setContactFolders({contacts});
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("lunch"), QStringLiteral("Lunch"),
        QStringLiteral("20260302T120000"), QStringLiteral("20260302T130000"));
    f.showList();
    f.openEditor(QStringLiteral("Lunch"));

    f.tap("attendeesRow");
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("attendeesEditor") && f.inDialog("attendeesEditor")->isVisible(); }));
    touchTap(f.window.get(), f.inDialog("contactPickerButton"));
    // Contact rows are named after their e-mail address; wait until the list has loaded.
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("contact_jonas@example.com") != nullptr; }));
    // The search narrows the list by name, letter case ignored.
    f.tap("contactSearchField");
    // The upper-case search text must match the surname written in mixed case.
    typeText(f.window.get(), QStringLiteral("HADD"));
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("contact_jonas@example.com") == nullptr; }));
    QQuickItem* amira = f.inDialog("contact_amira@example.com");
    ASSERT_TRUE(amira);
    touchTap(f.window.get(), amira);
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("attendee_0") != nullptr; }));
    // The pick adds attendee_0 and closes the picker.
    EXPECT_EQ(f.inDialog("contactPicker"), nullptr) << "the picker closes with the pick";

    // A typed address that is none turns the field red and adds nothing; a good one is added.
    QQuickItem* field = f.inDialog("emailField");
    ASSERT_TRUE(field);
    f.tap("emailField");
    // An incomplete address: Return flags the error, keeps the text and adds no one.
    typeText(f.window.get(), QStringLiteral("bob@"));
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    QQuickItem* page = f.inDialog("attendeesEditor");
    QObject* rules = page->property("rules").value<QObject*>();
    EXPECT_TRUE(rules->property("emailError").toBool());
    EXPECT_EQ(field->property("color").value<QColor>(), page->property("errorColor").value<QColor>());
    EXPECT_EQ(field->property("text").toString(), QStringLiteral("bob@"));
    EXPECT_EQ(f.inDialog("attendee_1"), nullptr);
    // Typing on completes the address and clears the error at once.
    typeText(f.window.get(), QStringLiteral("example.org"));
    EXPECT_FALSE(rules->property("emailError").toBool()) << "typing clears the red";
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("attendee_1") != nullptr; }));
    // Adding an attendee empties the field for the next address.
    EXPECT_TRUE(field->property("text").toString().isEmpty());
    // The minus button removes its attendee.
    QQuickItem* bob = f.inDialog("attendee_1");
    touchTap(f.window.get(), F::find(bob, QStringLiteral("removeAttendee")));
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("attendee_1") == nullptr; }));
    // So does a swipe of a row to the side.
    typeText(f.window.get(), QStringLiteral("cy@example.org"));
    QTest::keyClick(f.window.get(), Qt::Key_Return);
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("attendee_1") != nullptr; }));
    {
        static QPointingDevice* finger = QTest::createTouchDevice();
        QQuickItem* cy = f.inDialog("attendee_1");
        // Presses at 80% of the row's width and drags left in ten steps of 25, 250 in all, to
        // swipe the row away.
        QPoint p = cy->mapToScene(QPointF(cy->width() * 0.8, cy->height() / 2)).toPoint();
        QTest::touchEvent(f.window.get(), finger).press(0, p, f.window.get());
        for (int step = 0; step < 10; ++step) {
            p.rx() -= 25;
            QTest::touchEvent(f.window.get(), finger).move(0, p, f.window.get());
        }
        QTest::touchEvent(f.window.get(), finger).release(0, p, f.window.get());
    }
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("attendee_1") == nullptr; }));

    QTest::keyClick(f.window.get(), Qt::Key_Escape); // back to the editor
    ASSERT_TRUE(F::waitFor([&] { return !f.inDialog("attendeesEditor") || !f.inDialog("attendeesEditor")->isVisible(); }));
    f.done();
    ASSERT_TRUE(F::waitFor([&] { return !f.editorShown(); }));
    // Folded ICS lines continue after a CRLF and a space; removing that sequence joins them, so
    // each ATTENDEE is one line.
    const QByteArray text = VdirFixture::readFile(file).replace("\r\n ", ""); // unfolded
    const QList<QByteArray> attendees = [&] {
        QList<QByteArray> out;
        for (const QByteArray& line : text.split('\n'))
            if (line.startsWith("ATTENDEE"))
                out << line.trimmed();
        return out;
    }();
    // Only the picked contact remains: the second address was removed with the button and the
    // third with the swipe.
    ASSERT_EQ(attendees.size(), 1) << text.constData();
    EXPECT_TRUE(attendees[0].endsWith("mailto:amira@example.com")) << attendees[0].constData();
    // A newly added attendee has not answered yet.
    EXPECT_TRUE(attendees[0].contains("PARTSTAT=NEEDS-ACTION")) << attendees[0].constData();
}
