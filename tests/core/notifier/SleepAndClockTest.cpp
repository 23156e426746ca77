// The notifier across a sleep, a clock set by hand and a change of the time zone. The clock
// is fixed; a sleep or a clock change moves it without telling anyone (as the real clock
// jumps), and then the system's own report arrives: logind's signal on the bus, or the
// wall-clock timer's cancellation.
#include "NotifierFixture.h"

#include "notifier/SystemClockEvents.h"
#include "notifier/WallClockTimer.h"
#include "util/Clock.h"

#include <QDBusMessage>
#include <QSignalBlocker>
#include <QSignalSpy>
#include <QTest>
#include <cstdlib>
#include <ctime>

namespace {

/// Moves the fixed clock without the signal that moves the notifier on.
void jumpTo(const QDateTime& when)
{
    const QSignalBlocker quiet(&Clock::instance());
    Clock::setFixedNow(when);
}

/// A floating-time event (no zone: 10:00 wherever the user is) with a 15-minute alarm.
QByteArray floatingMeeting()
{
    return "BEGIN:VEVENT\r\nUID:floating\r\nDTSTAMP:20260101T000000Z\r\n"
           "DTSTART:20260506T100000\r\nDTEND:20260506T110000\r\nSUMMARY:Stand-up\r\n"
           "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:-PT15M\r\nEND:VALARM\r\n"
           "END:VEVENT\r\n";
}

void setZone(const QByteArray& zone)
{
    qputenv("TZ", zone);
    ::tzset();
}

/// Puts the process's zone back however the test ends.
struct ZoneGuard {
    QByteArray saved = qgetenv("TZ");
    ~ZoneGuard() { setZone(saved); }
};

} // namespace

TEST_F(NotifierFixture, AnAlarmThatFellDueDuringASleepIsShownOnceAtTheResume)
{
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    openStore();
    startNotifier();
    ASSERT_EQ(shownAfterSettling(), 0); // and the start's second, fuller plan is made
    ASSERT_EQ(notifier->nextWakeUp(), at(QStringLiteral("09:45")));
    // logind speaks on the system bus; here it is the private bus.
    QDBusConnection logind = bus->connect(QStringLiteral("logind"));
    ASSERT_TRUE(logind.registerService(QStringLiteral("org.freedesktop.login1")));
    SystemClockEvents events(bus->connect(QStringLiteral("system")));
    notifier->followSleep(&events);
    QSignalSpy resumed(&events, &SystemClockEvents::resumed);
    auto prepareForSleep = [&](bool goingToSleep) {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
            QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("PrepareForSleep"));
        signal << goingToSleep;
        ASSERT_TRUE(logind.send(signal));
    };

    prepareForSleep(true);
    jumpTo(at(QStringLiteral("10:30"))); // the lid opens at 10:30
    EXPECT_EQ(shownAfterSettling(), 0);
    EXPECT_TRUE(resumed.isEmpty());
    prepareForSleep(false);
    ASSERT_TRUE(resumed.wait(3000));
    ASSERT_TRUE(waitForShown(1));
    EXPECT_EQ(server->shown.first().summary, QStringLiteral("Design review"));
    EXPECT_GT(notifier->nextWakeUp(), at(QStringLiteral("10:30")));

    // The timer and a second report of the same resume show nothing more.
    emit notifier->findChild<WallClockTimer*>()->timeout();
    prepareForSleep(false);
    ASSERT_TRUE(resumed.wait(3000));
    EXPECT_EQ(shownAfterSettling(), 1);
    QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    QDBusConnection::disconnectFromBus(QStringLiteral("system"));
}

TEST_F(NotifierFixture, ASetClockReArmsTheTimerAndTheAlarmIsShownOnce)
{
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    openStore();
    startNotifier();
    ASSERT_EQ(shownAfterSettling(), 0);
    auto* timer = notifier->findChild<WallClockTimer*>();
    ASSERT_NE(timer, nullptr);
    auto clockSetTo = [&](const QString& when) {
        jumpTo(at(when));
        emit timer->clockChanged(); // what the timer reports when the clock is set
    };

    clockSetTo(QStringLiteral("08:00")); // set back: still armed for the alarm's time
    EXPECT_EQ(notifier->nextWakeUp(), at(QStringLiteral("09:45")));
    EXPECT_EQ(shownAfterSettling(), 0);
    clockSetTo(QStringLiteral("09:50")); // set forward past the alarm
    ASSERT_TRUE(waitForShown(1));
    EXPECT_GT(notifier->nextWakeUp(), at(QStringLiteral("09:50")));
    clockSetTo(QStringLiteral("09:40")); // set back before it again, and the clock reaches it
    setNow(QStringLiteral("09:45"));
    setNow(QStringLiteral("09:46"));
    EXPECT_EQ(shownAfterSettling(), 1);
}

TEST_F(NotifierFixture, AChangeOfTheTimeZoneMovesTheAlarmOfAFloatingEventAndShowsItOnce)
{
    const ZoneGuard home;
    writeEvent(QStringLiteral("standup.ics"), floatingMeeting());
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T120000"));
    openStore();
    startNotifier();
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier->nextWakeUp() == at(QStringLiteral("09:45")); }, 3000));

    // The user flies to London (an hour behind Berlin); the notifier starts again in the new
    // zone, as it does when the system's zone changes.
    setZone("Europe/London");
    notifier.reset();
    openStore();
    startNotifier();
    // 10:00 in London is 11:00 in Berlin; the zoned meeting keeps its time.
    EXPECT_TRUE(QTest::qWaitFor([&] { return notifier->nextWakeUp() == at(QStringLiteral("10:45")); }, 3000));
    setNow(QStringLiteral("10:45"));
    ASSERT_TRUE(waitForShown(1));
    EXPECT_EQ(server->shown.first().summary, QStringLiteral("Stand-up"));
    EXPECT_EQ(notifier->nextWakeUp(), at(QStringLiteral("11:45")));

    // Back home after it was shown: the same alarm at 09:45 Berlin time is not shown again.
    setZone(home.saved);
    setNow(QStringLiteral("09:00"));
    notifier.reset();
    openStore();
    startNotifier();
    setNow(QStringLiteral("09:50"));
    EXPECT_EQ(shownAfterSettling(), 1);
    setNow(QStringLiteral("11:45"));
    ASSERT_TRUE(waitForShown(2));
    EXPECT_EQ(server->shown.last().summary, QStringLiteral("Design review"));
}
