/*
 * Works out the page button bar's state. It maps a period name to a BackToCurrentType, tests
 * whether a reference date falls in the current period of that type, and picks the filter button's
 * symbol from the filter.
 */
#include "pages/ButtonBarRules.h"

#include "util/DateUtils.h"

std::optional<BackToCurrentType> backToCurrentTypeFromName(const QString& name)
{
    if (name == QLatin1String("year"))
        return BackToCurrentType::year;
    if (name == QLatin1String("month"))
        return BackToCurrentType::month;
    if (name == QLatin1String("week"))
        return BackToCurrentType::week;
    if (name == QLatin1String("day"))
        return BackToCurrentType::day;
    return std::nullopt;
}

bool isCurrentPeriod(const QDateTime& referenceDate, BackToCurrentType type, int firstWeekday, const QDateTime& now)
{
    using namespace DateUtils;
    switch (type) {
    case BackToCurrentType::year:
        return year(referenceDate) == year(now);
    case BackToCurrentType::month:
        return year(referenceDate) == year(now) && month(referenceDate) == month(now);
    case BackToCurrentType::week:
        return isSameDay(startOfWeek(referenceDate, firstWeekday), startOfWeek(now, firstWeekday));
    // The day case breaks out of the switch so that it shares the same-day test below, which also
    // answers for any value outside the four named cases.
    case BackToCurrentType::day:
        break;
    }
    return isSameDay(referenceDate, now);
}

QString filterSymbolName(EventFilter::Value filter)
{
    return filter == EventFilter::both ? QStringLiteral("line.horizontal.3.decrease.circle")
                                       : QStringLiteral("line.horizontal.3.decrease.circle.fill");
}
