/*
 * Gives the date picker its calendar grid, localised labels and date-time arithmetic, handing the
 * grid and time parsing to PickerDates. Each method that combines or prints a QDateTime converts
 * it to local time first. The days and times used are therefore the ones the user sees.
 */
#include "DatePickerRules.h"

#include "event/PickerDates.h"

#include <QLocale>
#include <QRegularExpression>

QVariantList DatePickerRules::monthCells(int year, int month, int firstWeekday) const
{
    QVariantList cells;
    for (const QDate& d : PickerDates::monthCells(year, month, firstWeekday))
        cells << QDateTime(d, QTime(12, 0));
    return cells;
}

QStringList DatePickerRules::weekdayNames(int firstWeekday) const
{
    QStringList names;
    for (int day : PickerDates::weekdayOrder(firstWeekday))
        names << QLocale().standaloneDayName(day, QLocale::ShortFormat);
    return names;
}

QString DatePickerRules::monthTitle(int year, int month) const
{
    return QLocale().standaloneMonthName(month, QLocale::LongFormat) + QLatin1Char(' ') + QString::number(year);
}

int DatePickerRules::parseTime(const QString& text) const
{
    // -1 stands for text that PickerDates cannot parse.
    return PickerDates::parseTime(text).value_or(-1);
}

QDateTime DatePickerRules::withDay(const QDateTime& date, const QDateTime& day) const
{
    const QDateTime local = date.toLocalTime();
    // Keeps the local time of `date` and takes only the local date of `day`.
    return QDateTime(day.toLocalTime().date(), local.time());
}

QDateTime DatePickerRules::withTime(const QDateTime& date, int minutes) const
{
    // `minutes` counts from midnight: 570 gives 09:30. The old time is replaced as a whole,
    // seconds included.
    return QDateTime(date.toLocalTime().date(), QTime(minutes / 60, minutes % 60));
}

bool DatePickerRules::sameDay(const QDateTime& a, const QDateTime& b) const
{
    return a.isValid() && b.isValid() && a.toLocalTime().date() == b.toLocalTime().date();
}

QString DatePickerRules::rowText(const QDateTime& date, bool dateOnly) const
{
    if (!date.isValid())
        return {};
    const QDateTime local = date.toLocalTime();
    const QLocale locale;
    if (dateOnly)
        return locale.toString(local.date(), QLocale::LongFormat);
    // The long date without the weekday, then the time.
    QString day = locale.dateFormat(QLocale::LongFormat);
    // Removes the weekday token and the separator after it. For example, "dddd, MMMM d, yyyy"
    // becomes "MMMM d, yyyy".
    day.remove(QRegularExpression(QStringLiteral("dddd[,.]?\\s*")));
    return locale.toString(local.date(), day) + QStringLiteral(", ") + shortTime(date);
}

QString DatePickerRules::shortDate(const QDateTime& date) const
{
    return date.isValid() ? QLocale().toString(date.toLocalTime().date(), QLocale::ShortFormat) : QString();
}

QString DatePickerRules::shortTime(const QDateTime& date) const
{
    if (!date.isValid())
        return {};
    // Hours and minutes only: some locales' short form carries seconds.
    QString format = QLocale().timeFormat(QLocale::ShortFormat);
    // Drops the seconds with their separator. For example, "HH:mm:ss" becomes "HH:mm".
    format.remove(QRegularExpression(QStringLiteral("[:.]ss?")));
    return QLocale().toString(date.toLocalTime().time(), format);
}
