/*
 * Tests DateUtils arithmetic for day, week, month and year boundaries, clamping and day counts,
 * plus locale-driven formatting and week numbers. The expected values assume local time follows
 * Berlin's daylight-saving changes and ICU's default locale is en_US (5/6/24, week 19). ScopedIcu
 * switches ICU's default locale, and optionally the zone and TZ, for one scope and restores them
 * afterwards. The fixture clears Clock's fixed time after each test.
 */
#include "util/Clock.h"
#include "util/DateUtils.h"

#include "QtPrinters.h"

#include <QTimeZone>
#include <gtest/gtest.h>
#include <thread>
#include <unicode/locid.h>
#include <unicode/timezone.h>

namespace {

QDateTime at(int y, int m, int d, int h = 0, int min = 0)
{
    // Builds a local-time QDateTime, the form DateUtils results are compared against.
    return QDateTime(QDate(y, m, d), QTime(h, min));
}

/// Switches ICU's default locale (and optionally zone) for one test.
class ScopedIcu {
public:
    // Saves the current locale and TZ. The default zone is cloned only when a zone is given, and
    // the null pointer later tells the destructor to leave the zone and TZ alone. Setting TZ and
    // calling tzset() keeps Qt's local time in step with ICU's zone. currentCalendarChanged() is
    // called after both setting and restoring.
    explicit ScopedIcu(const char* locale, const char* zone = nullptr)
        : m_locale(icu::Locale::getDefault())
        , m_zone(zone ? icu::TimeZone::createDefault() : nullptr)
        , m_tz(qgetenv("TZ"))
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale(locale), status);
        if (zone) {
            // adoptDefault takes ownership of the newly created zone.
            icu::TimeZone::adoptDefault(icu::TimeZone::createTimeZone(zone));
            qputenv("TZ", zone);
            tzset();
        }
        DateUtils::currentCalendarChanged();
    }
    ~ScopedIcu()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(m_locale, status);
        if (m_zone) {
            // The saved clone is handed back to ICU, which takes ownership, so it is not deleted
            // here.
            icu::TimeZone::adoptDefault(m_zone);
            qputenv("TZ", m_tz);
            tzset();
        }
        DateUtils::currentCalendarChanged();
    }

private:
    icu::Locale m_locale;
    icu::TimeZone* m_zone;
    QByteArray m_tz;
};

class DateUtilsTest : public ::testing::Test {
protected:
    // Cleared so a fixed time set by one test cannot leak into the next.
    void TearDown() override { Clock::setFixedNow(QDateTime()); }
};

TEST_F(DateUtilsTest, StartOfWeekLandsZeroToSixDaysBackForEveryFirstWeekday)
{
    // 2024-05-05 is a Sunday (weekday 1); walk a full week of subjects at 23:59.
    for (int firstWeekday = 1; firstWeekday <= 7; ++firstWeekday) {
        for (int offset = 0; offset < 7; ++offset) {
            const QDateTime d = at(2024, 5, 5 + offset, 23, 59);
            const QDateTime w = DateUtils::startOfWeek(d, firstWeekday);
            const int back = int(w.date().daysTo(d.date()));
            SCOPED_TRACE(testing::Message() << "firstWeekday " << firstWeekday << " day " << d.toString());
            EXPECT_GE(back, 0);
            EXPECT_LE(back, 6);
            EXPECT_EQ(DateUtils::weekday(w), firstWeekday);
            EXPECT_EQ(w.time(), QTime(0, 0));
        }
    }
    // The first weekday itself at 23:59 yields its own midnight.
    EXPECT_EQ(DateUtils::startOfWeek(at(2024, 5, 6, 23, 59), 2), at(2024, 5, 6));
    // Monday start: a Sunday goes back six days; Sunday start: a Saturday goes back six days.
    EXPECT_EQ(DateUtils::startOfWeek(at(2024, 5, 12, 10), 2), at(2024, 5, 6));
    // With a Sunday start, Saturday 11 May goes back six days to Sunday 5 May.
    EXPECT_EQ(DateUtils::startOfWeek(at(2024, 5, 11, 10), 1), at(2024, 5, 5));
}

