/*
 * Tests how RecurrenceChoices maps a recurrence state to a position in its predefined list and
 * back. The state is a repeats flag, a custom flag and a draft rule. The file also checks which
 * rules DraftRecurrenceRule::canShow accepts. The fixture tests take full round trips: they write
 * an event file, edit a DraftEvent through the same choice logic the recurrence row uses, and
 * save. They then read the RRULE lines back, reopen the store, expand the occurrences and rebuild
 * the draft from the stored event. Weekday numbers here run 1 = Sunday to 7 = Saturday, so 2 is
 * Monday and {3, 5} is written BYDAY=TU,TH.
 */
#include "event/RecurrenceChoices.h"

#include "DraftFixture.h"

#include <functional>

namespace {

using F = RecurrenceRule::Frequency;

// Builds a draft with only frequency and interval set. This is the shape the predefined entries
// compare against.
DraftRecurrenceRule plain(F f, int interval)
{
    DraftRecurrenceRule d;
    d.frequency = f;
    d.interval = interval;
    return d;
}

// Looks the label up in mappings() by linear search. A missing label records a test failure and
// returns -1, which matches no real position.
int position(const QString& label)
{
    const auto all = RecurrenceChoices::mappings();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].label == label)
            return int(i);
    ADD_FAILURE() << "no choice " << label.toStdString();
    return -1;
}

TEST(RecurrenceChoicesTest, ThePredefinedListReadsAndChangesTheRecurrence)
{
    const int never = 0;
    const int custom = RecurrenceChoices::customPosition();
    // Custom is last of the ten entries, after REPEAT_NEVER at 0 and EVERY_DAY at 1 through
    // EVERY_YEAR.
    EXPECT_EQ(custom, 9);
    // A default draft rule. The round-trip test shows it is written as FREQ=DAILY.
    const DraftRecurrenceRule newRule;

    // A new event shows "never"; every 2 weeks switches a fresh weekly rule on.
    const RecurrenceState off { false, false, newRule };
    EXPECT_EQ(RecurrenceChoices::currentPosition(off), never);
    const RecurrenceState twoWeeks = RecurrenceChoices::chosen(off, position(QStringLiteral("EVERY_2_WEEKS")));
    // Choosing an entry from the off state replaces the default rule with the entry's plain rule,
    // turns repeating on and leaves the custom flag off.
    EXPECT_EQ(twoWeeks, (RecurrenceState { true, false, plain(F::Weekly, 2) }));
    EXPECT_EQ(RecurrenceChoices::currentPosition(twoWeeks), position(QStringLiteral("EVERY_2_WEEKS")));

    // Plain rules show their entry when there is one, else "custom"; so do rules with lists
    // and anything while the custom flag is on.
    struct Shown {
        const char* name;
        RecurrenceState state;
        const char* label;
    };
    DraftRecurrenceRule mondays = plain(F::Weekly, 1);
    mondays.setWeekdays({ 2 });
    DraftRecurrenceRule noWeekdays = plain(F::Weekly, 1);
    // An explicitly emptied weekday list still counts as plain weekly and shows EVERY_WEEK. A list
    // holding Monday does not.
    noWeekdays.setWeekdays({});
    // Every 3 months and every 3 days have no entry, so they fall to CUSTOM. The custom flag
    // forces CUSTOM while the event repeats, but an off state reads REPEAT_NEVER whatever the flag
    // says.
    const Shown shown[] = {
        { "every 2 months", { true, false, plain(F::Monthly, 2) }, "EVERY_2_MONTHS" },
        { "every 3 months", { true, false, plain(F::Monthly, 3) }, "CUSTOM" },
        { "every 3 days", { true, false, plain(F::Daily, 3) }, "CUSTOM" },
        { "weekly on Mondays", { true, false, mondays }, "CUSTOM" },
        { "weekly with an empty weekday list", { true, false, noWeekdays }, "EVERY_WEEK" },
        { "plain yearly with the custom flag", { true, true, plain(F::Yearly, 1) }, "CUSTOM" },
        { "off with the custom flag", { false, true, mondays }, "REPEAT_NEVER" },
    };
    for (const Shown& c : shown) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RecurrenceChoices::currentPosition(c.state), position(QString::fromLatin1(c.label)));
    }

    // An end date survives a predefined choice; an end after a count does not.
    DraftRecurrenceRule untilNewYear = mondays;
    untilNewYear.setEndDate(QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59)));
    // Position 1 is EVERY_DAY. Choosing it on a custom weekly rule drops the weekday list and the
    // custom flag, but carries the end date over.
    const RecurrenceState daily = RecurrenceChoices::chosen({ true, true, untilNewYear }, 1);
    EXPECT_EQ(daily.rule.endDate(), untilNewYear.endDate());
    EXPECT_TRUE(daily.rule.isPlain());
    EXPECT_FALSE(daily.customSelected);
    DraftRecurrenceRule tenTimes = mondays;
    tenTimes.setOccurrenceCount(10);
    // An occurrence count is not carried over, so the new rule has no end at all.
    EXPECT_FALSE(RecurrenceChoices::chosen({ true, false, tenTimes }, 1).rule.hasEnd());

    // "Never" keeps the rule, so "custom" brings it back; "custom" on a draft that did not
    // repeat switches recurrence on at once.
    const RecurrenceState switchedOff = RecurrenceChoices::chosen({ true, true, untilNewYear }, never);
    EXPECT_EQ(switchedOff, (RecurrenceState { false, false, untilNewYear }));
    EXPECT_EQ(RecurrenceChoices::chosen(switchedOff, custom), (RecurrenceState { true, true, untilNewYear }));
    // Custom from a fresh off state turns repeating on with the default rule as it is.
    EXPECT_EQ(RecurrenceChoices::chosen(off, custom), (RecurrenceState { true, true, newRule }));
    // An out-of-range position returns the state unchanged.
    EXPECT_EQ(RecurrenceChoices::chosen(off, 42), off);
}

