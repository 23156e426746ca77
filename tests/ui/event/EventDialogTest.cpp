/*
 * Exercises the event dialog end to end over a vdir on disk. It covers opening the dialog from a
 * list row, saving a ticked task on close, refusing saves and deletes when another program changed
 * the file, deleting a single event, one occurrence or a whole series, and answering an
 * invitation. Each test compares the .ics file's bytes before and after, which shows both what the
 * dialog writes and that it writes nothing when it should not. Conflicts are staged by rewriting
 * the file between opening the dialog and acting.
 */
#include "EventDialogFixture.h"

#include "calendar/EventStoreSingleton.h"
#include "settings/Settings.h"

#include <QFile>
#include <QTest>
#include <gtest/gtest.h>

namespace {

using F = EventsListFixture;

using DialogFixture = EventDialogFixture;

// A task description: the marker line is rewritten on completion, and the second line must survive
// that rewrite, as the ticked-task test checks.
const QString kTask = QStringLiteral("@task:unfinished\nsemi-skimmed");

TEST(EventDialog, TapOnARowOpensTheDialogOfItsEvent)
{
    DialogFixture f;
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
        QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"),
        QStringLiteral("Slides: https://example.com/deck"));
    // The bytes before opening, so the test can prove that a close without changes leaves the file
    // identical.
    const QByteArray before = VdirFixture::readFile(file);
    f.showList();
    f.openDialog(QStringLiteral("Review"));

    EXPECT_EQ(f.inDialog("dialogTitle")->property("text").toString(), QStringLiteral("Review"));
    EXPECT_TRUE(f.inDialog("calendarText")->property("text").toString().contains(QStringLiteral("Work")));
    // The URL in the notes is detected as exactly one link.
    EXPECT_EQ(f.inDialog("notesText")->property("linkCount").toInt(), 1);
    EXPECT_TRUE(f.inDialog("editButton")->isVisible());
    // An event without attendees shows no invitation answers, and a description without the task
    // marker shows no task checkbox.
    EXPECT_FALSE(f.inDialog("invitationAnswers")->isVisible());
    EXPECT_FALSE(f.inDialog("dialogTaskCheckbox")->isVisible());

    f.tap("closeButton");
    ASSERT_TRUE(f.closed());
    EXPECT_EQ(VdirFixture::readFile(file), before) << "closing without a change writes nothing";
}

TEST(EventDialog, TickedTaskIsSavedOnCloseAndTickedTwiceIsNot)
{
    // One tick completes the task; two ticks bring it back to its first state, so closing must
    // then write nothing.
    for (int ticks : {1, 2}) {
        SCOPED_TRACE(ticks);
        DialogFixture f;
        f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
        const QString file = f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("milk"),
            QStringLiteral("Buy milk"), QStringLiteral("20260302T080000"), QStringLiteral("20260302T081500"), kTask);
        const QByteArray before = VdirFixture::readFile(file);
        f.showList();
        f.openDialog(QStringLiteral("Buy milk"));
        for (int i = 0; i < ticks; ++i)
            f.tap("dialogTaskCheckbox");
        ASSERT_TRUE(f.dialog());
        EXPECT_EQ(f.dialog()->property("draft").value<QObject*>()->property("isChecked").toBool(), ticks == 1);
        // Ticking changes only the draft; the file is written when the dialog closes.
        EXPECT_EQ(VdirFixture::readFile(file), before) << "nothing is saved before the dialog closes";

        // Escape closes the dialog like the close button does, and so triggers the save.
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        ASSERT_TRUE(f.closed());
        const QByteArray after = VdirFixture::readFile(file);
        if (ticks == 1) {
            // The ICS text escapes the newline as a backslash followed by n, hence the doubled
            // backslash in the literal.
            EXPECT_TRUE(after.contains("DESCRIPTION:@task:completed\\nsemi-skimmed")) << after.constData();
        } else {
            EXPECT_EQ(after, before);
        }
    }
}

