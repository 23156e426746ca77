/*
 * Tests EventEditorController's rules as they act on a DraftEvent: moving the start, durations and
 * the end-before-start fix, the task switch and availability, preset recurrence choices and their
 * end, and typed URLs. It also checks PickerDates' month grid, weekday order and typed-time
 * parsing, and the text-scale threshold for inline date rows. Each controller test builds an
 * Editor, which binds the rules to a fresh new-event draft.
 */
#include "DraftFixture.h"

#include "event/EventEditorController.h"
#include "event/PickerDates.h"

namespace {

using EventEditorControllerTest = DraftFixture;

/// A draft of a new event at 11:00–12:00 on 20 December 2026 with its editor's rules.
struct Editor {
    // draft is declared before rules, so it is built first and destroyed last, and the pointer
    // given to setDraft stays valid for the controller's lifetime.
    DraftEvent draft;
    EventEditorController rules;
    explicit Editor(EventStoreSingleton* store)
        : draft(store)
    {
        draft.initForNewEvent(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
        rules.setDraft(&draft);
    }
};

TEST_F(EventEditorControllerTest, StartMovesTheEndAndDurationsSetIt)
{
    Editor e(connection.get());
    // Moving the start from 11:00 to 13:00 keeps the one-hour length, so the end moves to 14:00;
    // applyDuration then sets the end 30 minutes after the start.
    e.rules.moveStart(local(QStringLiteral("2026-12-20T13:00:00")));
    EXPECT_EQ(e.draft.endDate(), local(QStringLiteral("2026-12-20T14:00:00")));
    e.rules.applyDuration(30);
    EXPECT_EQ(e.draft.endDate(), local(QStringLiteral("2026-12-20T13:30:00")));
    EXPECT_EQ(e.rules.durationMinutes(), 30);
    EXPECT_EQ(EventEditorController::durationLabel(30), QStringLiteral("30m"));
    EXPECT_EQ(EventEditorController::durationLabel(120), QStringLiteral("2h"));

    // An end of 12:50 lies before the 13:00 start; the fix sets the end equal to the start.
    e.draft.setEndDate(local(QStringLiteral("2026-12-20T12:50:00")));
    EXPECT_TRUE(e.rules.endBeforeStart());
    e.rules.fixEndBeforeStart();
    EXPECT_EQ(e.draft.endDate(), e.draft.startDate());
}

TEST_F(EventEditorControllerTest, TaskSwitchSetsAvailabilityUntilTheUserPicksOne)
{
    Editor e(connection.get());
    // Until chooseAvailability is called, the task switch sets availability to 1 when on and 0
    // when off; after that call, the switch leaves it alone.
    e.rules.setIsTask(true);
    EXPECT_TRUE(e.draft.isReminder());
    EXPECT_EQ(e.draft.availability(), 1);
    e.rules.setIsTask(false);
    EXPECT_EQ(e.draft.availability(), 0);
    e.rules.chooseAvailability(1);
    e.rules.setIsTask(true);
    e.rules.setIsTask(false);
    EXPECT_EQ(e.draft.availability(), 1) << "a picked availability stays";

    // A calendar that supports availability turns "not supported" into busy.
    e.draft.setAvailability(-1);
    e.rules.chooseCalendar(work()->calendarIdentifier);
    EXPECT_EQ(e.draft.availability(), 0);
}

TEST_F(EventEditorControllerTest, RecurrenceChoicesAndTheirEnd)
{
    Editor e(connection.get());
    const QStringList keys = EventEditorController::recurrenceChoices();
    // There are ten keys, and index 0 means no repetition; recurrenceChoice returns an index into
    // this list.
    ASSERT_EQ(keys.size(), 10);
    EXPECT_EQ(keys.first(), QStringLiteral("REPEAT_NEVER"));
    EXPECT_EQ(keys.last(), QStringLiteral("CUSTOM"));
    EXPECT_EQ(e.rules.recurrenceChoice(), 0);

    e.rules.chooseRecurrence(keys.indexOf(QStringLiteral("EVERY_2_WEEKS")));
    EXPECT_TRUE(e.draft.hasRecurrenceRules());
    EXPECT_EQ(e.draft.draftRecurrenceRule().frequency, RecurrenceRule::Frequency::Weekly);
    EXPECT_EQ(e.draft.draftRecurrenceRule().interval, 2);
    EXPECT_EQ(keys[e.rules.recurrenceChoice()], QStringLiteral("EVERY_2_WEEKS"));

    // The end switch ends the rule at the date shown (the event's end); a new rhythm keeps it.
    e.rules.setRecurrenceEndOn(true);
    EXPECT_TRUE(e.draft.hasRecurrenceEndToggle());
    EXPECT_EQ(e.draft.draftRecurrenceRule().endDate(), e.draft.endDate());
    const QDateTime until = local(QStringLiteral("2027-03-01T12:00:00"));
    e.rules.setRecurrenceEndDate(until);
    e.rules.chooseRecurrence(keys.indexOf(QStringLiteral("EVERY_MONTH")));
    EXPECT_EQ(e.draft.draftRecurrenceRule().endDate(), until);
    EXPECT_EQ(e.rules.recurrenceEndShown(), until);
    e.rules.setRecurrenceEndOn(false);
    EXPECT_FALSE(e.draft.draftRecurrenceRule().hasEnd());

    // Every 3 days is no predefined rhythm; a rule with weekdays is custom too.
    DraftRecurrenceRule threeDays;
    threeDays.interval = 3;
    // Interval 3 with the draft's default frequency fits no preset, so the choice reads as the
    // last key.
    e.draft.setDraftRecurrenceRule(threeDays);
    EXPECT_EQ(keys[e.rules.recurrenceChoice()], QStringLiteral("CUSTOM"));
    // Index 0 removes the rules altogether.
    e.rules.chooseRecurrence(0);
    EXPECT_FALSE(e.draft.hasRecurrenceRules());
    EXPECT_EQ(e.rules.recurrenceChoice(), 0);
}

TEST_F(EventEditorControllerTest, TypedUrls)
{
    Editor e(connection.get());
    e.rules.setUrlText(QStringLiteral("https://example.org/agenda"));
    EXPECT_EQ(e.draft.url(), QUrl(QStringLiteral("https://example.org/agenda")));
    e.rules.setUrlText(QStringLiteral("see the whiteboard"));
    EXPECT_TRUE(e.draft.url().isEmpty());
}

TEST(PickerDates, MonthGridStartsOnTheChosenWeekday)
{
    // December 2026 starts on a Tuesday.
    struct Case {
        int firstWeekday;
        QDate firstCell;
    };
    // The grid holds 42 cells, six weeks, and starts on the latest chosen weekday on or before the
    // 1st. firstWeekday 1 gives Sunday 29 November, while weekdayOrder reports Qt's numbering,
    // where Sunday is 7.
    for (const Case& c : { Case { 1, QDate(2026, 11, 29) }, Case { 2, QDate(2026, 11, 30) },
             Case { 3, QDate(2026, 12, 1) }, Case { 7, QDate(2026, 11, 28) } }) {
        const QList<QDate> cells = PickerDates::monthCells(2026, 12, c.firstWeekday);
        ASSERT_EQ(cells.size(), 42);
        EXPECT_EQ(cells.first(), c.firstCell) << c.firstWeekday;
        EXPECT_EQ(PickerDates::weekdayOrder(c.firstWeekday).first(), c.firstCell.dayOfWeek());
    }
}

TEST(PickerDates, TypedTimes)
{
    const QLocale c(QLocale::English, QLocale::UnitedKingdom);
    struct Case {
        const char* text;
        int minutes;
    };
    // Results are minutes after midnight, so 14:30 is 14 × 60 + 30 = 870. Colon, dot, four-digit,
    // bare-hour and am/pm forms all parse, spaces are trimmed, 12 AM is 0 and 12 pm is 720.
    for (const Case& t : { Case { "14:30", 870 }, Case { "14.30", 870 }, Case { "1430", 870 }, Case { "9", 540 },
             Case { "2:30 pm", 870 }, Case { "12 AM", 0 }, Case { "12pm", 720 }, Case { " 07:05 ", 425 },
             Case { "24:00", -1 }, Case { "13 pm", -1 }, Case { "9:60", -1 }, Case { "noon", -1 },
             Case { "", -1 } }) {
        // Rejected input, such as 24:00, 13 pm, 9:60, a word or empty text, yields no value, which
        // is read here as -1.
        EXPECT_EQ(PickerDates::parseTime(QString::fromLatin1(t.text), c).value_or(-1), t.minutes) << t.text;
    }
}

TEST(EventEditorRows, LargeTextSizesUseInlineDateRows)
{
    // The scale threshold lies above 1.0 and no higher than 19/17, about 1.12.
    EXPECT_FALSE(EventEditorController::inlineDateRows(1.0));
    EXPECT_FALSE(EventEditorController::inlineDateRows(0.8));
    EXPECT_TRUE(EventEditorController::inlineDateRows(19.0 / 17));
    EXPECT_TRUE(EventEditorController::inlineDateRows(2.0));
}

} // namespace
