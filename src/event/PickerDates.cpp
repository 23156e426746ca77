/*
 * Computes the month grid, the order of the weekday header and the parsing of typed times for the
 * pickers. The grid and header convert the setting's Sunday-first weekday numbers into Qt's
 * Monday-first ones.
 */
#include "event/PickerDates.h"

#include <QRegularExpression>
#include <QTime>

namespace PickerDates {

QList<QDate> monthCells(int year, int month, int firstWeekday)
{
    const QDate first(year, month, 1);
    if (!first.isValid())
        return {};
    // Qt counts Monday = 1 … Sunday = 7; the setting counts Sunday = 1 … Saturday = 7.
    const int firstQt = firstWeekday == 1 ? 7 : firstWeekday - 1;
    // back counts the leading days from the previous month: a month starting on a Friday (Qt 5)
    // with a Sunday-first setting (Qt 7) gives (5 - 7 + 7) % 7 = 5.
    const int back = (first.dayOfWeek() - firstQt + 7) % 7;
    QList<QDate> days;
    days.reserve(42);
    // 42 cells cover any month, since 31 days plus at most 6 leading days fit in six weeks.
    for (int i = 0; i < 42; ++i)
        days << first.addDays(i - back);
    return days;
}

QList<int> weekdayOrder(int firstWeekday)
{
    // Out-of-range settings are clamped: setting 2 (Monday) gives 1, 2, …, 7, and setting 1 gives
    // 7, 1, …, 6.
    const int firstQt = firstWeekday == 1 ? 7 : qBound(1, firstWeekday - 1, 7);
    QList<int> order;
    for (int i = 0; i < 7; ++i)
        order << (firstQt - 1 + i) % 7 + 1;
    return order;
}

std::optional<int> parseTime(const QString& text, const QLocale& locale)
{
    const QString t = text.trimmed();
    // The locale's own forms are tried first; the pattern below runs only when both fail.
    for (const QLocale::FormatType f : {QLocale::ShortFormat, QLocale::LongFormat}) {
        const QTime time = locale.toTime(t, f);
        if (time.isValid())
            return time.hour() * 60 + time.minute();
    }
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{1,2})(?:[:.h ]?(\d{2}))?\s*([ap]\.?\s*m\.?)?$)"), QRegularExpression::CaseInsensitiveOption);
    const auto m = form.match(t);
    if (!m.hasMatch())
        return std::nullopt;
    int hour = m.captured(1).toInt();
    const int minute = m.captured(2).isEmpty() ? 0 : m.captured(2).toInt();
    const QString half = m.captured(3).toLower();
    if (!half.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        // 12 am becomes hour 0 and 12 pm stays 12, while "2 pm" gives 14, which is 840 minutes.
        hour = hour % 12 + (half.startsWith(QLatin1Char('p')) ? 12 : 0);
    }
    // "25" and "9:75" are rejected here; "1430" parses as 14:30 and "930" as 9:30.
    if (hour > 23 || minute > 59)
        return std::nullopt;
    return hour * 60 + minute;
}

} // namespace PickerDates
