// Offsets of system zones come from a table of transitions; they must agree with the zone
// database at every instant, right at transitions, and outside the table's years.
#include "calendar/TimeZones.h"

#include <QDateTime>
#include <QTimeZone>
#include <gtest/gtest.h>

TEST(ZoneTest, OffsetsAgreeWithTheZoneDatabase)
{
    const QByteArray zones[] = {"Europe/Berlin", "America/New_York", "Australia/Lord_Howe", "Pacific/Apia",
                                "Asia/Kathmandu", "Africa/Casablanca", "America/Sao_Paulo", "Europe/Dublin"};
    for (const QByteArray& id : zones) {
        const ZonePtr zone = TimeZones::system(id);
        ASSERT_TRUE(zone) << id.constData();
        const QTimeZone tz(id);
        auto expected = [&](qint64 t) { return tz.offsetFromUtc(QDateTime::fromSecsSinceEpoch(t, Qt::UTC)); };
        // Around every transition of a century, one second before, at and after it.
        const auto transitions = tz.transitions(QDateTime(QDate(1950, 1, 1), QTime(0, 0), Qt::UTC),
                                                QDateTime(QDate(2060, 1, 1), QTime(0, 0), Qt::UTC));
        for (const QTimeZone::OffsetData& tr : transitions) {
            const qint64 at = tr.atUtc.toSecsSinceEpoch();
            for (qint64 t : {at - 1, at, at + 1})
                ASSERT_EQ(zone->offsetAtUtc(t), expected(t)) << id.constData() << " at " << t;
        }
        // Far outside the table, and a spread of ordinary instants.
        for (qint64 t : {-4102444800LL, -2208988801LL, 7258118400LL, 9000000000LL})
            EXPECT_EQ(zone->offsetAtUtc(t), expected(t)) << id.constData() << " at " << t;
        for (qint64 t = -1000000000LL; t < 4000000000LL; t += 7777777)
            ASSERT_EQ(zone->offsetAtUtc(t), expected(t)) << id.constData() << " at " << t;
    }
}