TEST(EventDialog, RefusedSaveOnCloseSaysWhyAndTheNextCloseGivesUp)
{
    DialogFixture f;
    f.vdir.addCalendar(QStringLiteral("home"), QStringLiteral("Home"), QStringLiteral("#CC3333"));
    const QString file = f.vdir.addEvent(QStringLiteral("home"), QStringLiteral("milk"), QStringLiteral("Buy milk"),
        QStringLiteral("20260302T080000"), QStringLiteral("20260302T081500"), kTask);
    f.showList();
    f.openDialog(QStringLiteral("Buy milk"));
    // Tick first, then change the summary on disk, so the save on close meets a file that differs
    // from the one loaded.
    f.tap("dialogTaskCheckbox");
    QByteArray changed = VdirFixture::readFile(file);
    changed.replace("SUMMARY:Buy milk", "SUMMARY:Buy milk and eggs");
    VdirFixture::writeFile(file, changed);

    f.tap("closeButton");
    // The first close attempt fails, and the dialog stays open with a message.
    ASSERT_TRUE(F::waitFor([&] { return f.dialog() && f.inDialog("problemLine")->isVisible(); }));
    EXPECT_TRUE(f.inDialog("problemLine")->property("text").toString().contains(QStringLiteral("changed by another")));
    // A second close gives up on saving and closes anyway.
    f.tap("closeButton");
    ASSERT_TRUE(f.closed());
    EXPECT_EQ(VdirFixture::readFile(file), changed) << "the other program's change stays";
}

TEST(EventDialog, DeletesAnEventAnOccurrenceOrTheSeries)
{
    struct Case {
        const char* name;
        bool repeating;
        const char* button;
        bool fileRemains;
    };
    // A single event deletes its file; one occurrence of a series keeps the file with an EXDATE
    // and the rule intact; the whole series deletes the file.
    for (const Case& c : {Case {"single", false, "deleteThisButton", false},
             Case {"one occurrence", true, "deleteThisButton", true},
             Case {"whole series", true, "deleteAllButton", false}}) {
        SCOPED_TRACE(c.name);
        DialogFixture f;
        f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
        const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("standup"),
            QStringLiteral("Standup"), QStringLiteral("20260302T093000"), QStringLiteral("20260302T094500"));
        if (c.repeating) {
            QByteArray text = VdirFixture::readFile(file);
            // Inserting an RRULE line before SUMMARY turns the event into a daily series of five
            // occurrences.
            text.replace("SUMMARY:", "RRULE:FREQ=DAILY;COUNT=5\r\nSUMMARY:");
            VdirFixture::writeFile(file, text);
        }
        f.showList();
        f.openDialog(QStringLiteral("Standup"));
        f.tap("deleteButton");
        // Delete first asks for confirmation; the series button appears only for repeating events.
        ASSERT_TRUE(F::waitFor([&] { return f.inDialog("deleteThisButton") && f.inDialog("deleteThisButton")->isVisible(); }));
        EXPECT_EQ(f.inDialog("deleteAllButton")->isVisible(), c.repeating);
        f.tap(c.button);
        ASSERT_TRUE(f.closed());

        EXPECT_EQ(QFile::exists(file), c.fileRemains);
        if (c.fileRemains) {
            const QByteArray after = VdirFixture::readFile(file);
            EXPECT_TRUE(after.contains("EXDATE")) << after.constData();
            EXPECT_TRUE(after.contains("RRULE:FREQ=DAILY;COUNT=5")) << after.constData();
        }
        // The deleted event, or in the occurrence case this day's occurrence, disappears from the
        // list.
        EXPECT_TRUE(F::waitFor([&] { return F::row(f.list, QStringLiteral("Standup")) == nullptr; }));
    }
}

