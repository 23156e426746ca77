#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

class DayChangeWatcher;

/// The date arithmetic and formats of the current calendar and locale, for QML:
///     Text { text: Dates.formattedLocalized(page.pageDate, "yyyyMMMM") }
/// Every function is DateUtils' own; "now" is the program's clock (--now in tests). `today`
/// changes when the local day does, so a binding that compares with it follows midnight.
class Dates : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    /// 00:00 of the current day.
    Q_PROPERTY(QDateTime today READ today NOTIFY todayChanged)
    /// The year demo screenshots show.
    Q_PROPERTY(int demoYear READ demoYear CONSTANT)
    /// The current calendar's own first weekday (1 = Sunday … 7 = Saturday).
    Q_PROPERTY(int calendarFirstWeekday READ calendarFirstWeekday CONSTANT)

public:
    explicit Dates(QObject* parent = nullptr);

    static QDateTime today();
    static int demoYear();
    static int calendarFirstWeekday();

    Q_INVOKABLE static QDateTime now();
    Q_INVOKABLE static QDateTime startOfDay(const QDateTime& d);
    Q_INVOKABLE static QDateTime startOfWeek(const QDateTime& d, int firstWeekday);
    Q_INVOKABLE static QDateTime startOfMonth(const QDateTime& d);
    Q_INVOKABLE static QDateTime startOfYear(const QDateTime& d);
    Q_INVOKABLE static QDateTime plusDays(const QDateTime& d, int n);
    Q_INVOKABLE static QDateTime plusMonths(const QDateTime& d, int n);
    Q_INVOKABLE static QDateTime plusYears(const QDateTime& d, int n);
    Q_INVOKABLE static QDateTime shiftedToYear(const QDateTime& d, int year);
    Q_INVOKABLE static bool isSameDay(const QDateTime& d, const QDateTime& other);
    Q_INVOKABLE static int daysUntil(const QDateTime& d, const QDateTime& other);
    Q_INVOKABLE static int weekday(const QDateTime& d);
    Q_INVOKABLE static int year(const QDateTime& d);
    Q_INVOKABLE static int month(const QDateTime& d);
    Q_INVOKABLE static int dayOfMonth(const QDateTime& d);
    Q_INVOKABLE static int dayOfYear(const QDateTime& d);
    Q_INVOKABLE static QString dayOfMonthText(const QDateTime& d);
    Q_INVOKABLE static QString weekOfYearText(const QDateTime& d);
    Q_INVOKABLE static QString formatted(const QDateTime& d, const QString& pattern);
    Q_INVOKABLE static QString formattedLocalized(const QDateTime& d, const QString& skeleton);
    Q_INVOKABLE static QString shortDateText(const QDateTime& d);
    Q_INVOKABLE static QString fullDateText(const QDateTime& d);
    Q_INVOKABLE static QString shortTimeText(const QDateTime& d);
    Q_INVOKABLE static QString weekdayHeaderText(int column, int firstWeekday);
    /// `text` upper-cased by the current locale's rules, for upper-case page titles.
    Q_INVOKABLE static QString upperCased(const QString& text);

signals:
    void todayChanged();

private:
    DayChangeWatcher* m_dayWatcher;
};
