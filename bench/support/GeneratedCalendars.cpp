/*
 * Writes generated vdir calendars from one seeded random generator. `write` makes the calendar
 * folders, then asks `eventFile` for each event's text in order of n, so each file depends on
 * every random draw made before it. `eventFile` picks the day, kind, times, optional notes,
 * location, repeat rule, override and alarm from the shared generator. It builds a one-event
 * VCALENDAR that carries its own time zone block.
 */
#include "support/GeneratedCalendars.h"

#include <QDateTime>
#include <QDir>
#include <QFile>

namespace GeneratedCalendars {

namespace {

const char* const kBerlin =
    "BEGIN:VTIMEZONE\r\nTZID:Europe/Berlin\r\nX-LIC-LOCATION:Europe/Berlin\r\nBEGIN:DAYLIGHT\r\nTZOFFSETFROM:+0100\r\n"
    "TZOFFSETTO:+0200\r\nTZNAME:CEST\r\nDTSTART:19700329T020000\r\nRRULE:FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU\r\nEND:DAYLIGHT\r\n"
    "BEGIN:STANDARD\r\nTZOFFSETFROM:+0200\r\nTZOFFSETTO:+0100\r\nTZNAME:CET\r\nDTSTART:19701025T030000\r\n"
    "RRULE:FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";

// Local wall time with no trailing Z, meant to be read with the TZID parameter beside it.
QByteArray stamp(const QDateTime& t)
{
    return t.toString(QStringLiteral("yyyyMMdd'T'HHmmss")).toLatin1();
}

} // namespace

QByteArray eventFile(int n, QRandomGenerator& rng, Span span)
{
    // Any day in the span: `bounded` gives 0 to days()-1 days past the first day.
    const QDate day = span.firstDay().addDays(rng.bounded(span.days()));
    // About one event in ten is all-day and one in twenty repeats.
    const bool allDay = rng.bounded(10) == 0;
    const bool repeating = rng.bounded(20) == 0;
    // Starts fall between 07:00 and 18:45 in quarter hours, and lengths are 30, 60, 90 or 120
    // minutes.
    const QDateTime start(day, QTime(7 + rng.bounded(12), rng.bounded(4) * 15));
    const QDateTime end = start.addSecs(60 * (30 + 30 * rng.bounded(4)));
    const QByteArray uid = "gen-" + QByteArray::number(n) + "@bench.example";
    QByteArray out = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Bench//Generated//EN\r\n";
    out += kBerlin;
    out += "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20250101T000000Z\r\nCREATED:20241201T100000Z\r\nLAST-MODIFIED:20241215T100000Z\r\n";
    if (allDay) {
        out += "DTSTART;VALUE=DATE:" + day.toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
        // All-day events end one or two days later, DTEND being exclusive. This extra draw happens
        // only for all-day events, so it shifts every later value.
        out += "DTEND;VALUE=DATE:" + day.addDays(1 + rng.bounded(2)).toString(QStringLiteral("yyyyMMdd")).toLatin1() + "\r\n";
    } else {
        out += "DTSTART;TZID=Europe/Berlin:" + stamp(start) + "\r\nDTEND;TZID=Europe/Berlin:" + stamp(end) + "\r\n";
    }
    out += "SUMMARY:Generated event " + QByteArray::number(n) + "\r\n";
    if (rng.bounded(3) == 0)
        out += "DESCRIPTION:Some notes about event " + QByteArray::number(n) + "\\nwith a second line\r\n";
    if (rng.bounded(4) == 0)
        out += "LOCATION:Room " + QByteArray::number(rng.bounded(40)) + "\r\n";
    QByteArray overrides;
    if (repeating) {
        switch (rng.bounded(3)) {
        case 0: out += "RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n"; break;
        case 1: out += "RRULE:FREQ=DAILY;COUNT=" + QByteArray::number(10 + rng.bounded(60)) + "\r\n"; break;
        default:
            // Monthly series run until the last day of the year after the span.
            out += "RRULE:FREQ=MONTHLY;UNTIL=" + span.firstDay().addYears(span.years + 1).addDays(-1).toString(QStringLiteral("yyyyMMdd")).toLatin1()
                + "T000000Z\r\n";
            break;
        }
        // Half of the timed repeating events drop the occurrence one week after the start. They
        // also move the occurrence two weeks after the start one hour later, written as a second
        // VEVENT with the same UID and a RECURRENCE-ID.
        if (!allDay && rng.bounded(2) == 0) {
            out += "EXDATE;TZID=Europe/Berlin:" + stamp(start.addDays(7)) + "\r\n";
            overrides += "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20250101T000000Z\r\nRECURRENCE-ID;TZID=Europe/Berlin:"
                + stamp(start.addDays(14)) + "\r\nDTSTART;TZID=Europe/Berlin:" + stamp(start.addDays(14).addSecs(3600))
                + "\r\nDTEND;TZID=Europe/Berlin:" + stamp(end.addDays(14).addSecs(3600)) + "\r\nSUMMARY:Moved occurrence\r\nEND:VEVENT\r\n";
        }
    }
    if (rng.bounded(3) == 0)
        out += "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n";
    // Overrides follow the master's END:VEVENT inside the same VCALENDAR.
    out += "END:VEVENT\r\n" + overrides + "END:VCALENDAR\r\n";
    return out;
}


void write(const QString& root, Span span)
{
    // A fixed seed, so every run draws the same sequence and writes the same files.
    QRandomGenerator rng(20260318);
    for (int c = 0; c < kCalendars; ++c) {
        const QString folder = root + QStringLiteral("/calendar-%1").arg(c);
        QDir().mkpath(folder);
        QFile name(folder + QStringLiteral("/displayname"));
        if (name.open(QIODevice::WriteOnly))
            name.write("Calendar " + QByteArray::number(c));
    }
    for (int n = 0; n < kEvents; ++n) {
        // Events go round-robin over the calendars, 2000 to each, with the event number in the
        // file name.
        QFile f(root + QStringLiteral("/calendar-%1/gen-%2.ics").arg(n % kCalendars).arg(n));
        if (f.open(QIODevice::WriteOnly)) {
            f.write(eventFile(n, rng, span));
            // Flushed first: the write at closing would set the time to now again.
            f.flush();
            f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-3), QFileDevice::FileModificationTime);
        }
    }
}

} // namespace GeneratedCalendars