TEST(EventDialog, RefusedDeleteKeepsTheDialogAndSaysWhy)
{
    DialogFixture f;
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    const QString file = f.vdir.addEvent(QStringLiteral("work"), QStringLiteral("review"), QStringLiteral("Review"),
        QStringLiteral("20260302T140000"), QStringLiteral("20260302T150000"));
    f.showList();
    f.openDialog(QStringLiteral("Review"));
    // Another program changes the file while the dialog is open.
    QByteArray changed = VdirFixture::readFile(file);
    changed.replace("SUMMARY:Review", "SUMMARY:Review with the whole team");
    VdirFixture::writeFile(file, changed);

    f.tap("deleteButton");
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("deleteThisButton") && f.inDialog("deleteThisButton")->isVisible(); }));
    f.tap("deleteThisButton");
    // A fixed wait, because the expected outcome is that nothing closes, so there is no event to
    // poll for.
    QTest::qWait(200);
    ASSERT_TRUE(f.dialog()) << "the dialog stays open";
    QQuickItem* problem = f.inDialog("problemLine");
    EXPECT_TRUE(problem->isVisible());
    EXPECT_TRUE(problem->property("text").toString().contains(QStringLiteral("changed by another program")))
        << problem->property("text").toString().toStdString();
    // The problem text is limited to one line.
    EXPECT_EQ(problem->property("maximumLineCount").toInt(), 1);
    EXPECT_TRUE(QFile::exists(file));
}

TEST(EventDialog, AnsweringAnInvitationChangesOnlyOurParticipation)
{
    DialogFixture f;
    // Registers the user's address, so the attendee with that address is treated as the user.
    f.settings->setUserEmailAddresses({QStringLiteral("me@example.org")});
    f.vdir.addCalendar(QStringLiteral("work"), QStringLiteral("Work"), QStringLiteral("#3366CC"));
    // Written by hand, so the event has an organizer and attendees with different participation
    // states.
    const QString file = f.vdir.root() + QStringLiteral("/work/invite.ics");
    VdirFixture::writeFile(file,
        "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\nUID:invite\r\n"
        "DTSTAMP:20260101T000000Z\r\nDTSTART;TZID=Europe/Berlin:20260302T140000\r\n"
        "DTEND;TZID=Europe/Berlin:20260302T150000\r\nSUMMARY:Workshop\r\n"
        "ORGANIZER;CN=Amira:mailto:amira@example.com\r\n"
        "ATTENDEE;CN=Amira;PARTSTAT=ACCEPTED:mailto:amira@example.com\r\n"
        "ATTENDEE;PARTSTAT=NEEDS-ACTION:mailto:me@example.org\r\n"
        "ATTENDEE;CN=Jonas;PARTSTAT=TENTATIVE:mailto:jonas@example.com\r\n"
        "END:VEVENT\r\nEND:VCALENDAR\r\n");
    f.showList();
    f.openDialog(QStringLiteral("Workshop"));
    ASSERT_TRUE(f.inDialog("invitationAnswers")->isVisible());
    // The user is not the organizer, so delete and edit are hidden.
    EXPECT_FALSE(f.inDialog("deleteButton")->isVisible()) << "someone else's event";
    EXPECT_FALSE(f.inDialog("editButton")->isVisible());

    f.tap("acceptButton");
    ASSERT_TRUE(F::waitFor([&] { return f.inDialog("acceptButton")->property("current").toBool(); }));
    EXPECT_FALSE(f.inDialog("maybeButton")->property("current").toBool());
    // Only the user's PARTSTAT changes; the other attendee lines, the organizer and the summary
    // are checked as whole lines to show they stayed as they were.
    const QByteArray after = VdirFixture::readFile(file);
    EXPECT_TRUE(after.contains("PARTSTAT=ACCEPTED:mailto:me@example.org")) << after.constData();
    EXPECT_TRUE(after.contains("ATTENDEE;CN=Amira;PARTSTAT=ACCEPTED:mailto:amira@example.com")) << after.constData();
    EXPECT_TRUE(after.contains("ATTENDEE;CN=Jonas;PARTSTAT=TENTATIVE:mailto:jonas@example.com")) << after.constData();
    EXPECT_TRUE(after.contains("ORGANIZER;CN=Amira:mailto:amira@example.com")) << after.constData();
    EXPECT_TRUE(after.contains("SUMMARY:Workshop")) << after.constData();
}

} // namespace
