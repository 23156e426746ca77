/*
 * Exercises saving and deleting through DraftEvent, NewEventSave and the store, and checks the
 * results both in the calendar folder's files and in the store's events. The cases cover the
 * two-step save of a new event and how its second step yields to an outside edit, ThisEvent and
 * FutureEvents spans on a weekly series, and refusals for read-only and conflicting files. They
 * also cover answering an invitation, an invalid time range, and text that needs escaping. Tests
 * that seed files call open() afterwards so the store reads them.
 */
#include "DraftFixture.h"

#include "event/NewEventSave.h"

#include <QSignalSpy>

namespace {

using DraftSaveTest = DraftFixture;

// A weekly Monday series, 09:00–09:30 Berlin time from its DTSTART, shared by the split and delete
// tests.
const QString kWeekly = QStringLiteral("UID:standup\nSUMMARY:Standup\nDTSTART;TZID=Europe/Berlin:20261207T090000\n"
                                       "DTEND;TZID=Europe/Berlin:20261207T093000\nRRULE:FREQ=WEEKLY;BYDAY=MO");

// Matches by prefix, for lines whose parameters or value vary, such as a generated UID or an alarm
// trigger.
bool hasLine(const QStringList& lines, const QString& start)
{
    return std::any_of(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(start); });
}

TEST_F(DraftSaveTest, NewEventIsWrittenWithTheDefaultAlertsAndSavedTwice)
{
    // Default alarm offsets are in seconds: -900 is written as TRIGGER:-PT15M, and 0 gives a
    // second VALARM.
    settings->setDefaultAlarm1(-900);
    settings->setDefaultAlarm2(0);
    DraftEvent draft(connection.get());
    draft.initForNewEvent(local(QStringLiteral("2026-12-20T00:00:00")));
    EXPECT_EQ(draft.alarmOffsets(), (QList<int> { -900, 0 }));
    draft.setTitle(QStringLiteral("Lunch"));

    // The captured trace must show both offsets on the draft, then on the event, and later a line
    // from the second save.
    testing::internal::CaptureStdout();
    NewEventSave* save = NewEventSave::start(&draft, 50);
    ASSERT_TRUE(save);
    QSignalSpy finished(save, &NewEventSave::finished);
    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    const std::string out = testing::internal::GetCapturedStdout();
    // The finished signal's first argument is the overall success.
    EXPECT_TRUE(finished.at(0).at(0).toBool());
    EXPECT_NE(out.find("first\nAlarm draft: -900\nAlarm draft: 0\nAlarm event: -900\nAlarm event: 0\n**after get"),
        std::string::npos)
        << out;
    EXPECT_NE(out.find("**after second saved"), std::string::npos);

    const QMap<QString, QStringList> all = files();
    // The two save steps must still leave a single file.
    ASSERT_EQ(all.size(), 1);
    const QStringList lines = all.first();
    EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Lunch")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DTSTART;TZID=Europe/Berlin:20261220T110000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("DTEND;TZID=Europe/Berlin:20261220T120000")));
    EXPECT_TRUE(hasLine(lines, QStringLiteral("TRIGGER:-PT15M")));
    EXPECT_EQ(lines.count(QStringLiteral("BEGIN:VALARM")), 2);
}

TEST_F(DraftSaveTest, SecondSaveOfANewEventYieldsToAnOutsideChange)
{
    DraftEvent draft(connection.get());
    draft.initForNewEvent(local(QStringLiteral("2026-12-20T00:00:00")));
    draft.setTitle(QStringLiteral("Mine"));
    NewEventSave* save = NewEventSave::start(&draft, 300);
    QSignalSpy first(save, &NewEventSave::firstSaveDone);
    QSignalSpy finished(save, &NewEventSave::finished);
    ASSERT_TRUE(waitFor([&] { return first.count() == 1; }));
    // The first step must report an empty string before the outside edit is made.
    ASSERT_EQ(first.at(0).at(0).toString(), QString());

    // Another program edits the new file before the second save.
    const QString name = files().firstKey();
    QFile f(calFolder + QLatin1Char('/') + name);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray bytes = f.readAll();
    f.close();
    // The edit changes the summary and lengthens the file, standing in for another program writing
    // between the two steps.
    bytes.replace("SUMMARY:Mine", "SUMMARY:Theirs, longer");
    writeFile(name, bytes);

    ASSERT_TRUE(waitFor([&] { return finished.count() == 1; }));
    // The second step reports failure and leaves the other program's text in the file.
    EXPECT_FALSE(finished.at(0).at(0).toBool());
    EXPECT_TRUE(files().value(name).contains(QStringLiteral("SUMMARY:Theirs, longer")));
}

