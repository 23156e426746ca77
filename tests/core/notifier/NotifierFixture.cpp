/*
 * Provides the environment the notifier tests share. A private session bus lives for the whole
 * suite, and each test gets a recording notifications server, a clock fixed at 09:00 on 6 May 2026
 * and a calendar folder under the test root. Tests write events first, then call openStore, then
 * startNotifier, which needs the store. Clock times are Berlin wall-clock times built by at().
 * Shown notifications accumulate for the whole test.
 */
#include "NotifierFixture.h"

#include "notifier/NotifierTranslations.h"
#include "util/AtomicFileWriter.h"
#include "util/Clock.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

// One bus serves every test in the suite; it is created in SetUpTestSuite.
PrivateSessionBus* NotifierFixture::bus = nullptr;

void NotifierFixture::SetUpTestSuite()
{
    bus = new PrivateSessionBus;
    NotifierTranslations::install();
}

void NotifierFixture::TearDownTestSuite()
{
    // Both named connections are closed before the bus they use is deleted.
    QDBusConnection::disconnectFromBus(QStringLiteral("server"));
    QDBusConnection::disconnectFromBus(QStringLiteral("notifier"));
    delete bus;
    bus = nullptr;
}

void NotifierFixture::SetUp()
{
    ASSERT_TRUE(bus->isRunning()) << "dbus-daemon did not start";
    setNow(QStringLiteral("09:00"));
    calFolder = env.root() + QStringLiteral("/vdir/work");
    QDir().mkpath(calFolder);
    statePath = env.root() + QStringLiteral("/state/quillora/notifier.json");
    server = std::make_unique<RecordingNotifications>(bus->connect(QStringLiteral("server")));
    ASSERT_TRUE(server->isRegistered());
}

void NotifierFixture::TearDown()
{
    // The notifier holds a raw pointer to the store, so it is destroyed first. The fixed clock is
    // cleared last so later suites see real time.
    notifier.reset();
    store.reset();
    server.reset();
    Clock::setFixedNow({});
}

QDateTime NotifierFixture::at(const QString& when)
{
    // A five-character "HH:mm" is placed on 6 May 2026, and anything longer must carry its own
    // date. setTimeZone keeps the wall-clock fields and makes them Berlin time.
    const QString full = when.size() == 5 ? QStringLiteral("2026-05-06 ") + when : when;
    QDateTime t = QDateTime::fromString(full, QStringLiteral("yyyy-MM-dd HH:mm"));
    t.setTimeZone(QTimeZone("Europe/Berlin"));
    return t;
}

void NotifierFixture::setNow(const QString& when)
{
    Clock::setFixedNow(at(when));
}

QString NotifierFixture::writeEvent(const QString& name, const QByteArray& vevents)
{
    const QString path = calFolder + QLatin1Char('/') + name;
    const QByteArray bytes = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n" + vevents + "END:VCALENDAR\r\n";
    EXPECT_FALSE(AtomicFileWriter::write(path, bytes).has_value());
    return path;
}

QByteArray NotifierFixture::meeting(const QByteArray& start, const QByteArray& trigger)
{
    // The end is one hour after the start: "20260506T100000" keeps "20260506T", turns "10" into
    // "11" and appends "0000".
    const QByteArray end = start.left(9) + QByteArray::number(start.mid(9, 2).toInt() + 1).rightJustified(2, '0') + start.mid(11);
    return "BEGIN:VEVENT\r\nUID:meeting\r\nDTSTAMP:20260101T000000Z\r\n"
           "DTSTART;TZID=Europe/Berlin:" + start + "\r\nDTEND;TZID=Europe/Berlin:" + end + "\r\n"
           "SUMMARY:Design review\r\nLOCATION:Room 4\r\n"
           "BEGIN:VALARM\r\nACTION:DISPLAY\r\nDESCRIPTION:Reminder\r\nTRIGGER:" + trigger + "\r\nEND:VALARM\r\n"
           "END:VEVENT\r\n";
}

void NotifierFixture::openStore()
{
    // The store uses the settings and the settings use the suite, so they are released in that
    // order. Reopening builds a fresh store that reads the same files.
    store.reset();
    settings.reset();
    suite.reset();
    suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
    settings = std::make_unique<Settings>(suite.get());
    EventStore::Options options;
    options.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
    options.extraVdirRoots = {env.root() + QStringLiteral("/vdir")};
    store = std::make_unique<EventStoreSingleton>(options, settings.get());
    ASSERT_TRUE(store->requestFullAccessAndWait());
}

void NotifierFixture::startNotifier()
{
    notifier = std::make_unique<AlarmNotifier>(store.get(), statePath, bus->connect(QStringLiteral("notifier")));
    notifier->setOpener([this](const QString& id, const QDateTime& start) { opened.append({id, start}); });
    notifier->start();
}

void NotifierFixture::restartNotifier()
{
    notifier.reset();
    startNotifier();
}

bool NotifierFixture::waitForShown(int count)
{
    // Waits up to 3 s. Using at least the count lets extra notifications through here, for later
    // counts to catch.
    const bool reached = QTest::qWaitFor([&] { return server->shown.size() >= count; }, 3000);
    QTest::qWait(50); // and nothing more on its way
    return reached;
}

int NotifierFixture::shownAfterSettling()
{
    // Long enough for a call on its way over the bus to arrive.
    QTest::qWait(250);
    return int(server->shown.size());
}
