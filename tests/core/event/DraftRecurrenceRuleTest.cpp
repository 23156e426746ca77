/*
 * Checks how DraftRecurrenceRule converts to and from a stored RecurrenceRule. fromRule picks the
 * editing form (the month mode and the yearly weekday switch), toRule rebuilds a rule holding only
 * the lists that form uses, and matches tells whether that rebuild equals the stored rule. Other
 * cases cover absent versus empty optional lists and writeInto, which touches only an event's
 * first rule.
 */
#include "event/DraftRecurrenceRule.h"

#include <gtest/gtest.h>

namespace {

using F = RecurrenceRule::Frequency;
using Day = RecurrenceRule::DayOfWeek;

// Builds a rule with only frequency and interval set, so each case adds just the lists it tests.
RecurrenceRule rule(F f, int interval = 1)
{
    RecurrenceRule r;
    r.frequency = f;
    r.interval = interval;
    return r;
}

TEST(DraftRecurrenceRuleTest, StoredRulesComeBackAsTheyWere)
{
    struct Case {
        const char* name;
        RecurrenceRule stored;
        MonthRecurrenceMode::Value mode;
        bool yearWeekdays;
    };
    RecurrenceRule lastFriday = rule(F::Monthly, 2);
    lastFriday.daysOfTheWeek = { Day { 6, 0 } };
    lastFriday.setPositions = { -1 };
    RecurrenceRule firstAndFifteenth = rule(F::Monthly);
    firstAndFifteenth.daysOfTheMonth = { 1, 15 };
    firstAndFifteenth.recurrenceEnd.occurrenceCount = 10;
    RecurrenceRule marchSeptember = rule(F::Yearly);
    marchSeptember.monthsOfTheYear = { 3, 9 };
    RecurrenceRule secondSundayOfMay = rule(F::Yearly);
    secondSundayOfMay.monthsOfTheYear = { 5 };
    secondSundayOfMay.daysOfTheWeek = { Day { 1, 0 } };
    secondSundayOfMay.setPositions = { 2 };
    RecurrenceRule weekly = rule(F::Weekly, 3);
    weekly.recurrenceEnd.endDate = QDateTime(QDate(2027, 6, 30), QTime(23, 59));
    // A monthly rule with weekdays gets the daysOfWeek mode; a yearly rule with weekdays keeps the
    // daysOfMonth mode and sets the yearly weekday switch instead.
    const Case cases[] = {
        { "monthly, last Friday", lastFriday, MonthRecurrenceMode::daysOfWeek, false },
        { "monthly, days 1 and 15", firstAndFifteenth, MonthRecurrenceMode::daysOfMonth, false },
        { "yearly, March and September", marchSeptember, MonthRecurrenceMode::daysOfMonth, false },
        { "yearly, second Sunday of May", secondSundayOfMay, MonthRecurrenceMode::daysOfMonth, true },
        { "weekly without weekdays, until a date", weekly, MonthRecurrenceMode::daysOfMonth, false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DraftRecurrenceRule d = DraftRecurrenceRule::fromRule(c.stored);
        EXPECT_EQ(d.monthRecurrenceMode, c.mode);
        EXPECT_EQ(d.daysOfWeekInYearModeEnabled, c.yearWeekdays);
        // Both checks must hold: the rebuilt rule equals the stored one, and matches agrees.
        EXPECT_EQ(d.toRule(), c.stored);
        EXPECT_TRUE(d.matches(c.stored));
    }
}

TEST(DraftRecurrenceRuleTest, BuildingPassesOnlyTheListsOfTheChosenForm)
{
    struct Case {
        const char* name;
        DraftRecurrenceRule draft;
        RecurrenceRule expected;
    };
    // Every list and firstDayOfTheWeek are filled in, so each expected rule shows exactly which
    // lists toRule keeps for that form.
    auto draftOf = [](F f) {
        DraftRecurrenceRule d;
        d.frequency = f;
        d.daysOfTheMonth = QList<int> { 1, 15 };
        d.monthsOfTheYear = QList<int> { 3 };
        d.setPositions = QList<int> { -1 };
        d.daysOfTheYear = QList<int> { 100 };
        d.weeksOfTheYear = QList<int> { 20 };
        d.firstDayOfTheWeek = 2;
        return d;
    };
    DraftRecurrenceRule monthWeekdaysNone = draftOf(F::Monthly);
    monthWeekdaysNone.monthRecurrenceMode = MonthRecurrenceMode::daysOfWeek;
    DraftRecurrenceRule yearWeekdaysNone = draftOf(F::Yearly);
    yearWeekdaysNone.daysOfWeekInYearModeEnabled = true;
    DraftRecurrenceRule yearWeekdays = yearWeekdaysNone;
    yearWeekdays.daysOfTheWeek = QList<Day> { Day { 2, 0 } };
    RecurrenceRule months = rule(F::Yearly);
    months.monthsOfTheYear = { 3 };
    RecurrenceRule monthsWeekdays = months;
    monthsWeekdays.daysOfTheWeek = { Day { 2, 0 } };
    monthsWeekdays.setPositions = { -1 };
    RecurrenceRule days = rule(F::Monthly);
    days.daysOfTheMonth = { 1, 15 };
    // No expected rule holds daysOfTheYear, weeksOfTheYear or firstDayOfTheWeek, and the yearly
    // weekday form keeps setPositions only when a weekday is chosen.
    const Case cases[] = {
        { "daily", draftOf(F::Daily), rule(F::Daily) },
        { "weekly without weekdays", draftOf(F::Weekly), rule(F::Weekly) },
        { "monthly by days", draftOf(F::Monthly), days },
        { "monthly by weekday, none chosen", monthWeekdaysNone, rule(F::Monthly) },
        { "yearly, weekday form without weekdays", yearWeekdaysNone, months },
        { "yearly, weekday form", yearWeekdays, monthsWeekdays },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.draft.toRule(), c.expected);
    }
}

TEST(DraftRecurrenceRuleTest, RulesWithValuesADraftNeverWritesDoNotMatch)
{
    RecurrenceRule startsTuesday = rule(F::Weekly);
    startsTuesday.firstDayOfTheWeek = 3;
    RecurrenceRule dayOfYear = rule(F::Yearly);
    dayOfYear.daysOfTheYear = { 100 };
    // A draft cannot carry these values, so toRule drops them and matches returns false for the
    // stored rule.
    for (const RecurrenceRule& stored : { startsTuesday, dayOfYear })
        EXPECT_FALSE(DraftRecurrenceRule::fromRule(stored).matches(stored));
}

TEST(DraftRecurrenceRuleTest, AbsentAndEmptyListsDifferButBothArePlain)
{
    DraftRecurrenceRule absent;
    DraftRecurrenceRule empty;
    // An explicitly empty weekday list compares unequal to an unset one, yet isPlain accepts both;
    // only a chosen weekday makes the draft not plain.
    empty.daysOfTheWeek = QList<Day> {};
    EXPECT_NE(absent, empty);
    EXPECT_TRUE(absent.isPlain());
    EXPECT_TRUE(empty.isPlain());
    empty.daysOfTheWeek = QList<Day> { Day { 2, 0 } };
    EXPECT_FALSE(empty.isPlain());
}

TEST(DraftRecurrenceRuleTest, WritingReplacesOnlyTheFirstRule)
{
    Event e;
    DraftRecurrenceRule d;
    d.frequency = F::Weekly;
    // On an event with no rules, writeInto appends one; the second call replaces index 0 and
    // leaves the added yearly rule in place.
    d.writeInto(e);
    ASSERT_EQ(e.recurrenceRules.size(), 1);
    e.recurrenceRules << rule(F::Yearly);
    d.frequency = F::Monthly;
    d.writeInto(e);
    ASSERT_EQ(e.recurrenceRules.size(), 2);
    EXPECT_EQ(e.recurrenceRules[0].frequency, F::Monthly);
    EXPECT_EQ(e.recurrenceRules[1].frequency, F::Yearly);
}

} // namespace
