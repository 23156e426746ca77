/*
 * Checks how EventRowText::text builds a day list row from an event, the midnight that starts the
 * shown day, and two switches: whether times show at all and whether end times show. The helpers
 * set every date as an offset from one fixed day, build the expected times with the same DateUtils
 * short-time formatter so the table holds in any locale, and mark tasks through EventTags notes.
 * The second test then pins the format itself under the test locale.
 */
#include "calendar/EventTags.h"
#include "pages/EventRowText.h"
#include "util/DateUtils.h"

#include <QDateTime>
#include <gtest/gtest.h>

namespace {

// Every case sits on or around this day, and its midnight is passed as the day being shown.
const QDate kDay(2026, 3, 2);

QDateTime at(int dayOffset, int hour, int minute = 0)
{
    return QDateTime(kDay.addDays(dayOffset), QTime(hour, minute));
}

QString time(int dayOffset, int hour, int minute = 0)
{
    return DateUtils::shortTimeText(at(dayOffset, hour, minute));
}

Event event(const QString& title, const QDateTime& start, const QDateTime& end, bool allDay = false, bool task = false)
{
    Event e;
    e.title = title;
    e.startDate = start;
    e.endDate = end;
    e.isAllDay = allDay;
    // Tasks are marked only through these notes; the cases named as tasks pass true and expect no
    // end time.
    if (task)
        EventTags::writeNotes(e, QStringLiteral("notes"), true, false, MarkerColorEnum::clear);
    return e;
}

TEST(EventRowText, TimesSeparatorAndTitle)
{
    struct Case {
        const char* name;
        Event event;
        bool useTime;
        bool showEndTimes;
        QString expected;
    };
    // The start of the shown day decides which times appear: "Night shift" runs from 22:00 the day
    // before to 02:00, so it shows no start, and with end times on it reads "- " plus the 2:00
    // time and the title.
    const QDateTime today = QDateTime(kDay, QTime(0, 0));
    const Case cases[] = {
        {"one-day event", event("Dentist", at(0, 9, 30), at(0, 10, 30)), true, false, time(0, 9, 30) + " Dentist"},
        // No space before the dash: the start time runs straight into "- ".
        {"one-day event with end times", event("Dentist", at(0, 9, 30), at(0, 10, 30)), true, true,
         time(0, 9, 30) + "- " + time(0, 10, 30) + " Dentist"},
        {"without times", event("Dentist", at(0, 9, 30), at(0, 10, 30)), false, true, "Dentist"},
        {"all-day event", event("Holiday", today, today.addDays(1), true), true, true, "Holiday"},
        {"all-day event without end times", event("Holiday", today, today.addDays(1), true), true, false, "Holiday"},
        {"task shows no end", event("Call Bob", at(0, 9), at(0, 10), false, true), true, true, time(0, 9) + " Call Bob"},
        {"began the day before", event("Night shift", at(-1, 22), at(0, 2)), true, false, "Night shift"},
        {"began the day before, end times on", event("Night shift", at(-1, 22), at(0, 2)), true, true,
         "- " + time(0, 2) + " Night shift"},
        {"runs into the next day, end times on", event("Party", at(0, 22), at(1, 2)), true, true, time(0, 22) + " Party"},
        // End times apply, but the end lies on another day: the separator stays on its own.
        {"spans the whole day, end times on", event("Congress", at(-1, 9), at(1, 17)), true, true, " Congress"},
        {"spans the whole day", event("Congress", at(-1, 9), at(1, 17)), true, false, "Congress"},
        {"task that began the day before", event("Report", at(-1, 9), at(0, 10), false, true), true, true, "Report"},
        {"midnight start", event("Early", at(0, 0), at(0, 1)), true, false, time(0, 0) + " Early"},
        {"ends at the next midnight, end times on", event("Late", at(0, 23), at(1, 0)), true, true, time(0, 23) + " Late"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compared as std::string so that gtest prints both texts readably when they differ.
        EXPECT_EQ(EventRowText::text(c.event, today, c.useTime, c.showEndTimes).toStdString(), c.expected.toStdString());
    }
}

TEST(EventRowText, UsesTheLocalesShortTime)
{
    // The pinned test locale is en_US: hours without a leading zero and a day period.
    const Event e = event("Dentist", at(0, 9, 5), at(0, 14, 0));
    // From 9:05 to 14:00 with end times on, the text carries a start and an end, so exactly two
    // day periods appear.
    const QString text = EventRowText::text(e, QDateTime(kDay, QTime(0, 0)), true, true);
    EXPECT_TRUE(text.startsWith(QStringLiteral("9:05"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("- 2:00"))) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("AM")) + text.count(QStringLiteral("PM")), 2) << text.toStdString();
}

} // namespace
