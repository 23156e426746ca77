// Property, parameter and component names are case-insensitive: a file written with lower-
// or mixed-case names holds the same events as its upper-case form, through both readers, the
// store and a save.
#include "../../../fuzz/IcalReaderFuzzEntry.h"
#include "StoreFixture.h"

namespace {

// Upper leaves the case files as they are written, since their names are already in capitals.
// Lower and Mixed give the two variants that are compared against that form.
enum class NameCase { Upper, Lower, Mixed };

// Each byte goes through std::tolower or std::toupper as an unsigned char, so bytes above 127 are
// never passed as negative values. Mixed lowers the odd positions, so "DTSTART" becomes "DtStArT".
QByteArray recased(QByteArrayView name, NameCase c)
{
    QByteArray out = name.toByteArray();
    for (qsizetype i = 0; i < out.size(); ++i) {
        // In Mixed, position 0 stays upper and position 1 becomes lower; the pattern then repeats,
        // so no name of two or more letters comes out in a single case.
        const bool lower = c == NameCase::Lower || (c == NameCase::Mixed && i % 2 == 1);
        out[i] = char(lower ? std::tolower(static_cast<unsigned char>(out[i])) : std::toupper(static_cast<unsigned char>(out[i])));
    }
    return out;
}

/// The text with every property and parameter name, and the component names of BEGIN and
/// END, written in `c`. Values stay as they are. (Lines are unfolded in these files.)
QByteArray withNamesIn(const QByteArray& text, NameCase c)
{
    // Splitting on '\n' leaves any '\r' at the end of each piece, so CRLF endings pass through. A
    // text ending in "\r\n" yields a last empty piece; the separator is added before it, which
    // keeps the final line break.
    QByteArray out;
    for (const QByteArray& line : text.split('\n')) {
        if (!out.isEmpty())
            out += '\n';
        // Continuation lines and empty lines carry no name, so they are copied unchanged.
        if (line.startsWith(' ') || line.isEmpty()) {
            out += line;
            continue;
        }
        // The first colon outside double quotes ends the name and parameters. In CN="Doe: J", for
        // example, the colon inside the quotes is skipped.
        qsizetype colon = -1;
        bool quoted = false;
        for (qsizetype i = 0; i < line.size() && colon < 0; ++i) {
            if (line[i] == '"')
                quoted = !quoted;
            else if (line[i] == ':' && !quoted)
                colon = i;
        }
        // A line with no unquoted colon has no value to separate, so it is left as it is.
        if (colon < 0) {
            out += line;
            continue;
        }
        // Part 0 is the property name and the rest are parameters. The upper-cased name is only
        // used to recognise BEGIN and END, whatever case the input has.
        QList<QByteArray> parts = line.left(colon).split(';');
        const QByteArray name = parts[0].toUpper();
        // Only a parameterless BEGIN or END has a component name as its value (VEVENT, VALARM), so
        // only those values are recased; every other value stays byte for byte.
        const bool component = parts.size() == 1 && (name == "BEGIN" || name == "END");
        parts[0] = recased(parts[0], c);
        for (qsizetype p = 1; p < parts.size(); ++p) {
            // Only the parameter name before '=' is recased. With PARTSTAT=ACCEPTED in Lower, the
            // result is partstat=ACCEPTED.
            const qsizetype eq = parts[p].indexOf('=');
            parts[p] = recased(parts[p].left(eq), c) + parts[p].mid(eq);
        }
        out += parts.join(';') + ':';
        const QByteArray value = line.mid(colon + 1);
        // The value is trimmed before recasing and its '\r' is put back afterwards.
        // "BEGIN:VEVENT\r" in Lower therefore becomes "begin:vevent\r".
        out += component ? recased(value.trimmed(), c) + (value.endsWith('\r') ? "\r" : "") : value;
    }
    return out;
}

// Optional head lines go between PRODID and the content; the floating-times case uses this for
// X-WR-TIMEZONE.
QByteArray calendar(const QByteArray& inside, const QByteArray& head = {})
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + head + inside + "END:VCALENDAR\r\n";
}

