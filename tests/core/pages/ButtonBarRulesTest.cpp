/*
 * Checks the pure button-bar rules: whether a page's reference date lies in the current year,
 * month, week or day, and the lookups from names and filters. Every period case is compared
 * against one fixed now, Sunday 8 March 2026 at 09:30. The first-weekday number follows the
 * table's own comments: 1 starts weeks on Sunday, 2 on Monday and 7 on Saturday. For example,
 * Saturday weeks run from 7 to 13 March, so 13 March is current and Friday 6 March falls in the
 * week before.
 */
#include "pages/ButtonBarRules.h"

#include <gtest/gtest.h>

namespace {

// Defaults to noon, so a case depends only on its date unless it gives an hour near midnight on
// purpose.
QDateTime at(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

TEST(ButtonBarRules, CurrentPeriodComparesYearMonthWeekOrDayWithNow)
{
    // Sunday 8 March 2026, 09:30.
    const QDateTime now = at(2026, 3, 8, 9, 30);
    // Each row holds the inputs of one isCurrentPeriod call and the expected answer. `name` labels
    // a failure.
    struct Case {
        const char* name;
        QDateTime reference;
        BackToCurrentType type;
        int firstWeekday;
        bool current;
    } const cases[] = {
        {"today's page", at(2026, 3, 8, 0, 0), BackToCurrentType::day, 1, true},
        {"today, late evening", at(2026, 3, 8, 23, 59), BackToCurrentType::day, 1, true},
        {"yesterday", at(2026, 3, 7, 23, 59), BackToCurrentType::day, 1, false},
        {"tomorrow", at(2026, 3, 9, 0, 0), BackToCurrentType::day, 1, false},
        {"same day a year ago", at(2025, 3, 8), BackToCurrentType::day, 1, false},
        // Weeks from Sunday: 8–14 March holds today; Monday 2 March belongs to 1–7 March.
        {"Sunday weeks: today's week", at(2026, 3, 14), BackToCurrentType::week, 1, true},
        {"Sunday weeks: Monday before", at(2026, 3, 2), BackToCurrentType::week, 1, false},
        // Weeks from Monday: 2–8 March holds today.
        {"Monday weeks: Monday of this week", at(2026, 3, 2, 0, 0), BackToCurrentType::week, 2, true},
        {"Monday weeks: Wednesday of this week", at(2026, 3, 4), BackToCurrentType::week, 2, true},
        {"Monday weeks: next Monday", at(2026, 3, 9, 0, 0), BackToCurrentType::week, 2, false},
        {"Saturday weeks: 7–13 March", at(2026, 3, 13), BackToCurrentType::week, 7, true},
        {"Saturday weeks: Friday before", at(2026, 3, 6), BackToCurrentType::week, 7, false},
        {"this month", at(2026, 3, 31), BackToCurrentType::month, 1, true},
        {"last month", at(2026, 2, 28), BackToCurrentType::month, 1, false},
        {"same month last year", at(2025, 3, 8), BackToCurrentType::month, 1, false},
        {"this year", at(2026, 12, 31, 23, 0), BackToCurrentType::year, 1, true},
        {"last year", at(2025, 12, 31, 23, 0), BackToCurrentType::year, 1, false},
    };
    // The `<< c.name` tells which row failed, because every row reports from this same line.
    for (const Case& c : cases)
        EXPECT_EQ(isCurrentPeriod(c.reference, c.type, c.firstWeekday, now), c.current) << c.name;
}

TEST(ButtonBarRules, KindNamesAndFilterSymbols)
{
    // Only these four exact lower-case names map to a kind.
    EXPECT_EQ(backToCurrentTypeFromName(QStringLiteral("year")), BackToCurrentType::year);
    EXPECT_EQ(backToCurrentTypeFromName(QStringLiteral("month")), BackToCurrentType::month);
    EXPECT_EQ(backToCurrentTypeFromName(QStringLiteral("week")), BackToCurrentType::week);
    EXPECT_EQ(backToCurrentTypeFromName(QStringLiteral("day")), BackToCurrentType::day);
    // Matching is case-sensitive ("Day" is rejected), and an empty string is rejected too. The
    // result converts to false when no kind matches.
    EXPECT_FALSE(backToCurrentTypeFromName(QStringLiteral("Day")));
    EXPECT_FALSE(backToCurrentTypeFromName(QString()));

    // The filled icon says that some events are hidden.
    EXPECT_EQ(filterSymbolName(EventFilter::both), QStringLiteral("line.horizontal.3.decrease.circle"));
    // The events filter and the tasks filter both hide something, so both get the filled icon.
    // Only `both` gets the plain one.
    EXPECT_EQ(filterSymbolName(EventFilter::events), QStringLiteral("line.horizontal.3.decrease.circle.fill"));
    EXPECT_EQ(filterSymbolName(EventFilter::tasks), QStringLiteral("line.horizontal.3.decrease.circle.fill"));
}

} // namespace
