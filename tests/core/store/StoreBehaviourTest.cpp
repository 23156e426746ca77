/*
 * Exercises EventStore over the temporary folders that StoreFixture sets up. It covers first start
 * and access requests, reading ahead, field round trips, all-day dates, conflicts with outside
 * edits, damaged files, where split series are written, change notices from other programs, reads
 * from worker threads, moving events between calendars, fresh objects per fetch, current-user
 * matching and cleanup of stale temporary files. Most tests copy fixtures into the "cal" folder
 * before calling open(), because open() builds a new store that reads the folders at that point.
 * Tests that need other options build their own EventStore. Log lines are collected by a
 * process-wide handler guarded by a mutex and installed only around the calls being checked.
 */
#include "StoreFixture.h"

#include <QFileInfo>
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QtConcurrent/QtConcurrentRun>
#include <atomic>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Adds nothing to the base fixture; TEST_F uses its name as the suite name.
class StoreBehaviourTest : public StoreFixture {};

// A function-local static, so it is built on first use and shared by the handler and the test; the
// test clears it before each capture.
QStringList& capturedLog()
{
    static QStringList lines;
    return lines;
}
// Qt calls a message handler on whichever thread logs, so appends to the shared list are
// serialized by this mutex.
QMutex& logMutex()
{
    static QMutex m;
    return m;
}
// Type and context are ignored because the tests match on message text only, such as the name of a
// skipped file.
void captureMessage(QtMsgType, const QMessageLogContext&, const QString& msg)
{
    QMutexLocker lock(&logMutex());
    capturedLog() << msg;
}

} // namespace

TEST_F(StoreBehaviourTest, FirstStartCreatesTheLocalCalendarAndGrantsAccess)
{
    EventStore::Options o;
    o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
    o.extraVdirRoots = {vdirRoot};
    EventStore s(o);
    // Before any request the store reports NotDetermined and lists no calendars, even though a
    // vdir root was configured.
    EXPECT_EQ(s.authorizationStatus(), EventStore::NotDetermined);
    EXPECT_TRUE(s.calendars().isEmpty());
    std::optional<bool> granted;
    s.requestFullAccess([&](bool g) { granted = g; });
    // The callback must be delivered through the event loop; one processEvents() call then runs
    // it.
    EXPECT_FALSE(granted.has_value()) << "the answer comes later, not inside the call";
    QCoreApplication::processEvents();
    ASSERT_EQ(granted, true);
    EXPECT_EQ(s.authorizationStatus(), EventStore::FullAccess);

    // The first granted request creates a "personal" folder under the local root, with displayname
    // and color files, and that calendar becomes the default one for new events.
    const QString personal = o.localRoot + QStringLiteral("/personal");
    EXPECT_TRUE(QFileInfo::exists(personal + QStringLiteral("/displayname")));
    EXPECT_TRUE(QFileInfo::exists(personal + QStringLiteral("/color")));
    const CalendarPtr def = s.defaultCalendarForNewEvents();
    ASSERT_TRUE(def);
    EXPECT_EQ(def->calendarIdentifier, personal);
    EXPECT_EQ(def->title, QStringLiteral("Personal"));
    EXPECT_TRUE(def->allowsContentModifications);

    // The local source comes first, then the extra vdir root; the vdir calendar is second in
    // calendars() and points at that second source.
    const QList<CalendarSourcePtr> sources = s.sources();
    ASSERT_EQ(sources.size(), 2);
    EXPECT_EQ(sources[0]->title, QStringLiteral("On this device"));
    EXPECT_EQ(sources[1]->title, QStringLiteral("vdir"));
    ASSERT_EQ(s.calendars().size(), 2);
    EXPECT_EQ(s.calendars()[1]->source, sources[1]);
}

