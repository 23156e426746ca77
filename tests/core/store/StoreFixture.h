/*
 * Base fixture for store tests. SetUp creates vdir/cal under the test's temporary root. Helpers
 * copy fixtures or write bytes there, and open() replaces the store with a new one over the local
 * root and that vdir root, then requires full access to be granted. Files must therefore be in
 * place before open(), or be found by a later refresh. query() and lines() read only the "cal"
 * calendar, found by its cleaned folder path.
 */
#pragma once

#include "TestEnvironment.h"
#include "calendar/EventStore.h"
#include "calendar/vdir/VdirSource.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <gtest/gtest.h>

/// A store over temporary folders: the local root below the test's XDG data folder and one
/// further vdir root with one calendar folder "cal" that tests fill with fixture files.
class StoreFixture : public ::testing::Test {
protected:
    TestEnvironment env;
    QString vdirRoot;
    QString calFolder;
    std::unique_ptr<EventStore> store;
    // Empty by default; a test sets it before open() so the new store gets it.
    QString cacheFolder; ///< where the store keeps decoded items between runs; empty: nowhere

    void SetUp() override
    {
        vdirRoot = env.root() + QStringLiteral("/vdir");
        calFolder = vdirRoot + QStringLiteral("/cal");
        QDir().mkpath(calFolder);
    }

    /// Copies a fixture from tests/data/store into the calendar folder.
    QString addFixture(const QString& relative, const QString& asName = {})
    {
        // Without asName the last path segment is used: "robust/good.ics" becomes "good.ics".
        const QString name = asName.isEmpty() ? relative.section(QLatin1Char('/'), -1) : asName;
        const QString target = calFolder + QLatin1Char('/') + name;
        // QFile::copy does not overwrite an existing target, so any earlier copy is removed first.
        QFile::remove(target);
        EXPECT_TRUE(QFile::copy(TestEnvironment::dataFile(QStringLiteral("store/") + relative), target)) << relative.toStdString();
        // Owner read and write whatever the source file's mode, so saves and writeFile can later
        // rewrite the copy.
        QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
        return target;
    }
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString target = calFolder + QLatin1Char('/') + name;
        QFile f(target);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        f.close();
        return target;
    }
    static QByteArray readFile(const QString& path)
    {
        QFile f(path);
        // An unreadable or missing file yields an empty array.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    void open(const QStringList& emails = {})
    {
        EventStore::Options o;
        o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
        o.extraVdirRoots = {vdirRoot};
        o.userEmailAddresses = emails;
        o.cacheFolder = cacheFolder;
        store.reset(); // a store being replaced finishes its work first
        store = std::make_unique<EventStore>(o);
        bool answered = false;
        store->requestFullAccess([&](bool) { answered = true; });
        QCoreApplication::processEvents();
        // One processEvents() call must be enough for the answer; otherwise the test stops here.
        ASSERT_TRUE(answered);
        ASSERT_EQ(store->authorizationStatus(), EventStore::FullAccess);
    }
    // The calendar identifier is the cleaned folder path, so a path with a trailing slash or "//"
    // would not match without cleanPath.
    CalendarPtr cal() const { return store->calendarWithIdentifier(QDir::cleanPath(calFolder)); }

    QList<EventPtr> query(const QString& fromIso, const QString& toIso) const
    {
        return store->events(QDateTime::fromString(fromIso, Qt::ISODate), QDateTime::fromString(toIso, Qt::ISODate), {cal()});
    }
    static void sortByStart(QList<EventPtr>& list)
    {
        std::sort(list.begin(), list.end(), [](const EventPtr& a, const EventPtr& b) {
            // Equal starts are ordered by title, so lines() is stable for events that start
            // together.
            return a->startDate != b->startDate ? a->startDate < b->startDate : a->title < b->title;
        });
    }
    static QString utc(const QDateTime& dt) { return dt.toUTC().toString(Qt::ISODate); }
    /// "start-in-UTC title" lines, sorted by start.
    QStringList lines(const QString& fromIso, const QString& toIso) const
    {
        QList<EventPtr> list = query(fromIso, toIso);
        sortByStart(list);
        QStringList out;
        for (const EventPtr& e : list)
            out << utc(e->startDate) + QLatin1Char(' ') + e->title.value_or(QStringLiteral("<none>"));
        return out;
    }
};