// A full zone with both daylight and standard rules, so times on either side of the summer-time
// changes are converted by the file's own definition.
const QByteArray berlin =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\nTZOFFSETTO:+0200\r\n"
    "DTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\nBEGIN:STANDARD\r\n"
    "TZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nDTSTART:19701025T030000\r\nRRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\n"
    "END:STANDARD\r\nEND:VTIMEZONE\r\n";

// what labels the case in SCOPED_TRACE; upper is the file in capitals, from which the other
// spellings are derived.
struct CaseFile {
    const char* what;
    QByteArray upper;
};

// The cases cover places where names are parsed: a quoted colon in CN, a semicolon inside the GEO
// value, the RELATED parameter, VALUE=DATE, a RECURRENCE-ID override, a renamed custom zone,
// X-WR-TIMEZONE and an inline attachment.
QList<CaseFile> files()
{
    return {
        {"plain event with zone, alarm and attendee",
         calendar(berlin + "BEGIN:VEVENT\r\nUID:c-1\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;TZID=Europe/Berlin:20260330T090000\r\n"
                           "DTEND;TZID=Europe/Berlin:20260330T103000\r\nSUMMARY:Planning\r\nDESCRIPTION:Agenda first\r\n"
                           "LOCATION:Room 4\r\nGEO:52.5;13.4\r\nTRANSP:OPAQUE\r\nX-MICROSOFT-CDO-BUSYSTATUS:OOF\r\n"
                           "ORGANIZER;CN=Ann:mailto:ann@example.org\r\n"
                           "ATTENDEE;CN=\"Doe: J\";PARTSTAT=ACCEPTED;ROLE=OPT-PARTICIPANT:mailto:j@example.org\r\n"
                           "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Soon\r\nTRIGGER;RELATED=END:-PT5M\r\nEND:VALARM\r\n"
                           "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Day before\r\nTRIGGER:-P1D\r\nEND:VALARM\r\n"
                           "END:VEVENT\r\n")},
        {"all-day event with a duration",
         calendar("BEGIN:VEVENT\r\nUID:c-2\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;VALUE=DATE:20260330\r\nDURATION:P2D\r\n"
                  "SUMMARY:Trip\r\nSTATUS:TENTATIVE\r\nEND:VEVENT\r\n")},
        {"series with exceptions, extra dates and an override",
         calendar(berlin + "BEGIN:VEVENT\r\nUID:c-3\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;TZID=Europe/Berlin:20260323T090000\r\n"
                           "DURATION:PT1H\r\nRRULE:FREQ=WEEKLY;COUNT=4\r\nEXDATE;TZID=Europe/Berlin:20260330T090000\r\n"
                           "RDATE;VALUE=PERIOD:20260401T120000Z/20260401T150000Z\r\nSUMMARY:Weekly\r\nEND:VEVENT\r\n"
                           "BEGIN:VEVENT\r\nUID:c-3\r\nDTSTAMP:20260101T000000Z\r\nRECURRENCE-ID;TZID=Europe/Berlin:20260406T090000\r\n"
                           "DTSTART;TZID=Europe/Berlin:20260406T110000\r\nDTEND;TZID=Europe/Berlin:20260406T120000\r\n"
                           "SUMMARY:Weekly (moved)\r\nEND:VEVENT\r\n")},
        {"custom zone",
         calendar(QByteArray(berlin).replace("TZID:Europe/Berlin", "TZID:Office") +
                  "BEGIN:VEVENT\r\nUID:c-4\r\nDTSTAMP:20260101T000000Z\r\nDTSTART;TZID=Office:20260330T090000\r\n"
                  "DTEND;TZID=Office:20260330T100000\r\nSUMMARY:Custom\r\nEND:VEVENT\r\n")},
        {"calendar zone for floating times",
         calendar("BEGIN:VEVENT\r\nUID:c-5\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20260330T090000\r\nDTEND:20260330T100000\r\n"
                  "SUMMARY:Floating\r\nEND:VEVENT\r\n",
                  "X-WR-TIMEZONE:America/New_York\r\n")},
        {"inline attachment",
         calendar("BEGIN:VEVENT\r\nUID:c-6\r\nDTSTAMP:20260101T000000Z\r\nDTSTART:20260330T090000Z\r\nDTEND:20260330T100000Z\r\n"
                  "SUMMARY:With file\r\nATTACH;ENCODING=BASE64;VALUE=BINARY;FMTTYPE=text/plain;X-FILENAME=a.txt:aGVsbG8=\r\n"
                  "END:VEVENT\r\n")},
    };
}