TEST(RecurrenceChoicesTest, TheEditorShowsOnlyRulesItBuildsAgainUnchanged)
{
    struct Case {
        const char* name;
        std::function<void(RecurrenceRule&)> make;
        bool shown;
    };
    // Each case starts from a plain weekly rule and adds one part. A weekday entry is a pair of
    // weekday number and week number, where 0 means no week number. The last two cases show that a
    // set position of -1 is shown and one of 6 is not.
    const Case cases[] = {
        { "plain weekly", [](RecurrenceRule&) {}, true },
        { "weekdays", [](RecurrenceRule& r) { r.daysOfTheWeek = { { 3, 0 }, { 5, 0 } }; }, true },
        { "a weekday with a week number", [](RecurrenceRule& r) { r.daysOfTheWeek = { { 6, -1 } }; }, false },
        { "days of the month in a weekly rule", [](RecurrenceRule& r) { r.daysOfTheMonth = { 3 }; }, false },
        { "weeks of the year", [](RecurrenceRule& r) { r.weeksOfTheYear = { 20 }; }, false },
        { "days of the year", [](RecurrenceRule& r) { r.daysOfTheYear = { 100 }; }, false },
        { "a first day of the week", [](RecurrenceRule& r) { r.firstDayOfTheWeek = 2; }, false },
        { "the last day of the month", [](RecurrenceRule& r) { r.frequency = F::Monthly; r.daysOfTheMonth = { -1 }; }, false },
        { "the 6th match", [](RecurrenceRule& r) {
              r.frequency = F::Monthly;
              r.daysOfTheWeek = { { 2, 0 } };
              r.setPositions = { 6 };
          }, false },
        { "the last Monday", [](RecurrenceRule& r) {
              r.frequency = F::Monthly;
              r.daysOfTheWeek = { { 2, 0 } };
              r.setPositions = { -1 };
          }, true },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecurrenceRule r;
        // Set before make() so each case varies plain weekly. Cases that need monthly override the
        // frequency inside make().
        r.frequency = F::Weekly;
        c.make(r);
        EXPECT_EQ(DraftRecurrenceRule::canShow(r), c.shown);
    }
}

