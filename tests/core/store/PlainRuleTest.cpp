// Common rules are stepped through with date arithmetic instead of libical's iterator. These
// tests hold the arithmetic to libical: the same wall-clock times rule by rule, and the same
// instances of whole series (zones and summer time, month ends, leap days, UNTIL in its three
// forms, COUNT, EXDATE, RDATE, overrides). Tests run in Europe/Berlin.
#include "calendar/IcalItem.h"
#include "calendar/PlainRule.h"
#include "calendar/Recurrence.h"

#include <QDate>
#include <gtest/gtest.h>
#include <libical/ical.h>

namespace {

// A libical wall-clock time becomes TimeZones local seconds; a date-only time counts from
// midnight.
qint64 wallSecs(const icaltimetype& t)
{
    return TimeZones::localSecs(QDate(t.year, t.month, t.day), t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second);
}

// This is the inverse of wallSecs. The day comes from dateOfLocalSecs and the remainder is the
// time of day: 2026-01-31 09:00 leaves 32400 seconds, which gives 9:00:00.
icaltimetype wallTime(qint64 local, bool isDate)
{
    const QDate d = TimeZones::dateOfLocalSecs(local);
    const qint64 secs = local - TimeZones::localSecs(d, 0);
    icaltimetype t = icaltime_null_time();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    t.is_date = isDate ? 1 : 0;
    if (!isDate) {
        t.hour = int(secs / 3600);
        t.minute = int(secs / 60 % 60);
        t.second = int(secs % 60);
    }
    return t;
}

/// Up to `count` wall-clock times from libical's iterator, started at `from` when given
/// (as the store skips ahead), else at DTSTART; never before DTSTART (the store drops those).
std::vector<qint64> libicalTimes(const icalrecurrencetype& rule, qint64 dtstart, bool isDate, std::optional<qint64> from,
    int count)
{
    std::vector<qint64> out;
    icalrecur_iterator* it = icalrecur_iterator_new(rule, wallTime(dtstart, isDate));
    // When the store skips ahead, libical must also accept the new starting point; otherwise the
    // lists would not be comparable.
    if (from)
        EXPECT_TRUE(icalrecur_iterator_set_start(it, wallTime(*from, isDate)));
    // The loop ends when libical runs out of times or when count times have been kept. Dropped
    // times do not count towards the limit.
    for (icaltimetype t = icalrecur_iterator_next(it); !icaltime_is_null_time(t) && int(out.size()) < count;
         t = icalrecur_iterator_next(it)) {
        // Times before DTSTART, or before the skip point, are dropped, just as plainTimes drops
        // them.
        if (wallSecs(t) >= std::max(dtstart, from.value_or(dtstart)))
            out.push_back(wallSecs(t));
    }
    // The iterator is freed here; every path through the function reaches this line.
    icalrecur_iterator_free(it);
    return out;
}

// The rule is taken by value, so skipTo and next advance a copy, and the caller's rule can start
// again from DTSTART for each call.
std::vector<qint64> plainTimes(PlainRule rule, qint64 dtstart, std::optional<qint64> from, int count)
{
    std::vector<qint64> out;
    if (from)
        rule.skipTo(*from);
    // The stopping and filtering rules match libicalTimes, so the two vectors compare element by
    // element.
    for (std::optional<qint64> t = rule.next(); t && int(out.size()) < count; t = rule.next()) {
        if (*t >= std::max(dtstart, from.value_or(dtstart)))
            out.push_back(*t);
    }
    return out;
}

// An ISO date-time is turned into local seconds from its date and its whole seconds since
// midnight.
qint64 local(const char* iso)
{
    const QDateTime t = QDateTime::fromString(QLatin1String(iso), Qt::ISODate);
    return TimeZones::localSecs(t.date(), t.time().msecsSinceStartOfDay() / 1000);
}

struct RuleCase {
    // A value of exactly 10 characters, YYYY-MM-DD, marks an all-day start.
    const char* dtstart; // wall clock; a date alone is an all-day start
    const char* rule;
};

// The test asserts that PlainRule::from accepts every rule here. The comments give the edge each
// rule probes.
const RuleCase ruleCases[] = {
    {"2026-01-31T09:00:00", "FREQ=DAILY"},
    {"2026-03-28T02:30:00", "FREQ=DAILY;INTERVAL=3"},
    {"2024-02-27", "FREQ=DAILY;BYDAY=MO,TU,WE,TH,FR"},
    {"2026-01-07T18:00:00", "FREQ=WEEKLY;BYDAY=MO,WE"},  // DTSTART on a rule day
    {"2026-01-09T18:00:00", "FREQ=WEEKLY;BYDAY=MO,WE"},  // DTSTART off the rule
    {"2026-01-06T08:00:00", "FREQ=WEEKLY;INTERVAL=2"},
    {"2026-01-08T08:00:00", "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,SA,SU"},
    {"2026-01-08T08:00:00", "FREQ=WEEKLY;INTERVAL=2;BYDAY=TU,SA,SU;WKST=SU"},
    {"2026-01-31T10:00:00", "FREQ=MONTHLY"},             // skips months without a 31st
    {"2024-01-29", "FREQ=MONTHLY;INTERVAL=1"},           // February 29 in leap years only
    {"2026-01-30T10:00:00", "FREQ=MONTHLY;INTERVAL=5"},
    {"2026-01-15T10:00:00", "FREQ=MONTHLY;BYMONTHDAY=-1,15,31,1"},
    {"2026-01-15T10:00:00", "FREQ=MONTHLY;INTERVAL=2;BYMONTHDAY=-3,30"},
    {"2026-01-02T07:00:00", "FREQ=MONTHLY;BYDAY=2TU,-1FR"},
    {"2026-01-02T07:00:00", "FREQ=MONTHLY;BYDAY=5MO,-5SU"}, // only months with five of them
    {"2026-01-02T07:00:00", "FREQ=MONTHLY;INTERVAL=2;BYDAY=SA,1SU"},
    {"2024-02-29T12:00:00", "FREQ=YEARLY"},              // leap years only
    {"2026-03-10T12:00:00", "FREQ=YEARLY;INTERVAL=2"},
    {"2026-01-05T12:00:00", "FREQ=YEARLY;BYMONTH=3,10;BYDAY=-1SU"},
    {"2026-01-05T12:00:00", "FREQ=YEARLY;BYMONTH=11;BYDAY=4TH"},
    {"2026-01-05T12:00:00", "FREQ=YEARLY;BYMONTH=2,4;BYMONTHDAY=29,-1"},
    {"2026-05-20", "FREQ=YEARLY;BYMONTH=1,5,9"},
    {"2026-03-04T07:30:00", "FREQ=YEARLY;INTERVAL=3;BYMONTH=3,12;BYDAY=MO,1WE"},
};

} // namespace