class NameCaseTest : public StoreFixture {};

// Joining the lines into one string lets a failed EXPECT_EQ print both sides as text.
std::string text(const QStringList& lines)
{
    return lines.join(QLatin1Char('\n')).toStdString();
}

/// Everything the readers decode from a file, one line per field.
QStringList readAs(const QByteArray& bytes, bool* quick)
{
    // Only the size is set on the stamp; the other fields keep their defaults for both readers.
    FileStamp stamp;
    stamp.size = bytes.size();
    *quick = bool(IcalQuickReader::read(QStringLiteral("/t/c.ics"), stamp, bytes));
    // If the full parse yields no item, a single "skipped" line with the problem is returned, so a
    // case that fails in only one spelling still shows up as a difference.
    const IcalReader::Result r = IcalReader::parse(QStringLiteral("/t/c.ics"), stamp, bytes);
    if (!r.item)
        return {QStringLiteral("skipped: ") + r.problem};
    // The first line records the floating zone, the read-only flag and any problem, so differences
    // outside the components are compared too.
    QStringList out{QStringLiteral("floating zone %1 read-only %2 problem %3")
                        .arg(QString::fromUtf8(r.item->floatingZone->id()))
                        .arg(r.item->readOnly)
                        .arg(r.problem)};
    // Each component adds the lines describeComponent gives for it, so field-level differences
    // show up line by line.
    for (const IcalComponentData& c : r.item->components)
        out += describeComponent(c);
    return out;
}

} // namespace

TEST_F(NameCaseTest, LowerAndMixedCaseNamesGiveTheSameEvents)
{
    const QList<CaseFile> cases = files();
    for (int i = 0; i < cases.size(); ++i)
        for (NameCase c : {NameCase::Upper, NameCase::Lower, NameCase::Mixed})
            writeFile(QStringLiteral("f%1-%2.ics").arg(i).arg(int(c)), withNamesIn(cases[i].upper, c));
    // All 18 files (6 cases in 3 spellings) are written before the store opens, so they are
    // indexed together.
    open();
    // Events of each file, and the file each came from.
    QHash<QString, QStringList> events;
    // The window from March to May 2026 covers the events of every case, including the series and
    // its April override.
    for (const EventPtr& e : query(QStringLiteral("2026-03-01T00:00:00"), QStringLiteral("2026-05-01T00:00:00"))) {
        // Events are grouped by the last '/' section of calendarItemIdentifier, which the
        // f<case>-<spelling>.ics names keep apart.
        const QString file = e->calendarItemIdentifier.section(QLatin1Char('/'), -1);
        events[file] << utc(e->startDate) + QLatin1Char('/') + utc(e->endDate) + QLatin1Char(' ') + e->title.value_or(QString())
                + QStringLiteral(" alarms %1 people %2").arg(e->alarms.size()).arg(e->attendees.size());
    }
    // Sorting makes each file's list independent of the order in which the query returns events.
    for (QStringList& list : events)
        list.sort();

    for (int i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].what);
        bool upperQuick = false;
        const QStringList upper = readAs(cases[i].upper, &upperQuick);
        ASSERT_FALSE(upper.first().startsWith(QLatin1String("skipped"))) << qPrintable(upper.first());
        // f<i>-0 is the Upper file, since NameCase::Upper converts to 0.
        const QStringList upperEvents = events.value(QStringLiteral("f%1-0.ics").arg(i));
        EXPECT_FALSE(upperEvents.isEmpty());
        for (NameCase c : {NameCase::Lower, NameCase::Mixed}) {
            const QByteArray bytes = withNamesIn(cases[i].upper, c);
            // If the rewrite changed nothing, the comparisons below would prove nothing about
            // case.
            ASSERT_NE(bytes, cases[i].upper);
            bool quick = false;
            // Both readers must decode the same fields from this spelling as from the upper-case
            // form.
            EXPECT_EQ(text(readAs(bytes, &quick)), text(upper)) << bytes.constData();
            EXPECT_EQ(quick, upperQuick) << "the quick reader decides otherwise for " << bytes.constData();
            EXPECT_EQ(quickReaderDifference(bytes), QString());
            // The store must list the same events for this spelling's file as for the upper-case
            // one.
            EXPECT_EQ(text(events.value(QStringLiteral("f%1-%2.ics").arg(i).arg(int(c)))), text(upperEvents));
        }
    }
}

