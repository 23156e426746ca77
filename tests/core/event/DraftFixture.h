/*
 * Gives each test a fresh store over one vdir calendar folder, with user settings and a fixed
 * clock, plus helpers to write and read raw iCalendar files and to query events. SetUp fixes the
 * clock, creates the folder and its displayname file, then the settings, and then opens the store.
 * Tests that seed files afterwards call open() again so a new store reads them. files() and
 * eventsOn() let a test compare the bytes on disk with what the store reports. TearDown clears the
 * fixed clock so it does not reach other tests.
 */
#pragma once

#include "calendar/EventStoreSingleton.h"
#include "event/DraftEvent.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"
#include "util/Clock.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QThread>
#include <gtest/gtest.h>

// These let gtest print QString and QDateTime values in failure messages; they are inline because
// several test files include this header.
inline std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}
inline std::ostream& operator<<(std::ostream& os, const QDateTime& d)
{
    return os << d.toString(Qt::ISODate).toStdString();
}

/// A store connection over one temporary vdir calendar "Work", with its settings, and a
/// clock fixed at 2026-12-14 10:15 local time.
class DraftFixture : public ::testing::Test {
protected:
    TestEnvironment env;
    std::unique_ptr<SettingsSuite> suite;
    std::unique_ptr<Settings> settings;
    std::unique_ptr<EventStoreSingleton> connection;
    QString calFolder;

    void SetUp() override
    {
        // The clock is fixed before the store opens, so everything the store computes uses the
        // same current time.
        setNow(QStringLiteral("2026-12-14T10:15:00"));
        calFolder = env.root() + QStringLiteral("/vdir/work");
        QDir().mkpath(calFolder);
        writeFile(QStringLiteral("displayname"), "Work");
        suite = std::make_unique<SettingsSuite>(env.configHome() + QStringLiteral("/settings.json"));
        settings = std::make_unique<Settings>(suite.get());
        settings->setUserEmailAddresses({ QStringLiteral("me@example.org") });
        open();
    }
    void TearDown() override { Clock::setFixedNow({}); }

    void open()
    {
        EventStore::Options o;
        o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
        o.extraVdirRoots = { env.root() + QStringLiteral("/vdir") };
        o.refreshIntervalMs = 0;
        // The old store is destroyed before the new one opens the same folders.
        connection.reset();
        connection = std::make_unique<EventStoreSingleton>(o, settings.get());
        bool answered = false;
        connection->requestFullAccess([&](bool) { answered = true; });
        // Access is granted through a callback, so the event loop runs up to 100 times for 20 ms
        // each until the callback answers.
        for (int i = 0; i < 100 && !answered; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        ASSERT_TRUE(work());
        connection->setDefaultCalendar(work());
    }

    EventStore* store() const { return connection->eventStore(); }
    // The calendar is looked up by its folder path in QDir::cleanPath form.
    CalendarPtr work() const { return store()->calendarWithIdentifier(QDir::cleanPath(calFolder)); }
    static void setNow(const QString& localIso) { Clock::setFixedNow(QDateTime::fromString(localIso, Qt::ISODate)); }

    QString writeFile(const QString& name, const QByteArray& bytes) const
    {
        const QString path = calFolder + QLatin1Char('/') + name;
        QFile f(path);
        // Truncate makes a shorter rewrite replace the old bytes entirely; a failed open is
        // reported, but the caller still gets the path.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }
    /// Writes one calendar file from VEVENT bodies (content lines joined by "\n").
    QString writeIcs(const QString& name, const QStringList& vevents) const
    {
        QByteArray ics = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//tests//EN\r\n";
        // Each VEVENT gets a fixed DTSTAMP, and the line feeds in its body become the CRLF endings
        // iCalendar uses.
        for (const QString& body : vevents)
            ics += "BEGIN:VEVENT\r\nDTSTAMP:20261201T000000Z\r\n" + body.toUtf8().replace("\n", "\r\n")
                + "\r\nEND:VEVENT\r\n";
        ics += "END:VCALENDAR\r\n";
        return writeFile(name, ics);
    }
    /// Every calendar file's unfolded content lines, by file name.
    QMap<QString, QStringList> files() const
    {
        QMap<QString, QStringList> out;
        for (const QString& name : QDir(calFolder).entryList({ QStringLiteral("*.ics") }, QDir::Files)) {
            QFile f(calFolder + QLatin1Char('/') + name);
            f.open(QIODevice::ReadOnly);
            QByteArray b = f.readAll();
            // CRLF is normalised first; a line feed followed by a space or tab marks a folded
            // continuation, which is joined to the previous line.
            b.replace("\r\n", "\n").replace("\n ", "").replace("\n\t", "");
            out.insert(name, QString::fromUtf8(b).split(QLatin1Char('\n'), Qt::SkipEmptyParts));
        }
        return out;
    }
    /// The events starting on `day` (local), by start.
    QList<EventPtr> eventsOn(const QDate& day) const
    {
        // The range runs from the day's local midnight up to the next one, in the work calendar
        // only.
        QList<EventPtr> list = store()->events(day.startOfDay(), day.addDays(1).startOfDay(), { work() });
        std::sort(
            list.begin(), list.end(), [](const EventPtr& a, const EventPtr& b) { return a->startDate < b->startDate; });
        return list;
    }
    static QDateTime local(const QString& iso) { return QDateTime::fromString(iso, Qt::ISODate); }
    /// Runs the event loop until `done` holds or `ms` pass.
    template <typename F> static bool waitFor(F done, int ms = 5000)
    {
        // The loop counts only the 10 ms sleeps, so the wait can last longer than ms; done() is
        // checked once more after the loop so that a late success still counts.
        for (int waited = 0; waited < ms && !done(); waited += 10) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            QThread::msleep(10);
        }
        return done();
    }
};