TEST(PlainRuleTest, StepsLikeLibical)
{
    for (const RuleCase& c : ruleCases) {
        // A length of 10 means a bare date, which is treated as an all-day start at midnight.
        const bool isDate = QByteArray(c.dtstart).size() == 10;
        const qint64 dtstart = isDate ? local((QByteArray(c.dtstart) + "T00:00:00").constData()) : local(c.dtstart);
        const icalrecurrencetype rule = icalrecurrencetype_from_string(c.rule);
        const std::optional<PlainRule> plain = PlainRule::from(rule, dtstart);
        ASSERT_TRUE(plain) << c.rule;
        // Up to 400 times from DTSTART, which is enough for the yearly and leap-day rules to reach
        // several instances.
        EXPECT_EQ(plainTimes(*plain, dtstart, std::nullopt, 400), libicalTimes(rule, dtstart, isDate, std::nullopt, 400))
            << c.rule << " from " << c.dtstart;
        // Skipping ahead, as the store does for rules without COUNT.
        for (const char* from : {"2026-02-01T00:00:00", "2027-03-17T13:00:00", "2061-12-31T23:00:00", "2580-06-01T00:00:00"}) {
            EXPECT_EQ(plainTimes(*plain, dtstart, local(from), 60), libicalTimes(rule, dtstart, isDate, local(from), 60))
                << c.rule << " from " << c.dtstart << " skipping to " << from;
        }
    }
}

