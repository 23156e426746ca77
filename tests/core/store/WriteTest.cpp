/*
 * Tests that saving and removing events through the store rewrites only what changed in the
 * calendar folder's .ics files. WriteTest adds helpers on top of the fixture: one finds the
 * occurrence on a given day, one lists every March 2026 occurrence as a comparable string, and one
 * counts the .ics files. contentLines unfolds raw file bytes so that continued lines compare as
 * whole properties. Each test adds fixture files, calls open() to build the store, takes an
 * occurrence, then edits or removes it with a span. It checks both the bytes on disk and what a
 * freshly opened store reads back. SpanTest runs the same steps once for each row of a table.
 */
#include "StoreFixture.h"

#include <QFileInfo>
#include <QRegularExpression>

namespace {

class WriteTest : public StoreFixture {
protected:
    // Queries from midnight of day to midnight of the next day and returns the first event listed,
    // or a null EventPtr when nothing falls on that day. If several events occur that day, only
    // the first one listed is seen.
    EventPtr occurrenceOn(const QDate& day)
    {
        const QList<EventPtr> list = store->events(QDateTime(day, QTime(0, 0)), QDateTime(day.addDays(1), QTime(0, 0)), {cal()});
        return list.isEmpty() ? EventPtr() : list.first();
    }
    /// "MM-dd HH:mm title" of every occurrence in March 2026.
    QStringList march()
    {
        // The window runs from 1 March 00:00 to 1 April 00:00, which covers all five Mondays of
        // the series. Sorting by start makes the result independent of the store's order. An entry
        // looks like "03-16 12:00 Moved", and a missing title leaves only the time.
        QList<EventPtr> list = store->events(QDateTime(QDate(2026, 3, 1), QTime(0, 0)), QDateTime(QDate(2026, 4, 1), QTime(0, 0)), {cal()});
        sortByStart(list);
        QStringList out;
        for (const EventPtr& e : list)
            out << e->startDate.toString(QStringLiteral("MM-dd HH:mm ")) + e->title.value_or(QString());
        return out;
    }
    // Counts only regular files matching *.ics, so SpanCase.files can show whether a split wrote a
    // second file or a removal deleted the only one.
    int icsFiles() const { return QDir(calFolder).entryList({QStringLiteral("*.ics")}, QDir::Files).size(); }
};

/// Unfolded content lines of a file.
QStringList contentLines(const QByteArray& bytes)
{
    QByteArray b = bytes;
    // CRLF is turned into LF first, so a fold written with either ending reduces to "\n " or
    // "\n\t". Removing those joins each continuation to its line. Empty lines are dropped
    // afterwards.
    b.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
    QStringList out;
    for (const QByteArray& l : b.split('\n'))
        if (!l.isEmpty())
            out << QString::fromUtf8(l);
    return out;
}

} // namespace

