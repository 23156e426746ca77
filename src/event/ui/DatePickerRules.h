#pragma once

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The date and time pickers' arithmetic as a QML singleton.
///     model: DatePickerRules.monthCells(2026, 12, Settings.firstWeekday)
class DatePickerRules : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The 42 days of the month grid (`month` 1–12) as dates at local noon, so QML's date
    /// conversion cannot move them to a neighbouring day.
    Q_INVOKABLE QVariantList monthCells(int year, int month, int firstWeekday) const;
    /// The grid's weekday names in order, in the short stand-alone form of the current locale.
    Q_INVOKABLE QStringList weekdayNames(int firstWeekday) const;
    /// The month and year as the locale titles a calendar page ("December 2026").
    Q_INVOKABLE QString monthTitle(int year, int month) const;
    /// A typed time as minutes after midnight, or -1 when it is no time.
    Q_INVOKABLE int parseTime(const QString& text) const;
    /// `date` with its day set to `day` and its clock kept.
    Q_INVOKABLE QDateTime withDay(const QDateTime& date, const QDateTime& day) const;
    /// `date` at `minutes` after midnight on its own day.
    Q_INVOKABLE QDateTime withTime(const QDateTime& date, int minutes) const;
    /// Whether `a` and `b` fall on the same local day.
    Q_INVOKABLE bool sameDay(const QDateTime& a, const QDateTime& b) const;
    /// A date as the editor shows it in its text rows: the full date without time for
    /// `dateOnly`, else the long date and the short time.
    Q_INVOKABLE QString rowText(const QDateTime& date, bool dateOnly) const;
    /// The short date, and the short time, of the compact rows.
    Q_INVOKABLE QString shortDate(const QDateTime& date) const;
    Q_INVOKABLE QString shortTime(const QDateTime& date) const;
};
