// Most files are indexed without libical. The quick reader must take the plain forms other
// programs write, read each exactly as libical does, and leave everything else to libical.
#include "../../../fuzz/IcalReaderFuzzEntry.h"
#include "TestEnvironment.h"

#include <gtest/gtest.h>

namespace {

// This zone has only a STANDARD rule. That is enough for the quick reader to know Europe/Berlin by
// name.
const QByteArray berlin =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\n"
    "DTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

QByteArray calendar(const QByteArray& inside, const QByteArray& head = {})
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + head + inside + "END:VCALENDAR\r\n";
}

// The fixed UID q-1 is what the "two events" and "escaped UID" cases replace.
QByteArray event(const QByteArray& lines)
{
    return "BEGIN:VEVENT\r\nUID:q-1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Plain\r\n" + lines + "END:VEVENT\r\n";
}

struct Case {
    const char* what;
    QByteArray bytes;
    // The full parse must succeed for every case, whatever this flag says.
    bool quick; ///< whether the quick reader takes it
};

// The cases the quick reader takes come first. Those after the blank line must be left to libical,
// each showing one form it does not take.
QList<Case> cases()
{
    // This gives a timed Berlin start and end on 2026-03-30, shared by several cases.
    const QByteArray timed = "DTSTART;TZID=Europe/Berlin:20260330T090000\r\nDTEND;TZID=Europe/Berlin:20260330T103000\r\n";
    return {
        {"zone with its VTIMEZONE", calendar(berlin + event(timed)), true},
        {"UTC", calendar(event("DTSTART:20260330T090000Z\r\nDTEND:20260330T100000Z\r\n")), true},
        {"floating", calendar(event("DTSTART:20260330T090000\r\nDTEND:20260330T091500\r\n")), true},
        {"all-day over three days", calendar(event("DTSTART;VALUE=DATE:20260330\r\nDTEND;VALUE=DATE:20260402\r\n")), true},
        {"all-day without an end", calendar(event("DTSTART;VALUE=DATE:20260330\r\n")), true},
        {"duration", calendar(event("DTSTART:20260330T090000Z\r\nDURATION:PT1H30M\r\n")), true},
        {"duration in weeks", calendar(event("DTSTART:20260330T090000Z\r\nDURATION:P1W\r\n")), true},
        {"duration of days and seconds", calendar(event("DTSTART:20260330T090000Z\r\nDURATION:P2DT15S\r\n")), true},
        {"negative duration", calendar(event("DTSTART:20260330T090000Z\r\nDURATION:-PT15M\r\n")), true},
        {"all-day duration", calendar(event("DTSTART;VALUE=DATE:20260330\r\nDURATION:P2D\r\n")), true},
        {"end before start", calendar(event("DTSTART:20260330T090000Z\r\nDTEND:20260330T080000Z\r\n")), true},
        {"cancelled", calendar(event("DTSTART:20260330T090000Z\r\nSTATUS:CANCELLED\r\n")), true},
        {"alarm with its own duration",
         calendar(event(timed + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\nDURATION:PT5M\r\nREPEAT:2\r\nEND:VALARM\r\n")), true},
        {"folded text, attendees, non-ASCII",
         calendar(event(timed + "DESCRIPTION:Caf\xC3\xA9 line one\\nand a long line that is folded\r\n  here\r\n"
                                "ATTENDEE;CN=\"Doe: J\";PARTSTAT=ACCEPTED:mailto:j@example.org\r\nLOCATION:Room 4\\, left\r\n")), true},
        {"line feeds only", calendar(event(timed)).replace("\r\n", "\n"), true},
        {"byte order mark", "\xEF\xBB\xBF" + calendar(event(timed)), true},
        {"two events", calendar(event(timed) + event("DTSTART:20260331T090000Z\r\n").replace("q-1", "q-2")), true},
        {"vendor-prefixed zone", calendar(event("DTSTART;TZID=/freeassociation.sourceforge.net/Europe/Berlin:20260330T090000\r\n")), true},
        {"Windows zone name", calendar(event("DTSTART;TZID=W. Europe Standard Time:20260330T090000\r\n")), true},
        {"explicit DATE-TIME", calendar(event("DTSTART;VALUE=DATE-TIME:20260330T090000Z\r\n")), true},
        {"UTC by TZID", calendar(event("DTSTART;TZID=UTC:20260330T090000\r\n")), true},
        {"lower-case names",
         "begin:vcalendar\r\nversion:2.0\r\nbegin:vevent\r\nuid:q-1\r\nsummary:Plain\r\n"
         "dtstart;tzid=Europe/Berlin:20260330T090000\r\nduration:PT1H\r\nend:vevent\r\nend:vcalendar\r\n",
         true},
        {"mixed-case names", calendar(berlin + event("DtStart;TzId=Europe/Berlin:20260330T090000\r\nStatus:CANCELLED\r\n"))
                                 .replace("BEGIN:VEVENT", "Begin:VEvent").replace("TZID:", "tzid:").replace("END:VTIMEZONE", "end:vtimezone"),
         true},
        {"inline attachment", calendar(event(timed + "ATTACH;ENCODING=BASE64;VALUE=BINARY:aGVsbG8=\r\n")), false},

        {"weekly", calendar(berlin + event(timed + "RRULE:FREQ=WEEKLY\r\n")), false},
        {"override", calendar(event(timed + "RECURRENCE-ID;TZID=Europe/Berlin:20260330T090000\r\n")), false},
        {"extra dates", calendar(event(timed + "RDATE:20260401T090000Z\r\n")), false},
        {"calendar zone", calendar(event("DTSTART:20260330T090000\r\n"), "X-WR-TIMEZONE:America/New_York\r\n"), false},
        {"custom zone",
         calendar(QByteArray(berlin).replace("TZID:Europe/Berlin", "TZID:Office") + event("DTSTART;TZID=Office:20260330T090000\r\n")), false},
        {"unknown zone", calendar(event("DTSTART;TZID=Mars/Olympus:20260330T090000\r\n")), false},
        {"folded start", calendar(event("DTSTART;TZID=Europe/Berlin:\r\n 20260330T090000\r\n")), false},
        {"date without VALUE=DATE", calendar(event("DTSTART:20260330\r\n")), false},
        {"lower-case value type", calendar(event("DTSTART;VALUE=date:20260330\r\n")), false},
        {"lower-case status", calendar(event("DTSTART:20260330T090000Z\r\nSTATUS:cancelled\r\n")), false},
        {"quoted zone", calendar(event("DTSTART;TZID=\"Europe/Berlin\":20260330T090000\r\n")), false},
        {"duration against the grammar", calendar(event("DTSTART:20260330T090000Z\r\nDURATION:P1H\r\n")), false},
        {"impossible date", calendar(event("DTSTART:20260230T090000Z\r\n")), false},
        {"task", calendar("BEGIN:VTODO\r\nUID:t\r\nSUMMARY:Task\r\nEND:VTODO\r\n" + event(timed)), false},
        {"no start", calendar(event("DURATION:PT1H\r\n")), false},
        {"escaped UID", calendar(event(timed).replace("UID:q-1", "UID:q\\,1")), false},
    };
}

} // namespace

TEST(QuickReader, TakesPlainFilesAndReadsThemAsLibicalDoes)
{
    TestEnvironment env;
    for (const Case& c : cases()) {
        SCOPED_TRACE(c.what);
        FileStamp stamp;
        stamp.size = c.bytes.size();
        // The quick reader's decision must match the expectation for each case.
        EXPECT_EQ(bool(IcalQuickReader::read(QStringLiteral("/t/q.ics"), stamp, c.bytes)), c.quick);
        // The full reader must read every case, including those the quick reader declines.
        const IcalReader::Result r = IcalReader::parse(QStringLiteral("/t/q.ics"), stamp, c.bytes);
        ASSERT_TRUE(r.item) << qPrintable(r.problem);
        // A file the quick reader takes must still give at least one component through the full
        // reader.
        if (c.quick)
            EXPECT_FALSE(r.item->components.empty());
        // An empty result from quickReaderDifference means no difference is reported between the
        // quick reader and libical.
        EXPECT_EQ(quickReaderDifference(c.bytes), QString());

        // Damaged copies: whatever the quick reader still takes, it reads as libical does.
        const QList<QByteArray> lines = c.bytes.split('\n');
        // Each damaged copy drops one line: a file of 12 pieces gives 12 copies. Dropping the
        // last, empty piece only removes the final line break.
        for (int i = 0; i < lines.size(); ++i) {
            QList<QByteArray> without = lines;
            without.removeAt(i);
            EXPECT_EQ(quickReaderDifference(without.join('\n')), QString()) << "without line " << i;
        }
    }
}
