// How long each instance lasts. Days and weeks of a DURATION count on the calendar (the same
// wall-clock time so many days later, across a change to or from summer time), the time part
// counts exactly; RDATE periods bring their own length. The same holds for events read from
// the cache and for the alarms computed from their triggers. (Tests run in Europe/Berlin:
// summer time begins on 2026-03-29 and ends on 2026-10-25.)
#include "../../../fuzz/IcalReaderFuzzEntry.h"
#include "StoreFixture.h"
#include "calendar/AlarmTime.h"

#include <QDirIterator>

namespace {

// Wraps VEVENT text in a VCALENDAR with VERSION and PRODID.
QByteArray file(const QByteArray& events)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Test//EN\r\n" + events + "END:VCALENDAR\r\n";
}

// Gives each event a fixed DTSTAMP and SUMMARY. The caller's lines must end in CRLF because
// END:VEVENT follows directly. A second event in the same file needs a different `uid` only when
// it is not an override of the first.
QByteArray vevent(const QByteArray& lines, const QByteArray& uid = "len-1")
{
    return "BEGIN:VEVENT\r\nUID:" + uid + "\r\nDTSTAMP:20260101T000000Z\r\nSUMMARY:E\r\n" + lines + "END:VEVENT\r\n";
}

struct LengthCase {
    const char* what;
    QByteArray events;
    const char* from; // local dates of the window
    const char* to;
    QStringList expected; // "startZ/endZ" for timed instances, "first..last" local days for all-day ones
};