TEST_F(WriteTest, EditKeepsUnknownContentLineEndingsAndOtherFiles)
{
    const QString path = addFixture(QStringLiteral("write/roundtrip-lf.ics"));
    const QString other = addFixture(QStringLiteral("write/series.ics"));
    const QByteArray before = readFile(path);
    const QByteArray otherBefore = readFile(other);
    // The stamp is taken before the store opens, so the later comparison shows the series file was
    // never rewritten, not just rewritten with equal bytes.
    const FileStamp otherStamp = VdirSource::stampOf(other);
    open({QStringLiteral("me@example.com")});

    EventPtr e = occurrenceOn(QDate(2026, 3, 10));
    ASSERT_TRUE(e);
    EXPECT_EQ(e->title, QStringLiteral("Café with Zoë ☕"));
    EXPECT_EQ(e->alarms.size(), 2);
    EXPECT_TRUE(e->alarms[1].isPlaceholder);
    EXPECT_EQ(e->alarms[0].relativeOffset, -900);
    ASSERT_TRUE(e->structuredLocation && e->structuredLocation->hasCoordinate());
    EXPECT_DOUBLE_EQ(*e->structuredLocation->latitude, 52.52);
    e->title = QStringLiteral("Café at noon — ünïcode");
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));

    const QByteArray after = readFile(path);
    EXPECT_FALSE(after.contains('\r')) << "line endings changed";
    // Everything before the event and after it is copied byte for byte.
    const qsizetype evBefore = before.indexOf("BEGIN:VEVENT");
    // Compares everything up to the first BEGIN:VEVENT.
    EXPECT_EQ(after.left(after.indexOf("BEGIN:VEVENT")), before.left(evBefore));
    // 11 is the length of "END:VEVENT\n", so the tail after the event must survive unchanged. The
    // LF in that search also requires the fixture's endings to stay LF.
    EXPECT_TRUE(after.endsWith(before.mid(before.indexOf("END:VEVENT\n") + 11)));
    // Inside the event every line we did not edit survives (after unfolding).
    const QStringList newLines = contentLines(after);
    for (const QString& line : contentLines(before)) {
        // SUMMARY was edited and DTSTAMP may be rewritten by the save, so neither is compared
        // verbatim.
        if (line.startsWith(QLatin1String("SUMMARY")) || line.startsWith(QLatin1String("DTSTAMP")))
            continue;
        if (line.startsWith(QLatin1String("GEO:"))) { // the same numbers, written with six decimals
            EXPECT_TRUE(newLines.contains(QStringLiteral("GEO:52.520000;13.405000")));
            continue;
        }
        EXPECT_TRUE(newLines.contains(line)) << "lost: " << line.toStdString();
    }
    EXPECT_TRUE(newLines.contains(QStringLiteral("SUMMARY:Café at noon — ünïcode")));
    // The other item was not rewritten.
    EXPECT_EQ(readFile(other), otherBefore);
    EXPECT_EQ(VdirSource::stampOf(other), otherStamp);
    // The saved object now stands for what is on disk and can be saved again.
    e->notes = QStringLiteral("second save");
    EXPECT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
}

TEST_F(WriteTest, AnsweringAnInvitationChangesOnlyTheUsersStatus)
{
    const QString path = addFixture(QStringLiteral("write/roundtrip-lf.ics"));
    // The address is given in a different case than the file uses, which shows that the current
    // user is matched case-insensitively.
    open({QStringLiteral("ME@example.com")});
    EventPtr e = occurrenceOn(QDate(2026, 3, 10));
    ASSERT_TRUE(e);
    ASSERT_EQ(e->attendees.size(), 2);
    EXPECT_TRUE(e->attendees[0].isCurrentUser);
    EXPECT_FALSE(e->attendees[1].isCurrentUser);
    EXPECT_FALSE(e->organizer->isCurrentUser);
    ASSERT_TRUE(succeeded(store->respondToInvitation(e, Participant::Status::Accepted, EventSpan::ThisEvent)));
    const QStringList lines = contentLines(readFile(path));
    // Searches for the spelling used in the file, so finding it shows the rewritten line keeps the
    // original case of the address.
    const auto me = std::find_if(lines.begin(), lines.end(), [](const QString& l) { return l.contains(QLatin1String("Me@Example.com")); });
    ASSERT_NE(me, lines.end());
    EXPECT_TRUE(me->contains(QLatin1String("PARTSTAT=ACCEPTED")));
    // The schedule status and guest count are parameters the test never touches, and they must
    // survive beside the new PARTSTAT.
    EXPECT_TRUE(me->contains(QLatin1String("SCHEDULE-STATUS=1.1")));
    EXPECT_TRUE(me->contains(QLatin1String("X-NUM-GUESTS=0")));
    // The other attendee's whole unfolded line must come through unchanged.
    EXPECT_TRUE(lines.contains(QStringLiteral("ATTENDEE;CN=Bob;PARTSTAT=ACCEPTED:mailto:bob@example.com")));
    EXPECT_EQ(occurrenceOn(QDate(2026, 3, 10))->attendees[0].participantStatus, Participant::Status::Accepted);
}