TEST_F(DraftSaveTest, EditsOfAWeeklySeriesSplitItAsTheSpanSays)
{
    writeIcs(QStringLiteral("standup.ics"), { kWeekly });
    open();

    // One occurrence: an override in the same file.
    EventPtr dec21 = eventsOn(QDate(2026, 12, 21)).value(0);
    ASSERT_TRUE(dec21);
    DraftEvent draft(connection.get());
    draft.initFromEvent(*dec21);
    draft.setTitle(QStringLiteral("Standup moved"));
    draft.setStartDate(local(QStringLiteral("2026-12-21T10:00:00")));
    draft.setEndDate(local(QStringLiteral("2026-12-21T10:30:00")));
    // Saving with ThisEvent keeps the series and adds an override to the same file, identified by
    // the occurrence's original 09:00 start; the event object passed in is updated and marked
    // detached.
    ASSERT_TRUE(succeeded(draft.save(dec21, EventSpan::ThisEvent)));
    QStringList lines = files().value(QStringLiteral("standup.ics"));
    EXPECT_TRUE(lines.contains(QStringLiteral("RECURRENCE-ID;TZID=Europe/Berlin:20261221T090000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Standup moved")));
    EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Standup")));
    EXPECT_EQ(dec21->title, QStringLiteral("Standup moved"));
    EXPECT_TRUE(dec21->isDetached);

    // This and the future ones: the series ends before 28 December, the rest is a new one.
    EventPtr dec28 = eventsOn(QDate(2026, 12, 28)).value(0);
    ASSERT_TRUE(dec28);
    // The same draft is reinitialised from the next occurrence, which drops the earlier edits.
    draft.initFromEvent(*dec28);
    draft.setTitle(QStringLiteral("Standup 2027"));
    ASSERT_TRUE(succeeded(draft.save(dec28, EventSpan::FutureEvents)));
    const QMap<QString, QStringList> all = files();
    ASSERT_EQ(all.size(), 2);
    lines = all.value(QStringLiteral("standup.ics"));
    // The old series gets an UNTIL at the previous occurrence: 09:00 Berlin on 21 December is
    // 08:00 UTC in winter.
    EXPECT_TRUE(lines.contains(QStringLiteral("RRULE:FREQ=WEEKLY;UNTIL=20261221T080000Z;BYDAY=MO")))
        << lines.join(QLatin1Char('|'));
    // The tail is whichever of the two files is not standup.ics; QMap orders them by name.
    const QStringList tail = all.first() == lines ? all.last() : all.first();
    EXPECT_TRUE(tail.contains(QStringLiteral("SUMMARY:Standup 2027")));
    EXPECT_TRUE(tail.contains(QStringLiteral("DTSTART;TZID=Europe/Berlin:20261228T090000")));
    EXPECT_TRUE(tail.contains(QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=MO")));
    EXPECT_TRUE(hasLine(tail, QStringLiteral("UID:")));
    // The new series must carry a UID other than the original one.
    EXPECT_FALSE(tail.contains(QStringLiteral("UID:standup")));
    EXPECT_EQ(eventsOn(QDate(2027, 1, 4)).value(0)->title, QStringLiteral("Standup 2027"));
}

TEST_F(DraftSaveTest, DeletesTakeWhatTheSpanSays)
{
    struct Case {
        const char* name;
        QString vevent;
        QDate day;
        EventSpan span;
        int filesLeft;
        QString lineLeft; // a line the remaining file holds
    };
    // Deleting a whole series from its first occurrence removes the file. Deleting from the 21
    // December occurrence ends the RRULE at 14 December's 09:00 Berlin start, written in UTC. A
    // single occurrence becomes an EXDATE.
    const Case cases[] = {
        { "single event",
            QStringLiteral("UID:one\nSUMMARY:Once\nDTSTART;TZID=Europe/Berlin:20261216T090000\n"
                           "DTEND;TZID=Europe/Berlin:20261216T100000"),
            QDate(2026, 12, 16), EventSpan::ThisEvent, 0, {} },
        { "one occurrence", kWeekly, QDate(2026, 12, 21), EventSpan::ThisEvent, 1,
            QStringLiteral("EXDATE;TZID=Europe/Berlin:20261221T090000") },
        { "whole series", kWeekly, QDate(2026, 12, 7), EventSpan::FutureEvents, 0, {} },
        { "the future ones", kWeekly, QDate(2026, 12, 21), EventSpan::FutureEvents, 1,
            QStringLiteral("RRULE:FREQ=WEEKLY;UNTIL=20261214T080000Z;BYDAY=MO") },
    };
    // Each case clears the folder's calendar files and reopens the store, so earlier cases leave
    // no events behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const QString& name : QDir(calFolder).entryList({ QStringLiteral("*.ics") }))
            QFile::remove(calFolder + QLatin1Char('/') + name);
        writeIcs(QStringLiteral("item.ics"), { c.vevent });
        open();
        const EventPtr e = eventsOn(c.day).value(0);
        ASSERT_TRUE(e);
        ASSERT_TRUE(succeeded(store()->remove(e, c.span)));
        const QMap<QString, QStringList> all = files();
        ASSERT_EQ(all.size(), c.filesLeft);
        if (c.filesLeft)
            EXPECT_TRUE(all.first().contains(c.lineLeft)) << all.first().join(QLatin1Char('|'));
        // Whatever remains, the deleted day must show no event.
        EXPECT_TRUE(eventsOn(c.day).isEmpty());
    }
}

TEST_F(DraftSaveTest, RefusedSaveKeepsTheDraftAndSaysWhy)
{
    struct Case {
        const char* name;
        QString extra; // a component that makes the file one we cannot write back
        bool changeOnDisk;
        StoreError::Kind kind;
        bool readOnlyDraft;
    };
    // A VLOCATION component makes the draft read-only and the save fail with ReadOnly. Rewriting
    // the file after the draft was taken, without reopening, makes the save fail with Conflict.
    const Case cases[] = {
        { "read-only file", QStringLiteral("BEGIN:VLOCATION\nUID:place\nNAME:Hall\nEND:VLOCATION"), false,
            StoreError::Kind::ReadOnly, true },
        { "changed by another program", {}, true, StoreError::Kind::Conflict, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeIcs(QStringLiteral("talk.ics"),
            { QStringLiteral("UID:talk\nSUMMARY:Talk\nDTSTART;TZID=Europe/Berlin:20261216T090000\n"
                             "DTEND;TZID=Europe/Berlin:20261216T100000")
                + (c.extra.isEmpty() ? QString() : QLatin1Char('\n') + c.extra) });
        open();
        const EventPtr e = eventsOn(QDate(2026, 12, 16)).value(0);
        ASSERT_TRUE(e);
        DraftEvent draft(connection.get());
        draft.initFromEvent(*e);
        EXPECT_EQ(draft.isReadOnly(), c.readOnlyDraft);
        draft.setTitle(QStringLiteral("Keynote"));
        if (c.changeOnDisk)
            writeIcs(QStringLiteral("talk.ics"),
                { QStringLiteral("UID:talk\nSUMMARY:Talk, moved\nDTSTART;TZID=Europe/Berlin:20261216T110000\n"
                                 "DTEND;TZID=Europe/Berlin:20261216T120000") });

        testing::internal::CaptureStdout();
        const StoreResult r = draft.save(e, EventSpan::ThisEvent);
        const std::string out = testing::internal::GetCapturedStdout();
        ASSERT_FALSE(succeeded(r));
        EXPECT_EQ(std::get<StoreError>(r).kind, c.kind);
        // rfind from position 0 matches only at the start, so the printed output must begin with
        // this text.
        EXPECT_EQ(out.rfind("Error info: ", 0), 0u) << out;
        // A refused save leaves the draft's typed title, the stored event and the file unchanged.
        EXPECT_EQ(draft.title(), QStringLiteral("Keynote"));
        EXPECT_EQ(e->title, QStringLiteral("Talk"));
        EXPECT_FALSE(files().value(QStringLiteral("talk.ics")).contains(QStringLiteral("SUMMARY:Keynote")));
    }
}

TEST_F(DraftSaveTest, AnsweringAnInvitationWritesTheUsersStatus)
{
    // The attendee's address is the user address set in SetUp.
    writeIcs(QStringLiteral("invite.ics"),
        { QStringLiteral("UID:invite\nSUMMARY:Review\nDTSTART;TZID=Europe/Berlin:20261216T090000\n"
                         "DTEND;TZID=Europe/Berlin:20261216T100000\nORGANIZER;CN=Boss:mailto:boss@example.org\n"
                         "ATTENDEE;PARTSTAT=NEEDS-ACTION;RSVP=TRUE:mailto:me@example.org") });
    open();
    const EventPtr e = eventsOn(QDate(2026, 12, 16)).value(0);
    ASSERT_TRUE(e);
    DraftEvent draft(connection.get());
    draft.initFromEvent(QVariant::fromValue(e));
    ASSERT_TRUE(draft.canRespond());
    EXPECT_TRUE(draft.isReadOnly());
    // Answering is allowed on a read-only draft. It must return an empty string, the draft then
    // shows the new status, and refreshCount records one refresh.
    EXPECT_EQ(draft.respondToInvitation(QVariant::fromValue(e), int(Participant::Status::Accepted)), QString());
    EXPECT_EQ(draft.currentUserStatus(), int(Participant::Status::Accepted));
    EXPECT_EQ(draft.refreshCount(), 1);
    const QStringList lines = files().value(QStringLiteral("invite.ics"));
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const QString& l) {
        return l.startsWith(QStringLiteral("ATTENDEE")) && l.contains(QStringLiteral("PARTSTAT=ACCEPTED"));
    })) << lines.join(QLatin1Char('|'));
}

