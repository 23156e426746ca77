#include "pages/ui/YearMonthDays.h"

#include <gtest/gtest.h>

namespace {
QDateTime at(int y, int m, int d)
{
    return QDateTime(QDate(y, m, d), QTime(0, 0));
}
} // namespace

TEST(YearMonthDays, DaysOfOtherMonthsKeepTheirPlaceAndTodayIsMarkedOnlyInsideTheMonth)
{
    struct Case {
        QDateTime month;
        int firstWeekday;
        bool demo;
        QDateTime today;
        int firstDrawn; // the cell of the 1st
        int todayIndex;
    };
    const Case cases[] = {
        // December 2026 starts on a Tuesday.
        {at(2026, 12, 1), 2, false, at(2026, 12, 14), 1, 14},
        {at(2026, 12, 1), 1, false, at(2026, 12, 14), 2, 15},
        // 30 November is on December's first row, but it is November's day.
        {at(2026, 12, 1), 2, false, at(2026, 11, 30), 1, -1},
        // In demo mode 5 May is today, whatever the date.
        {at(2026, 5, 1), 2, true, at(2026, 12, 14), 4, 8},
        {at(2026, 12, 1), 2, true, at(2026, 12, 14), 1, -1},
    };
    for (const Case& c : cases) {
        YearMonthDays days;
        days.setFirstWeekday(c.firstWeekday);
        days.setDemo(c.demo);
        days.setToday(c.today);
        days.setMonth(c.month);
        const QStringList texts = days.dayTexts();
        ASSERT_EQ(texts.size(), 42);
        EXPECT_EQ(texts.indexOf(QStringLiteral("1")), c.firstDrawn) << c.month.toString().toStdString();
        EXPECT_TRUE(texts.at(c.firstDrawn - 1).isEmpty());
        EXPECT_EQ(days.todayIndex(), c.todayIndex) << c.month.toString().toStdString() << " demo " << c.demo;
    }
}
