/*
 * Checks the moments AlarmPlan lists for alarms of unusual shapes between 5 and 10 May 2026. Each
 * case writes one file of events and opens the store. It compares the lines listLines returns as
 * alarm time, event start and title, separated by tabs. Standard error is captured as well. Cases
 * whose name starts with "without" must log exactly one line for their skipped alarm, and the
 * others none, even though the list is built twice.
 */
#include "NotifierFixture.h"

#include "notifier/AlarmPlan.h"

// Which moments alarms of unusual shapes fire at, as `--list` prints them.
struct PlanCase {
    const char* name;
    QByteArray vevents;
    QStringList lines; ///< alarm time, event start, title
};
// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const PlanCase& c, std::ostream* os) { *os << c.name; }

namespace {
QByteArray event(const QByteArray& uid, const QByteArray& body)
{
    // The summary repeats the UID, so the title column of each expected line equals the UID.
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:" + uid + "\r\n" + body + "END:VEVENT\r\n";
}
const QByteArray tenToEleven = "DTSTART;TZID=Europe/Berlin:20260506T100000\r\nDTEND;TZID=Europe/Berlin:20260506T110000\r\n";
QByteArray alarm(const QByteArray& lines) { return "BEGIN:VALARM\r\n" + lines + "END:VALARM\r\n"; }
} // namespace

class AlarmPlanTest : public NotifierFixture, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(AlarmPlanTest, FiresAtTheRightMoments)
{
    writeEvent(QStringLiteral("item.ics"), GetParam().vevents);
    openStore();
    AlarmPlan plan;
    testing::internal::CaptureStderr();
    const QStringList lines = plan.listLines(*store->eventStore(), at("2026-05-05 00:00"), at("2026-05-10 00:00"));
    // Building the same list again must not log the skipped alarm a second time.
    plan.listLines(*store->eventStore(), at("2026-05-05 00:00"), at("2026-05-10 00:00")); // logs nothing new
    const QString log = QString::fromStdString(testing::internal::GetCapturedStderr());
    EXPECT_EQ(lines, GetParam().lines);
    const bool skips = QByteArray(GetParam().name).startsWith("without");
    // Each log entry ends in a newline, so the newline count is the number of entries.
    EXPECT_EQ(log.count(QLatin1Char('\n')), skips ? 1 : 0) << log.toStdString();
}

// Worked values: 06:30 UTC is 08:30 in Berlin in May. An end-relative -PT5M fires at 11:00 - 5 min
// = 10:55 while the start column stays 10:00. REPEAT:2 with DURATION:PT5M gives three firings,
// 09:45, 09:50 and 09:55. The override moves 7 May to 14:00 with its own one-hour trigger, hence
// 13:00. An all-day event starting at midnight 7 May with -PT15H fires at 09:00 on 6 May and lists
// its start as a date only.
INSTANTIATE_TEST_SUITE_P(
    Shapes, AlarmPlanTest,
    ::testing::Values(
        PlanCase{"absoluteTrigger",
                 event("absolute", tenToEleven + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;VALUE=DATE-TIME:20260506T063000Z\r\n")),
                 {"2026-05-06 08:30\t2026-05-06 10:00\tabsolute"}},
        PlanCase{"relativeToTheEnd",
                 event("ending", tenToEleven + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER;RELATED=END:-PT5M\r\n")),
                 {"2026-05-06 10:55\t2026-05-06 10:00\tending"}},
        PlanCase{"repeating",
                 event("repeats", tenToEleven + alarm("ACTION:AUDIO\r\nTRIGGER:-PT15M\r\nREPEAT:2\r\nDURATION:PT5M\r\n")),
                 {"2026-05-06 09:45\t2026-05-06 10:00\trepeats", "2026-05-06 09:50\t2026-05-06 10:00\trepeats",
                  "2026-05-06 09:55\t2026-05-06 10:00\trepeats"}},
        PlanCase{"seriesWithAnOverride",
                 event("daily", tenToEleven + "RRULE:FREQ=DAILY;COUNT=3\r\n" + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\n"))
                     + event("daily", "RECURRENCE-ID;TZID=Europe/Berlin:20260507T100000\r\n"
                                      "DTSTART;TZID=Europe/Berlin:20260507T140000\r\nDTEND;TZID=Europe/Berlin:20260507T150000\r\n"
                                      + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT1H\r\n")),
                 {"2026-05-06 09:45\t2026-05-06 10:00\tdaily", "2026-05-07 13:00\t2026-05-07 14:00\tdaily",
                  "2026-05-08 09:45\t2026-05-08 10:00\tdaily"}},
        PlanCase{"dayBeforeAnAllDayEvent",
                 event("holiday", "DTSTART;VALUE=DATE:20260507\r\nDTEND;VALUE=DATE:20260508\r\n"
                                  + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15H\r\n")),
                 {"2026-05-06 09:00\t2026-05-07\tholiday"}},
        PlanCase{"twoWeeksBefore",
                 event("conference", "DTSTART;TZID=Europe/Berlin:20260520T100000\r\nDTEND;TZID=Europe/Berlin:20260520T170000\r\n"
                                     + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-P14D\r\n")),
                 {"2026-05-06 10:00\t2026-05-20 10:00\tconference"}},
        PlanCase{"withoutAction",
                 event("noaction", tenToEleven + alarm("DESCRIPTION:x\r\nTRIGGER:-PT30M\r\n")
                                       + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\n")),
                 {"2026-05-06 09:45\t2026-05-06 10:00\tnoaction"}},
        PlanCase{"withoutTrigger",
                 event("notrigger", tenToEleven + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\n")
                                        + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT5M\r\n")),
                 {"2026-05-06 09:55\t2026-05-06 10:00\tnotrigger"}},
        PlanCase{"cancelledEvent",
                 event("cancelled", tenToEleven + "STATUS:CANCELLED\r\n" + alarm("ACTION:DISPLAY\r\nDESCRIPTION:x\r\nTRIGGER:-PT15M\r\n")),
                 {}},
        PlanCase{"damagedFile",
                 "BEGIN:VEVENT\r\nUID:damaged\r\nDTSTART;TZID=Europe/Berlin:20260506T100000\r\n"
                 "BEGIN:VALARM\r\nACTION:DISPLAY\r\nTRIGGER:-PT15M\r\n",
                 {}}),
    [](const auto& info) { return std::string(info.param.name); });
