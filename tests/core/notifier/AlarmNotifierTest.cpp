/*
 * Runs AlarmNotifier end to end against a recording notifications server on a private session bus,
 * set up by NotifierFixture. Each test writes calendar files into the watched folder, opens the
 * store and starts the notifier. It then moves the fixed clock with setNow and counts what the
 * server has shown. Times are on 6 May 2026 in Europe/Berlin. In these expectations the default
 * meeting's alarm falls 15 minutes before its start.
 */
#include "NotifierFixture.h"

#include "util/Clock.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
// Store reloads after a file change arrive through the event loop, so this waits up to 8 s for the
// signal. It returns false on timeout so callers can assert on it.
bool waitForStoreChange(EventStoreSingleton& store)
{
    QSignalSpy changed(&store, &EventStoreSingleton::storeChanged);
    return changed.wait(8000);
}
} // namespace

TEST_F(NotifierFixture, AnAlarmFiresOnceAtItsTimeWithTitleTimePlaceAndActions)
{
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    openStore();
    startNotifier();
    // The wake-up is known right after start: 10:00 minus 15 minutes gives 09:45.
    EXPECT_EQ(notifier->nextWakeUp(), at(QStringLiteral("09:45")));

    setNow(QStringLiteral("09:44"));
    EXPECT_EQ(shownAfterSettling(), 0);
    setNow(QStringLiteral("09:45"));
    ASSERT_TRUE(waitForShown(1));
    const RecordingNotifications::Shown& n = server->shown.first();
    EXPECT_EQ(n.summary, QStringLiteral("Design review"));
    EXPECT_TRUE(n.body.contains(QStringLiteral("10:00"))) << n.body.toStdString();
    EXPECT_TRUE(n.body.contains(QStringLiteral("Room 4"))) << n.body.toStdString();
    // Actions come as pairs of key and label.
    EXPECT_EQ(n.actions, (QStringList{"open", "Open", "snooze", "Snooze"}));

    setNow(QStringLiteral("09:50"));
    setNow(QStringLiteral("10:30"));
    EXPECT_EQ(shownAfterSettling(), 1);
    // Once shown, the alarm is not repeated at later times, and the next wake-up moves past the
    // current time.
    EXPECT_GT(notifier->nextWakeUp(), at(QStringLiteral("10:30")));

    server->invoke(n.id, QStringLiteral("open"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }, 3000));
    // Invoking "open" hands the event start, not the alarm time, to the opener.
    EXPECT_EQ(opened.first().second, at(QStringLiteral("10:00")));
}

TEST_F(NotifierFixture, ASnoozeShowsTheAlarmAgainTenMinutesLater)
{
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    openStore();
    setNow(QStringLiteral("09:45"));
    startNotifier();
    ASSERT_TRUE(waitForShown(1));

    setNow(QStringLiteral("09:47"));
    server->invoke(server->shown.first().id, QStringLiteral("snooze"));
    // The snooze runs ten minutes from the moment it was invoked, 09:47 + 10 = 09:57, not from the
    // alarm time.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier->nextWakeUp() == at(QStringLiteral("09:57")); }, 3000));
    setNow(QStringLiteral("09:56"));
    EXPECT_EQ(shownAfterSettling(), 1);
    setNow(QStringLiteral("09:57"));
    ASSERT_TRUE(waitForShown(2));
    EXPECT_EQ(server->shown[1].summary, QStringLiteral("Design review"));
    EXPECT_EQ(server->shown[1].body, server->shown[0].body);
    setNow(QStringLiteral("10:20"));
    EXPECT_EQ(shownAfterSettling(), 2);
}

TEST_F(NotifierFixture, ASnoozeOutlivesARestart)
{
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    openStore();
    setNow(QStringLiteral("09:45"));
    startNotifier();
    ASSERT_TRUE(waitForShown(1));
    server->invoke(server->shown.first().id, QStringLiteral("snooze"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier->nextWakeUp() == at(QStringLiteral("09:55")); }, 3000));

    notifier.reset();
    // Between the notifier's destruction and its restart, the snoozed alarm is due at 09:55.
    // Starting at 09:58 must still show it, because both notifiers use the same state file.
    setNow(QStringLiteral("09:58"));
    startNotifier();
    ASSERT_TRUE(waitForShown(2));
    restartNotifier();
    EXPECT_EQ(shownAfterSettling(), 2);
}