TEST_F(DateUtilsTest, MidnightsAcrossDaylightSavingChanges)
{
    // Berlin: clocks go forward on 31 March 2024 and back on 27 October 2024.
    const QDateTime spring = DateUtils::startOfDay(at(2024, 3, 31, 15));
    EXPECT_EQ(spring, at(2024, 3, 31));
    // The spring day is 23 hours long and the autumn day 25 hours. plusDays lands on the next
    // local midnight in both cases.
    EXPECT_EQ(spring.secsTo(DateUtils::plusDays(spring, 1)), 23 * 3600);
    const QDateTime autumn = DateUtils::startOfDay(at(2024, 10, 27, 15));
    EXPECT_EQ(DateUtils::plusDays(autumn, 1), at(2024, 10, 28));
    EXPECT_EQ(autumn.secsTo(DateUtils::plusDays(autumn, 1)), 25 * 3600);
    // A week containing the change still starts at a local midnight.
    EXPECT_EQ(DateUtils::startOfWeek(at(2024, 4, 2, 12), 1), at(2024, 3, 31));
    // Days are counted by calendar date, so 30 March noon to 1 April 00:30 counts 2 days although
    // less than 48 hours pass.
    EXPECT_EQ(DateUtils::daysUntil(at(2024, 3, 30, 12), at(2024, 4, 1, 0, 30)), 2);
}

TEST_F(DateUtilsTest, MidnightThatDoesNotExistGivesTheNextExistingTime)
{
    // Santiago de Chile moved its clocks from 00:00 to 01:00 on 8 September 2024.
    ScopedIcu zone("en_US", "America/Santiago");
    // The instant is built in Santiago and converted through milliseconds, so the value is in the
    // process's local zone, which ScopedIcu has switched to Santiago.
    const QDateTime start = DateUtils::startOfDay(QDateTime::fromMSecsSinceEpoch(
        QDateTime(QDate(2024, 9, 8), QTime(12, 0), QTimeZone("America/Santiago")).toMSecsSinceEpoch()));
    const QDateTime inZone = start.toTimeZone(QTimeZone("America/Santiago"));
    EXPECT_EQ(inZone.date(), QDate(2024, 9, 8));
    // That midnight does not exist, so the day starts at 01:00.
    EXPECT_EQ(inZone.time(), QTime(1, 0));
    EXPECT_EQ(DateUtils::daysUntil(start, DateUtils::plusDays(start, 1)), 1);
    // The day has only 23 hours, so 22:59 after its start is still the same day.
    EXPECT_TRUE(DateUtils::isSameDay(start, start.addSecs(22 * 3600 + 59 * 60)));
    EXPECT_EQ(DateUtils::startOfWeek(start.addSecs(3600), 1), start); // 8 September 2024 is a Sunday
}

TEST_F(DateUtilsTest, CalendarAdditionClampsToMonthEnds)
{
    struct Case {
        QDateTime result;
        QDateTime expected;
    };
    // Results are clamped to the month's last day. For example, 31 May minus 3 months is 29
    // February in leap 2024 but 28 February in 2023. demoYear shifts to 2030 here.
    const Case cases[] = {
        {DateUtils::minusMonths(at(2024, 5, 31, 9), 3), at(2024, 2, 29, 9)},
        {DateUtils::minusMonths(at(2023, 5, 31, 9), 3), at(2023, 2, 28, 9)},
        {DateUtils::minusMonths(at(2024, 3, 31), 1), at(2024, 2, 29)},
        {DateUtils::minusYears(at(2024, 2, 29), 1), at(2023, 2, 28)},
        {DateUtils::shiftedToYear(at(2024, 2, 29, 8), 2030), at(2030, 2, 28, 8)},
        {DateUtils::shiftedToYear(at(2024, 7, 1), DateUtils::demoYear), at(2030, 7, 1)},
        {DateUtils::plusMonths(at(2024, 1, 31), 1), at(2024, 2, 29)},
        {DateUtils::minusDays(at(2024, 3, 1, 12), 1), at(2024, 2, 29, 12)},
        {DateUtils::plusDays(at(2024, 3, 30, 12), 1), at(2024, 3, 31, 12)}, // wall time kept over DST
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.result, c.expected) << c.result.toString(Qt::ISODate).toStdString();
}