TEST(PlainRuleTest, WeeksStartLikeLibical)
{
    // libical starts the weeks of a rule that skips weeks on Monday or Sunday only; rules
    // whose weeks start on another day stay with libical.
    const char* const days[] = {"SU", "MO", "TU", "WE", "TH", "FR", "SA"};
    // This counts the rules PlainRule takes, so the final check shows which week starts it
    // accepts.
    int stepped = 0;
    for (const char* weekStart : days) {
        for (int weekday = 0; weekday < 7; ++weekday) {
            for (const char* rest : {";INTERVAL=2", ";INTERVAL=3;BYDAY=MO", ";INTERVAL=2;BYDAY=TU,SA,SU", ";BYDAY=WE,TH"}) {
                // 2026-01-04 is a Sunday, so weekday 0 to 6 gives DTSTART on each day from Sunday
                // to Saturday at 08:00.
                const qint64 dtstart = local("2026-01-04T08:00:00") + weekday * 86400; // from a Sunday
                const QByteArray text = QByteArray("FREQ=WEEKLY") + rest + ";WKST=" + weekStart;
                const icalrecurrencetype rule = icalrecurrencetype_from_string(text.constData());
                const std::optional<PlainRule> plain = PlainRule::from(rule, dtstart);
                // A rule PlainRule declines is left to libical and is not compared.
                if (!plain)
                    continue;
                ++stepped;
                EXPECT_EQ(plainTimes(*plain, dtstart, std::nullopt, 60), libicalTimes(rule, dtstart, false, std::nullopt, 60))
                    << text.constData() << " from weekday " << weekday;
            }
        }
    }
    // The rule ";BYDAY=WE,TH" does not skip weeks and is taken for all 7 week starts and all 7
    // days, giving 49. The three INTERVAL rules are taken only with SU or MO, giving 2·7·3 = 42,
    // for a total of 91.
    EXPECT_EQ(stepped, 7 * 7 + 2 * 7 * 3); // every rule that does not skip weeks, and those starting on SU or MO
}

TEST(PlainRuleTest, LeavesOtherRulesToLibical)
{
    // Every one of these rules must be declined by PlainRule::from, including a week that skips
    // with WKST=TH.
    const char* const others[] = {
        "FREQ=HOURLY",
        "FREQ=DAILY;BYHOUR=9,17",
        "FREQ=DAILY;BYMONTH=3",
        "FREQ=WEEKLY;BYDAY=1MO",
        "FREQ=MONTHLY;BYDAY=MO,TU,WE,TH,FR;BYSETPOS=-1",
        "FREQ=MONTHLY;BYDAY=FR;BYMONTHDAY=13",
        "FREQ=YEARLY;BYDAY=20MO",
        "FREQ=YEARLY;BYMONTHDAY=1",
        "FREQ=YEARLY;BYYEARDAY=100",
        "FREQ=YEARLY;BYWEEKNO=20;BYDAY=MO",
        "RSCALE=HEBREW;FREQ=YEARLY",
        "FREQ=WEEKLY;INTERVAL=2;BYDAY=MO;WKST=TH",
    };
    for (const char* text : others)
        EXPECT_FALSE(PlainRule::from(icalrecurrencetype_from_string(text), local("2026-01-05T10:00:00"))) << text;
}

