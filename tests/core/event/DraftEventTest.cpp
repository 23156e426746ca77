/*
 * Tests DraftEvent, the editable copy of an event. It checks how a new draft picks its times and
 * calendar, and how all-day events get clock times that are undone on save. It checks how applyTo
 * writes task tags, titles, alarms and recurrence back to an Event. It also checks who may
 * respond, when closing the dialog saves, and which signals copyValues emits. DraftFixture
 * supplies the store connection, a settable now, local-time parsing and the work() calendar.
 */
#include "DraftFixture.h"

#include "event/ReminderCheckboxDraft.h"

#include <QSignalSpy>

namespace {

using DraftEventTest = DraftFixture;

// The start is the full hour after now's hour, placed on the chosen day, and the end is one hour
// later. At 23:40 the next hour would leave the day, so the start stays at 23:00 and the end
// crosses into the following day.
TEST_F(DraftEventTest, NewDraftStartsAtTheNextFullHourOfItsDay)
{
    const struct {
        const char* now;
        const char* start;
        const char* end;
    } cases[] = {
        { "2026-12-14T10:15:00", "2026-12-20T11:00:00", "2026-12-20T12:00:00" },
        { "2026-12-14T23:40:00", "2026-12-20T23:00:00", "2026-12-21T00:00:00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        setNow(QString::fromLatin1(c.now));
        DraftEvent draft(connection.get());
        draft.initForNewEvent(local(QStringLiteral("2026-12-20T08:00:00")));
        EXPECT_EQ(draft.startDate(), local(QString::fromLatin1(c.start)));
        EXPECT_EQ(draft.endDate(), local(QString::fromLatin1(c.end)));
        // A new draft is expected to use the fixture's work() calendar.
        EXPECT_EQ(draft.calendarIdentifier(), work()->calendarIdentifier);
        EXPECT_TRUE(draft.alarmOffsets().isEmpty()); // both default alerts unset
        EXPECT_EQ(draft.availability(), int(Event::Availability::Busy));
    }
}

// An all-day event is edited with clock times taken from now: the start on its first day at the
// next full hour, the end an hour later on its last day. applyTo turns them back into the same
// dates for both values of now.
TEST_F(DraftEventTest, AllDayEventsGetClockTimesInTheDraftAndWholeDaysOnSave)
{
    Event e;
    e.isAllDay = true;
    e.startDate = local(QStringLiteral("2027-03-03T00:00:00"));
    e.endDate = local(QStringLiteral("2027-03-05T23:59:59"));
    const struct {
        const char* now;
        const char* start;
        const char* end;
    } cases[] = {
        { "2026-12-14T09:30:00", "2027-03-03T10:00:00", "2027-03-05T11:00:00" },
        { "2026-12-14T23:10:00", "2027-03-03T23:00:00", "2027-03-06T00:00:00" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.now);
        setNow(QString::fromLatin1(c.now));
        DraftEvent draft(connection.get());
        draft.initFromEvent(e);
        EXPECT_EQ(draft.startDate(), local(QString::fromLatin1(c.start)));
        EXPECT_EQ(draft.endDate(), local(QString::fromLatin1(c.end)));
        // Saved unchanged, the event keeps its days at any hour.
        Event out;
        draft.applyTo(out);
        EXPECT_EQ(out.startDate, local(QStringLiteral("2027-03-03T00:00:00")));
        EXPECT_EQ(out.endDate, local(QStringLiteral("2027-03-05T01:00:00")));
    }
}

// Notes carry tags on leading lines. @task marks a reminder and its completion, and @color sets
// the marker. The draft strips these tags and applyTo writes them back. A reminder's end equals
// its start. Only the first recurrence rule is edited.
TEST_F(DraftEventTest, ApplyingWritesTagsTasksTitlesAndRecurrenceByTheRules)
{
    RecurrenceRule weekly;
    weekly.frequency = RecurrenceRule::Frequency::Weekly;
    RecurrenceRule yearly;
    yearly.frequency = RecurrenceRule::Frequency::Yearly;
    Event e;
    e.title = QStringLiteral("Gym");
    e.startDate = local(QStringLiteral("2026-12-15T18:00:00"));
    e.endDate = local(QStringLiteral("2026-12-15T19:30:00"));
    e.notes = QStringLiteral("@task:completed\n@color:pink\nBring towel");
    e.recurrenceRules = { weekly, yearly };
    Alarm placeholder;
    // A placeholder alarm stays out of alarmOffsets, but applyTo keeps it.
    placeholder.absoluteDate = local(QStringLiteral("1976-04-01T02:55:45"));
    placeholder.isPlaceholder = true;
    e.alarms = { placeholder, Alarm::withOffset(-600) };

    DraftEvent draft(connection.get());
    draft.initFromEvent(e);
    EXPECT_EQ(draft.notes(), QStringLiteral("Bring towel"));
    EXPECT_TRUE(draft.isReminder());
    EXPECT_TRUE(draft.isChecked());
    EXPECT_EQ(draft.markerColor(), int(MarkerColorEnum::pink));
    EXPECT_FALSE(draft.isRecurrenceChanged());

    Event unchanged = e;
    // Applied without edits, the notes, rules and alarms come back as they went in.
    draft.applyTo(unchanged);
    EXPECT_EQ(unchanged.notes, e.notes);
    EXPECT_EQ(unchanged.recurrenceRules, e.recurrenceRules);
    EXPECT_EQ(unchanged.endDate, e.startDate); // a task has no duration
    EXPECT_EQ(unchanged.alarms, e.alarms);
    EXPECT_EQ(draft.alarmOffsets(), QList<int> { -600 });

    draft.setTitle({});
    draft.setIsReminder(false);
    DraftRecurrenceRule monthly = draft.draftRecurrenceRule();
    monthly.frequency = RecurrenceRule::Frequency::Monthly;
    draft.setDraftRecurrenceRule(monthly);
    EXPECT_TRUE(draft.isRecurrenceChanged());
    Event changed = e;
    draft.applyTo(changed);
    // An empty title is saved as the NEW_EVENT translation.
    EXPECT_EQ(changed.title, qtTrId("NEW_EVENT"));
    // Turning the reminder off drops the @task line but keeps @color.
    EXPECT_EQ(changed.notes, QStringLiteral("@color:pink\nBring towel"));
    // The event is no longer a task, so its original end comes back.
    EXPECT_EQ(changed.endDate, e.endDate);
    ASSERT_EQ(changed.recurrenceRules.size(), 2);
    EXPECT_EQ(changed.recurrenceRules[0].frequency, RecurrenceRule::Frequency::Monthly);
    EXPECT_EQ(changed.recurrenceRules[1], yearly);

    draft.setAlarmOffsets({ -300 });
    Event alarmed = e;
    draft.applyTo(alarmed);
    // The draft's offsets come first, followed by the placeholder.
    EXPECT_EQ(alarmed.alarms, (QList<Alarm> { Alarm::withOffset(-300), placeholder }));

    // Turning recurrence off counts as a change and empties every rule.
    draft.setHasRecurrenceRules(false);
    EXPECT_TRUE(draft.isRecurrenceChanged());
    Event off = e;
    draft.applyTo(off);
    EXPECT_TRUE(off.recurrenceRules.isEmpty());
}

// canRespond requires the current user to be among the attendees of an event they do not organise.
// currentUserStatus is that attendee's status, or 0 when the user is absent. The draft is
// read-only unless the organizer is the current user.
TEST_F(DraftEventTest, OnlyInviteesOfSomeoneElsesEventCanRespond)
{
    Participant me { QStringLiteral("Me"), QStringLiteral("me@example.org"), {}, Participant::Status::Accepted,
        Participant::Role::Required, true };
    Participant boss { QStringLiteral("Boss"), QStringLiteral("boss@example.org"), {}, Participant::Status::Accepted,
        Participant::Role::Chair, false };
    Participant meOrganizing = me;
    const struct {
        const char* name;
        QList<Participant> attendees;
        std::optional<Participant> organizer;
        bool canRespond;
        int status;
    } cases[] = {
        { "invited, accepted", { boss, me }, boss, true, int(Participant::Status::Accepted) },
        { "my own event", { me, boss }, meOrganizing, false, int(Participant::Status::Accepted) },
        { "not among the attendees", { boss }, boss, false, 0 },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Event e;
        e.startDate = local(QStringLiteral("2026-12-15T18:00:00"));
        e.attendees = c.attendees;
        e.organizer = c.organizer;
        e.calendar = work();
        DraftEvent draft(connection.get());
        draft.initFromEvent(e);
        EXPECT_EQ(draft.canRespond(), c.canRespond);
        EXPECT_EQ(draft.currentUserStatus(), c.status);
        EXPECT_EQ(draft.isReadOnly(), !c.organizer->isCurrentUser);
    }
}

// needsSaveOnClose compares the draft with the stored event passed as a QVariant. A changed
// completion or title asks for a save. So does an empty draft title against a stored event with no
// title.
TEST_F(DraftEventTest, DialogSavesOnCloseOnlyForANewTitleOrCompletion)
{
    const auto stored = std::make_shared<Event>();
    stored->title = QStringLiteral("Call");
    stored->notes = QStringLiteral("@task:unfinished\n");
    DraftEvent draft(connection.get());
    draft.initFromEvent(*stored);
    EXPECT_FALSE(draft.needsSaveOnClose(QVariant::fromValue(stored)));
    draft.setIsChecked(true);
    EXPECT_TRUE(draft.needsSaveOnClose(QVariant::fromValue(stored)));
    // Undoing the check on its own leaves only the title change to be tested.
    draft.setIsChecked(false);
    draft.setTitle(QStringLiteral("Call back"));
    EXPECT_TRUE(draft.needsSaveOnClose(QVariant::fromValue(stored)));
    stored->title.reset();
    draft.setTitle({});
    EXPECT_TRUE(draft.needsSaveOnClose(QVariant::fromValue(stored)));
}

// copyValues takes every value from the other draft but emits a change signal only for fields that
// differ. Here the title differs and the start does not.
TEST_F(DraftEventTest, CopyingValuesAnnouncesTheChangedFields)
{
    DraftEvent typed(connection.get());
    typed.initForNewEvent(local(QStringLiteral("2026-12-20T08:00:00")));
    DraftEvent before(connection.get());
    before.copyValues(&typed);
    typed.setTitle(QStringLiteral("Typed"));
    typed.setIsChecked(true);

    QSignalSpy title(&typed, &DraftEvent::titleChanged);
    QSignalSpy start(&typed, &DraftEvent::startDateChanged);
    typed.copyValues(&before);
    EXPECT_EQ(typed.title(), QString());
    EXPECT_FALSE(typed.isChecked());
    EXPECT_EQ(title.count(), 1);
    EXPECT_EQ(start.count(), 0);
}

// With no calendar the box is red. Once attached, it takes the draft's calendar colour, and toggle
// sets the draft's checked flag. For the same sizes, dotInset drops from 16 to 4 once the box is
// checked.
TEST_F(DraftEventTest, TaskCheckBoxTogglesTheDraftInItsCalendarColour)
{
    DraftEvent draft(connection.get());
    ReminderCheckboxDraft box;
    EXPECT_EQ(box.color(), QStringLiteral("#ffff0000")); // red without a calendar
    box.setEventEditableObject(&draft);
    draft.setCalendar(work());
    EXPECT_EQ(box.color(), work()->color.toArgbHex());
    EXPECT_DOUBLE_EQ(box.dotInset(30, 40), 16.0);
    box.toggle();
    EXPECT_TRUE(box.checked());
    EXPECT_TRUE(draft.isChecked());
    EXPECT_DOUBLE_EQ(box.dotInset(30, 40), 4.0);
}

} // namespace
