/*
 * Checks how the store expands recurring and single events into the occurrences that meet a query
 * window. Each test puts its calendar file in place (`addFixture` or `writeFile`) before `open()`,
 * so the store reads it when it opens, and then queries a window. The parameterised test compares
 * the fixture helper `lines(from, to)` with a table of "UTC start title" strings. The named tests
 * check three more things: one calendar passed twice gives no duplicates, an unbounded rule far
 * from its DTSTART is still found, and occurrences that cross every possible split of a window are
 * counted once.
 */
#include "StoreFixture.h"


namespace {

// One table row: a fixture file name below `expand/`, the window to query, and the lines that
// query must give.
struct ExpansionCase {
    const char* fixture;
    const char* from; // window, local time unless it ends in Z
    const char* to;
    std::vector<const char*> expected; // "UTC start title", sorted by start
};

// A listed start can lie before `from` because an occurrence that overlaps the window counts. For
// example, the Conference starting 2026-03-09T23:00Z appears in the window of 12 March. An empty
// list means nothing in the fixture meets that window.
const ExpansionCase expansionCases[] = {
    {"dst-weekly-overrides.ics", "2026-03-01T00:00:00", "2026-05-01T00:00:00",
     {"2026-03-16T08:00:00Z Team", "2026-03-30T07:00:00Z Team", "2026-04-06T09:00:00Z Team (moved)"}},
    {"allday-multiday.ics", "2026-03-12T00:00:00", "2026-03-13T00:00:00",
     {"2026-03-09T23:00:00Z Conference", "2026-03-11T23:00:00Z Bad end"}},
    {"allday-multiday.ics", "2026-03-13T00:00:00", "2026-03-14T00:00:00", {}},
    {"midnight.ics", "2026-03-11T00:00:00", "2026-03-12T00:00:00", {"2026-03-10T21:00:00Z Night shift"}},
    {"midnight.ics", "2026-03-11T02:00:00", "2026-03-11T03:00:00", {}},
    {"unbounded.ics", "2026-01-01T00:00:10Z", "2026-01-01T00:00:13Z",
     {"2026-01-01T00:00:10Z Tick", "2026-01-01T00:00:11Z Tick", "2026-01-01T00:00:12Z Tick"}},
    {"unbounded.ics", "2026-06-01T00:00:00Z", "2026-06-01T00:00:02Z", {"2026-06-01T00:00:00Z Tick", "2026-06-01T00:00:01Z Tick"}},
    {"unbounded-daily.ics", "2026-03-30T00:00:00", "2026-03-31T00:00:00", {"2026-03-30T06:00:00Z Forever"}},
    {"until-date.ics", "2026-02-28T00:00:00", "2026-03-10T00:00:00",
     {"2026-03-01T09:00:00Z Until as date", "2026-03-02T09:00:00Z Until as date", "2026-03-03T09:00:00Z Until as date"}},
    {"windows-tzid.ics", "2026-01-15T00:00:00", "2026-01-16T00:00:00", {"2026-01-15T09:00:00Z Exchange meeting"}},
    {"custom-vtimezone.ics", "2026-01-15T00:00:00", "2026-01-16T00:00:00", {"2026-01-15T05:00:00Z Custom zone"}},
    {"x-wr-timezone.ics", "2026-01-15T00:00:00", "2026-01-16T00:00:00",
     {"2026-01-15T12:00:00Z UTC stays UTC", "2026-01-15T15:00:00Z Floating in New York"}},
    {"orphan-override.ics", "2026-01-01T00:00:00", "2026-02-01T00:00:00", {"2026-01-20T10:00:00Z Invitation to one occurrence"}},
    {"rdate-exdate-allday.ics", "2026-05-25T00:00:00", "2026-06-15T00:00:00",
     {"2026-05-31T22:00:00Z Holiday", "2026-06-01T13:00:00Z Rdate zone", "2026-06-03T22:00:00Z Holiday",
      "2026-06-05T07:00:00Z Rdate zone", "2026-06-09T22:00:00Z Holiday"}},
    {"spring-gap.ics", "2026-03-26T00:00:00", "2026-04-02T00:00:00",
     {"2026-03-27T01:30:00Z Early", "2026-03-28T01:30:00Z Early", "2026-03-29T01:30:00Z Early", "2026-03-30T00:30:00Z Early"}},
    {"alias-zones.ics", "2026-07-15T00:00:00", "2026-07-16T00:00:00",
     {"2026-07-15T04:00:00Z Kolkata standup", "2026-07-15T07:00:00Z Kyiv review", "2026-07-15T18:00:00Z New York call"}},
    {"rdate-period.ics", "2026-11-12T00:00:00", "2026-11-17T00:00:00",
     {"2026-11-12T13:00:00Z Periods", "2026-11-14T09:00:00Z Periods", "2026-11-15T13:00:00Z Periods", "2026-11-16T09:00:00Z Periods"}},
    {"vendor-prefix.ics", "2026-07-01T00:00:00", "2027-01-01T00:00:00",
     {"2026-07-31T09:00:00Z Last Friday", "2026-08-28T09:00:00Z Last Friday", "2026-09-25T09:00:00Z Last Friday"}},
};

// Derives from both StoreFixture and WithParamInterface, so the same class serves the TEST_P table
// and the TEST_F cases below.
class ExpansionTest : public StoreFixture, public ::testing::WithParamInterface<ExpansionCase> {};

} // namespace