// Worked example for spring P1D: 12:00 Berlin on 28 March is 11:00Z. One calendar day later, 12:00
// on 29 March falls after the change, so it is 10:00Z, an instance of 23 hours, while PT24H ends
// at 11:00Z. In autumn the same P1D lasts 25 hours: 10:00Z to 11:00Z.
QList<LengthCase> lengthCases()
{
    const QByteArray spring = "DTSTART;TZID=Europe/Berlin:20260328T120000\r\n";
    const QByteArray autumn = "DTSTART;TZID=Europe/Berlin:20261024T120000\r\n";
    // Builds a row holding one VEVENT. The override row below is written out in full because it
    // needs two.
    auto one = [](const char* what, const QByteArray& lines, const char* from, const char* to, QStringList expected) {
        return LengthCase{what, vevent(lines), from, to, std::move(expected)};
    };
    // For all-day rows both ends show the last day covered. P1D starting 29 March gives
    // "2026-03-29..2026-03-29", and P1W from 28 March ends 3 April. A time part (P1DT2H, PT24H)
    // still yields a single day.
    return {
        one("spring, single, P1D", spring + "DURATION:P1D\r\n", "2026-03-28", "2026-03-29", {"2026-03-28T11:00:00Z/2026-03-29T10:00:00Z"}),
        one("spring, single, P1W", spring + "DURATION:P1W\r\n", "2026-03-28", "2026-03-29", {"2026-03-28T11:00:00Z/2026-04-04T10:00:00Z"}),
        one("spring, single, P1DT2H", spring + "DURATION:P1DT2H\r\n", "2026-03-28", "2026-03-29", {"2026-03-28T11:00:00Z/2026-03-29T12:00:00Z"}),
        one("spring, single, PT24H", spring + "DURATION:PT24H\r\n", "2026-03-28", "2026-03-29", {"2026-03-28T11:00:00Z/2026-03-29T11:00:00Z"}),
        one("autumn, single, P1D", autumn + "DURATION:P1D\r\n", "2026-10-24", "2026-10-25", {"2026-10-24T10:00:00Z/2026-10-25T11:00:00Z"}),
        one("autumn, single, P1W", autumn + "DURATION:P1W\r\n", "2026-10-24", "2026-10-25", {"2026-10-24T10:00:00Z/2026-10-31T11:00:00Z"}),
        one("autumn, single, P1DT2H", autumn + "DURATION:P1DT2H\r\n", "2026-10-24", "2026-10-25", {"2026-10-24T10:00:00Z/2026-10-25T13:00:00Z"}),
        one("autumn, single, PT24H", autumn + "DURATION:PT24H\r\n", "2026-10-24", "2026-10-25", {"2026-10-24T10:00:00Z/2026-10-25T10:00:00Z"}),
        one("floating, single, P1D", "DTSTART:20261024T120000\r\nDURATION:P1D\r\n", "2026-10-24", "2026-10-25",
            {"2026-10-24T10:00:00Z/2026-10-25T11:00:00Z"}),
        one("UTC, single, P1D (a UTC day is always 24 hours)", "DTSTART:20261024T100000Z\r\nDURATION:P1D\r\n", "2026-10-24", "2026-10-25",
            {"2026-10-24T10:00:00Z/2026-10-25T10:00:00Z"}),
        one("DTEND across the change stays exact", spring + "DTEND;TZID=Europe/Berlin:20260329T120000\r\n", "2026-03-28", "2026-03-29",
            {"2026-03-28T11:00:00Z/2026-03-29T10:00:00Z"}),

        one("spring, series, P1D", "DTSTART;TZID=Europe/Berlin:20260321T120000\r\nDURATION:P1D\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n",
            "2026-03-28", "2026-03-29", {"2026-03-28T11:00:00Z/2026-03-29T10:00:00Z"}),
        one("spring, series, P1W", "DTSTART;TZID=Europe/Berlin:20260321T120000\r\nDURATION:P1W\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n",
            "2026-03-30", "2026-03-31", {"2026-03-28T11:00:00Z/2026-04-04T10:00:00Z"}),
        one("autumn, series, P1DT2H", "DTSTART;TZID=Europe/Berlin:20261017T120000\r\nDURATION:P1DT2H\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n",
            "2026-10-24", "2026-10-25", {"2026-10-24T10:00:00Z/2026-10-25T13:00:00Z"}),
        one("autumn, series, PT24H", autumn + "DURATION:PT24H\r\nRRULE:FREQ=DAILY;COUNT=2\r\n", "2026-10-24", "2026-10-24",
            {"2026-10-24T10:00:00Z/2026-10-25T10:00:00Z"}),
        {"autumn, override of a series, P1D",
         vevent("DTSTART;TZID=Europe/Berlin:20261017T120000\r\nDURATION:PT1H\r\nRRULE:FREQ=WEEKLY;COUNT=3\r\n")
             + vevent("RECURRENCE-ID;TZID=Europe/Berlin:20261024T120000\r\n" + autumn + "DURATION:P1D\r\n"),
         "2026-10-24", "2026-10-25", {"2026-10-24T10:00:00Z/2026-10-25T11:00:00Z"}},

        one("spring, all-day, P1D", "DTSTART;VALUE=DATE:20260329\r\nDURATION:P1D\r\n", "2026-03-29", "2026-03-29", {"2026-03-29..2026-03-29"}),
        one("spring, all-day, P1W", "DTSTART;VALUE=DATE:20260328\r\nDURATION:P1W\r\n", "2026-03-29", "2026-03-29", {"2026-03-28..2026-04-03"}),
        one("autumn, all-day, P1DT2H", "DTSTART;VALUE=DATE:20261025\r\nDURATION:P1DT2H\r\n", "2026-10-25", "2026-10-26",
            {"2026-10-25..2026-10-25"}),
        one("autumn, all-day, PT24H", "DTSTART;VALUE=DATE:20261025\r\nDURATION:PT24H\r\n", "2026-10-25", "2026-10-26",
            {"2026-10-25..2026-10-25"}),
        one("autumn, all-day series, P2D", "DTSTART;VALUE=DATE:20261018\r\nDURATION:P2D\r\nRRULE:FREQ=WEEKLY;COUNT=2\r\n", "2026-10-25",
            "2026-10-25", {"2026-10-25..2026-10-26"}),
    };
}