namespace {
// One row of the span table. remove chooses between store->remove and a save with the title
// "Changed". expected is the sorted March listing after the write.
struct SpanCase {
    const char* name;
    bool remove;
    EventSpan span;
    int day; // March 2026
    std::vector<const char*> expected;
    // Number of .ics files left in the folder. In the table, 0 follows removing every occurrence,
    // and 2 follows an edit of the future from a later occurrence, where the remaining occurrences
    // move to a second file.
    int files;
};
// The series: Mondays 2, 9, 16 (an override at 12:00, "Moved"), 23, 30 March at 09:00.
const SpanCase spanCases[] = {
    {"EditFirstOnly", false, EventSpan::ThisEvent, 2,
     {"03-02 09:00 Changed", "03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Weekly", "03-30 09:00 Weekly"}, 1},
    {"EditMiddleOnly", false, EventSpan::ThisEvent, 23,
     {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Changed", "03-30 09:00 Weekly"}, 1},
    {"EditOverrideOnly", false, EventSpan::ThisEvent, 16,
     {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Changed", "03-23 09:00 Weekly", "03-30 09:00 Weekly"}, 1},
    {"EditLastOnly", false, EventSpan::ThisEvent, 30,
     {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Weekly", "03-30 09:00 Changed"}, 1},
    {"EditFirstAndFuture", false, EventSpan::FutureEvents, 2,
     {"03-02 09:00 Changed", "03-09 09:00 Changed", "03-16 12:00 Moved", "03-23 09:00 Changed", "03-30 09:00 Changed"}, 1},
    {"EditMiddleAndFuture", false, EventSpan::FutureEvents, 23,
     {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Changed", "03-30 09:00 Changed"}, 2},
    {"EditOverrideAndFuture", false, EventSpan::FutureEvents, 16,
     {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Changed", "03-23 12:00 Changed", "03-30 12:00 Changed"}, 2},
    {"EditLastAndFuture", false, EventSpan::FutureEvents, 30,
     {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Weekly", "03-30 09:00 Changed"}, 2},
    {"RemoveFirstOnly", true, EventSpan::ThisEvent, 2, {"03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Weekly", "03-30 09:00 Weekly"}, 1},
    {"RemoveOverrideOnly", true, EventSpan::ThisEvent, 16, {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-23 09:00 Weekly", "03-30 09:00 Weekly"}, 1},
    {"RemoveLastOnly", true, EventSpan::ThisEvent, 30, {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Weekly"}, 1},
    {"RemoveFirstAndFuture", true, EventSpan::FutureEvents, 2, {}, 0},
    {"RemoveMiddleAndFuture", true, EventSpan::FutureEvents, 23, {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Moved"}, 1},
    {"RemoveOverrideAndFuture", true, EventSpan::FutureEvents, 16, {"03-02 09:00 Weekly", "03-09 09:00 Weekly"}, 1},
    {"RemoveLastAndFuture", true, EventSpan::FutureEvents, 30,
     {"03-02 09:00 Weekly", "03-09 09:00 Weekly", "03-16 12:00 Moved", "03-23 09:00 Weekly"}, 1},
};
// Inherits WriteTest's helpers and receives one SpanCase per instance.
class SpanTest : public WriteTest, public ::testing::WithParamInterface<SpanCase> {};
} // namespace

TEST_P(SpanTest, SeriesAfterWrite)
{
    const SpanCase& c = GetParam();
    addFixture(QStringLiteral("write/series.ics"));
    open();
    EventPtr e = occurrenceOn(QDate(2026, 3, c.day));
    ASSERT_TRUE(e);
    StoreResult r;
    if (c.remove) {
        r = store->remove(e, c.span);
    } else {
        e->title = QStringLiteral("Changed");
        r = store->save(e, c.span);
    }
    // The streamed message is only built when the assertion fails, which is the only time the
    // StoreError is read.
    ASSERT_TRUE(succeeded(r)) << std::get<StoreError>(r).message.toStdString();
    QStringList expected;
    for (const char* s : c.expected)
        expected << QLatin1String(s);
    EXPECT_EQ(march(), expected);
    EXPECT_EQ(icsFiles(), c.files);
    // What another reader sees: a fresh store over the same folder.
    open();
    EXPECT_EQ(march(), expected);
    // Unknown properties of the series survive the rewrite.
    for (const QString& f : QDir(calFolder).entryList({QStringLiteral("*.ics")}, QDir::Files))
        EXPECT_TRUE(readFile(calFolder + QLatin1Char('/') + f).contains("X-KEEP:me")) << f.toStdString();
    // filter keeps names containing "series.ics". Exactly one match among two files means the new
    // series went to a file with another name.
    if (!c.remove && c.files == 2) // the split continues as its own series with its own UID
        EXPECT_EQ(QDir(calFolder).entryList({QStringLiteral("*.ics")}, QDir::Files).filter(QStringLiteral("series.ics")).size(), 1);
}

TEST_F(WriteTest, MovingAWholeSeriesTakesItsExceptionsAlong)
{
    addFixture(QStringLiteral("write/series.ics"));
    open();
    // Exclude 9 March first, then move the series from 09:00 to 10:30 from its first occurrence.
    ASSERT_TRUE(succeeded(store->remove(occurrenceOn(QDate(2026, 3, 9)), EventSpan::ThisEvent)));
    EventPtr first = occurrenceOn(QDate(2026, 3, 2));
    ASSERT_TRUE(first);
    // 90 * 60 = 5400 seconds, which moves 09:00 to 10:30.
    first->startDate = first->startDate.addSecs(90 * 60);
    first->endDate = first->endDate.addSecs(90 * 60);
    ASSERT_TRUE(succeeded(store->save(first, EventSpan::FutureEvents)));
    // The 16 March override keeps its own 12:00 start rather than shifting with the series.
    EXPECT_EQ(march(), (QStringList{"03-02 10:30 Weekly", "03-16 12:00 Moved", "03-23 10:30 Weekly", "03-30 10:30 Weekly"}));
}

// The row's name becomes the test name, for example Spans/SpanTest.SeriesAfterWrite/EditFirstOnly.
INSTANTIATE_TEST_SUITE_P(Spans, SpanTest, ::testing::ValuesIn(spanCases),
                         [](const ::testing::TestParamInfo<SpanCase>& info) { return std::string(info.param.name); });

TEST_F(WriteTest, SplittingASeriesThatBeganBefore1970KeepsItsEarlyOccurrences)
{
    writeFile(QStringLiteral("birthday.ics"),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//T//EN\r\nBEGIN:VEVENT\r\nUID:birthday-1965\r\n"
              "DTSTART;VALUE=DATE:19650412\r\nDTEND;VALUE=DATE:19650413\r\nRRULE:FREQ=YEARLY;COUNT=100\r\n"
              "SUMMARY:Birthday\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    open();
    // 2026 is the 62nd yearly occurrence (1965 + 61), so the split keeps 61 occurrences before
    // 1970 and after it.
    EventPtr e = occurrenceOn(QDate(2026, 4, 12));
    ASSERT_TRUE(e);
    e->title = QStringLiteral("Changed");
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::FutureEvents)));
    // 61 occurrences (1965 to 2025) stay, 39 (2026 to 2064) continue as the new series.
    for (const auto& [year, title] : std::vector<std::pair<int, const char*>>{{1965, "Birthday"}, {2025, "Birthday"}, {2026, "Changed"}, {2064, "Changed"}}) {
        EventPtr o = occurrenceOn(QDate(year, 4, 12));
        ASSERT_TRUE(o) << year;
        EXPECT_EQ(o->title, QLatin1String(title)) << year;
    }
    // With COUNT=100 the last occurrence is 1965 + 99 = 2064, so 2065 must have none after the
    // split.
    EXPECT_FALSE(occurrenceOn(QDate(2065, 4, 12)));
}