TEST_F(StoreBehaviourTest, UnusableDataFolderDeniesAccess)
{
    // A plain file stands where a parent folder would have to be, so the local root cannot be
    // created; the request is answered false and the status becomes Denied.
    QFile blocker(env.root() + QStringLiteral("/not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    EventStore::Options o;
    o.localRoot = blocker.fileName() + QStringLiteral("/calendars");
    EventStore s(o);
    std::optional<bool> granted;
    s.requestFullAccess([&](bool g) { granted = g; });
    QCoreApplication::processEvents();
    EXPECT_EQ(granted, false);
    EXPECT_EQ(s.authorizationStatus(), EventStore::Denied);
    EXPECT_TRUE(s.calendars().isEmpty());
}

TEST_F(StoreBehaviourTest, CalendarsReadAheadAnswerTheLaterRequestForAccess)
{
    // The file goes into calFolder inside vdirRoot, so it is found only while that root is among
    // the extra roots.
    writeFile(QStringLiteral("a.ics"),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//t//t//EN\r\nBEGIN:VEVENT\r\nUID:a\r\n"
              "DTSTAMP:20260101T000000Z\r\nDTSTART:20260310T090000Z\r\nDTEND:20260310T100000Z\r\n"
              "SUMMARY:Read ahead\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    EventStore::Options o;
    o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
    o.extraVdirRoots = {vdirRoot};
    // Asks for access and runs the event loop once, so the callback has already run when the
    // answer is returned; an unanswered request gives an empty optional.
    auto request = [](EventStore& s) {
        std::optional<bool> granted;
        s.requestFullAccess([&](bool g) { granted = g; });
        QCoreApplication::processEvents();
        return granted;
    };
    // Titles of March 2026 events across every calendar, with an empty string for an untitled
    // event.
    auto titles = [](const EventStore& s) {
        QStringList out;
        for (const EventPtr& e : s.events(QDateTime(QDate(2026, 3, 1), QTime()), QDateTime(QDate(2026, 4, 1), QTime()), s.calendars()))
            out << e->title.value_or(QString());
        return out;
    };

    EventStore ahead(o);
    // openAhead() reads the folders before access is decided, yet the status stays NotDetermined
    // until requestFullAccess answers.
    ahead.openAhead();
    EXPECT_EQ(ahead.authorizationStatus(), EventStore::NotDetermined) << "reading ahead grants nothing";
    EXPECT_EQ(request(ahead), true);
    EXPECT_EQ(ahead.calendars().size(), 2);
    EXPECT_EQ(titles(ahead), QStringList{QStringLiteral("Read ahead")});

    // The folders change while they are read ahead: the request reads the new ones.
    EventStore changed(o);
    changed.openAhead();
    // The roots change after reading ahead; the request must use the current options, so only the
    // local calendar is left and a.ics is not seen.
    changed.setExtraVdirRoots({});
    EXPECT_EQ(request(changed), true);
    EXPECT_EQ(changed.calendars().size(), 1);
    EXPECT_TRUE(titles(changed).isEmpty());

    // An unusable data folder is refused as without reading ahead.
    QFile blocker(env.root() + QStringLiteral("/not-a-folder"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    // Reuses the same options with the blocked local root: reading ahead must not turn the refusal
    // into a grant.
    o.localRoot = blocker.fileName() + QStringLiteral("/calendars");
    EventStore refused(o);
    refused.openAhead();
    EXPECT_EQ(request(refused), false);
    EXPECT_EQ(refused.authorizationStatus(), EventStore::Denied);
    EXPECT_TRUE(refused.calendars().isEmpty());
}

TEST_F(StoreBehaviourTest, NewEventKeepsEveryField)
{
    // The user's address is given so that, with an attendee on the event, the user is made
    // organizer on save.
    open({QStringLiteral("me@example.com")});
    EventPtr e = store->newEvent();
    ASSERT_TRUE(e->calendar);
    e->title = QStringLiteral("Planning ✎");
    e->startDate = QDateTime(QDate(2026, 5, 4), QTime(9, 30));
    e->endDate = QDateTime(QDate(2026, 5, 4), QTime(11, 0));
    e->timeZone = "America/New_York";
    e->notes = QStringLiteral("@task:unfinished\nline two; with, commas");
    e->location = QStringLiteral("Room 4");
    e->structuredLocation = StructuredLocation{QStringLiteral("Room 4"), 48.1, 11.5};
    e->URL = QUrl(QStringLiteral("https://example.org/plan?x=1"));
    e->availability = Event::Availability::Tentative;
    e->status = Event::Status::Confirmed;
    e->alarms = {Alarm::withOffset(-900), Alarm::withOffset(0)};
    RecurrenceRule rule;
    rule.frequency = RecurrenceRule::Frequency::Monthly;
    rule.interval = 2;
    // Read by the test as the last Monday of the month, which the expected dates below bear out.
    rule.daysOfTheWeek = {{2, -1}};
    rule.recurrenceEnd.occurrenceCount = 4;
    e->recurrenceRules = {rule};
    Participant guest;
    guest.emailAddress = QStringLiteral("guest@example.com");
    guest.name = QStringLiteral("Guest");
    e->attendees = {guest};
    // After a successful save the event has a storeRef and an identifier made of the calendar
    // folder path, a slash and the file name.
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
    ASSERT_TRUE(e->storeRef);
    ASSERT_FALSE(e->calendarItemIdentifier.isEmpty());
    EXPECT_TRUE(e->calendarItemIdentifier.startsWith(e->calendar->calendarIdentifier + QLatin1Char('/')));

    // Opening again builds a new store, so every field compared below comes from the file on disk
    // and not from memory.
    open({QStringLiteral("me@example.com")});
    EventPtr r = store->calendarItem(e->calendarItemIdentifier);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->title, e->title);
    EXPECT_EQ(r->startDate, e->startDate);
    EXPECT_EQ(r->endDate, e->endDate);
    EXPECT_EQ(r->timeZone, QByteArray("America/New_York"));
    EXPECT_EQ(r->notes, e->notes);
    EXPECT_EQ(r->location, e->location);
    EXPECT_EQ(r->structuredLocation, e->structuredLocation);
    EXPECT_EQ(r->URL, e->URL);
    EXPECT_EQ(r->availability, Event::Availability::Tentative);
    EXPECT_EQ(r->status, Event::Status::Confirmed);
    EXPECT_EQ(r->alarms, e->alarms);
    EXPECT_EQ(r->recurrenceRules, e->recurrenceRules);
    ASSERT_EQ(r->attendees.size(), 1);
    EXPECT_EQ(r->attendees[0].emailAddress, guest.emailAddress);
    EXPECT_EQ(r->attendees[0].name, guest.name);
    ASSERT_TRUE(r->organizer); // invitations get the user as organizer
    EXPECT_TRUE(r->organizer->isCurrentUser);
    EXPECT_TRUE(r->creationDate.isValid());
    EXPECT_TRUE(r->lastModifiedDate.isValid());
    // Monthly on the last Monday, every second month, four times; the start (not on the rule)
    // is the first of the four.
    const QList<EventPtr> all = store->events(QDateTime(QDate(2026, 5, 1), QTime(0, 0)), QDateTime(QDate(2027, 5, 1), QTime(0, 0)),
                                              {r->calendar});
    // Worked example: the start of 2026-05-04 counts as the first of four; the last Mondays of
    // May, July and September (25th, 27th, 28th) complete the count, so nothing appears in
    // November.
    QStringList days;
    for (const EventPtr& x : all)
        days << x->startDate.date().toString(Qt::ISODate);
    days.sort();
    EXPECT_EQ(days, (QStringList{"2026-05-04", "2026-05-25", "2026-07-27", "2026-09-28"}));
}

TEST_F(StoreBehaviourTest, AllDayEventsUseDatesWithAnExclusiveEnd)
{
    open();
    EventPtr e = store->newEvent();
    e->title = QStringLiteral("Trip");
    e->isAllDay = true;
    e->startDate = QDateTime(QDate(2026, 3, 3), QTime(0, 0));
    // The editor gives an end inside the last day. On disk that day becomes an exclusive DTEND of
    // the next day: 5 March becomes 20260306. In memory the end is set to 23:59:59 of 5 March.
    e->endDate = QDateTime(QDate(2026, 3, 5), QTime(1, 0)); // as the editor writes it
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
    const QByteArray bytes = readFile(e->calendarItemIdentifier);
    EXPECT_TRUE(bytes.contains("DTSTART;VALUE=DATE:20260303")) << bytes.constData();
    EXPECT_TRUE(bytes.contains("DTEND;VALUE=DATE:20260306"));
    EXPECT_EQ(e->startDate, QDateTime(QDate(2026, 3, 3), QTime(0, 0)));
    EXPECT_EQ(e->endDate, QDateTime(QDate(2026, 3, 5), QTime(23, 59, 59)));
}

TEST_F(StoreBehaviourTest, ExternalEditIsNeverOverwritten)
{
    const QString path = addFixture(QStringLiteral("robust/good.ics"));
    open();
    EventPtr e = query(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")).value(0);
    ASSERT_TRUE(e);
    QByteArray external = readFile(path);
    // The file is rewritten behind the store's back after it was read, so the copy the store holds
    // no longer matches the disk.
    external.replace("SUMMARY:Good", "SUMMARY:Changed elsewhere");
    writeFile(QStringLiteral("good.ics"), external); // in place, as some editors do

    e->title = QStringLiteral("Mine");
    const StoreResult r = store->save(e, EventSpan::ThisEvent);
    // Both save and remove are refused with the file bytes left exactly as the other program wrote
    // them.
    ASSERT_FALSE(succeeded(r));
    EXPECT_EQ(std::get<StoreError>(r).kind, StoreError::Kind::Conflict);
    EXPECT_EQ(readFile(path), external);
    EXPECT_FALSE(succeeded(store->remove(e, EventSpan::ThisEvent)));
    EXPECT_EQ(readFile(path), external);

    // The spy is attached before the events and the refresh, so a storeChanged emitted by either
    // is counted; the refresh then shows the outside title.
    QSignalSpy changed(store.get(), &EventStore::storeChanged);
    QCoreApplication::processEvents();
    store->refreshSourcesIfNecessary();
    EXPECT_EQ(query(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")).value(0)->title,
              QStringLiteral("Changed elsewhere"));
    EXPECT_GE(changed.count(), 1);
}

TEST_F(StoreBehaviourTest, DamagedFilesAreSkippedWithOneLineEach)
{
    // good.ics is the control: it must load and must never appear in the log.
    for (const char* f : {"good.ics", "truncated.ics", "binary.ics", "invalid-utf8.ics", "unknown-tz.ics"})
        addFixture(QStringLiteral("robust/") + QLatin1String(f));
    {
        // Past the size cap (a sparse file: it is skipped before it is read).
        QFile huge(writeFile(QStringLiteral("huge.ics"), "BEGIN:VCALENDAR\r\n"));
        ASSERT_TRUE(huge.resize(IcalReader::maxFileSize + 1));
    }
    writeFile(QStringLiteral("notes.txt"), "not an item");

    capturedLog().clear();
    // The handler is active only around open() and the second refresh; one line per bad file
    // across both shows that unchanged files are not reported again.
    const QtMessageHandler old = qInstallMessageHandler(captureMessage);
    open();
    store->refreshSourcesIfNecessary(); // the same versions are not reported again
    qInstallMessageHandler(old);

    for (const char* bad : {"truncated.ics", "binary.ics", "huge.ics", "invalid-utf8.ics", "unknown-tz.ics"})
        EXPECT_EQ(capturedLog().filter(QLatin1String(bad)).size(), 1) << bad << "\n" << capturedLog().join('\n').toStdString();
    EXPECT_EQ(capturedLog().filter(QStringLiteral("huge.ics - file too large")).size(), 1) << capturedLog().join('\n').toStdString();
    EXPECT_EQ(capturedLog().filter(QStringLiteral("good.ics")).size(), 0);

    QStringList titles;
    for (const EventPtr& e : query(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")))
        titles << e->title.value_or(QString());
    titles.sort();
    // The Latin-1 text is shown with U+FFFD in place of the bad byte, and the file with an unknown
    // zone still yields its event.
    EXPECT_EQ(titles, (QStringList{QStringLiteral("Caf\uFFFD in Latin-1"), QStringLiteral("Good"), QStringLiteral("Unknown zone")}));
    // Text that is not UTF-8 is shown, but never written back.
    EventPtr latin = store->calendarItem(calFolder + QStringLiteral("/invalid-utf8.ics"));
    ASSERT_TRUE(latin);
    const QByteArray before = readFile(calFolder + QStringLiteral("/invalid-utf8.ics"));
    latin->title = QStringLiteral("x");
    // Saving an item read from non-UTF-8 text is refused as ReadOnly and leaves the bytes
    // untouched.
    EXPECT_EQ(std::get<StoreError>(store->save(latin, EventSpan::ThisEvent)).kind, StoreError::Kind::ReadOnly);
    EXPECT_EQ(readFile(calFolder + QStringLiteral("/invalid-utf8.ics")), before);

    // A value libical cannot read back is found when the file is about to be written, also
    // for files indexed without libical.
    const QByteArray badValue = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\nUID:bad-value\r\n"
                                "DTSTART:20260403T100000Z\r\nCREATED:sometime\r\nSUMMARY:Odd\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    writeFile(QStringLiteral("bad-value.ics"), badValue);
    store->refreshSourcesIfNecessary();
    EventPtr odd = store->calendarItem(calFolder + QStringLiteral("/bad-value.ics"));
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->title, QStringLiteral("Odd"));
    odd->title = QStringLiteral("x");
    EXPECT_EQ(std::get<StoreError>(store->save(odd, EventSpan::ThisEvent)).kind, StoreError::Kind::ReadOnly);
    EXPECT_EQ(readFile(calFolder + QStringLiteral("/bad-value.ics")), badValue);
}

TEST_F(StoreBehaviourTest, UidsNeverChooseWhereFilesGo)
{
    // Whatever UID the fixture holds, splitting with FutureEvents must put the new series in a
    // second file inside calFolder and create nothing at env.root()/outside.
    addFixture(QStringLiteral("robust/evil-uid.ics"));
    open();
    EventPtr second = query(QStringLiteral("2026-04-07T00:00:00"), QStringLiteral("2026-04-08T00:00:00")).value(0);
    ASSERT_TRUE(second);
    second->title = QStringLiteral("Split");
    ASSERT_TRUE(succeeded(store->save(second, EventSpan::FutureEvents)));
    const QStringList files = QDir(calFolder).entryList(QDir::Files);
    EXPECT_EQ(files.size(), 2);
    EXPECT_TRUE(files.contains(QStringLiteral("evil-uid.ics")));
    EXPECT_FALSE(QFileInfo::exists(env.root() + QStringLiteral("/outside")));
    EXPECT_EQ(QFileInfo(second->calendarItemIdentifier).absolutePath(), QDir::cleanPath(calFolder));
}

TEST_F(StoreBehaviourTest, ChangesByOtherProgramsAreAnnounced)
{
    EventStore::Options o;
    o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
    o.extraVdirRoots = {vdirRoot};
    // A 200 ms refresh interval makes the periodic check fire well within each 3 s wait.
    o.refreshIntervalMs = 200;
    store = std::make_unique<EventStore>(o);
    // No callback is passed; processEvents() still lets the grant finish before the spy is
    // attached.
    store->requestFullAccess(nullptr);
    QCoreApplication::processEvents();
    QSignalSpy changed(store.get(), &EventStore::storeChanged);

    addFixture(QStringLiteral("robust/good.ics")); // a new file
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_EQ(query(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")).size(), 1);

    changed.clear();
    QByteArray edited = readFile(calFolder + QStringLiteral("/good.ics"));
    edited.replace("SUMMARY:Good", "SUMMARY:Edited in place");
    // The wait depends on the periodic refresh with its 200 ms interval, since the file keeps its
    // inode.
    writeFile(QStringLiteral("good.ics"), edited); // same inode: only the timer sees it
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_EQ(query(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")).value(0)->title,
              QStringLiteral("Edited in place"));

    changed.clear();
    QFile::remove(calFolder + QStringLiteral("/good.ics"));
    ASSERT_TRUE(changed.wait(3000));
    EXPECT_TRUE(query(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")).isEmpty());
}

TEST_F(StoreBehaviourTest, WorkerThreadsReadWhileTheMainThreadWrites)
{
    addFixture(QStringLiteral("write/series.ics"));
    addFixture(QStringLiteral("expand/dst-weekly-overrides.ics"));
    open();
    // Shared between the main thread and the two pool tasks, so both are atomic.
    std::atomic<bool> stop{false};
    std::atomic<int> reads{0};
    // Runs events() in a loop over all calendars and touches each title, so reads overlap the
    // saves made on the main thread.
    auto reader = [&] {
        while (!stop) {
            const QList<EventPtr> list = store->events(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 4, 20), QTime(0, 0)),
                                                       store->calendars());
            for (const EventPtr& e : list)
                (void)e->title;
            ++reads;
        }
    };
    QFuture<void> a = QtConcurrent::run(reader);
    QFuture<void> b = QtConcurrent::run(reader);
    // Fifteen saves in a row to the same occurrence; each round fetches it again so it saves the
    // state just written.
    for (int i = 0; i < 15; ++i) {
        EventPtr e = query(QStringLiteral("2026-03-09T00:00:00"), QStringLiteral("2026-03-10T00:00:00")).value(0);
        ASSERT_TRUE(e);
        e->notes = QStringLiteral("round %1").arg(i);
        ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
    }
    // On a busy machine the pool may start the readers only after the saves are done; let
    // each of them finish a read before stopping, so the count below means something.
    QDeadlineTimer deadline(20000);
    // Waits up to 20 s until two reads in all have finished, so stopping never happens before the
    // readers ran.
    while (reads.load() < 2 && !deadline.hasExpired())
        QThread::msleep(5);
    stop = true;
    a.waitForFinished();
    b.waitForFinished();
    EXPECT_GT(reads.load(), 0);
}

TEST_F(StoreBehaviourTest, CalendarsAreCreatedAndEventsMoveBetweenThem)
{
    addFixture(QStringLiteral("robust/good.ics"));
    open();
    // A calendar made by newCalendar() belongs to the local source; its title and color must
    // survive saveCalendar and a lookup by identifier.
    CalendarPtr work = store->newCalendar();
    work->title = QStringLiteral("Work");
    work->color = Rgba::fromBytes(0x12, 0x34, 0x56);
    ASSERT_TRUE(succeeded(store->saveCalendar(work)));
    CalendarPtr found = store->calendarWithIdentifier(work->calendarIdentifier);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->title, QStringLiteral("Work"));
    EXPECT_EQ(found->color, work->color);
    EXPECT_EQ(found->source->title, QStringLiteral("On this device"));

    EventPtr e = query(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")).value(0);
    ASSERT_TRUE(e);
    // Assigning another calendar and saving moves the item: the file leaves calFolder and the
    // event is then found only in the new calendar.
    e->calendar = found;
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
    EXPECT_FALSE(QFileInfo::exists(calFolder + QStringLiteral("/good.ics")));
    EXPECT_EQ(e->calendar->calendarIdentifier, found->calendarIdentifier);
    EXPECT_EQ(store->events(QDateTime(QDate(2026, 4, 1), QTime(0, 0)), QDateTime(QDate(2026, 4, 2), QTime(0, 0)), {found}).size(), 1);
}

namespace {
/// What a fetched event shows, in one line per event, sorted.
QStringList describe(const QList<EventPtr>& list)
{
    // Each line holds the UTC start and end, title, notes, the counts of rules and alarms, and
    // each attendee's address with its status as a number. Sorting makes fetch order irrelevant.
    QStringList out;
    for (const EventPtr& e : list) {
        QString line = e->startDate.toUTC().toString(Qt::ISODate) + QLatin1Char(' ') + e->endDate.toUTC().toString(Qt::ISODate)
            + QLatin1Char(' ') + e->title.value_or(QString()) + QLatin1Char(' ') + e->notes.value_or(QString())
            + QStringLiteral(" rules=%1 alarms=%2").arg(e->recurrenceRules.size()).arg(e->alarms.size());
        for (const Participant& p : e->attendees)
            line += QStringLiteral(" %1:%2").arg(p.emailAddress).arg(int(p.participantStatus));
        out << line;
    }
    out.sort();
    return out;
}
} // namespace

TEST_F(StoreBehaviourTest, EveryFetchHandsOutItsOwnObjectsWithTheStateOnDisk)
{
    addFixture(QStringLiteral("expand/dst-weekly-overrides.ics")); // occurrences and an override
    addFixture(QStringLiteral("write/roundtrip-lf.ics"));          // a single event with attendees
    open();
    const QString from = QStringLiteral("2026-03-01T00:00:00");
    const QString to = QStringLiteral("2026-05-01T00:00:00");
    const QList<EventPtr> first = query(from, to);
    // The two fixtures give four objects in this range: occurrences of the weekly series, its
    // override, and the single event.
    ASSERT_EQ(first.size(), 4);
    const QStringList onDisk = describe(first);

    // Unsaved changes to every kind of event stay in the objects they were made on.
    for (const EventPtr& e : first) {
        e->title = QStringLiteral("changed");
        e->notes = QStringLiteral("changed");
        e->startDate = e->startDate.addDays(1);
        e->endDate = e->endDate.addDays(1);
        e->recurrenceRules.clear();
        e->alarms.clear();
        for (Participant& p : e->attendees)
            p.participantStatus = Participant::Status::Declined;
    }
    const QList<EventPtr> second = query(from, to);
    EXPECT_EQ(describe(second), onDisk);
    for (const EventPtr& e : second) {
        EXPECT_FALSE(first.contains(e)) << e->title->toStdString();
        EXPECT_TRUE(e->storeRef);
    }
    // Each object of a fetch is a different occurrence.
    QSet<const Event*> distinct;
    for (const EventPtr& e : second)
        distinct.insert(e.get());
    EXPECT_EQ(distinct.size(), second.size());

    // A changed copy is still saved as that occurrence alone.
    EventPtr moved;
    for (const EventPtr& e : second)
        if (e->title == QStringLiteral("Team (moved)"))
            moved = e;
    ASSERT_TRUE(moved);
    // Only the override gets new notes and is saved with ThisEvent, so exactly its line may
    // change.
    moved->notes = QStringLiteral("saved");
    ASSERT_TRUE(succeeded(store->save(moved, EventSpan::ThisEvent)));
    // Worked example: with empty notes the line reads " Team (moved)  rules=…", two spaces, which
    // becomes " Team (moved) saved rules=…"; all other lines must stay as on disk.
    QStringList expected = onDisk;
    for (QString& line : expected)
        if (line.contains(QLatin1String(" Team (moved) ")))
            line.replace(QLatin1String(" Team (moved)  "), QLatin1String(" Team (moved) saved "));
    expected.sort();
    EXPECT_EQ(describe(query(from, to)), expected);
}

TEST_F(StoreBehaviourTest, CurrentUserFollowsTheAddressList)
{
    addFixture(QStringLiteral("write/roundtrip-lf.ics"));
    open();
    const QString from = QStringLiteral("2026-03-10T00:00:00");
    const QString to = QStringLiteral("2026-03-11T00:00:00");
    struct Case {
        QStringList addresses;
        bool me, bob, organizer;
    };
    // These expectations make an upper-case address match the first attendee and a "mailto:" form
    // match the organizer. The last empty list checks that earlier matches are cleared again.
    const Case cases[] = {
        {{}, false, false, false},
        {{QStringLiteral("ME@example.com")}, true, false, false},
        {{QStringLiteral("mailto:alice@example.com"), QStringLiteral("bob@example.com")}, false, true, true},
        {{}, false, false, false},
    };
    for (const Case& c : cases) {
        store->setUserEmailAddresses(c.addresses);
        // Round 0 builds the event from the file, round 1 from what the store kept; both must
        // follow the current address list.
        for (int round = 0; round < 2; ++round) { // built once, then from what was kept
            const QList<EventPtr> list = query(from, to);
            ASSERT_EQ(list.size(), 1);
            const EventPtr& e = list.first();
            ASSERT_EQ(e->attendees.size(), 2);
            EXPECT_EQ(e->attendees[0].isCurrentUser, c.me) << c.addresses.join(u',').toStdString();
            EXPECT_EQ(e->attendees[1].isCurrentUser, c.bob) << c.addresses.join(u',').toStdString();
            EXPECT_EQ(e->organizer->isCurrentUser, c.organizer) << c.addresses.join(u',').toStdString();
        }
    }
}

// A save that was killed leaves its temporary file. Opening the folder removes those of ours
// that are a minute old; one that may still belong to a running save stays, and so does every
// name that merely looks similar or is not a regular file of ours.
TEST_F(StoreBehaviourTest, OpeningAFolderRemovesOnlyOurOwnStaleTemporaryFiles)
{
    addFixture(QStringLiteral("robust/good.ics"));
    // Only names made of one of ours, a dot and a six-character suffix like those marked removed,
    // and over a minute old, may go. Suffixes such as "bak001" or "ORIG12" must stay although they
    // are six characters long.
    const struct {
        const char* name;
        bool old;
        bool removed;
    } rows[] = {
        {"good.ics.Ab3xQ9", true, true},
        {"gone.ics.k2LmN7", true, true}, // its item no longer exists: still ours
        {"color.Zz9yYx", true, true},
        {"displayname.q1W2e3", true, true},
        {"good.ics.Rt5uV8", false, false}, // a save may be writing it right now
        {"good.ics.backup", true, false},  // copies people make
        {"good.ics.bak001", true, false},
        {"good.ics.ORIG12", true, false},
        {"good.ics.Ab3xQ9z", true, false},
        {"notes.txt.Ab3xQ9", true, false}, // not a file we write here
        {".hidden.ics.Ab3xQ9", true, false},
        {"good.ics~", true, false},
        {"good.ics.tmp", true, false},
    };
    for (const auto& row : rows) {
        writeFile(QString::fromLatin1(row.name), "leftover");
        if (row.old) {
            // Sets access and modification time to 120 s ago, past the one-minute limit; rows
            // marked not old keep their fresh time.
            const timespec twoMinutesAgo[2] = {{::time(nullptr) - 120, 0}, {::time(nullptr) - 120, 0}};
            ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(calFolder + QLatin1Char('/') + QLatin1String(row.name)).constData(), twoMinutesAgo, 0), 0);
        }
    }
    // A folder with our temporary form is not a file.
    QDir(calFolder).mkdir(QStringLiteral("good.ics.Fo1dEr"));

    open();
    for (const auto& row : rows)
        EXPECT_EQ(QFileInfo::exists(calFolder + QLatin1Char('/') + QLatin1String(row.name)), !row.removed) << row.name;
    EXPECT_TRUE(QFileInfo(calFolder + QStringLiteral("/good.ics.Fo1dEr")).isDir());
    // The item beside the removed leftovers is still read as usual.
    EXPECT_EQ(lines(QStringLiteral("2026-04-01T00:00:00"), QStringLiteral("2026-04-02T00:00:00")), QStringList{QStringLiteral("2026-04-01T10:00:00Z Good")});
}
