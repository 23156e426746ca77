/*
 * Checks EventSummaryText's one-line date and time text under a US English locale. It also checks
 * attendee rows, whose shown name falls back from the name to the address and then to a non-empty
 * unknown text.
 */
#include "event/EventSummaryText.h"

#include "util/DateUtils.h"

#include <gtest/gtest.h>
#include <unicode/locid.h>

namespace {

/// English (US) dates for the duration of a test.
struct EnglishDates {
    // Saves ICU's default locale, sets en_US and calls DateUtils::currentCalendarChanged. The
    // destructor restores the saved locale the same way, so later tests keep their own locale.
    EnglishDates()
        : saved(icu::Locale::getDefault())
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(icu::Locale("en_US"), status);
        DateUtils::currentCalendarChanged();
    }
    ~EnglishDates()
    {
        UErrorCode status = U_ZERO_ERROR;
        icu::Locale::setDefault(saved, status);
        DateUtils::currentCalendarChanged();
    }
    icu::Locale saved;
};

QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, day), QTime(hour, minute));
}

TEST(EventSummaryText, DateTimeLine)
{
    EnglishDates english;
    struct Case {
        const char* name;
        QDateTime start, end;
        bool allDay, task;
        const char* expected;
    };
    // A timed range shows the date and then both times; across two days, both dates come before
    // both times; a task shows only its start; an all-day event shows only the date. ICU separates
    // the time from AM or PM with a narrow no-break space, U+202F.
    const Case cases[] = {
        {"timed", at(2, 14), at(2, 15, 30), false, false, "March 2, 2026 2:00\u202fPM - 3:30\u202fPM"},
        {"two days", at(2, 22), at(3, 1), false, false, "March 2, 2026 - March 3, 2026 10:00\u202fPM - 1:00\u202fAM"},
        {"task: start time only", at(2, 8), at(2, 8), false, true, "March 2, 2026 8:00\u202fAM"},
        {"all day: no time", at(2, 0), at(2, 0), true, false, "March 2, 2026"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(EventSummaryText::dateTimeLine(c.start, c.end, c.allDay, c.task), QString::fromUtf8(c.expected))
            << c.name;
    }
}

TEST(EventSummaryText, AttendeeRowFallsBackToTheAddressThenToUnknown)
{
    Participant named {QStringLiteral("Mei"), QStringLiteral("mei@example.com")};
    named.participantStatus = Participant::Status::Declined;
    // A named attendee keeps the address as a second line, which showEmail flags.
    const QVariantMap a = EventSummaryText::attendeeRow(named);
    EXPECT_EQ(a.value("name").toString(), QStringLiteral("Mei"));
    EXPECT_TRUE(a.value("showEmail").toBool());
    EXPECT_EQ(a.value("status").toInt(), 3);

    // Without a name the address is the bold name, shown once.
    const QVariantMap b = EventSummaryText::attendeeRow({{}, QStringLiteral("room@example.com")});
    EXPECT_EQ(b.value("name").toString(), QStringLiteral("room@example.com"));
    EXPECT_FALSE(b.value("showEmail").toBool());

    // Neither name nor address: the unknown text, once.
    const QVariantMap c = EventSummaryText::attendeeRow({});
    EXPECT_EQ(c.value("name").toString(), c.value("email").toString());
    EXPECT_FALSE(c.value("name").toString().isEmpty());
    EXPECT_FALSE(c.value("showEmail").toBool());
}

} // namespace
