#include "calendar/Recurrence.h"

#include "calendar/IcalConvert.h"
#include "calendar/PlainRule.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <libical/ical.h>

namespace Recurrence {

namespace {

constexpr int maxSteps = 500000; // iterator steps per rule and expansion

qint64 wallSecs(const icaltimetype& t)
{
    return TimeZones::localSecs(QDate(t.year, t.month, t.day), t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second);
}

struct Until {
    enum Kind { None, Utc, Local, Day } kind = None;
    qint64 value = 0; // UTC secs, wall secs, or Julian day
    bool admits(qint64 startUtc, qint64 startLocal) const
    {
        switch (kind) {
        case None: return true;
        case Utc: return startUtc <= value;
        case Local: return startLocal <= value;
        case Day: return TimeZones::dateOfLocalSecs(startLocal).toJulianDay() <= value;
        }
        return true;
    }
};

/// False for rules that can never produce an instance after DTSTART (the 11th Friday of a
/// month, 30 February): libical searches for their first instance until the year 2582, which
/// takes seconds, so they are not handed to it.
bool plausible(const icalrecurrencetype& rt)
{
    const int maxPos = rt.freq == ICAL_YEARLY_RECURRENCE && rt.by_month[0] == ICAL_RECURRENCE_ARRAY_MAX ? 53 : 5;
    for (size_t i = 0; i < ICAL_BY_DAY_SIZE && rt.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        const int pos = icalrecurrencetype_day_position(rt.by_day[i]);
        if (std::abs(pos) > maxPos || (pos != 0 && rt.freq < ICAL_MONTHLY_RECURRENCE))
            return false;
    }
    if (rt.by_month_day[0] != ICAL_RECURRENCE_ARRAY_MAX) {
        static const int daysIn[] = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        bool anyDay = false;
        for (size_t d = 0; d < ICAL_BY_MONTHDAY_SIZE && rt.by_month_day[d] != ICAL_RECURRENCE_ARRAY_MAX && !anyDay; ++d) {
            const int day = std::abs(int(rt.by_month_day[d]));
            if (rt.by_month[0] == ICAL_RECURRENCE_ARRAY_MAX) {
                anyDay = day >= 1 && day <= 31;
                continue;
            }
            for (size_t m = 0; m < ICAL_BY_MONTH_SIZE && rt.by_month[m] != ICAL_RECURRENCE_ARRAY_MAX && !anyDay; ++m) {
                const int month = icalrecurrencetype_month_month(rt.by_month[m]);
                anyDay = month >= 1 && month <= 12 && day >= 1 && day <= daysIn[month];
            }
        }
        if (!anyDay)
            return false;
    }
    for (size_t m = 0; m < ICAL_BY_MONTH_SIZE && rt.by_month[m] != ICAL_RECURRENCE_ARRAY_MAX; ++m) {
        const int month = icalrecurrencetype_month_month(rt.by_month[m]);
        if (month < 1 || month > 12)
            return false;
    }
    return true;
}

/// Walks one rule's instances in wall-clock time, calling `visit(startLocal, startUtc)` until it
/// returns false. `fromLocal` lets rules without COUNT skip ahead.
template <typename Visit>
bool walkRule(const IcalRule& rule, const IcalComponentData& master, const ZonePtr& zone, qint64 fromLocal, Stepping stepping,
    Visit visit)
{
    // A plain yearly rule on a date (birthdays, anniversaries) needs no iterator: the same day
    // every year, where that day exists (29 February only in leap years). Making libical's
    // iterator costs far more, and address books hold thousands of such rules.
    if (master.dtstart.isDate && rule.text == "FREQ=YEARLY") {
        const QDate first = TimeZones::dateOfLocalSecs(master.dtstart.local);
        int year = first.year();
        if (fromLocal > master.dtstart.local)
            year = std::max(year, TimeZones::dateOfLocalSecs(fromLocal).year());
        for (; year <= 9999; ++year) {
            const QDate day(year, first.month(), first.day());
            if (!day.isValid())
                continue;
            const qint64 local = TimeZones::localSecs(day, 0);
            if (local < fromLocal)
                continue;
            if (!visit(local, zone->toUtc(local)))
                break;
        }
        return true;
    }
    icalrecurrencetype rt = icalrecurrencetype_from_string(rule.text.constData());
    if (rt.freq == ICAL_NO_RECURRENCE || !plausible(rt))
        return true;
    Until until;
    if (!icaltime_is_null_time(rt.until) && rt.count == 0) {
        const QDate d(rt.until.year, rt.until.month, rt.until.day);
        if (rt.until.is_date) {
            until.kind = Until::Day; // a DATE end includes its whole day
            until.value = d.toJulianDay();
        } else if (icaltime_is_utc(rt.until)) {
            until.kind = master.dtstart.isDate ? Until::Day : Until::Utc;
            until.value = wallSecs(rt.until);
            if (master.dtstart.isDate) // all-day series: the UTC end's date in the user's zone
                until.value = TimeZones::dateOfLocalSecs(TimeZones::local()->toLocal(until.value)).toJulianDay();
        } else {
            until.kind = master.dtstart.isDate ? Until::Day : Until::Local;
            until.value = master.dtstart.isDate ? d.toJulianDay() : wallSecs(rt.until);
        }
    }
    rt.until = icaltime_null_time();
    if (rt.interval < 1)
        rt.interval = 1;

    // A COUNT rule without BY parts has evenly spaced instances, so its end is known and the
    // walk can skip ahead like an UNTIL rule (FREQ=SECONDLY;COUNT=1000000000 stays cheap).
    static const qint64 unitSecs[] = {1, 60, 3600, 86400, 7 * 86400};
    const bool plain = rt.by_second[0] == ICAL_RECURRENCE_ARRAY_MAX && rt.by_minute[0] == ICAL_RECURRENCE_ARRAY_MAX
        && rt.by_hour[0] == ICAL_RECURRENCE_ARRAY_MAX && rt.by_day[0] == ICAL_RECURRENCE_ARRAY_MAX
        && rt.by_month_day[0] == ICAL_RECURRENCE_ARRAY_MAX && rt.by_year_day[0] == ICAL_RECURRENCE_ARRAY_MAX
        && rt.by_week_no[0] == ICAL_RECURRENCE_ARRAY_MAX && rt.by_month[0] == ICAL_RECURRENCE_ARRAY_MAX
        && rt.by_set_pos[0] == ICAL_RECURRENCE_ARRAY_MAX;
    if (rt.count > 0 && plain && rt.freq <= ICAL_WEEKLY_RECURRENCE) {
        const qint64 last = master.dtstart.local + qint64(rt.count - 1) * rt.interval * unitSecs[rt.freq];
        until.kind = master.dtstart.isDate ? Until::Day : Until::Local;
        until.value = master.dtstart.isDate ? TimeZones::dateOfLocalSecs(last).toJulianDay() : last;
        rt.count = 0;
    }

    // A rule that ends before the window needs no iterator (libical's is costly to make).
    const qint64 untilUpperLocal = until.kind == Until::Local ? until.value
        : until.kind == Until::Day                            ? TimeZones::localSecs(QDate::fromJulianDay(until.value).addDays(1), 0)
        : until.kind == Until::Utc                            ? until.value + 15 * 3600 // no zone is ahead of UTC by more
                                                              : std::numeric_limits<qint64>::max();
    if (untilUpperLocal < fromLocal)
        return true;

    // DTSTART is always the first instance and counts towards COUNT, also when it is off the
    // rule (the iterators then do not yield it): one instance fewer comes from the rule.
    const int count = rt.count;
    auto run = [&](auto&& nextLocal) {
        int steps = 0;
        int limit = count > 0 ? count : -1;
        int yielded = 0;
        bool first = true;
        for (std::optional<qint64> t = nextLocal(); t; t = nextLocal()) {
            if (++steps > maxSteps)
                return false;
            const qint64 local = *t;
            if (local < master.dtstart.local)
                continue;
            if (first) {
                first = false;
                if (limit > 0 && local != master.dtstart.local)
                    --limit;
            }
            if (limit >= 0 && yielded >= limit)
                break;
            ++yielded;
            if (local < fromLocal)
                continue; // before the window: no zone conversion needed
            const qint64 utc = zone->toUtc(local);
            if (!until.admits(utc, local))
                break;
            if (!visit(local, utc))
                break;
        }
        return true;
    };
    // COUNT rules must be walked from DTSTART; the others skip ahead to the window.
    const bool skip = count == 0 && fromLocal > master.dtstart.local;

    if (stepping == Stepping::Fastest) {
        if (std::optional<PlainRule> arithmetic = PlainRule::from(rt, master.dtstart.local)) {
            if (skip)
                arithmetic->skipTo(fromLocal);
            return run([&] { return arithmetic->next(); });
        }
    }

    const bool isDate = master.dtstart.isDate;
    icaltimetype start = IcalConvert::wallTime(master.dtstart.local, isDate);
    icalrecur_iterator* it = icalrecur_iterator_new(rt, start);
    if (!it)
        return true;
    if (skip) {
        icaltimetype from = IcalConvert::wallTime(fromLocal, isDate);
        if (!icalrecur_iterator_set_start(it, from)) {
            icalrecur_iterator_free(it);
            it = icalrecur_iterator_new(rt, start);
            if (!it)
                return true;
        }
    }
    const bool complete = run([&]() -> std::optional<qint64> {
        const icaltimetype t = icalrecur_iterator_next(it);
        if (icaltime_is_null_time(t))
            return std::nullopt;
        return wallSecs(t);
    });
    icalrecur_iterator_free(it);
    return complete;
}

} // namespace

ZonePtr seriesZone(const IcalComponentData& master, const ZonePtr& floatingZone)
{
    if (master.dtstart.zone)
        return master.dtstart.zone;
    return master.dtstart.isDate ? TimeZones::local() : floatingZone;
}

bool isDense(const IcalComponentData& master)
{
    for (const IcalRule& r : master.rules) {
        const QByteArray t = r.text.toUpper();
        if (t.contains("FREQ=SECONDLY") || t.contains("FREQ=MINUTELY") || t.contains("FREQ=HOURLY"))
            return true;
    }
    return false;
}

std::vector<Instance> expand(const IcalComponentData& master, const ZonePtr& floatingZone, qint64 windowStart,
                             qint64 windowEnd, const QSet<qint64>& skipKeys, Stepping stepping)
{
    const ZonePtr zone = seriesZone(master, floatingZone);
    const bool allDay = master.dtstart.isDate;
    const ZonePtr& keyZone = allDay ? TimeZones::local() : floatingZone;

    QSet<qint64> excluded = skipKeys;
    for (const IcalTimeValue& ex : master.exdates)
        excluded.insert(IcalReader::occurrenceKey(ex, allDay, keyZone));

    std::vector<Instance> out;
    // Every instance has the series' length, counted from its own start (whole days on the
    // wall clock), except RDATE periods, which bring their own.
    auto make = [&](qint64 local, qint64 utc, const IcalRdate* period = nullptr) {
        Instance in;
        in.startLocal = local;
        in.startUtc = utc;
        const IcalRdate::Length length = period ? period->length : IcalRdate::Length::Series;
        if (allDay) {
            in.key = TimeZones::dateOfLocalSecs(local).toJulianDay();
            qint64 days = master.durationDays;
            if (length == IcalRdate::Length::End) {
                const qint64 endLocal = period->end.isDate || period->end.isFloating
                    ? period->end.local
                    : TimeZones::local()->toLocal(period->end.utc(floatingZone));
                days = TimeZones::dateOfLocalSecs(endLocal).toJulianDay() - in.key;
            } else if (length == IcalRdate::Length::Duration) {
                days = period->duration.totalSecs() / 86400;
            }
            in.endUtc = zone->toUtc(local + std::clamp<qint64>(days, 1, 100000) * 86400);
        } else {
            in.key = utc;
            if (length == IcalRdate::Length::End)
                in.endUtc = std::max(utc, period->end.utc(floatingZone));
            else if (length == IcalRdate::Length::Duration)
                in.endUtc = period->duration.addTo(utc, local, *zone);
            else
                in.endUtc = master.duration.addTo(utc, local, *zone);
        }
        return in;
    };
    auto consider = [&](const Instance& in) {
        if (excluded.contains(in.key))
            return;
        if (overlaps(in.startUtc, in.endUtc, windowStart, windowEnd))
            out.push_back(in);
    };

    const qint64 span = allDay ? qint64(master.durationDays) * 86400 : master.duration.totalSecs();
    // Wall-clock bounds of the window, with a margin for hours repeated or skipped by DST.
    const qint64 fromLocal = zone->toLocal(windowStart - span) - 3 * 3600;
    const qint64 toLocal = zone->toLocal(windowEnd) + 3 * 3600;

    consider(make(master.dtstart.local, master.dtstart.utc(floatingZone)));
    // Rule instances never come before DTSTART.
    if (master.dtstart.local <= toLocal) {
        for (const IcalRule& rule : master.rules) {
            walkRule(rule, master, zone, fromLocal, stepping, [&](qint64 local, qint64 utc) {
                if (local > toLocal || int(out.size()) >= maxInstances)
                    return false;
                if (local >= fromLocal)
                    consider(make(local, utc));
                return true;
            });
        }
    }
    const qint64 timeOfDay = ((master.dtstart.local % 86400) + 86400) % 86400;
    for (const IcalRdate& period : master.rdates) {
        const IcalTimeValue& rd = period.start;
        qint64 local;
        qint64 utc;
        if (allDay) {
            const qint64 l = (rd.isDate || rd.isFloating) ? rd.local : TimeZones::local()->toLocal(rd.utc(floatingZone));
            local = TimeZones::localSecs(TimeZones::dateOfLocalSecs(l), 0);
            utc = zone->toUtc(local);
        } else if (rd.isDate) {
            local = rd.local + timeOfDay;
            utc = zone->toUtc(local);
        } else if (rd.isFloating) {
            local = rd.local;
            utc = zone->toUtc(local);
        } else {
            utc = rd.utc(floatingZone);
            local = zone->toLocal(utc);
        }
        consider(make(local, utc, &period));
    }
    std::sort(out.begin(), out.end(), [](const Instance& a, const Instance& b) {
        return a.startUtc != b.startUtc ? a.startUtc < b.startUtc : a.key < b.key;
    });
    out.erase(std::unique(out.begin(), out.end(), [](const Instance& a, const Instance& b) { return a.key == b.key; }), out.end());
    return out;
}

Prefix prefixBefore(const IcalComponentData& master, const ZonePtr& floatingZone, qint64 beforeUtc, Stepping stepping)
{
    const ZonePtr zone = seriesZone(master, floatingZone);
    Prefix p;
    const qint64 dtstartUtc = master.dtstart.utc(floatingZone);
    auto note = [&](qint64 local, qint64 utc) {
        Instance in;
        in.startLocal = local;
        in.startUtc = utc;
        in.key = master.dtstart.isDate ? TimeZones::dateOfLocalSecs(local).toJulianDay() : utc;
        if (!p.hasLast || utc >= p.last.startUtc)
            p.last = in;
        p.hasLast = true;
    };
    bool dtstartYielded = false;
    for (const IcalRule& rule : master.rules) {
        const bool complete = walkRule(rule, master, zone, std::numeric_limits<qint64>::min(), stepping, [&](qint64 local, qint64 utc) {
            if (utc >= beforeUtc)
                return false;
            if (local == master.dtstart.local)
                dtstartYielded = true;
            ++p.count;
            note(local, utc);
            return true;
        });
        p.complete = p.complete && complete;
    }
    if (!dtstartYielded && dtstartUtc < beforeUtc) {
        ++p.count;
        note(master.dtstart.local, dtstartUtc);
    }
    return p;
}

} // namespace Recurrence