TEST_P(ExpansionTest, OccurrencesInWindow)
{
    const ExpansionCase& c = GetParam();
    // The fixture has to be added before `open()`, which is when the store reads the calendar
    // folder.
    addFixture(QStringLiteral("expand/") + QLatin1String(c.fixture));
    open();
    QStringList expected;
    for (const char* e : c.expected)
        expected << QLatin1String(e);
    // Streaming the fixture and window start names the failing row, since several rows share one
    // fixture.
    EXPECT_EQ(lines(QLatin1String(c.from), QLatin1String(c.to)), expected) << c.fixture << " " << c.from;
}

// The name is the row index plus the fixture name. The index keeps names unique because fixtures
// repeat, e.g. row 1 "allday-multiday.ics" becomes "1_allday_multiday_ics".
INSTANTIATE_TEST_SUITE_P(Fixtures, ExpansionTest, ::testing::ValuesIn(expansionCases),
                         [](const ::testing::TestParamInfo<ExpansionCase>& info) {
                             std::string name = std::to_string(info.index) + "_" + info.param.fixture;
                             for (char& ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });

TEST_F(ExpansionTest, SameOccurrenceTwiceInOneFetchIsOneObject)
{
    addFixture(QStringLiteral("expand/dst-weekly-overrides.ics"));
    open();
    // The calendar listed twice must not double the results.
    const QList<EventPtr> list = store->events(QDateTime(QDate(2026, 3, 16), QTime(0, 0)), QDateTime(QDate(2026, 3, 17), QTime(0, 0)),
                                               {cal(), cal()});
    // Exactly one object, although the same occurrence is reachable through both listed calendars.
    ASSERT_EQ(list.size(), 1);
    // The returned occurrence still carries the series' rule rather than being a detached copy.
    EXPECT_TRUE(list.first()->hasRecurrenceRules());
    // 09:00 local equals the 08:00Z of the table's first Team line, since local time is one hour
    // ahead of UTC before the spring change.
    EXPECT_EQ(list.first()->occurrenceDate, QDateTime(QDate(2026, 3, 16), QTime(9, 0)));
}

TEST_F(ExpansionTest, UnboundedRulesCostOnlyTheWindow)
{
    addFixture(QStringLiteral("expand/unbounded.ics"));
    addFixture(QStringLiteral("expand/unbounded-daily.ics"));
    open();
    // A one-minute window in 2030: unbounded.ics gives one Tick per second (see the table's rows),
    // so 60 results.
    const QList<EventPtr> list = query(QStringLiteral("2030-05-01T00:00:00Z"), QStringLiteral("2030-05-01T00:01:00Z"));
    // Four years after DTSTART a walk from the start would stop at its step limit and find
    // nothing; skipping ahead finds all 60 seconds (the daily event is at 06:00 UTC).
    EXPECT_EQ(list.size(), 60);
}

TEST_F(ExpansionTest, OverlappingOccurrencesAreListedOnceInEveryWindow)
{
    // Every instant lies inside some occurrence (25 hours, every day), so whatever the store
    // splits a window into, occurrences cross the seams.
    writeFile(QStringLiteral("long-daily.ics"),
              "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:long-daily\r\n"
              "DTSTAMP:20260101T000000Z\r\nDTSTART:20260301T100000Z\r\nDTEND:20260302T110000Z\r\n"
              "RRULE:FREQ=DAILY;COUNT=60\r\nSUMMARY:Long\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    open();
    struct Case {
        const char* from;
        const char* to;
        int count;
    };
    // In the last row, 10:30Z on 10 March lies inside two occurrences. One runs from 9 March
    // 10:00Z to 10 March 11:00Z, the other from 10 March 10:00Z to 11 March 11:00Z, hence 2.
    const Case cases[] = {
        {"2026-02-01T00:00:00Z", "2026-06-01T00:00:00Z", 60},
        {"2020-01-01T00:00:00Z", "2035-01-01T00:00:00Z", 60}, // a window of many years
        {"2026-03-10T00:00:00Z", "2026-03-20T00:00:00Z", 11}, // from the one of Mar 9 to Mar 19
        {"2026-03-10T10:30:00Z", "2026-03-10T10:31:00Z", 2},
    };
    for (const Case& c : cases) {
        // Each window is queried twice, so a second fetch after the first has run must still give
        // the same count.
        for (int round = 0; round < 2; ++round) {
            const QList<EventPtr> list = query(QLatin1String(c.from), QLatin1String(c.to));
            // Distinct start seconds: if its size matches `count` as well as the list size, no
            // occurrence appears twice.
            QSet<qint64> starts;
            for (const EventPtr& e : list)
                starts.insert(e->occurrenceDate.toSecsSinceEpoch());
            EXPECT_EQ(list.size(), c.count) << c.from;
            EXPECT_EQ(starts.size(), c.count) << c.from;
        }
    }
}
