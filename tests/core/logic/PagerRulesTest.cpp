/*
 * Tests the paging rules for year, month, week and day pagers: which pages show first, which
 * neighbour a swipe reaches, the process-wide page-turn flag, and how a jump to a selected date is
 * decided. A week is split into two pages, a part starting on Monday and a part starting three
 * days later. In these expectations the Monday part carries true in the first flag of
 * PageIdentifier, and the second flag is true for whichever page sits on the left. Right-to-left
 * layout swaps the pages and the direction of neighbours.
 */
#include "pages/PagerRules.h"
#include "util/DateUtils.h"

#include "QtPrinters.h"

#include <gtest/gtest.h>

using namespace PagerRules;

namespace {

// Local date-times at a whole hour; the hour defaults to midnight.
QDateTime at(int y, int m, int d, int h = 0) { return QDateTime(QDate(y, m, d), QTime(h, 0)); }

class PagerRulesTest : public ::testing::Test {
protected:
    // The page-turn flag is global state, so it is cleared before and after each test. A turn left
    // in progress would otherwise make every neighbourPage call in a later test return nothing.
    void SetUp() override { setPageTurnInProgress(false); }
    void TearDown() override { setPageTurnInProgress(false); }
};

TEST_F(PagerRulesTest, InitialPages)
{
    const QDateTime s = at(2024, 5, 8, 15); // a Wednesday
    EXPECT_EQ(initialPages(PagerKind::Year, s, 2, LayoutDirection::LeftToRight),
              (QList<PageIdentifier>{PageIdentifier{false, false, at(2024, 1, 1)}}));
    EXPECT_EQ(initialPages(PagerKind::Month, s, 2, LayoutDirection::RightToLeft),
              (QList<PageIdentifier>{PageIdentifier{false, false, at(2024, 5, 1)}}));
    EXPECT_EQ(initialPages(PagerKind::Day, s, 2, LayoutDirection::LeftToRight),
              (QList<PageIdentifier>{PageIdentifier{false, false, s}}));
    // For Wednesday 8 May, a two-page week shows Monday 6 May on the left and Thursday 9 May on
    // the right. The day pager instead keeps the selected date-time, 15:00 included.
    EXPECT_EQ(initialPages(PagerKind::Week, s, 2, LayoutDirection::LeftToRight),
              (QList<PageIdentifier>{{true, true, at(2024, 5, 6)}, {false, false, at(2024, 5, 9)}}));
    EXPECT_EQ(initialPages(PagerKind::Week, s, 2, LayoutDirection::RightToLeft),
              (QList<PageIdentifier>{{false, true, at(2024, 5, 9)}, {true, false, at(2024, 5, 6)}}));
    // With one page the first date is Sunday 5 May rather than the Monday.
    EXPECT_EQ(initialPages(PagerKind::Week, s, 1, LayoutDirection::LeftToRight).constFirst().date, at(2024, 5, 5));
}

TEST_F(PagerRulesTest, WeekNeighboursForOneTwoAndThreeTouches)
{
    const PageIdentifier left{true, true, at(2024, 5, 6)};
    const PageIdentifier right{false, false, at(2024, 5, 9)};
    struct Case {
        PageIdentifier page;
        Neighbour neighbour;
        int touches;
        PageIdentifier expected;
    };
    // The expectations match steps of one week, four weeks and 52 weeks for one, two and three
    // touches, with zero behaving like one. From Thursday 9 May, 28 days on is Thursday 6 June,
    // whose Monday is 3 June. 364 days on is Thursday 8 May 2025, whose Monday is 5 May. From
    // Monday 6 May back 28 days is 8 April, and its second part is 11 April.
    const Case cases[] = {
        {right, Neighbour::After, 1, {true, true, at(2024, 5, 13)}},
        {right, Neighbour::After, 0, {true, true, at(2024, 5, 13)}},
        {right, Neighbour::After, 2, {true, true, at(2024, 6, 3)}},
        {right, Neighbour::After, 3, {true, true, at(2025, 5, 5)}},
        {right, Neighbour::Before, 2, {true, true, at(2024, 5, 6)}}, // inside the spread: always 3 days
        {left, Neighbour::After, 3, {false, false, at(2024, 5, 9)}},
        {left, Neighbour::Before, 1, {false, false, at(2024, 5, 2)}},
        {left, Neighbour::Before, 2, {false, false, at(2024, 4, 11)}},
        {left, Neighbour::Before, 3, {false, false, at(2023, 5, 11)}},
    };
    for (const Case& c : cases) {
        const auto n = neighbourPage(PagerKind::Week, c.page, c.neighbour, LayoutDirection::LeftToRight, c.touches);
        ASSERT_TRUE(n.has_value());
        EXPECT_EQ(*n, c.expected) << "from " << c.page.date << " touches " << c.touches << " got " << n->date;
    }
}

TEST_F(PagerRulesTest, RightToLeftNeighbours)
{
    const auto rtl = LayoutDirection::RightToLeft;
    // Day pager: the page before 10 May is 11 May.
    EXPECT_EQ(neighbourPage(PagerKind::Day, {false, false, at(2024, 5, 10)}, Neighbour::Before, rtl)->date,
              at(2024, 5, 11));
    // Month pager (vertical) follows the layout direction too.
    EXPECT_EQ(neighbourPage(PagerKind::Month, {false, false, at(2024, 3, 15)}, Neighbour::After, rtl)->date,
              at(2024, 2, 15));
    // Week: the page before the left page (W + 3) is the next week's first part, a right page.
    const auto pages = initialPages(PagerKind::Week, at(2024, 5, 8), 2, rtl);
    const auto n = neighbourPage(PagerKind::Week, pages.constFirst(), Neighbour::Before, rtl, 1);
    EXPECT_EQ(*n, (PageIdentifier{true, false, at(2024, 5, 13)}));
    // And the page after the right page (W) is the previous week's second part, a left page.
    EXPECT_EQ(*neighbourPage(PagerKind::Week, pages.constLast(), Neighbour::After, rtl, 1),
              (PageIdentifier{false, true, at(2024, 5, 2)}));
}

TEST_F(PagerRulesTest, MonthAndYearNeighboursUseCalendarAddition)
{
    const auto ltr = LayoutDirection::LeftToRight;
    // Adding a month clamps to the end of the shorter month: 31 January gives 29 February in the
    // leap year 2024 and 28 February in 2023.
    EXPECT_EQ(neighbourPage(PagerKind::Month, {false, false, at(2024, 1, 31)}, Neighbour::After, ltr)->date,
              at(2024, 2, 29));
    EXPECT_EQ(neighbourPage(PagerKind::Month, {false, false, at(2023, 1, 31)}, Neighbour::After, ltr)->date,
              at(2023, 2, 28));
    EXPECT_EQ(neighbourPage(PagerKind::Month, {false, false, at(2024, 3, 15)}, Neighbour::Before, ltr)->date,
              at(2024, 2, 15));
    EXPECT_EQ(*neighbourPage(PagerKind::Year, {false, false, at(2024, 1, 1)}, Neighbour::Before, ltr),
              (PageIdentifier{false, false, at(2023, 1, 1)}));
}

TEST_F(PagerRulesTest, TurnFlagLifecycle)
{
    const PageIdentifier page{false, false, at(2024, 5, 10)};
    // While a turn is announced, neighbourPage refuses every pager kind, so no new page is
    // prepared mid-turn.
    turnAnnounced();
    EXPECT_TRUE(pageTurnInProgress());
    for (PagerKind kind : {PagerKind::Year, PagerKind::Month, PagerKind::Week, PagerKind::Day})
        EXPECT_FALSE(neighbourPage(kind, page, Neighbour::After, LayoutDirection::LeftToRight, 1).has_value());

    // Interrupted: neither finished nor completed keeps the flag.
    EXPECT_FALSE(turnFinished(false, false, {page}).has_value());
    EXPECT_TRUE(pageTurnInProgress());
    // Finished without completing clears it but selects nothing.
    EXPECT_FALSE(turnFinished(true, false, {page}).has_value());
    EXPECT_FALSE(pageTurnInProgress());
    // Completed selects the first page shown.
    turnAnnounced();
    const auto rtlWeek = initialPages(PagerKind::Week, at(2024, 5, 8), 2, LayoutDirection::RightToLeft);
    // The right-to-left week lists Thursday 9 May first, so a completed turn selects that date,
    // not the Monday.
    EXPECT_EQ(turnFinished(true, true, rtlWeek), at(2024, 5, 9));
    EXPECT_FALSE(pageTurnInProgress());
    // The spine question clears a stuck flag.
    turnAnnounced();
    spineLocationRequested();
    EXPECT_FALSE(pageTurnInProgress());
}

TEST_F(PagerRulesTest, JumpToSelectedDate)
{
    const auto ltr = LayoutDirection::LeftToRight;
    const auto rtl = LayoutDirection::RightToLeft;
    using A = JumpDecision::Action;

    // Nothing shown yet: the initial pages, forward.
    auto j = jumpToSelectedDate(PagerKind::Week, std::nullopt, at(2024, 5, 8), 2, ltr);
    EXPECT_EQ(j.action, A::ShowInitial);
    EXPECT_EQ(j.pages.size(), 2);

    // Month: same month does nothing; another year turns forward to the selected date itself.
    const PageIdentifier may{false, false, at(2024, 5, 1)};
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Month, may, at(2024, 5, 28), 2, ltr).action, A::None);
    // A month jump keeps the selected day, 14 February rather than the 1st. Here a later month
    // turns forward even in right-to-left layout.
    j = jumpToSelectedDate(PagerKind::Month, may, at(2025, 2, 14), 2, rtl);
    EXPECT_EQ(j.action, A::Turn);
    EXPECT_EQ(j.direction, TurnDirection::Forward);
    EXPECT_EQ(j.pages, (QList<PageIdentifier>{PageIdentifier{false, false, at(2025, 2, 14)}}));
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Month, may, at(2024, 4, 30), 2, ltr).direction, TurnDirection::Reverse);

    // Year.
    const PageIdentifier y2024{false, false, at(2024, 1, 1)};
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Year, y2024, at(2024, 12, 31, 23), 2, ltr).action, A::None);
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Year, y2024, at(2023, 6, 1), 2, ltr).direction, TurnDirection::Reverse);

    // Day: the direction depends on the layout.
    const PageIdentifier day{false, false, at(2024, 5, 10)};
    // Only the calendar day matters, so 23:00 on the same day needs no turn. Later days turn
    // forward left-to-right but in reverse right-to-left.
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Day, day, at(2024, 5, 10, 23), 2, ltr).action, A::None);
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Day, day, at(2024, 5, 11), 2, ltr).direction, TurnDirection::Forward);
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Day, day, at(2024, 5, 11), 2, rtl).direction, TurnDirection::Reverse);
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Day, day, at(2024, 5, 9), 2, rtl).direction, TurnDirection::Forward);

    // Week: a completed right-to-left turn writes W + 3; the jump then finds the same week.
    const auto rtlWeek = initialPages(PagerKind::Week, at(2024, 5, 8), 2, rtl);
    // The right-to-left first page is dated Thursday 9 May, yet a jump to that date is still the
    // same week, so nothing happens.
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Week, rtlWeek.constFirst(), rtlWeek.constFirst().date, 2, rtl).action,
              A::None);
    j = jumpToSelectedDate(PagerKind::Week, rtlWeek.constFirst(), at(2024, 5, 20), 2, rtl);
    EXPECT_EQ(j.action, A::Turn);
    EXPECT_EQ(j.direction, TurnDirection::Reverse);
    EXPECT_EQ(j.pages, initialPages(PagerKind::Week, at(2024, 5, 20), 2, rtl));
    const auto ltrWeek = initialPages(PagerKind::Week, at(2024, 5, 8), 2, ltr);
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Week, ltrWeek.constFirst(), at(2024, 5, 20), 2, ltr).direction,
              TurnDirection::Forward);
    EXPECT_EQ(jumpToSelectedDate(PagerKind::Week, ltrWeek.constFirst(), at(2024, 5, 1), 2, ltr).direction,
              TurnDirection::Reverse);
}

} // namespace
