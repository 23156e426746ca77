#include "search/SearchWindows.h"

#include "util/DateUtils.h"

namespace SearchWindows {

Period period(const QDateTime& now, int monthsBack, int monthsAhead)
{
    const QDateTime today = DateUtils::startOfDay(now);
    return { DateUtils::minusMonths(today, monthsBack), DateUtils::plusMonths(today, monthsAhead) };
}

QList<Window> windows(const Period& period)
{
    QList<Window> out;
    QDateTime end = period.end;
    QDateTime start = DateUtils::minusDays(end, 7);
    // Windows step back by calendar days, so each keeps its wall-clock bounds across a change
    // of daylight saving time.
    while (end >= period.start) {
        if (start < period.start)
            start = period.start;
        out.append({ start, end });
        start = DateUtils::minusDays(start, 7);
        end = DateUtils::minusDays(end, 7);
    }
    return out;
}

} // namespace SearchWindows