// Extends StoreFixture with file ageing and a per-file view of instances. Each test runs its
// checks twice, once reading files and once reading the cache that closing the store writes.
class InstanceLengthTest : public StoreFixture {
protected:
    void SetUp() override
    {
        StoreFixture::SetUp();
        // Set after the base SetUp, since `env` must exist first.
        cacheFolder = env.root() + QStringLiteral("/cache/store");
    }
    /// Files written a while ago (the cache leaves out files written just now).
    void ageFiles()
    {
        QDirIterator it(calFolder, {QStringLiteral("*.ics")}, QDir::Files);
        while (it.hasNext()) {
            QFile f(it.next());
            ASSERT_TRUE(f.open(QIODevice::ReadWrite));
            // Two days back keeps every file old enough to be cached. This must happen before the
            // first `open()`, or the cache pass would still read the files.
            ASSERT_TRUE(f.setFileTime(QDateTime::currentDateTimeUtc().addDays(-2), QFileDevice::FileModificationTime));
        }
    }
    /// The instances of one file overlapping the local days [from, to], as in `LengthCase`.
    QStringList spans(const QString& fileName, const QString& from, const QString& to) const
    {
        // The window runs from `from` at local midnight to the midnight after `to`, so `to` is
        // inclusive. For example, from = to = 2026-10-24 covers one whole day.
        const QDateTime start(QDate::fromString(from, Qt::ISODate), QTime(0, 0));
        const QDateTime end(QDate::fromString(to, Qt::ISODate).addDays(1), QTime(0, 0));
        QList<EventPtr> list = store->events(start, end, {cal()});
        sortByStart(list);
        QStringList out;
        for (const EventPtr& e : list) {
            // Keeps only instances whose identifier ends in this file's name, since every case's
            // file sits in the same calendar.
            if (!e->calendarItemIdentifier.endsWith(QLatin1Char('/') + fileName))
                continue;
            // All-day instances are shown as local dates, timed ones as UTC, to match the two
            // forms in `expected`.
            if (e->isAllDay)
                out << e->startDate.date().toString(Qt::ISODate) + QStringLiteral("..") + e->endDate.date().toString(Qt::ISODate);
            else
                out << utc(e->startDate) + QLatin1Char('/') + utc(e->endDate);
        }
        return out;
    }
};

} // namespace

TEST_F(InstanceLengthTest, DaysAndWeeksCountOnTheCalendarAcrossSummerTimeChanges)
{
    const QList<LengthCase> cases = lengthCases();
    for (int i = 0; i < cases.size(); ++i) {
        // One file per case, named by its index, so `spans` can pick each case's instances out of
        // the shared calendar.
        writeFile(QStringLiteral("len%1.ics").arg(i), file(cases[i].events));
        // An empty string is expected from `quickReaderDifference` for every case's file text.
        EXPECT_EQ(quickReaderDifference(file(cases[i].events)), QString()) << cases[i].what;
    }
    ageFiles();
    // Read from the files, then from the cache the first reading left.
    for (const char* source : {"files", "cache"}) {
        open();
        for (int i = 0; i < cases.size(); ++i)
            EXPECT_EQ(spans(QStringLiteral("len%1.ics").arg(i), QLatin1String(cases[i].from), QLatin1String(cases[i].to)), cases[i].expected)
                << cases[i].what << " (from the " << source << ")";
        store.reset(); // closing writes the cache
    }
}

