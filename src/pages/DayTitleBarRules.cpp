/*
 * Turns a day title bar's settings into its text, its today marking and its colours. The style
 * name is parsed to the enum, the date is formatted in that style and upper-cased for display,
 * today is tested against either the real day or the demo rule, and the colours are chosen from
 * the theme record.
 */
#include "pages/DayTitleBarRules.h"

#include "util/DateUtils.h"

DayTitleBarDateStyle dayTitleBarDateStyleFromName(const QString& name)
{
    return name == QLatin1String("full") ? DayTitleBarDateStyle::fullStyle : DayTitleBarDateStyle::shortStyle;
}

QString dayTitleBarDateText(const QDateTime& date, DayTitleBarDateStyle style)
{
    return style == DayTitleBarDateStyle::fullStyle ? DateUtils::fullDateText(date)
                                                    : DateUtils::formattedLocalized(date, QStringLiteral("dEEEE"));
}

QString dayTitleBarText(const QDateTime& date, DayTitleBarDateStyle style)
{
    return DateUtils::upperCased(dayTitleBarDateText(date, style));
}

bool isTodayMarkedAtStart(const QDateTime& date, bool demo, const QDateTime& now)
{
    // In demo mode a date counts as today when it lies zero days after the start of its own week.
    if (demo)
        return DateUtils::daysUntil(DateUtils::startOfWeek(date, DateUtils::calendarFirstWeekday()), date) == 0;
    return DateUtils::isSameDay(now, date);
}

DayTitleBarColors dayTitleBarColors(const ThemeData& record, bool isToday, bool outline)
{
    // Transparent black: the stroke of filled bars and the fill of the outlined today bar.
    const ThemeColor clear = ThemeColor::fixed({0, 0, 0, 0});
    if (!isToday)
        return {record.dayHeaderBackgroundColor, clear, record.dayHeaderFontColor, record.accentColor};
    if (outline)
        return {clear, record.accentColor, record.dayHeaderFontColor, record.accentColor};
    return {record.dayHeaderBackgroundTodayColor, clear, record.dayHeaderTodayFontColor,
            record.dayHeaderTodayAccentColor};
}
