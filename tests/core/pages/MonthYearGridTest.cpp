#include "pages/MonthGrid.h"
#include "pages/YearLayout.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

namespace {
QDateTime at(int y, int m, int d) { return QDateTime(QDate(y, m, d), QTime(12, 0)); }
} // namespace

TEST(MonthGrid, ShowsFourToSixRowsByTheMonthsShape)
{
    struct Case {
        QDateTime month;
        int firstWeekday;
        int rows;
    } cases[] = {
        {at(2026, 2, 10), 1, 4}, // February 2026 begins on a Sunday: exactly four weeks
        {at(2027, 2, 10), 2, 4}, // February 2027 begins on a Monday, weeks from Monday
        {at(2026, 2, 10), 2, 5}, // the same February with weeks from Monday needs a fifth row
        {at(2026, 8, 31), 1, 6}, // August 2026: 31 days from a Saturday, the last weekday
        {at(2026, 3, 1), 2, 6},  // March 2026: 31 days from a Sunday, last for Monday weeks
        {at(2026, 5, 6), 2, 5},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MonthGrid::shownRowCount(c.month, c.firstWeekday), c.rows) << qPrintable(c.month.toString());
}

TEST(MonthGrid, TodayIsTheRealDayOrThe13thInDemo)
{
    const QDateTime month = at(2026, 5, 1);
    const QDateTime now = at(2026, 5, 6);
    EXPECT_TRUE(MonthGrid::isToday(at(2026, 5, 6), month, false, now));
    EXPECT_FALSE(MonthGrid::isToday(at(2026, 5, 13), month, false, now));
    EXPECT_TRUE(MonthGrid::isToday(at(2026, 5, 13), month, true, now));
    EXPECT_FALSE(MonthGrid::isToday(at(2026, 5, 6), month, true, now));
    EXPECT_FALSE(MonthGrid::isToday(at(2026, 6, 13), month, true, now)); // the next month's 13th in the last row
}

TEST(MonthGrid, DotSizeKeepsOneSizeUpToElevenShrinksForMoreAndVanishesWhenNothingFits)
{
    // A phone's cell, about 53 × 60 points.
    const int eleven = MonthGrid::dotCellSize(53, 60, 11);
    EXPECT_GT(eleven, 0);
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(MonthGrid::dotCellSize(53, 60, n), eleven) << n;
    EXPECT_LT(MonthGrid::dotCellSize(53, 60, 30), eleven);
    // Large cells stop at 20; a cell too small for one-point dots shows none.
    EXPECT_EQ(MonthGrid::dotCellSize(500, 500, 3), 20);
    EXPECT_EQ(MonthGrid::dotCellSize(1.5, 40, 3), 0);
    EXPECT_EQ(MonthGrid::dotCellSize(4, 4, 30), 0);
    // The exact sizes: at 15, 3 × 4 = 12 squares hold 11, at 16 only 3 × 3; at 10, 5 × 6 = 30
    // squares hold 30, at 11 only 4 × 5.
    EXPECT_EQ(MonthGrid::dotCellSize(53, 60, 11), 15);
    EXPECT_EQ(MonthGrid::dotCellSize(53, 60, 30), 10);
}

TEST(MonthGrid, DotsFillRowsFromTheTopAndCentreTheLastRow)
{
    // 53 × 60 with 15-point squares: 3 columns, offset (53 mod 15) / 2 = 4, dots 13 wide.
    const QList<MonthGrid::Dot> four = MonthGrid::dotPlacement(53, 60, 4);
    ASSERT_EQ(four.size(), 4);
    EXPECT_EQ(four[0], (MonthGrid::Dot{4 + 1, 1, 13, 0}));
    EXPECT_EQ(four[2], (MonthGrid::Dot{4 + 30 + 1, 1, 13, 2}));
    // The last row holds one dot of three: moved right by (3 − 1) · 15 / 2.
    EXPECT_EQ(four[3], (MonthGrid::Dot{4 + 15 + 1, 16, 13, 3}));
    // A full last row is not moved.
    EXPECT_EQ(MonthGrid::dotPlacement(53, 60, 6)[5], (MonthGrid::Dot{4 + 30 + 1, 16, 13, 5}));
    EXPECT_TRUE(MonthGrid::dotPlacement(1, 1, 5).isEmpty());
    EXPECT_TRUE(MonthGrid::dotPlacement(53, 60, 0).isEmpty());
}

TEST(YearLayout, ChoosesTheClosestRatioAndTheEarlierOnATie)
{
    using L = YearLayout::Layout;
    struct Case {
        double w, h;
        L layout;
    } cases[] = {
        {600, 600, {3, 4}},               // square
        {625, 600, {3, 4}},               // exactly 25/24: a tie, the earlier entry
        {626, 600, {4, 3}},               // just above 25/24
        {1300, 600, {4, 3}},              // exactly 13/6: a tie
        {1301, 600, {6, 2}},              // just above 13/6
        {390, 700, {3, 4}},               // a phone
        {2000, 400, {6, 2}},              // very wide
    };
    for (const Case& c : cases)
        EXPECT_EQ(YearLayout::choose(c.w, c.h), c.layout) << c.w << "x" << c.h;
}

TEST(YearLayout, TodayIsTheRealDayOr5MayInDemo)
{
    EXPECT_TRUE(YearLayout::isToday(2026, 12, 14, false, 2026, 12, 14));
    EXPECT_FALSE(YearLayout::isToday(2025, 12, 14, false, 2026, 12, 14));
    EXPECT_TRUE(YearLayout::isToday(2026, 5, 5, true, 2026, 12, 14));
    EXPECT_FALSE(YearLayout::isToday(2026, 12, 14, true, 2026, 12, 14));
}