TEST_F(DraftSaveTest, EndBeforeStartIsRefused)
{
    DraftEvent draft(connection.get());
    draft.initForNewEvent(local(QStringLiteral("2026-12-20T00:00:00")));
    // The range is rejected with InvalidEvent before anything reaches the folder.
    draft.setEndDate(draft.startDate().addSecs(-60));
    testing::internal::CaptureStdout();
    const StoreResult r = draft.save(store()->newEvent(), EventSpan::ThisEvent);
    // The captured output is discarded to keep the test log quiet.
    testing::internal::GetCapturedStdout();
    ASSERT_FALSE(succeeded(r));
    EXPECT_EQ(std::get<StoreError>(r).kind, StoreError::Kind::InvalidEvent);
    EXPECT_TRUE(files().isEmpty());
}

TEST_F(DraftSaveTest, HugeTitleAndControlCharactersInNotesSurviveTheFile)
{
    QString title;
    // Appends numbered chunks until the title reaches 100000 characters, then cuts it to exactly
    // that length.
    for (int i = 0; title.size() < 100000; ++i)
        title += QStringLiteral("Ünïcode ✓ %1; ").arg(i);
    title.truncate(100000);
    // The notes mix a lone CR, a CRLF, control characters, a backslash, a comma and a semicolon,
    // which iCalendar text has to escape.
    const QString notes
        = QStringLiteral("line one\rlone\r\nbell\x07 escape\x1b tab\there\nback\\slash, comma; semi\x01");
    DraftEvent draft(connection.get());
    draft.initForNewEvent(local(QStringLiteral("2026-12-20T00:00:00")));
    draft.setTitle(title);
    draft.setNotes(notes);
    draft.setIsReminder(true);
    const EventPtr e = store()->newEvent();
    ASSERT_TRUE(succeeded(draft.save(e, EventSpan::ThisEvent)));

    // Reopening drops the in-memory event, so the values checked below come only from the file.
    open(); // read back from the file alone
    const EventPtr back = eventsOn(QDate(2026, 12, 20)).value(0);
    ASSERT_TRUE(back);
    DraftEvent reread(connection.get());
    reread.initFromEvent(*back);
    EXPECT_EQ(reread.title(), title);
    // Line breaks come back as line feeds: iCalendar text cannot hold a carriage return.
    EXPECT_EQ(reread.notes(),
        QString(notes)
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
            .replace(QLatin1Char('\r'), QLatin1Char('\n')));
    EXPECT_TRUE(reread.isReminder());
}

} // namespace
