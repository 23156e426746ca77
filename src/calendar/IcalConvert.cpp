/*
 * Converts between libical's values and the event model: calendar addresses, UTC date-times, GEO
 * numbers, availability, status, durations and recurrence rules. toModel and fromModel form a pair
 * for RRULE, and the series start decides how UNTIL is read and written. listOf and fill copy
 * libical's fixed-size BY arrays, which end at ICAL_RECURRENCE_ARRAY_MAX when not full.
 * initLibical sets libical's process-wide options through std::call_once, so concurrent callers
 * run the setup only once.
 */
#include "calendar/IcalConvert.h"

#include <QTimeZone>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <mutex>

namespace IcalConvert {

void initLibical()
{
    static std::once_flag once;
    std::call_once(once, [] {
        ical_set_unknown_token_handling_setting(ICAL_ASSUME_IANA_TOKEN);
        icalerror_set_errors_are_fatal(0);
    });
}

QString addressOf(const QString& calAddress)
{
    QString s = calAddress.trimmed();
    // The prefix is matched in any case after trimming, and its 7 characters are dropped: "
    // MAILTO:x " gives "x".
    if (s.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        s = s.mid(7);
    return s;
}

QDateTime utcDateTime(icaltimetype t)
{
    if (icaltime_is_null_time(t))
        return {};
    // An invalid date gives a null result. Seconds are capped at 59, so a leap second of 60 still
    // yields a valid QTime.
    QDate d(t.year, t.month, t.day);
    if (!d.isValid())
        return {};
    return QDateTime(d, QTime(t.hour, t.minute, std::min(t.second, 59)), Qt::UTC);
}

std::optional<double> geoNumber(double v)
{
    // One bound of 180 serves both latitude and longitude, and NaN and infinities are rejected.
    if (std::isnan(v) || std::isinf(v) || std::abs(v) > 180.0)
        return std::nullopt;
    return v;
}

Event::Availability availabilityOf(icalcomponent* ev)
{
    // The first busy-status X property with a known value decides, and one with an unknown value
    // is passed over. Without one, a transparent TRANSP means Free and anything else means Busy.
    for (icalproperty* x = icalcomponent_get_first_property(ev, ICAL_X_PROPERTY); x;
         x = icalcomponent_get_next_property(ev, ICAL_X_PROPERTY)) {
        if (qstricmp(icalproperty_get_x_name(x), "X-MICROSOFT-CDO-BUSYSTATUS") != 0)
            continue;
        const QByteArray v = QByteArray(icalproperty_get_x(x)).trimmed().toUpper();
        if (v == "TENTATIVE")
            return Event::Availability::Tentative;
        if (v == "OOF")
            return Event::Availability::Unavailable;
        if (v == "FREE")
            return Event::Availability::Free;
        if (v == "BUSY" || v == "WORKINGELSEWHERE")
            return Event::Availability::Busy;
    }
    if (icalproperty* t = icalcomponent_get_first_property(ev, ICAL_TRANSP_PROPERTY)) {
        const icalproperty_transp tr = icalproperty_get_transp(t);
        if (tr == ICAL_TRANSP_TRANSPARENT || tr == ICAL_TRANSP_TRANSPARENTNOCONFLICT)
            return Event::Availability::Free;
    }
    return Event::Availability::Busy;
}

Event::Status statusOf(icalcomponent* ev)
{
    icalproperty* p = icalcomponent_get_first_property(ev, ICAL_STATUS_PROPERTY);
    if (!p)
        return Event::Status::None;
    // Statuses other than these three map to None.
    switch (icalproperty_get_status(p)) {
    case ICAL_STATUS_CONFIRMED: return Event::Status::Confirmed;
    case ICAL_STATUS_TENTATIVE: return Event::Status::Tentative;
    case ICAL_STATUS_CANCELLED: return Event::Status::Canceled;
    default: return Event::Status::None;
    }
}

namespace {
template <size_t N>
QList<int> listOf(const short (&arr)[N])
{
    QList<int> out;
    // Copies up to the terminator, or all N slots when the array is full.
    for (size_t i = 0; i < N && arr[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i)
        out.append(arr[i]);
    return out;
}
template <size_t N>
void fill(short (&arr)[N], const QList<int>& values)
{
    size_t i = 0;
    for (int v : values) {
        // One slot is kept for the terminator: with N = 5 and seven values, four are copied and
        // the terminator goes at index 4.
        if (i + 1 >= N)
            break;
        arr[i++] = short(v);
    }
    arr[i] = ICAL_RECURRENCE_ARRAY_MAX;
}
} // namespace

bool toModel(const icalrecurrencetype& rt, RecurrenceRule& out, const ZonePtr& floatingZone, const IcalTimeValue& dtstart)
{
    // Reset first so no earlier field survives. An unsupported frequency returns false with the
    // rule at its defaults.
    out = RecurrenceRule{};
    switch (rt.freq) {
    case ICAL_DAILY_RECURRENCE: out.frequency = RecurrenceRule::Frequency::Daily; break;
    case ICAL_WEEKLY_RECURRENCE: out.frequency = RecurrenceRule::Frequency::Weekly; break;
    case ICAL_MONTHLY_RECURRENCE: out.frequency = RecurrenceRule::Frequency::Monthly; break;
    case ICAL_YEARLY_RECURRENCE: out.frequency = RecurrenceRule::Frequency::Yearly; break;
    default: return false;
    }
    // An interval of 0 or less becomes 1.
    out.interval = std::max<int>(1, rt.interval);
    // A positive COUNT takes precedence over UNTIL.
    if (rt.count > 0) {
        out.recurrenceEnd.occurrenceCount = rt.count;
    } else if (!icaltime_is_null_time(rt.until)) {
        const QDate d(rt.until.year, rt.until.month, rt.until.day);
        if (rt.until.is_date) {
            // A DATE end includes its whole day, also for a timed series.
            out.recurrenceEnd.endDate = dtstart.isDate ? QDateTime(d, QTime(0, 0)) : QDateTime(d, QTime(23, 59, 59));
        } else if (icaltime_is_utc(rt.until)) {
            // A UTC UNTIL becomes a local QDateTime of the same instant.
            out.recurrenceEnd.endDate = QDateTime(d, QTime(rt.until.hour, rt.until.minute, std::min(rt.until.second, 59)), Qt::UTC).toLocalTime();
        } else {
            // Otherwise UNTIL is wall-clock time in the start's zone, or in the floating zone when
            // the start has none, converted to that instant.
            const qint64 local = TimeZones::localSecs(d, rt.until.hour * 3600 + rt.until.minute * 60 + std::min(rt.until.second, 59));
            const ZonePtr& z = dtstart.zone ? dtstart.zone : floatingZone;
            out.recurrenceEnd.endDate = QDateTime::fromSecsSinceEpoch(z->toUtc(local), Qt::LocalTime);
        }
    }
    // 0 lies outside the 1 to 7 range that fromModel writes as WKST, so a WKST read here is not
    // written back.
    out.firstDayOfTheWeek = 0;
    for (size_t i = 0; i < ICAL_BY_DAY_SIZE && rt.by_day[i] != ICAL_RECURRENCE_ARRAY_MAX; ++i) {
        RecurrenceRule::DayOfWeek d;
        // libical packs weekday and position into one short, and these calls split them apart.
        d.dayOfTheWeek = int(icalrecurrencetype_day_day_of_week(rt.by_day[i]));
        d.weekNumber = icalrecurrencetype_day_position(rt.by_day[i]);
        out.daysOfTheWeek.append(d);
    }
    out.daysOfTheMonth = listOf(rt.by_month_day);
    out.daysOfTheYear = listOf(rt.by_year_day);
    out.weeksOfTheYear = listOf(rt.by_week_no);
    out.monthsOfTheYear = listOf(rt.by_month);
    out.setPositions = listOf(rt.by_set_pos);
    // Testing only the first slot of each array is enough, since a filled array starts at index 0.
    // Any BYHOUR, BYMINUTE or BYSECOND, or an RSCALE, makes the result false even though out is
    // already filled.
    const bool subDaily = rt.by_hour[0] != ICAL_RECURRENCE_ARRAY_MAX || rt.by_minute[0] != ICAL_RECURRENCE_ARRAY_MAX
        || rt.by_second[0] != ICAL_RECURRENCE_ARRAY_MAX;
    return !subDaily && rt.rscale == nullptr;
}

NominalDuration durationOf(const icaldurationtype& d)
{
    // A malformed value comes back with every field zero (and is_neg = -1).
    const qint64 sign = d.is_neg == 1 ? -1 : 1;
    // Weeks fold into days, and hours, minutes and seconds into seconds, with the sign applied to
    // both: -P1W2DT3H gives days -9 and secs -10800.
    return {sign * (qint64(d.weeks) * 7 + qint64(d.days)), sign * (qint64(d.hours) * 3600 + qint64(d.minutes) * 60 + qint64(d.seconds))};
}

icaldurationtype toIcal(const NominalDuration& d)
{
    // Days and seconds of opposite signs cannot share one DURATION, so the length is written as
    // its total seconds, clamped to ±100000000.
    if ((d.days < 0 && d.secs > 0) || (d.days > 0 && d.secs < 0))
        return icaldurationtype_from_int(int(std::clamp<qint64>(d.totalSecs(), -100000000, 100000000)));
    icaldurationtype out = icaldurationtype_null_duration();
    out.is_neg = d.isNegative() ? 1 : 0;
    // Magnitudes are capped at 100000 days, and at 100000 days' worth of seconds.
    const quint64 days = quint64(std::min<qint64>(std::abs(d.days), 100000));
    const quint64 secs = quint64(std::min<qint64>(std::abs(d.secs), 100000LL * 86400));
    // A whole number of weeks with no seconds is written in weeks, so 14 days becomes P2W.
    // Otherwise hours are not folded into days, so 90000 seconds become 25 hours.
    if (secs == 0 && days % 7 == 0 && days > 0) {
        out.weeks = unsigned(days / 7);
    } else {
        out.days = unsigned(days);
        out.hours = unsigned(secs / 3600);
        out.minutes = unsigned(secs / 60 % 60);
        out.seconds = unsigned(secs % 60);
    }
    return out;
}

icaltimetype wallTime(qint64 localSecs, bool isDate)
{
    const QDate d = TimeZones::dateOfLocalSecs(localSecs);
    icaltimetype t = icaltime_null_time();
    t.year = d.year();
    t.month = d.month();
    t.day = d.day();
    if (isDate) {
        t.is_date = 1;
    } else {
        // The time is the offset from that date's local midnight: midnight plus 3725 seconds gives
        // 01:02:05.
        qint64 secs = localSecs - TimeZones::localSecs(d, 0);
        t.hour = int(secs / 3600);
        t.minute = int((secs / 60) % 60);
        t.second = int(secs % 60);
    }
    return t;
}

icalrecurrencetype fromModel(const RecurrenceRule& rule, const IcalTimeValue& dtstart, const ZonePtr& floatingZone)
{
    icalrecurrencetype rt;
    // Clearing resets the structure to libical's defaults before any field is set.
    icalrecurrencetype_clear(&rt);
    switch (rule.frequency) {
    case RecurrenceRule::Frequency::Daily: rt.freq = ICAL_DAILY_RECURRENCE; break;
    case RecurrenceRule::Frequency::Weekly: rt.freq = ICAL_WEEKLY_RECURRENCE; break;
    case RecurrenceRule::Frequency::Monthly: rt.freq = ICAL_MONTHLY_RECURRENCE; break;
    case RecurrenceRule::Frequency::Yearly: rt.freq = ICAL_YEARLY_RECURRENCE; break;
    }
    // The interval field is a short, so the value is clamped into its range.
    rt.interval = short(std::clamp(rule.interval, 1, 32767));
    if (rule.recurrenceEnd.occurrenceCount > 0) {
        rt.count = rule.recurrenceEnd.occurrenceCount;
    } else if (rule.recurrenceEnd.endDate.isValid()) {
        const QDateTime end = rule.recurrenceEnd.endDate;
        // The UNTIL form follows the start. All-day series get a DATE from the end's local date,
        // floating series a floating wall time in the floating zone, and all others a UTC time.
        if (dtstart.isDate) {
            const QDate d = end.toLocalTime().date();
            rt.until = wallTime(TimeZones::localSecs(d, 0), true);
        } else if (dtstart.isFloating) {
            rt.until = wallTime(floatingZone->toLocal(end.toSecsSinceEpoch()), false);
        } else {
            rt.until = icaltime_from_timet_with_zone(static_cast<time_t>(end.toSecsSinceEpoch()), 0, icaltimezone_get_utc_timezone());
        }
    }
    if (rule.firstDayOfTheWeek >= 1 && rule.firstDayOfTheWeek <= 7)
        rt.week_start = icalrecurrencetype_weekday(rule.firstDayOfTheWeek);
    size_t i = 0;
    for (const auto& d : rule.daysOfTheWeek) {
        // Weekdays outside 1 to 7 are skipped, and the i + 1 bound keeps the last slot free for
        // the terminator.
        if (i + 1 >= ICAL_BY_DAY_SIZE || d.dayOfTheWeek < 1 || d.dayOfTheWeek > 7)
            continue;
        const int pos = std::clamp(d.weekNumber, -53, 53);
        // libical's encoding: (8 * |pos| + weekday), negated for counting from the end.
        const int code = 8 * std::abs(pos) + d.dayOfTheWeek;
        // With position 2 and weekday 3 the code is 19, and with position -1 and weekday 6 it is
        // -14.
        rt.by_day[i++] = short(pos < 0 ? -code : code);
    }
    // The terminator follows the last entry, and sits at index 0 when no day was copied.
    rt.by_day[i] = ICAL_RECURRENCE_ARRAY_MAX;
    fill(rt.by_month_day, rule.daysOfTheMonth);
    fill(rt.by_year_day, rule.daysOfTheYear);
    fill(rt.by_week_no, rule.weeksOfTheYear);
    fill(rt.by_month, rule.monthsOfTheYear);
    fill(rt.by_set_pos, rule.setPositions);
    return rt;
}

} // namespace IcalConvert