TEST_F(NameCaseTest, SavingAnEventOfALowerCaseFileKeepsItsOtherLines)
{
    const QString path = addFixture(QStringLiteral("write/lower-case.ics"));
    const QByteArray before = readFile(path);
    open();
    const QList<EventPtr> list = query(QStringLiteral("2026-06-02T00:00:00"), QStringLiteral("2026-06-03T00:00:00"));
    ASSERT_EQ(list.size(), 1);
    EventPtr e = list.first();
    EXPECT_EQ(e->title, QStringLiteral("Dentist"));
    e->title = QStringLiteral("Dentist, moved");
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));

    // Every byte outside the edited event is as it was, the other event included.
    const QByteArray after = readFile(path);
    // The fixture uses lowercase names and LF-only endings, so the edited event is found by its
    // literal lowercase lines.
    const qsizetype begin = before.indexOf("begin:vevent\nuid:dentist");
    // Adding 11, the length of "end:vevent\n", puts end just past the event.
    const qsizetype end = before.indexOf("end:vevent\n", begin) + 11;
    // Requiring more than 0 checks that the event was found and that something precedes it.
    ASSERT_GT(begin, 0);
    EXPECT_TRUE(after.startsWith(before.left(begin)));
    EXPECT_TRUE(after.endsWith(before.mid(end)));
    // The edited event keeps its other lines, names now in capitals.
    const QByteArray edited = after.mid(begin, after.size() - (before.size() - end) - begin);
    for (const QByteArray& line : before.mid(begin, end - begin).split('\n')) {
        // SUMMARY is the edited field and DTSTAMP is excluded as well; every other line must
        // survive.
        if (line.isEmpty() || line.startsWith("summary") || line.startsWith("dtstamp"))
            continue;
        // The saved line is expected with names in capitals and its value unchanged, which is
        // exactly what withNamesIn produces with Upper.
        EXPECT_TRUE(edited.contains(withNamesIn(line, NameCase::Upper) + '\n')) << "lost: " << line.constData() << "\n" << edited.constData();
    }
    // The comma in the new title is written escaped as "\,".
    EXPECT_TRUE(edited.contains("SUMMARY:Dentist\\, moved\n"));

    // Reopening reads the saved file afresh, so the listing shows what was written: the moved
    // title between two Standup events.
    open();
    EXPECT_EQ(lines(QStringLiteral("2026-06-01T00:00:00"), QStringLiteral("2026-06-10T00:00:00")),
              QStringList({QStringLiteral("2026-06-01T07:00:00Z Standup"), QStringLiteral("2026-06-02T08:00:00Z Dentist, moved"),
                           QStringLiteral("2026-06-08T07:00:00Z Standup")}));
}