TEST_F(NotifierFixture, EditingTheEventsTimeMovesItsAlarmAndDamagingOrRemovingTheFileCancelsIt)
{
    const QString path = writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    openStore();
    startNotifier();
    ASSERT_EQ(notifier->nextWakeUp(), at(QStringLiteral("09:45")));

    // Rewriting the same file moves the alarm to 10:45, and the old 09:45 slot must stay silent.
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T110000"));
    ASSERT_TRUE(waitForStoreChange(*store));
    EXPECT_EQ(notifier->nextWakeUp(), at(QStringLiteral("10:45")));
    setNow(QStringLiteral("09:45"));
    EXPECT_EQ(shownAfterSettling(), 0);
    setNow(QStringLiteral("10:45"));
    ASSERT_TRUE(waitForShown(1));
    EXPECT_TRUE(server->shown.first().body.contains(QStringLiteral("11:00")));

    // A damaged file (cut off in the middle) holds no alarm; nor does a removed one.
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T140000").left(150));
    // The first 150 bytes leave an unterminated event. The notifier must not fire the 13:45 alarm
    // it would otherwise hold.
    ASSERT_TRUE(waitForStoreChange(*store));
    setNow(QStringLiteral("13:45"));
    EXPECT_EQ(shownAfterSettling(), 1);
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T150000"));
    ASSERT_TRUE(waitForStoreChange(*store));
    ASSERT_EQ(notifier->nextWakeUp(), at(QStringLiteral("14:45")));
    QFile::remove(path);
    ASSERT_TRUE(waitForStoreChange(*store));
    setNow(QStringLiteral("14:45"));
    EXPECT_EQ(shownAfterSettling(), 1);
}

TEST_F(NotifierFixture, ARestartDoesNotShowAnAlarmTwice)
{
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    openStore();
    startNotifier();
    setNow(QStringLiteral("09:45"));
    ASSERT_TRUE(waitForShown(1));

    restartNotifier();
    setNow(QStringLiteral("09:46"));
    EXPECT_EQ(shownAfterSettling(), 1);
    // Nor when the state file is read by a new store and notifier later that day.
    notifier.reset();
    openStore();
    setNow(QStringLiteral("18:00"));
    startNotifier();
    EXPECT_EQ(shownAfterSettling(), 1);
}

TEST_F(NotifierFixture, AMissedAlarmIsShownOnceAfterARestartIfLessThanADayOld)
{
    writeEvent(QStringLiteral("meeting.ics"), meeting("20260506T100000"));
    // meeting() always writes the same UID, so it is replaced to keep the two events apart.
    writeEvent(QStringLiteral("old.ics"), meeting("20260505T080000").replace("UID:meeting", "UID:old"));
    openStore();
    startNotifier();
    notifier.reset(); // the computer is off from 09:00 to 12:00

    // At 12:00 the 09:45 alarm is 2 h 15 min late and still shown. The 07:45 alarm of 5 May is 28
    // h 15 min late and is not shown.
    setNow(QStringLiteral("12:00"));
    startNotifier();
    ASSERT_TRUE(waitForShown(1));
    EXPECT_EQ(server->shown.first().summary, QStringLiteral("Design review"));
    EXPECT_TRUE(server->shown.first().body.contains(QStringLiteral("10:00")));
    restartNotifier();
    EXPECT_EQ(shownAfterSettling(), 1);
}

TEST_F(NotifierFixture, AnAlarmWeeksBeforeItsEventIsArmedSoonAfterTheStart)
{
    writeEvent(QStringLiteral("conference.ics"), meeting("20260520T100000", "-P14D"));
    openStore();
    startNotifier();
    // A wake-up 14 days before the event is only armed some time after start, hence the wait. 20
    // May 10:00 minus 14 days is 6 May 10:00.
    ASSERT_TRUE(QTest::qWaitFor([&] { return notifier->nextWakeUp() == at(QStringLiteral("10:00")); }, 3000));
    setNow(QStringLiteral("10:00"));
    ASSERT_TRUE(waitForShown(1));
    EXPECT_TRUE(server->shown.first().body.contains(QStringLiteral("May 20"))) << server->shown.first().body.toStdString();
}
