/*
 * Tests EventOrder's ordering of one day's events: sortTime, the comparator from eventOrder, both
 * sortEvents overloads, compareTitles and colorOrderKey. Helpers build calendars whose identifier
 * doubles as title, and one-hour events with an optional all-day flag and notes. sorted() runs the
 * comparator through std::stable_sort and both sortEvents overloads on copies of the same list,
 * checks that all three agree, and returns the order for the test to compare. The cases cover
 * midnight grouping, colour groups, a clock change, task tags read from notes, titles that differ
 * only in case, locale-independent title comparison and the colour key's order.
 */
#include "calendar/EventOrder.h"

#include "QtPrinters.h"
#include "util/DateUtils.h"

#include <QTimeZone>
#include <algorithm>
#include <gtest/gtest.h>

using namespace EventOrder;

namespace {

// Builds a local-time value; hour and minute default to midnight.
QDateTime at(int y, int m, int d, int h = 0, int min = 0) { return QDateTime(QDate(y, m, d), QTime(h, min)); }

CalendarPtr calendar(const char* id, Rgba color)
{
    auto c = std::make_shared<Calendar>();
    c->calendarIdentifier = QString::fromLatin1(id);
    c->title = QString::fromLatin1(id);
    c->color = color;
    return c;
}

const CalendarPtr kRed = calendar("red", Rgba::fromBytes(220, 40, 40));
// Same colour as kRed under a different identifier, so the two calendars fall into one colour
// group.
const CalendarPtr kRed2 = calendar("red2", Rgba::fromBytes(220, 40, 40));
const CalendarPtr kBlue = calendar("blue", Rgba::fromBytes(40, 80, 220));

EventPtr event(const QString& title, QDateTime start, CalendarPtr cal = kRed, bool allDay = false,
               const QString& notes = {})
{
    auto e = std::make_shared<Event>();
    e->title = title;
    e->startDate = start;
    // Every helper event lasts one hour from its start.
    e->endDate = start.addSecs(3600);
    e->isAllDay = allDay;
    e->calendar = std::move(cal);
    // Notes stay unset unless text is given.
    if (!notes.isEmpty())
        e->notes = notes;
    return e;
}

QStringList titles(const QList<EventPtr>& events)
{
    QStringList out;
    for (const EventPtr& e : events)
        out << e->title.value_or(QString());
    return out;
}

/// Sorts with the fast path, with the fast path given the day's bounds, and with the plain
/// comparator; all must agree.
QStringList sorted(QList<EventPtr> events, const QDateTime& day, SortOption::Value p, SortOption::Value s)
{
    QList<EventPtr> viaComparator = events;
    // std::stable_sort keeps input order among ties, so the fast paths must be stable too for the
    // three lists to match.
    std::stable_sort(viaComparator.begin(), viaComparator.end(), eventOrder(day, p, s));
    QList<EventPtr> viaBounds = events;
    // The bounds overload gets the day's midnight and the next midnight.
    const QDateTime dayStart = DateUtils::startOfDay(day);
    sortEvents(viaBounds, dayStart, DateUtils::plusDays(dayStart, 1), p, s);
    // The day-only overload sorts the by-value copy in place; its order is the one returned.
    sortEvents(events, day, p, s);
    EXPECT_EQ(titles(events), titles(viaComparator));
    EXPECT_EQ(titles(viaBounds), titles(viaComparator));
    return titles(events);
}

TEST(EventOrder, SortTime)
{
    const QDateTime day = at(2024, 5, 6, 14);
    EXPECT_EQ(sortTime(day, *event("timed", at(2024, 5, 6, 9, 30))), at(2024, 5, 6, 9, 30));
    EXPECT_EQ(sortTime(day, *event("all-day", at(2024, 5, 6), kRed, true)), at(2024, 5, 6));
    // An event that started the previous evening is clamped to the day's start: 22:00 on 5 May
    // gives 00:00 on 6 May.
    EXPECT_EQ(sortTime(day, *event("from last night", at(2024, 5, 5, 22))), at(2024, 5, 6));
    // An event with no start date also sorts as the day's start.
    Event noStart;
    EXPECT_EQ(sortTime(day, noStart), at(2024, 5, 6));
}

TEST(EventOrder, DefaultsStartTimeThenCalendar)
{
    const QDateTime day = at(2024, 5, 6);
    const QList<EventPtr> events{
        event("Zoo", at(2024, 5, 6, 9), kRed),
        event("Standup", at(2024, 5, 6, 9), kBlue),
        event("Holiday", at(2024, 5, 6), kBlue, true),
        event("Apples", at(2024, 5, 6, 9), kRed2), // same colour as kRed: one group
        event("Birthday", at(2024, 5, 6), kRed, true),
        event("Late night", at(2024, 5, 5, 22), kBlue), // still running: sorts as midnight
        event("Early", at(2024, 5, 6, 7), kBlue),
    };
    const QStringList order = sorted(events, day, SortOption::startTime, SortOption::calendar);
    // Midnight group first, grouped by colour; then timed events by start, the 09:00 ones by
    // colour group, and inside the red group by title.
    const bool redFirst = colorOrderKey(kRed) < colorOrderKey(kBlue);
    const QStringList midnight = redFirst ? QStringList{"Birthday", "Holiday", "Late night"}
                                          : QStringList{"Holiday", "Late night", "Birthday"};
    // Apples and Zoo share one colour group through kRed2 and kRed, so inside it they fall back to
    // title order.
    const QStringList nine = redFirst ? QStringList{"Apples", "Zoo", "Standup"} : QStringList{"Standup", "Apples", "Zoo"};
    EXPECT_EQ(order, midnight + QStringList{"Early"} + nine);
}

TEST(EventOrder, StartTimesOnADayWhenTheClocksGoBack)
{
    // 27 October 2024 in Berlin: 02:00–03:00 happens twice. "Second" starts at 02:15 CET,
    // after "First" at 02:30 CEST, though its wall-clock time is earlier.
    const auto utc = [](int h, int m) {
        // Turns a UTC wall time into an epoch-based local value: 00:30 UTC is 02:30 CEST and 01:15
        // UTC is 02:15 CET, so the later instant has the earlier wall-clock time.
        return QDateTime::fromMSecsSinceEpoch(QDateTime(QDate(2024, 10, 27), QTime(h, m), Qt::UTC).toMSecsSinceEpoch());
    };
    const QDateTime day = at(2024, 10, 27);
    const QList<EventPtr> events{
        event("Second", utc(1, 15)),
        event("Late", at(2024, 10, 27, 23, 30)),
        event("First", utc(0, 30)),
        event("Midnight", at(2024, 10, 27), kRed, true),
        event("Yesterday", at(2024, 10, 26, 23, 30)),
    };
    // Yesterday's 23:30 start clamps to midnight and ties with the all-day Midnight; the
    // alphabetical secondary puts Midnight first.
    EXPECT_EQ(sorted(events, day, SortOption::startTime, SortOption::alphabetical),
              (QStringList{"Midnight", "Yesterday", "First", "Second", "Late"}));
    // The same times as UTC values sort the same way.
    QList<EventPtr> inUtc = events;
    for (EventPtr& e : inUtc) {
        // Copies each event so the shared originals keep their local start times.
        e = std::make_shared<Event>(*e);
        e->startDate = e->startDate.toUTC();
    }
    EXPECT_EQ(sorted(inUtc, day, SortOption::startTime, SortOption::alphabetical),
              (QStringList{"Midnight", "Yesterday", "First", "Second", "Late"}));
}

TEST(EventOrder, TasksFirstThenAlphabetical)
{
    const QDateTime day = at(2024, 5, 6);
    const QList<EventPtr> events{
        event("D", at(2024, 5, 6, 8)),
        event("C", at(2024, 5, 6, 9), kBlue, false, QStringLiteral("@task:completed\n")),
        event("B", at(2024, 5, 6, 10)),
        event("A", at(2024, 5, 6, 11), kRed, false, QStringLiteral("@task:unfinished")),
    };
    // Notes starting with a task tag make A and C tasks, with A unfinished and C completed; they
    // lead, and B and D follow alphabetically. With alphabetical as primary, the tags have no
    // effect.
    EXPECT_EQ(sorted(events, day, SortOption::tasksFirst, SortOption::alphabetical),
              (QStringList{"A", "C", "B", "D"}));
    EXPECT_EQ(sorted(events, day, SortOption::alphabetical, SortOption::alphabetical),
              (QStringList{"A", "B", "C", "D"}));
}

TEST(EventOrder, TitlesDifferingInCaseKeepTheStoreOrder)
{
    const QDateTime day = at(2024, 5, 6);
    const QList<EventPtr> events{
        event("lunch", at(2024, 5, 6, 12), kBlue),
        event("LUNCH", at(2024, 5, 6, 12), kRed),
        event("Lunch", at(2024, 5, 6, 12), kBlue),
    };
    // None is a task and compareTitles treats case variants as equal, so every key ties and the
    // stable sort keeps the input order.
    const QStringList order = sorted(events, day, SortOption::alphabetical, SortOption::tasksFirst);
    EXPECT_EQ(order, (QStringList{"lunch", "LUNCH", "Lunch"}));
}

TEST(EventOrder, TextComparisonIsLocaleIndependent)
{
    struct Case {
        QString a;
        QString b;
        int sign;
    };
    const Case cases[] = {
        {QStringLiteral("apple"), QStringLiteral("Banana"), -1},
        {QStringLiteral("Äpfel"), QStringLiteral("a\u0308pfel"), 0},     // canonically equivalent
        {QStringLiteral("ÄPFEL"), QStringLiteral("äpfel"), 0},
        {QStringLiteral("Äpfel"), QStringLiteral("Zebra"), 1},           // code points, not German collation
        {QStringLiteral("İstanbul"), QStringLiteral("i\u0307stanbul"), 0}, // full lower-case mapping, no Turkish rule
        {QStringLiteral("\uFF21"), QStringLiteral("😀"), -1},              // U+FF21 < U+1F600 by code point
        {QStringLiteral("ab"), QStringLiteral("abc"), -1},
    };
    for (const Case& c : cases) {
        const int r = compareTitles(c.a, c.b);
        // Only the sign of compareTitles is checked, so its result is reduced to -1, 0 or 1.
        EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.a << " vs " << c.b;
    }
}

TEST(EventOrder, ColourOrderIsTotalAndSameColoursTie)
{
    EXPECT_EQ(colorOrderKey(kRed), colorOrderKey(kRed2));
    EXPECT_NE(colorOrderKey(kRed), colorOrderKey(kBlue));
    // Each call builds a throwaway calendar just to read its key.
    const auto key = [](int r, int g, int b) { return colorOrderKey(calendar("x", Rgba::fromBytes(r, g, b))); };
    // Greys, then hues around the colour wheel.
    EXPECT_LT(key(128, 128, 128), key(255, 0, 0));
    EXPECT_LT(key(255, 0, 0), key(255, 200, 0));
    EXPECT_LT(key(255, 200, 0), key(0, 200, 0));
    EXPECT_LT(key(0, 200, 0), key(0, 0, 255));
    // A null calendar gets the largest possible 64-bit key.
    EXPECT_EQ(colorOrderKey(nullptr), ~quint64(0));
}

} // namespace