TEST_F(DateUtilsTest, SameDayAndDaysUntil)
{
    EXPECT_FALSE(DateUtils::isSameDay(at(2024, 5, 6, 23, 59), at(2024, 5, 7, 0, 0)));
    EXPECT_TRUE(DateUtils::isSameDay(at(2024, 5, 6, 0, 0), at(2024, 5, 6, 23, 59)));
    EXPECT_FALSE(DateUtils::isSameDay(at(2024, 5, 6), at(2025, 5, 6)));
    EXPECT_EQ(DateUtils::daysUntil(at(2024, 5, 6, 15), at(2024, 5, 6, 15)), 0);
    EXPECT_EQ(DateUtils::daysUntil(at(2024, 5, 6, 15), at(2024, 5, 7, 0, 1)), 1);
    EXPECT_EQ(DateUtils::daysUntil(at(2024, 5, 6, 15), at(2024, 5, 5, 23)), -1);
    // One day to the end of 2023, plus all 366 days of 2024, gives 367.
    EXPECT_EQ(DateUtils::daysUntil(at(2023, 12, 31), at(2025, 1, 1)), 367);
}

TEST_F(DateUtilsTest, StartOfMonthYearAndComponents)
{
    EXPECT_EQ(DateUtils::startOfMonth(at(2024, 5, 31, 18)), at(2024, 5, 1));
    EXPECT_EQ(DateUtils::startOfYear(at(2024, 5, 31, 18)), at(2024, 1, 1));
    EXPECT_EQ(DateUtils::dayOfMonthText(at(2024, 5, 7)), QStringLiteral("7"));
    EXPECT_EQ(DateUtils::dayOfYear(at(2024, 12, 31)), 366);
    // en_US week rules: 1 January 2024 is in week 1, 31 December 2024 in week 1 of 2025.
    EXPECT_EQ(DateUtils::weekOfYearText(at(2024, 5, 6)), QStringLiteral("19"));
    // The week number follows the locale's own rule, not a first-weekday setting.
    ScopedIcu german("de_DE");
    EXPECT_EQ(DateUtils::weekOfYearText(at(2024, 5, 5)), QStringLiteral("18"));
    // Under those rules 5 May 2024, a Sunday, is in week 18, and Monday 30 December 2024 is
    // already week 1. calendarFirstWeekday 2 means Monday.
    EXPECT_EQ(DateUtils::weekOfYearText(at(2024, 12, 30)), QStringLiteral("1"));
    EXPECT_EQ(DateUtils::calendarFirstWeekday(), 2);
}

TEST_F(DateUtilsTest, CurrentHourFollowsTheClock)
{
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 6), QTime(14, 37), QTimeZone("Europe/Berlin")));
    EXPECT_EQ(DateUtils::currentHour(), 14);
    // The date is kept and the clock's hour replaces the time, with the minutes dropped.
    EXPECT_EQ(DateUtils::atCurrentHour(at(2024, 12, 24, 3, 15)), at(2024, 12, 24, 14, 0));
}

TEST_F(DateUtilsTest, FormatsFollowTheLocale)
{
    const QDateTime d = at(2024, 5, 6, 9, 30);
    // formattedLocalized lets the locale arrange the fields ("6 Monday", "Montag, 6."), while
    // formatted applies the letters as given. For example, EEEEE gives the narrow weekday "M".
    EXPECT_EQ(DateUtils::formattedLocalized(d, QStringLiteral("dEEEE")), QStringLiteral("6 Monday"));
    EXPECT_EQ(DateUtils::formattedLocalized(d, QStringLiteral("yyyyMMMM")), QStringLiteral("May 2024"));
    EXPECT_EQ(DateUtils::formatted(d, QStringLiteral("EEEEE")), QStringLiteral("M"));
    EXPECT_EQ(DateUtils::formatted(d, QStringLiteral("MMM")), QStringLiteral("May"));
    EXPECT_EQ(DateUtils::formatted(d, QStringLiteral("yyyy")), QStringLiteral("2024"));
    EXPECT_EQ(DateUtils::shortDateText(d), QStringLiteral("5/6/24"));
    {
        ScopedIcu german("de_DE");
        EXPECT_EQ(DateUtils::formattedLocalized(d, QStringLiteral("dEEEE")), QStringLiteral("Montag, 6."));
        EXPECT_EQ(DateUtils::formattedLocalized(d, QStringLiteral("yyyyMMMM")), QStringLiteral("Mai 2024"));
        EXPECT_EQ(DateUtils::formatted(d, QStringLiteral("MMMM")), QStringLiteral("Mai"));
    }
    // The German scope has ended, so the English month name is back.
    EXPECT_EQ(DateUtils::formatted(d, QStringLiteral("MMMM")), QStringLiteral("May"));
}