namespace {

QByteArray file(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// All events share UID plain-1, so an override attaches to the master of the same series.
QByteArray vevent(const QByteArray& lines)
{
    return "BEGIN:VEVENT\r\nUID:plain-1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:E\r\n" + lines + "END:VEVENT\r\n";
}

struct SeriesCase {
    const char* what;
    // The master has to come first, because the test takes components.front() as the series.
    QByteArray events; // the master first, then its overrides
};

QList<SeriesCase> seriesCases()
{
    // Monday 2026-01-05 from 09:00 to 10:00 in Berlin is the base for the timed series.
    const QByteArray berlin = "DTSTART;TZID=Europe/Berlin:20260105T090000\r\nDTEND;TZID=Europe/Berlin:20260105T100000\r\n";
    // This override moves the instance of Monday March 2 to Tuesday March 3, 14:00–15:00.
    const QByteArray override = "BEGIN:VEVENT\r\nUID:plain-1\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:Moved\r\n"
                                "RECURRENCE-ID;TZID=Europe/Berlin:20260302T090000\r\n"
                                "DTSTART;TZID=Europe/Berlin:20260303T140000\r\nDTEND;TZID=Europe/Berlin:20260303T150000\r\nEND:VEVENT\r\n";
    auto one = [](const char* what, const QByteArray& lines) { return SeriesCase{what, vevent(lines)}; };
    return {
        one("weekly across both changes of summer time", berlin + "RRULE:FREQ=WEEKLY;BYDAY=MO,WE\r\n"),
        one("daily in the spring gap", "DTSTART;TZID=Europe/Berlin:20260320T023000\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY\r\n"),
        one("daily in the repeated autumn hour",
            "DTSTART;TZID=Europe/Berlin:20261020T023000\r\nDURATION:PT30M\r\nRRULE:FREQ=DAILY;COUNT=12\r\n"),
        one("New York, every other week", "DTSTART;TZID=America/New_York:20260102T233000\r\nDURATION:PT2H\r\n"
                                          "RRULE:FREQ=WEEKLY;INTERVAL=2;BYDAY=FR,SU\r\n"),
        one("month ends", berlin + "RRULE:FREQ=MONTHLY;BYMONTHDAY=-1,30\r\n"),
        one("the 31st", "DTSTART;TZID=Europe/Berlin:20260131T200000\r\nDURATION:PT5H\r\nRRULE:FREQ=MONTHLY\r\n"),
        one("leap day, timed", "DTSTART;TZID=Europe/Berlin:20240229T080000\r\nDURATION:PT1H\r\nRRULE:FREQ=YEARLY;COUNT=3\r\n"),
        one("leap day, all day", "DTSTART;VALUE=DATE:20240229\r\nDTEND;VALUE=DATE:20240301\r\nRRULE:FREQ=MONTHLY;BYMONTHDAY=29\r\n"),
        one("UNTIL in UTC", berlin + "RRULE:FREQ=DAILY;UNTIL=20260329T080000Z\r\n"),
        one("UNTIL floating", berlin + "RRULE:FREQ=WEEKLY;BYDAY=MO,TH;UNTIL=20260402T090000\r\n"),
        one("UNTIL a date", berlin + "RRULE:FREQ=MONTHLY;BYDAY=1MO,-1TH;UNTIL=20260930\r\n"),
        one("all day, UNTIL in UTC", "DTSTART;VALUE=DATE:20260301\r\nRRULE:FREQ=WEEKLY;UNTIL=20260405T220000Z\r\n"),
        one("COUNT with DTSTART off the rule",
            "DTSTART;TZID=Europe/Berlin:20260109T090000\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,WE;COUNT=7\r\n"),
        one("COUNT, monthly by weekday", berlin + "RRULE:FREQ=MONTHLY;INTERVAL=2;BYDAY=2TU;COUNT=9\r\n"),
        one("floating", "DTSTART:20260105T090000\r\nDURATION:PT1H\r\nRRULE:FREQ=DAILY;INTERVAL=2;BYDAY=MO,TU,FR\r\n"),
        one("UTC", "DTSTART:20260105T233000Z\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY;BYDAY=MO,TU\r\n"),
        one("EXDATE and RDATE", berlin + "RRULE:FREQ=WEEKLY;BYDAY=MO\r\nEXDATE;TZID=Europe/Berlin:20260112T090000\r\n"
                                         "EXDATE:20260330T070000Z\r\nRDATE;TZID=Europe/Berlin:20260110T120000\r\n"),
        one("yearly, all day", "DTSTART;VALUE=DATE:20260329\r\nRRULE:FREQ=YEARLY;BYMONTH=3,10;BYDAY=-1SU\r\n"),
        {"with an override", vevent(berlin + "RRULE:FREQ=WEEKLY;BYDAY=MO\r\n") + override},
    };
}

// Each instance becomes a tuple of key, UTC start, UTC end and local start, so EXPECT_EQ compares
// and prints these four values.
std::vector<std::tuple<qint64, qint64, qint64, qint64>> fields(const std::vector<Recurrence::Instance>& list)
{
    std::vector<std::tuple<qint64, qint64, qint64, qint64>> out;
    for (const Recurrence::Instance& in : list)
        out.emplace_back(in.key, in.startUtc, in.endUtc, in.startLocal);
    return out;
}

} // namespace

TEST(PlainRuleTest, SeriesExpandLikeLibical)
{
    for (const SeriesCase& c : seriesCases()) {
        const IcalReader::Result r = IcalReader::parse(QStringLiteral("/t/plain.ics"), FileStamp(), file(c.events));
        ASSERT_TRUE(r.item) << c.what;
        const IcalItem& item = *r.item;
        // The master must be a series; otherwise there would be nothing to expand.
        const IcalComponentData& master = item.components.front();
        ASSERT_TRUE(master.isSeries()) << c.what;
        // Override keys are computed with the master's all-day flag and the file's floating zone,
        // and the same set is passed to both expansions.
        QSet<qint64> overrides;
        for (const IcalComponentData& o : item.components)
            if (o.hasRecurrenceId)
                overrides.insert(IcalReader::occurrenceKey(o.recurrenceId, master.isAllDay, item.floatingZone));

        // This expands the same window with the default stepping and with LibicalOnly and compares
        // all four fields of every instance. The count from the default stepping is returned.
        auto both = [&](qint64 from, qint64 to) {
            const auto fast = Recurrence::expand(master, item.floatingZone, from, to, overrides);
            const auto libical =
                Recurrence::expand(master, item.floatingZone, from, to, overrides, Recurrence::Stepping::LibicalOnly);
            EXPECT_EQ(fields(fast), fields(libical)) << c.what << " in " << from << "…" << to;
            return fast.size();
        };
        // Six-day windows over three years, as the store fills its cache, and one long window.
        const qint64 begin = QDateTime(QDate(2025, 12, 1), QTime(0, 0), Qt::UTC).toSecsSinceEpoch();
        size_t found = 0;
        // Windows of 6 days, starting on 2025-12-01, run up to 1100 days; starts fall at 0, 6, …
        // 1098, which makes 184 windows.
        for (qint64 from = begin; from < begin + 1100 * 86400; from += 6 * 86400)
            found += both(from, from + 6 * 86400);
        // A case that yields no instances at all would compare two empty lists and prove nothing.
        EXPECT_GT(found, 0u) << c.what;
        // A single window reaching about three years before and after begin also covers instances
        // before the start of the series.
        both(begin - 3 * 365 * 86400, begin + 3 * 365 * 86400);

        // Cutting a series counts its instances before a moment.
        for (const int days : {20, 95, 400}) {
            const qint64 before = begin + days * 86400;
            const Recurrence::Prefix fast = Recurrence::prefixBefore(master, item.floatingZone, before);
            const Recurrence::Prefix libical =
                Recurrence::prefixBefore(master, item.floatingZone, before, Recurrence::Stepping::LibicalOnly);
            EXPECT_EQ(fast.count, libical.count) << c.what << " before day " << days;
            EXPECT_EQ(fast.last.startUtc, libical.last.startUtc) << c.what << " before day " << days;
            EXPECT_EQ(fast.complete, libical.complete) << c.what;
        }
    }
}