TEST_F(InstanceLengthTest, AlarmTriggersCountDaysOnTheCalendar)
{
    struct AlarmCase {
        const char* what;
        QByteArray times;
        QByteArray trigger;
        const char* fires; // UTC
    };
    // Worked example: 12:00 Berlin on 29 March is 10:00Z. -P1D goes to 12:00 on 28 March, before
    // the change, which is 11:00Z, while -PT24H gives 10:00Z. The all-day event starts at local
    // midnight, 2026-03-28T23:00Z, so -P1D fires at 2026-03-27T23:00Z. Its RELATED=END trigger
    // fires at the next midnight, 2026-03-29T22:00Z.
    const AlarmCase cases[] = {
        {"a day before, across the spring change", "DTSTART;TZID=Europe/Berlin:20260329T120000\r\nDURATION:PT1H\r\n", "TRIGGER:-P1D",
         "2026-03-28T11:00:00Z"},
        {"24 hours before, across the spring change", "DTSTART;TZID=Europe/Berlin:20260329T120000\r\nDURATION:PT1H\r\n", "TRIGGER:-PT24H",
         "2026-03-28T10:00:00Z"},
        {"seven days and an hour before", "DTSTART;TZID=Europe/Berlin:20260401T120000\r\nDURATION:PT1H\r\n", "TRIGGER:-P7DT1H",
         "2026-03-25T10:00:00Z"},
        {"a day after the end, across the autumn change", "DTSTART;TZID=Europe/Berlin:20261024T110000\r\nDURATION:PT1H\r\n",
         "TRIGGER;RELATED=END:P1D", "2026-10-25T11:00:00Z"},
        {"a day before an all-day event", "DTSTART;VALUE=DATE:20260329\r\n", "TRIGGER:-P1D", "2026-03-27T23:00:00Z"},
        {"at the end of an all-day event", "DTSTART;VALUE=DATE:20260329\r\n", "TRIGGER;RELATED=END:PT0S", "2026-03-29T22:00:00Z"},
        {"a day before a floating event", "DTSTART:20261025T120000\r\nDURATION:PT1H\r\n", "TRIGGER:-P1D", "2026-10-24T10:00:00Z"},
        {"an absolute time", "DTSTART:20261025T120000Z\r\n", "TRIGGER;VALUE=DATE-TIME:20261020T080000Z", "2026-10-20T08:00:00Z"},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
        writeFile(QStringLiteral("alarm%1.ics").arg(i),
                  file(vevent(cases[i].times + "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:R\r\n" + cases[i].trigger + "\r\nEND:VALARM\r\n")));
    ageFiles();
    for (const char* source : {"files", "cache"}) {
        open();
        // One window, March to October, covers every case's start.
        const QList<EventPtr> list = query(QStringLiteral("2026-03-01T00:00:00"), QStringLiteral("2026-11-01T00:00:00"));
        for (size_t i = 0; i < std::size(cases); ++i) {
            SCOPED_TRACE(std::string(cases[i].what) + " (from the " + source + ")");
            const QString name = QStringLiteral("/alarm%1.ics").arg(i);
            const auto e = std::find_if(list.begin(), list.end(), [&](const EventPtr& x) { return x->calendarItemIdentifier.endsWith(name); });
            ASSERT_NE(e, list.end());
            ASSERT_EQ((*e)->alarms.size(), 1);
            // Fire times are computed from the alarm and the instance it belongs to, so both a
            // wrong trigger and a wrong instance start show up here.
            const std::optional<QDateTime> fires = AlarmTime::fireDate((*e)->alarms.first(), **e);
            ASSERT_TRUE(fires);
            EXPECT_EQ(utc(*fires), QLatin1String(cases[i].fires));
        }
        store.reset();
    }
}

TEST_F(InstanceLengthTest, NewAlarmsAreWrittenWithTheirDaysAndReadBackAlike)
{
    writeFile(QStringLiteral("a.ics"), file(vevent("DTSTART;TZID=Europe/Berlin:20260329T120000\r\nDURATION:PT1H\r\n")));
    open();
    QList<EventPtr> list = query(QStringLiteral("2026-03-29T00:00:00"), QStringLiteral("2026-03-30T00:00:00"));
    ASSERT_EQ(list.size(), 1);
    EventPtr e = list.first();
    // Offsets are in seconds. -86400 is written as -P1D and -2*86400-1800 as -P2DT30M, while -900
    // stays -PT15M: whole days are written as days.
    e->alarms = {Alarm::withOffset(-86400), Alarm::withOffset(-2 * 86400 - 1800), Alarm::withOffset(-900)};
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
    const QByteArray text = readFile(calFolder + QStringLiteral("/a.ics"));
    // Each trigger is checked as a whole line, CRLF included, in the saved file.
    for (const char* trigger : {"TRIGGER:-P1D\r\n", "TRIGGER:-P2DT30M\r\n", "TRIGGER:-PT15M\r\n"})
        EXPECT_TRUE(text.contains(trigger)) << trigger << "\n" << text.constData();

    // Opening again rereads the saved file, so the comparison below checks the round trip rather
    // than the in-memory object.
    open();
    list = query(QStringLiteral("2026-03-29T00:00:00"), QStringLiteral("2026-03-30T00:00:00"));
    ASSERT_EQ(list.size(), 1);
    EXPECT_EQ(list.first()->alarms, e->alarms);
    // 2026-03-28T11:00Z is one calendar day before 12:00 local on 29 March. A plain 86400 seconds
    // would give 10:00Z.
    EXPECT_EQ(utc(*AlarmTime::fireDate(list.first()->alarms.first(), *list.first())), QStringLiteral("2026-03-28T11:00:00Z"));
}

TEST_F(InstanceLengthTest, RdatePeriodsKeepTheirOwnLength)
{
    addFixture(QStringLiteral("expand/rdate-period.ics"));
    ageFiles();
    // Expected periods of the "Periods" series, sorted by start, as "startZ/endZ".
    const QStringList periods = {
        "2026-11-04T13:00:00Z/2026-11-04T14:00:00Z", // DTSTART
        "2026-11-11T13:00:00Z/2026-11-11T14:00:00Z", // from the rule
        "2026-11-12T13:00:00Z/2026-11-12T15:30:00Z", // start/end
        // 2026-11-13 09:00 (start/duration) is an EXDATE
        "2026-11-14T09:00:00Z/2026-11-14T09:30:00Z", // start/end in a zone
        "2026-11-15T13:00:00Z/2026-11-15T14:00:00Z", // a date-time: the series' length
        "2026-11-16T09:00:00Z/2026-11-17T09:00:00Z", // start/duration in a UTC series
        "2026-11-18T13:00:00Z/2026-11-18T14:00:00Z", // a date: the series' time and length
    };
    // Instances of the fixture's other series, all titled "Zoned periods". The second spans the
    // autumn change, so it lasts 25 hours.
    const QStringList zoned = {
        "2026-10-20T10:00:00Z/2026-10-20T11:00:00Z",
        "2026-10-24T10:00:00Z/2026-10-25T11:00:00Z", // P1D on the series' wall clock
        "2026-10-26T11:00:00Z/2026-10-26T12:00:00Z",
    };
    for (const char* source : {"files", "cache"}) {
        SCOPED_TRACE(source);
        open();
        QList<EventPtr> list = query(QStringLiteral("2026-10-01T00:00:00"), QStringLiteral("2026-12-01T00:00:00"));
        sortByStart(list);
        // Slot 0 collects the "Periods" series and slot 1 everything else, so each series is
        // compared on its own.
        QStringList got[2];
        for (const EventPtr& e : list)
            got[e->title == QStringLiteral("Periods") ? 0 : 1] << utc(e->startDate) + QLatin1Char('/') + utc(e->endDate);
        EXPECT_EQ(got[0], periods);
        EXPECT_EQ(got[1], zoned);
        store.reset();
    }

    // Cutting the series keeps every later period, with its length, in the new series.
    open();
    // The 11 March occurrence comes from the rule, not from an RDATE.
    QList<EventPtr> list = query(QStringLiteral("2026-11-11T00:00:00"), QStringLiteral("2026-11-12T00:00:00"));
    ASSERT_EQ(list.size(), 1);
    EventPtr e = list.first();
    e->title = QStringLiteral("Later");
    // FutureEvents cuts the series at this occurrence: this and later ones move to a new series
    // titled "Later".
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::FutureEvents)));
    list = query(QStringLiteral("2026-11-01T00:00:00"), QStringLiteral("2026-12-01T00:00:00"));
    sortByStart(list);
    QStringList after;
    for (const EventPtr& x : list)
        if (x->title != QStringLiteral("Zoned periods"))
            after << utc(x->startDate) + QLatin1Char('/') + utc(x->endDate) + QLatin1Char(' ') + x->title.value_or(QString());
    QStringList expected;
    for (int i = 0; i < periods.size(); ++i)
        expected << periods[i] + (i == 0 ? QStringLiteral(" Periods") : QStringLiteral(" Later"));
    EXPECT_EQ(after, expected);
}
