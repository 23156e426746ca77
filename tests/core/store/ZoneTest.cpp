// Offsets of system zones come from a table of transitions; they must agree with the zone
// database at every instant, right at transitions, and outside the table's years.
#include "../../../fuzz/IcalReaderFuzzEntry.h"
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

// Older exporters write the zone database's backward-compatible names without a VTIMEZONE.
// Each resolves to the zone it links to, through both readers; a name nothing knows still
// falls back to the user's zone with one problem line.
TEST(ZoneTest, BackwardCompatibleNamesResolveLikeTheirZones)
{
    struct Alias {
        QByteArray alias;
        QByteArray zone;
    };
    const Alias aliases[] = {
        {"US/Eastern", "America/New_York"},   {"US/Pacific", "America/Los_Angeles"}, {"Asia/Calcutta", "Asia/Kolkata"},
        {"Europe/Kiev", "Europe/Kyiv"},       {"Asia/Saigon", "Asia/Ho_Chi_Minh"},   {"GB", "Europe/London"},
        {"Japan", "Asia/Tokyo"},              {"Australia/ACT", "Australia/Sydney"}, {"America/Buenos_Aires", "America/Argentina/Buenos_Aires"},
        {"/freeassociation.sourceforge.net/US/Eastern", "America/New_York"},
    };
    auto file = [](const QByteArray& tzid, const QByteArray& more) {
        return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\nBEGIN:VEVENT\r\nUID:z\r\nDTSTAMP:20260101T000000Z\r\n"
               "DTSTART;TZID=" + tzid + ":20260715T140000\r\nDTEND;TZID=" + tzid + ":20260715T150000\r\n" + more
            + "SUMMARY:Call\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    };
    for (const Alias& a : aliases) {
        SCOPED_TRACE(a.alias.constData());
        EXPECT_EQ(TimeZones::ianaIdFor(a.alias), a.zone);
        const ZonePtr zone = TimeZones::resolve(a.alias, nullptr);
        ASSERT_TRUE(zone);
        EXPECT_EQ(zone->id(), a.zone);
        EXPECT_TRUE(zone->isSystemZone());
        // A plain event (the quick reader) and a series (libical), each next to the same file
        // with the zone's own name.
        for (const QByteArray& more : {QByteArray(), QByteArray("RRULE:FREQ=DAILY;COUNT=2\r\nRDATE;TZID=" + a.alias + ":20260720T140000\r\n")}) {
            const QByteArray withAlias = file(a.alias, more);
            const QByteArray withZone = file(a.zone, QByteArray(more).replace(a.alias, a.zone));
            EXPECT_EQ(bool(IcalQuickReader::read(QStringLiteral("/t/z.ics"), FileStamp(), withAlias)),
                      bool(IcalQuickReader::read(QStringLiteral("/t/z.ics"), FileStamp(), withZone)));
            EXPECT_EQ(quickReaderDifference(withAlias), QString());
            const IcalReader::Result r = IcalReader::parse(QStringLiteral("/t/z.ics"), FileStamp(), withAlias);
            const IcalReader::Result canonical = IcalReader::parse(QStringLiteral("/t/z.ics"), FileStamp(), withZone);
            ASSERT_TRUE(r.item && canonical.item);
            EXPECT_EQ(r.problem, QString());
            const IcalComponentData& c = r.item->components.at(0);
            const IcalComponentData& expected = canonical.item->components.at(0);
            EXPECT_EQ(c.dtstart.utc(r.item->floatingZone), expected.dtstart.utc(canonical.item->floatingZone));
            EXPECT_EQ(c.dtstart.tzid, a.alias); // written back as it was
            EXPECT_EQ(c.prototype().timeZone, a.zone);
            ASSERT_EQ(c.rdates.size(), expected.rdates.size());
            for (size_t i = 0; i < c.rdates.size(); ++i)
                EXPECT_EQ(c.rdates[i].start.utc(r.item->floatingZone), expected.rdates[i].start.utc(canonical.item->floatingZone));
        }
    }
    // A 14:00 call in New York is at 18:00 UTC in July.
    const IcalReader::Result ny = IcalReader::parse(QStringLiteral("/t/z.ics"), FileStamp(), file("US/Eastern", {}));
    EXPECT_EQ(QDateTime::fromSecsSinceEpoch(ny.item->components.at(0).dtstart.utc(ny.item->floatingZone), Qt::UTC),
              QDateTime(QDate(2026, 7, 15), QTime(18, 0), Qt::UTC));

    // Unknown names keep the fallback.
    for (const QByteArray& unknown : {QByteArray("Mars/Olympus"), QByteArray("US/Nowhere"), QByteArray("../../etc/passwd")}) {
        SCOPED_TRACE(unknown.constData());
        EXPECT_EQ(TimeZones::ianaIdFor(unknown), QByteArray());
        EXPECT_EQ(TimeZones::resolve(unknown, nullptr), TimeZones::local());
        const IcalReader::Result r = IcalReader::parse(QStringLiteral("/t/z.ics"), FileStamp(), file(unknown, {}));
        ASSERT_TRUE(r.item);
        EXPECT_TRUE(r.problem.startsWith(QLatin1String("unknown time zone"))) << qPrintable(r.problem);
    }
}
