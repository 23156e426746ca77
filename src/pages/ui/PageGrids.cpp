/*
 * Offers QML static helpers for the month and year grids. Each one forwards to MonthGrid or
 * YearLayout, with Clock::now supplying today where needed, and turns the result into QVariant
 * lists or maps with fixed keys.
 */
#include "PageGrids.h"
#include "YearMonthDays.h"

#include "pages/MonthGrid.h"
#include "pages/YearLayout.h"
#include "util/Clock.h"
#include "util/DateUtils.h"

#include <QFontMetricsF>

QDateTime PageGrids::monthFirstDate(const QDateTime& pageDate, int firstWeekday)
{
    return MonthGrid::firstDate(pageDate, firstWeekday);
}

int PageGrids::monthRowCount(const QDateTime& pageDate, int firstWeekday)
{
    return MonthGrid::shownRowCount(pageDate, firstWeekday);
}

bool PageGrids::monthCellIsToday(const QDateTime& day, const QDateTime& monthStart, bool demo)
{
    return MonthGrid::isToday(day, monthStart, demo, Clock::now());
}

QVariantList PageGrids::monthDots(double width, double height, int eventCount)
{
    QVariantList out;
    // Each map's index names the event row that the dot stands for.
    const QList<MonthGrid::Dot> dots = MonthGrid::dotPlacement(width, height, eventCount);
    out.reserve(dots.size());
    for (const MonthGrid::Dot& d : dots)
        out << QVariantMap{{QStringLiteral("x"), d.x}, {QStringLiteral("y"), d.y}, {QStringLiteral("size"), d.size},
                           {QStringLiteral("index"), d.index}};
    return out;
}

QVariantMap PageGrids::yearLayout(double width, double height)
{
    const YearLayout::Layout l = YearLayout::choose(width, height);
    return {{QStringLiteral("columns"), l.columns}, {QStringLiteral("rows"), l.rows}};
}

bool PageGrids::yearCellIsToday(const QDateTime& day, bool demo)
{
    const QDateTime now = Clock::now();
    // Only year, month and day are passed, so the time of day on either date makes no difference.
    return YearLayout::isToday(DateUtils::year(day), DateUtils::month(day), DateUtils::dayOfMonth(day), demo,
                               DateUtils::year(now), DateUtils::month(now), DateUtils::dayOfMonth(now));
}

qreal PageGrids::yearDayStringWidth()
{
    // The static local is computed on the first call only, so later changes to the day font go
    // unseen. Every number from 1 to 31 is measured because digit widths differ in proportional
    // fonts.
    static const qreal width = [] {
        const QFontMetricsF metrics(YearMonthDays::dayFont());
        qreal widest = 0;
        for (int day = 1; day <= 31; ++day)
            widest = qMax(widest, metrics.horizontalAdvance(QString::number(day)));
        return widest;
    }();
    return width;
}