/// Rules made in the editor, written to a calendar file, read back and expanded by the store.
class RecurrenceRoundTripTest : public DraftFixture {
protected:
    // Holds the raw RRULE lines of the saved file, and the dates of the earliest occurrences in
    // start order. It also holds the draft and both flags rebuilt from the first occurrence after
    // reopening.
    struct Result {
        QStringList rrules;
        QList<QDate> dates;
        DraftRecurrenceRule readBack;
        bool readBackRepeats = false;
        bool readBackCustom = false;
    };

    /// Writes a one-hour event at 10:00 on `day`, edits its draft with `edit`, saves it, and
    /// gives the file's RRULE lines, the first `count` occurrence days and the draft read back.
    Result saveEdited(const QDate& day, const std::function<void(DraftEvent&)>& edit, int count)
    {
        // Each call starts from one fresh series file, since the case loops call this repeatedly
        // on the same fixture.
        QFile::remove(calFolder + QStringLiteral("/series.ics"));
        // The yyyyMMdd day fills both %1 slots, giving DTSTART 10:00 and DTEND 11:00 in
        // Europe/Berlin.
        const QString date = day.toString(QStringLiteral("yyyyMMdd"));
        writeIcs(QStringLiteral("series.ics"),
            { QStringLiteral("UID:series\nSUMMARY:Series\nDTSTART;TZID=Europe/Berlin:%1T100000\n"
                             "DTEND;TZID=Europe/Berlin:%1T110000")
                    .arg(date) });
        // open() follows every file change before the store is queried.
        open();
        Result out;
        EventPtr event = eventsOn(day).value(0);
        if (!event) {
            ADD_FAILURE() << "no event";
            return out;
        }
        {
            // Scoped so the draft is gone before the file is read and the store is reopened below.
            DraftEvent draft(connection.get());
            draft.initFromEvent(*event);
            edit(draft);
            // Saves from the first occurrence with the FutureEvents span, so the whole series
            // takes the edit.
            EXPECT_TRUE(succeeded(draft.save(event, EventSpan::FutureEvents)));
        }
        for (const QString& line : files().value(QStringLiteral("series.ics")))
            if (line.startsWith(QStringLiteral("RRULE")))
                out.rrules << line;

        open();
        // The ten-year window bounds the expansion. Sorting by start date makes the dates and the
        // read-back independent of the store's order. mid() copes with fewer than count results,
        // as for "never" with one date or a COUNT=4 rule.
        QList<EventPtr> all = store()->events(day.startOfDay(), day.addYears(10).startOfDay(), { work() });
        std::sort(all.begin(), all.end(), [](const EventPtr& a, const EventPtr& b) { return a->startDate < b->startDate; });
        for (const EventPtr& e : all.mid(0, count))
            out.dates << e->startDate.date();
        if (!all.isEmpty()) {
            DraftEvent back(connection.get());
            back.initFromEvent(*all.first());
            out.readBack = back.draftRecurrenceRule();
            out.readBackRepeats = back.hasRecurrenceRules();
            out.readBackCustom = back.hasCustomRecurrence();
        }
        return out;
    }

    /// The list's choice as the recurrence row makes it.
    static void choose(DraftEvent& draft, int position)
    {
        const RecurrenceState next = RecurrenceChoices::chosen(
            { draft.hasRecurrenceRules(), draft.hasCustomRecurrence(), draft.draftRecurrenceRule() }, position);
        draft.setDraftRecurrenceRule(next.rule);
        draft.setHasRecurrenceRules(next.hasRecurrenceRules);
    }
    static QList<QDate> dates(std::initializer_list<const char*> isoDays)
    {
        QList<QDate> out;
        for (const char* d : isoDays)
            out << QDate::fromString(QString::fromLatin1(d), Qt::ISODate);
        return out;
    }
};

