#pragma once

#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

/// The month and year grids' arithmetic for QML (see MonthGrid and YearLayout).
class PageGrids : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON

public:
    using QObject::QObject;

    /// The first day of the month page's grid.
    Q_INVOKABLE static QDateTime monthFirstDate(const QDateTime& pageDate, int firstWeekday);
    /// The week rows the month page shows (four to six).
    Q_INVOKABLE static int monthRowCount(const QDateTime& pageDate, int firstWeekday);
    /// Whether a month cell wears the today outline (the 13th in demo mode).
    Q_INVOKABLE static bool monthCellIsToday(const QDateTime& day, const QDateTime& monthStart, bool demo);
    /// The dots of a compact month cell: a list of {x, y, size, index}.
    Q_INVOKABLE static QVariantList monthDots(double width, double height, int eventCount);
    /// The year page's arrangement for the space the months get: {columns, rows}.
    Q_INVOKABLE static QVariantMap yearLayout(double width, double height);
    /// Whether a day inside its month wears the year page's today circle (5 May in demo mode).
    Q_INVOKABLE static bool yearCellIsToday(const QDateTime& day, bool demo);
    /// The widest of the day numbers "1" … "31" in the year page's 8-point font, measured
    /// once per process.
    Q_INVOKABLE static qreal yearDayStringWidth();
};