TEST_F(DateUtilsTest, WeekdayHeadersFollowTheFirstWeekday)
{
    Clock::setFixedNow(QDateTime(QDate(2024, 5, 8), QTime(12, 0), QTimeZone("Europe/Berlin")));
    QString sundayFirst, mondayFirst;
    for (int i = 0; i < 7; ++i) {
        // i counts columns from the first weekday: 1 starts with Sunday, 2 with Monday.
        sundayFirst += DateUtils::weekdayHeaderText(i, 1);
        mondayFirst += DateUtils::weekdayHeaderText(i, 2);
    }
    EXPECT_EQ(sundayFirst, QStringLiteral("SMTWTFS"));
    EXPECT_EQ(mondayFirst, QStringLiteral("MTWTFSS"));
}

TEST_F(DateUtilsTest, NonGregorianCalendarsUseTheirOwnMonthsAndYears)
{
    {
        ScopedIcu thai("th_TH@calendar=buddhist");
        const QDateTime d = at(2024, 5, 6, 9);
        // Buddhist years run 543 ahead of gregorian ones: 2024 is 2567, and 2600 maps back to
        // 2057. The year still starts on 1 January.
        EXPECT_EQ(DateUtils::year(d), 2567);
        EXPECT_EQ(DateUtils::formatted(d, QStringLiteral("yyyy")), QStringLiteral("2567"));
        EXPECT_EQ(DateUtils::startOfYear(d), at(2024, 1, 1));
        // Year 2600 of this calendar is 2057 of the gregorian one.
        EXPECT_EQ(DateUtils::shiftedToYear(d, 2600), at(2057, 5, 6, 9));
    }
    {
        ScopedIcu hebrew("he_IL@calendar=hebrew");
        // 6 May 2024 is 28 Nisan 5784; the month starts on 9 April, the year (1 Tishri) on
        // 16 September 2023.
        const QDateTime d = at(2024, 5, 6, 9);
        EXPECT_EQ(DateUtils::year(d), 5784);
        EXPECT_EQ(DateUtils::dayOfMonth(d), 28);
        EXPECT_EQ(DateUtils::startOfMonth(d), at(2024, 4, 9));
        EXPECT_EQ(DateUtils::startOfYear(d), at(2023, 9, 16));
        // One Hebrew month forward from 1 Nisan (9 April) is 30 days. The two dates share a Hebrew
        // day of month but are different days.
        EXPECT_EQ(DateUtils::plusMonths(at(2024, 4, 9), 1), at(2024, 5, 9));
        EXPECT_FALSE(DateUtils::isSameDay(at(2024, 4, 9), at(2024, 5, 9)));
    }
}

TEST_F(DateUtilsTest, WorksFromWorkerThreads)
{
    std::atomic<int> failures{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([&failures, t] {
            for (int i = 0; i < 500; ++i) {
                // Months cycle with the thread offset, and days stay within 1–28, so every date
                // exists. Each thread counts mismatches into the shared atomic, which is checked
                // once after all joins.
                const QDateTime d = at(2024, 1 + (i + t) % 12, 1 + i % 28, i % 24);
                if (DateUtils::startOfDay(d) != QDateTime(d.date(), QTime(0, 0)))
                    ++failures;
                if (DateUtils::formatted(d, QStringLiteral("yyyy")) != QStringLiteral("2024"))
                    ++failures;
            }
        });
    }
    for (auto& th : threads)
        th.join();
    EXPECT_EQ(failures.load(), 0);
}

} // namespace
