#include "calendar/EventOrder.h"

#include "calendar/EventTags.h"
#include "util/DateUtils.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <unicode/locid.h>
#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <vector>

namespace EventOrder {

namespace {

/// What each comparison needs of an event, computed once per event.
struct SortKey {
    qint64 sortTime = 0;
    quint64 color = 0;
    bool task = false;
    const QString* rawTitle = nullptr; ///< the event's title (null when it has none)
    mutable bool hasTitle = false;
    mutable QString title;             ///< comparableText(*rawTitle), made when first compared

    const QString& comparable() const
    {
        if (!hasTitle) {
            title = rawTitle ? comparableText(*rawTitle) : QString();
            hasTitle = true;
        }
        return title;
    }
};

/// The listed day: its first instant and local date. Sort times are kept as milliseconds
/// after the local midnight of the day (the wall-clock time of day), which orders events
/// like their instants do on every day without a clock change and needs no time-zone
/// conversion per event; on a day whose clocks change, instants are used instead.
struct DayWindow {
    qint64 start = 0;     ///< the start of the day, ms since the epoch
    QDate date;           ///< the local date of the day
    int startWall = 0;    ///< wall-clock ms of the start of the day (0 unless midnight is skipped)
    bool uniform = true;  ///< the day has 24 hours
};

DayWindow windowOf(const QDateTime& dayStart, const QDateTime& nextDayStart)
{
    const QDateTime start = dayStart.toLocalTime();
    const QDateTime& next = nextDayStart;
    DayWindow w;
    w.start = start.toMSecsSinceEpoch();
    w.date = start.date();
    w.startWall = start.time().msecsSinceStartOfDay();
    w.uniform = next.toMSecsSinceEpoch() - w.start == 24 * 3600 * 1000;
    return w;
}

DayWindow windowOf(const QDateTime& day)
{
    const QDateTime start = DateUtils::startOfDay(day);
    return windowOf(start, DateUtils::plusDays(start, 1));
}

/// The sort time of `e` on the day, in the units described at `DayWindow`.
qint64 sortKeyTime(const DayWindow& day, const Event& e)
{
    if (!e.isAllDay && e.startDate.isValid()) {
        const QDateTime local = e.startDate.timeSpec() == Qt::LocalTime ? e.startDate : e.startDate.toLocalTime();
        if (local.date() == day.date) {
            if (day.uniform)
                return local.time().msecsSinceStartOfDay();
            return day.startWall + (local.toMSecsSinceEpoch() - day.start);
        }
    }
    return day.startWall;
}

SortKey keyFor(const DayWindow& day, const Event& e)
{
    SortKey k;
    k.sortTime = sortKeyTime(day, e);
    k.color = colorOrderKey(e.calendar);
    k.task = EventTags::isTask(e);
    k.rawTitle = e.title ? &*e.title : nullptr;
    return k;
}

Ordering byKey(SortOption::Value option, const SortKey& a, const SortKey& b)
{
    switch (option) {
    case SortOption::startTime:
        if (a.sortTime == b.sortTime)
            return Ordering::undecided;
        return a.sortTime < b.sortTime ? Ordering::aFirst : Ordering::bFirst;
    case SortOption::calendar:
        if (a.color == b.color)
            return Ordering::undecided;
        return a.color < b.color ? Ordering::aFirst : Ordering::bFirst;
    case SortOption::tasksFirst:
        if (a.task == b.task)
            return Ordering::undecided;
        return a.task ? Ordering::aFirst : Ordering::bFirst;
    case SortOption::alphabetical: {
        const int c = compareCodePoints(a.comparable(), b.comparable());
        if (c == 0)
            return Ordering::undecided;
        return c < 0 ? Ordering::aFirst : Ordering::bFirst;
    }
    }
    return Ordering::undecided;
}

bool before(SortOption::Value primary, SortOption::Value secondary, const SortKey& a, const SortKey& b)
{
    Ordering o = byKey(primary, a, b);
    if (o == Ordering::undecided)
        o = byKey(secondary, a, b);
    if (o != Ordering::undecided)
        return o == Ordering::aFirst;
    return compareCodePoints(a.comparable(), b.comparable()) < 0;
}

bool isAscii(const QString& s)
{
    for (QChar c : s) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

int channel(double v) { return std::clamp(int(std::lround(v * 255.0)), 0, 255); }

} // namespace

QDateTime sortTime(const QDateTime& day, const Event& event)
{
    const QDateTime start = DateUtils::startOfDay(day);
    if (!event.isAllDay && event.startDate.isValid() && DateUtils::isSameDay(event.startDate, day))
        return event.startDate;
    return start;
}

QString comparableText(const QString& text)
{
    if (isAscii(text))
        return text.toLower(); // ASCII: the Unicode mapping is the ASCII one and NFC changes nothing
    icu::UnicodeString s(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    s.toLower(icu::Locale::getRoot());
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_SUCCESS(status)) {
        icu::UnicodeString normalised = nfc->normalize(s, status);
        if (U_SUCCESS(status))
            s = normalised;
    }
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}

int compareCodePoints(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    const char16_t* pa = reinterpret_cast<const char16_t*>(a.utf16());
    const char16_t* pb = reinterpret_cast<const char16_t*>(b.utf16());
    for (qsizetype i = 0; i < n; ++i) {
        int ca = pa[i];
        int cb = pb[i];
        if (ca == cb)
            continue;
        // UTF-16 units order supplementary characters (surrogates, D800–DFFF) below
        // E000–FFFF; move surrogates above them to get code point order.
        if (ca >= 0xD800 && cb >= 0xD800) {
            ca += ca >= 0xE000 ? -0x800 : 0x2000;
            cb += cb >= 0xE000 ? -0x800 : 0x2000;
        }
        return ca - cb;
    }
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

int compareTitles(const QString& a, const QString& b)
{
    return compareCodePoints(comparableText(a), comparableText(b));
}

quint64 colorOrderKey(const CalendarPtr& calendar)
{
    if (!calendar)
        return ~quint64(0);
    const int r = channel(calendar->color.r);
    const int g = channel(calendar->color.g);
    const int b = channel(calendar->color.b);
    const int a = channel(calendar->color.a);
    const quint64 packed = (quint64(r) << 24) | (quint64(g) << 16) | (quint64(b) << 8) | quint64(a);
    const int max = std::max({r, g, b});
    const int min = std::min({r, g, b});
    if (max == min)
        return packed; // greys first, dark to light
    const double d = max - min;
    double hue = 0;
    if (max == r)
        hue = std::fmod((g - b) / d, 6.0);
    else if (max == g)
        hue = (b - r) / d + 2.0;
    else
        hue = (r - g) / d + 4.0;
    hue *= 60.0;
    if (hue < 0)
        hue += 360.0;
    const quint64 hueBucket = quint64(std::clamp(int(hue), 0, 359));
    return (quint64(1) << 41) | (hueBucket << 32) | packed;
}

Ordering compare(SortOption::Value option, const QDateTime& day, const Event& a, const Event& b)
{
    const DayWindow window = windowOf(day);
    return byKey(option, keyFor(window, a), keyFor(window, b));
}

std::function<bool(const EventPtr&, const EventPtr&)> eventOrder(const QDateTime& day, SortOption::Value primary,
                                                                 SortOption::Value secondary)
{
    const DayWindow window = windowOf(day);
    return [window, primary, secondary](const EventPtr& a, const EventPtr& b) {
        return before(primary, secondary, keyFor(window, *a), keyFor(window, *b));
    };
}

namespace {

void sortByKeys(QList<EventPtr>& events, const DayWindow& window, SortOption::Value primary, SortOption::Value secondary)
{
    std::vector<SortKey> keys;
    keys.reserve(events.size());
    for (const EventPtr& e : std::as_const(events))
        keys.push_back(keyFor(window, *e));
    std::vector<qsizetype> order(events.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype x, qsizetype y) {
        return before(primary, secondary, keys[size_t(x)], keys[size_t(y)]);
    });
    QList<EventPtr> sorted;
    sorted.reserve(events.size());
    for (qsizetype i : order)
        sorted.append(std::move(events[i]));
    events = std::move(sorted);
}

} // namespace

void sortEvents(QList<EventPtr>& events, const QDateTime& day, SortOption::Value primary, SortOption::Value secondary)
{
    if (events.size() < 2)
        return;
    sortByKeys(events, windowOf(day), primary, secondary);
}

void sortEvents(QList<EventPtr>& events, const QDateTime& dayStart, const QDateTime& nextDayStart,
                SortOption::Value primary, SortOption::Value secondary)
{
    if (events.size() < 2)
        return;
    sortByKeys(events, windowOf(dayStart, nextDayStart), primary, secondary);
}

} // namespace EventOrder
