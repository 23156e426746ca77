#include "search/SearchWindows.h"

#include <QTimeZone>
#include <gtest/gtest.h>

namespace {

QDateTime local(int y, int m, int d, int h = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, 0));
}

std::string text(const QDateTime& t)
{
    return t.toString(Qt::ISODate).toStdString();
}

struct WindowsCase {
    const char* name;
    QDateTime now;
    int back;
    int ahead;
    QDateTime firstStart, firstEnd;
    QDateTime lastStart, lastEnd;
    qsizetype count;
};

class SearchWindowsTest : public ::testing::TestWithParam<WindowsCase> {};

TEST_P(SearchWindowsTest, WalksThePeriodBackwardsInWeeks)
{
    const WindowsCase& c = GetParam();
    const QList<SearchWindows::Window> windows =
        SearchWindows::windows(SearchWindows::period(c.now, c.back, c.ahead));
    ASSERT_EQ(windows.size(), c.count);
    EXPECT_EQ(text(windows.first().start), text(c.firstStart));
    EXPECT_EQ(text(windows.first().end), text(c.firstEnd));
    EXPECT_EQ(text(windows.last().start), text(c.lastStart));
    EXPECT_EQ(text(windows.last().end), text(c.lastEnd));
    // Neighbouring windows share their boundary; every bound is a local midnight, across the
    // changes of daylight saving time too.
    for (qsizetype i = 1; i < windows.size(); ++i) {
        EXPECT_EQ(windows[i].end, windows[i - 1].start) << i;
        EXPECT_EQ(windows[i].start.time(), QTime(0, 0)) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Periods, SearchWindowsTest,
    ::testing::Values(
        // A year back and half a year ahead: the first window is the week that ends six
        // months after today's start, the last one begins exactly a year before it and is
        // one day long.
        WindowsCase{ "yearBackHalfAhead", local(2026, 12, 14, 10), 12, 6, local(2027, 6, 7), local(2027, 6, 14),
            local(2025, 12, 14), local(2025, 12, 15), 79 },
        // Nothing ahead: the period ends at the start of today.
        WindowsCase{ "nothingAhead", local(2026, 12, 14, 23), 1, 0, local(2026, 12, 7), local(2026, 12, 14),
            local(2026, 11, 14), local(2026, 11, 16), 5 },
        // Four whole weeks: a window ends exactly on the period's start, and one more window
        // from that instant to itself follows.
        WindowsCase{ "endOnPeriodStart", local(2026, 3, 1, 12), 1, 0, local(2026, 2, 22), local(2026, 3, 1),
            local(2026, 2, 1), local(2026, 2, 1), 5 }),
    [](const ::testing::TestParamInfo<WindowsCase>& info) { return std::string(info.param.name); });

TEST(SearchWindowsEmpty, APeriodThatEndsBeforeItBeginsHasNoWindows)
{
    EXPECT_TRUE(SearchWindows::windows(SearchWindows::period(local(2026, 12, 14, 10), -2, 1)).isEmpty());
}

} // namespace