TEST_F(RecurrenceRoundTripTest, EveryPredefinedChoiceIsWrittenReadBackAndExpanded)
{
    struct Case {
        const char* label;
        const char* rrule; // empty: no rule
        QList<QDate> first3;
    };
    // 5 January 2027 is a Tuesday. For example, EVERY_4_WEEKS steps 28 days, giving 5 January, 2
    // February and 2 March.
    const QDate tuesday(2027, 1, 5);
    const Case cases[] = {
        { "REPEAT_NEVER", "", dates({ "2027-01-05" }) },
        { "EVERY_DAY", "RRULE:FREQ=DAILY", dates({ "2027-01-05", "2027-01-06", "2027-01-07" }) },
        { "EVERY_2_DAYS", "RRULE:FREQ=DAILY;INTERVAL=2", dates({ "2027-01-05", "2027-01-07", "2027-01-09" }) },
        { "EVERY_WEEK", "RRULE:FREQ=WEEKLY", dates({ "2027-01-05", "2027-01-12", "2027-01-19" }) },
        { "EVERY_2_WEEKS", "RRULE:FREQ=WEEKLY;INTERVAL=2", dates({ "2027-01-05", "2027-01-19", "2027-02-02" }) },
        { "EVERY_4_WEEKS", "RRULE:FREQ=WEEKLY;INTERVAL=4", dates({ "2027-01-05", "2027-02-02", "2027-03-02" }) },
        { "EVERY_MONTH", "RRULE:FREQ=MONTHLY", dates({ "2027-01-05", "2027-02-05", "2027-03-05" }) },
        { "EVERY_2_MONTHS", "RRULE:FREQ=MONTHLY;INTERVAL=2", dates({ "2027-01-05", "2027-03-05", "2027-05-05" }) },
        { "EVERY_YEAR", "RRULE:FREQ=YEARLY", dates({ "2027-01-05", "2028-01-05", "2029-01-05" }) },
        // A new event's rule draft: every day.
        { "CUSTOM", "RRULE:FREQ=DAILY", dates({ "2027-01-05", "2027-01-06", "2027-01-07" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const int chosen = position(QString::fromLatin1(c.label));
        DraftRecurrenceRule made;
        const Result r = saveEdited(tuesday, [&](DraftEvent& d) {
            choose(d, chosen);
            made = d.draftRecurrenceRule();
        }, 3);
        const QString rrule = QString::fromLatin1(c.rrule);
        // An empty rrule means the file has no RRULE line, one date appears and the read-back does
        // not repeat, so the remaining checks are skipped.
        EXPECT_EQ(r.rrules, rrule.isEmpty() ? QStringList() : QStringList { rrule });
        EXPECT_EQ(r.dates, c.first3);
        EXPECT_EQ(r.readBackRepeats, !rrule.isEmpty());
        if (rrule.isEmpty())
            continue;
        // The rule must survive writing and reading unchanged.
        EXPECT_EQ(r.readBack, made);
        const int shown = RecurrenceChoices::currentPosition({ r.readBackRepeats, r.readBackCustom, r.readBack });
        // A custom choice on a new event saves plain daily. No custom flag is read back for it, so
        // it shows as EVERY_DAY at position 1.
        EXPECT_EQ(shown, chosen == RecurrenceChoices::customPosition() ? 1 : chosen);
    }
}

TEST_F(RecurrenceRoundTripTest, CustomRulesAreWrittenReadBackAndExpanded)
{
    struct Case {
        const char* name;
        QDate start;
        std::function<void(DraftRecurrenceRule&)> edit;
        const char* rrule;
        QList<QDate> first5;
    };
    // Worked expansions. The last weekday of January 2027 is Friday the 29th, since the 30th and
    // 31st are a weekend. BYMONTH=2 alone from 29 February repeats only in leap years, and just
    // 2028, 2032 and 2036 fall within the ten-year window. BYMONTHDAY=31 skips February, April and
    // June.
    const Case cases[] = {
        { "the last weekday of the month", QDate(2027, 1, 29),
            [](DraftRecurrenceRule& r) {
                r.frequency = F::Monthly;
                r.monthRecurrenceMode = MonthRecurrenceMode::daysOfWeek;
                r.setWeekdays({ 2, 3, 4, 5, 6 });
                r.setPositions = QList<int> { -1 };
            },
            "RRULE:FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
            dates({ "2027-01-29", "2027-02-26", "2027-03-31", "2027-04-30", "2027-05-31" }) },
        { "every second Tuesday and Thursday", QDate(2027, 1, 5),
            [](DraftRecurrenceRule& r) {
                r.frequency = F::Weekly;
                r.interval = 2;
                r.setWeekdays({ 3, 5 });
            },
            "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,TH",
            dates({ "2027-01-05", "2027-01-07", "2027-01-19", "2027-01-21", "2027-02-02" }) },
        { "29 February every year", QDate(2028, 2, 29),
            [](DraftRecurrenceRule& r) {
                r.frequency = F::Yearly;
                r.monthsOfTheYear = QList<int> { 2 };
            },
            "RRULE:FREQ=YEARLY;BYMONTH=2", dates({ "2028-02-29", "2032-02-29", "2036-02-29" }) },
        { "the 31st of every month", QDate(2027, 1, 31),
            [](DraftRecurrenceRule& r) {
                r.frequency = F::Monthly;
                r.daysOfTheMonth = QList<int> { 31 };
            },
            "RRULE:FREQ=MONTHLY;BYMONTHDAY=31",
            dates({ "2027-01-31", "2027-03-31", "2027-05-31", "2027-07-31", "2027-08-31" }) },
        { "weekly until a date", QDate(2027, 1, 5),
            [](DraftRecurrenceRule& r) {
                r.frequency = F::Weekly;
                // 23:59:59 Berlin winter time (UTC+1) is written as 22:59:59 UTC. The 26 January
                // occurrence is the last one included.
                r.setEndDate(QDateTime(QDate(2027, 1, 26), QTime(23, 59, 59)));
            },
            "RRULE:FREQ=WEEKLY;UNTIL=20270126T225959Z",
            dates({ "2027-01-05", "2027-01-12", "2027-01-19", "2027-01-26" }) },
        { "every 2 days, 4 times", QDate(2027, 1, 5),
            [](DraftRecurrenceRule& r) {
                // The frequency stays at the default daily rule that custom gives a new event.
                // COUNT=4 yields four dates although five are asked for.
                r.interval = 2;
                r.setOccurrenceCount(4);
            },
            "RRULE:FREQ=DAILY;COUNT=4;INTERVAL=2", dates({ "2027-01-05", "2027-01-07", "2027-01-09", "2027-01-11" }) },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DraftRecurrenceRule made;
        const Result r = saveEdited(c.start, [&](DraftEvent& d) {
            // Choosing custom first makes the draft repeat. The rule is then edited as a copy and
            // set back, and that copy is what the read-back must equal.
            choose(d, RecurrenceChoices::customPosition());
            DraftRecurrenceRule rule = d.draftRecurrenceRule();
            c.edit(rule);
            d.setDraftRecurrenceRule(rule);
            made = rule;
        }, 5);
        EXPECT_EQ(r.rrules, QStringList { QString::fromLatin1(c.rrule) });
        EXPECT_EQ(r.dates, c.first5);
        EXPECT_EQ(r.readBack, made);
        EXPECT_TRUE(r.readBackRepeats);
    }
}

TEST_F(RecurrenceRoundTripTest, RulesTheEditorCannotShowAreKeptUntilTheRecurrenceChanges)
{
    struct Case {
        const char* name;
        QStringList rrules;
        // In the two-rule case, EVERY_WEEK replaces only the first rule, and the second stays as
        // written.
        QStringList afterEveryWeek; // the first rule is replaced, later ones stay
    };
    const QString weekly = QStringLiteral("RRULE:FREQ=WEEKLY");
    const Case cases[] = {
        { "by hour", { QStringLiteral("RRULE:FREQ=DAILY;BYHOUR=10,17") }, { weekly } },
        { "by week number", { QStringLiteral("RRULE:FREQ=YEARLY;BYWEEKNO=2;BYDAY=TU") }, { weekly } },
        { "two rules", { QStringLiteral("RRULE:FREQ=MONTHLY;BYMONTHDAY=5"), QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=FR") },
            { weekly, QStringLiteral("RRULE:FREQ=WEEKLY;BYDAY=FR") } },
    };
    const QDate tuesday(2027, 1, 5);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QFile::remove(calFolder + QStringLiteral("/series.ics"));
        // The case's rules follow DTEND, one per line.
        writeIcs(QStringLiteral("series.ics"),
            { QStringLiteral("UID:series\nSUMMARY:Series\nDTSTART;TZID=Europe/Berlin:20270105T100000\n"
                             "DTEND;TZID=Europe/Berlin:20270105T110000\n")
                + c.rrules.join(QLatin1Char('\n')) });
        open();
        EventPtr first = eventsOn(tuesday).value(0);
        ASSERT_TRUE(first);
        // Held on the heap so reset() can destroy it before the store is reopened for the next
        // step.
        auto draftHolder = std::make_unique<DraftEvent>(connection.get());
        DraftEvent& draft = *draftHolder;
        draft.initFromEvent(*first);
        // Rules that canShow rejects, or more than one rule, make the draft keep the stored
        // recurrence and mark it custom.
        EXPECT_TRUE(draft.keepsStoredRecurrence());
        EXPECT_TRUE(draft.hasCustomRecurrence());
        EXPECT_EQ(RecurrenceChoices::currentPosition(
                      { draft.hasRecurrenceRules(), draft.hasCustomRecurrence(), draft.draftRecurrenceRule() }),
            RecurrenceChoices::customPosition());

        // Opening "custom" and saving another change leaves the rules as they are.
        choose(draft, RecurrenceChoices::customPosition());
        draft.setTitle(QStringLiteral("Renamed"));
        // Choosing custom on a state that already shows custom leaves the recurrence unchanged, so
        // only the title is saved.
        EXPECT_FALSE(draft.isRecurrenceChanged());
        ASSERT_TRUE(succeeded(draft.save(first, EventSpan::FutureEvents)));
        QStringList lines = files().value(QStringLiteral("series.ics"));
        EXPECT_TRUE(lines.contains(QStringLiteral("SUMMARY:Renamed")));
        QStringList rrules;
        for (const QString& l : lines)
            if (l.startsWith(QStringLiteral("RRULE")))
                rrules << l;
        // The same rules; libical writes their parts in its own order.
        const auto parts = [](const QStringList& lines) {
            QList<QStringList> out;
            for (QString line : lines) {
                // The loop copies each line, so remove() does not touch the caller's list.
                // remove() drops the six characters of "RRULE:", and the parts are sorted so part
                // order does not matter.
                QStringList p = line.remove(0, 6).split(QLatin1Char(';'));
                p.sort();
                out << p;
            }
            return out;
        };
        EXPECT_EQ(parts(rrules), parts(c.rrules));

        // Choosing a rhythm replaces them.
        draftHolder.reset();
        open();
        first = eventsOn(tuesday).value(0);
        ASSERT_TRUE(first);
        DraftEvent again(connection.get());
        again.initFromEvent(*first);
        choose(again, position(QStringLiteral("EVERY_WEEK")));
        EXPECT_FALSE(again.keepsStoredRecurrence());
        ASSERT_TRUE(succeeded(again.save(first, EventSpan::FutureEvents)));
        rrules.clear();
        for (const QString& l : files().value(QStringLiteral("series.ics")))
            if (l.startsWith(QStringLiteral("RRULE")))
                rrules << l;
        EXPECT_EQ(rrules, c.afterEveryWeek);

        // "Never" ends the repeating, also of rules the editor cannot show.
        QFile::remove(calFolder + QStringLiteral("/series.ics"));
        // The previous step replaced the rules, so the original file is written again.
        writeIcs(QStringLiteral("series.ics"),
            { QStringLiteral("UID:series\nSUMMARY:Series\nDTSTART;TZID=Europe/Berlin:20270105T100000\n"
                             "DTEND;TZID=Europe/Berlin:20270105T110000\n")
                + c.rrules.join(QLatin1Char('\n')) });
        open();
        first = eventsOn(tuesday).value(0);
        ASSERT_TRUE(first);
        DraftEvent never(connection.get());
        never.initFromEvent(*first);
        // Position 0 is "never". After saving, the file must hold no RRULE line at all.
        choose(never, 0);
        ASSERT_TRUE(succeeded(never.save(first, EventSpan::FutureEvents)));
        for (const QString& l : files().value(QStringLiteral("series.ics")))
            EXPECT_FALSE(l.startsWith(QStringLiteral("RRULE"))) << l.toStdString();
    }
}

} // namespace
