// The birthday calendar: one yearly all-day event per contact with a birthday, on the right
// days with and without a year and on 29 February; read-only; following the contact folders;
// reading only what changed (also across runs); never writing into the contact folders.
#include "StoreFixture.h"
#include "calendar/birthdays/BirthdaySource.h"

#include <QDirIterator>
#include <QTest>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

QByteArray card(const QByteArray& uid, const QByteArray& name, const QByteArray& bday)
{
    QByteArray c = "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:" + name + "\r\nN:" + name + ";;;;\r\n";
    if (!uid.isEmpty())
        c += "UID:" + uid + "\r\n";
    if (!bday.isEmpty())
        c += bday + "\r\n";
    return c + "END:VCARD\r\n";
}

class BirthdayCalendarTest : public StoreFixture {
protected:
    QString contacts;

    void SetUp() override
    {
        StoreFixture::SetUp();
        contacts = env.root() + QStringLiteral("/contacts");
        QDir().mkpath(contacts + QStringLiteral("/book"));
        addContact(QStringLiteral("anna.vcf"), card("anna-uid", "Anna", "BDAY:1985-06-12"));
        addContact(QStringLiteral("book/ben.vcf"), card("ben-uid", "Ben", "BDAY:--1224"));
        addContact(QStringLiteral("cleo.vcf"), card("cleo-uid", "Cleo", "BDAY;X-APPLE-OMIT-YEAR=1604:1604-03-15"));
        addContact(QStringLiteral("leap.vcf"), card("", "Lea", "BDAY:19920229"));
        addContact(QStringLiteral("nobday.vcf"), card("nob-uid", "Nobody", ""));
    }

    void addContact(const QString& name, const QByteArray& bytes) const
    {
        QFile f(contacts + u'/' + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
    }

    void openWithContacts(bool inBackground = false, std::optional<BirthdayScope> scope = std::nullopt)
    {
        EventStore::Options o;
        o.localRoot = env.dataHome() + QStringLiteral("/quillora/calendars");
        o.extraVdirRoots = {vdirRoot};
        o.cacheFolder = cacheFolder;
        o.contactFolders = {contacts, env.root() + QStringLiteral("/no-such-folder")};
        o.refreshIntervalMs = 0;
        o.contactsInBackground = inBackground;
        o.birthdayScope = std::move(scope);
        store.reset();
        store = std::make_unique<EventStore>(o);
        store->requestFullAccess(nullptr);
        ASSERT_EQ(store->authorizationStatus(), EventStore::FullAccess);
    }
    CalendarPtr birthdays() const { return store->calendarWithIdentifier(BirthdaySource::kCalendarIdentifier); }

    /// The titles of the birthdays on `day`.
    QStringList on(const QDate& day) const
    {
        const QDateTime start(day, QTime(0, 0));
        QStringList titles;
        for (const EventPtr& e : store->events(start, start.addDays(1), {birthdays()}))
            titles << e->title.value_or(QString());
        titles.sort();
        return titles;
    }

    /// Each birthday from `from` to `to` (inclusive): day, title and identifiers.
    QStringList between(const QDate& from, const QDate& to) const
    {
        QStringList lines;
        const CalendarPtr cal = birthdays();
        if (!cal)
            return lines;
        for (const EventPtr& e : store->events(from.startOfDay(), to.addDays(1).startOfDay(), {cal}))
            lines << QStringList{e->startDate.date().toString(Qt::ISODate), e->title.value_or(QString()), e->eventIdentifier,
                                 e->calendarItemIdentifier}.join(u' ');
        lines.sort();
        return lines;
    }

    /// Every file below the contacts folder with its bytes.
    QMap<QString, QByteArray> contactFiles() const
    {
        QMap<QString, QByteArray> files;
        QDirIterator it(contacts, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, readFile(path));
        }
        return files;
    }
};

TEST_F(BirthdayCalendarTest, BirthdaysFallOnTheirDaysEveryYear)
{
    openWithContacts();
    const CalendarPtr cal = birthdays();
    ASSERT_TRUE(cal);
    EXPECT_EQ(cal->title, "Birthdays");
    EXPECT_EQ(cal->type, Calendar::Type::Birthday);
    EXPECT_FALSE(cal->allowsContentModifications);
    EXPECT_EQ(cal->source->title, "Contacts");

    struct Case {
        QDate day;
        QStringList titles;
    } cases[] = {
        {{2026, 6, 12}, {"Anna's Birthday"}},
        {{1985, 6, 12}, {"Anna's Birthday"}}, // the day of birth itself
        {{1984, 6, 12}, {}},                  // not before it
        {{2026, 6, 13}, {}},
        {{2026, 12, 24}, {"Ben's Birthday"}}, // --MMDD
        {{2031, 12, 24}, {"Ben's Birthday"}},
        {{2026, 3, 15}, {"Cleo's Birthday"}}, // the year Apple writes is not a year of birth
        {{1604, 3, 15}, {}},
        {{2024, 2, 29}, {"Lea's Birthday"}},  // leap years: on the day
        {{2024, 2, 28}, {}},
        {{2026, 2, 28}, {"Lea's Birthday"}},  // other years: the last day of February
        {{2026, 3, 1}, {}},
        {{1991, 2, 28}, {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(on(c.day), c.titles) << c.day.toString(Qt::ISODate).toStdString();

    const QDateTime june(QDate(2026, 6, 12), QTime(0, 0));
    const QList<EventPtr> anna = store->events(june, june.addDays(1), {cal});
    ASSERT_EQ(anna.size(), 1);
    const Event& e = *anna.first();
    EXPECT_TRUE(e.isAllDay);
    EXPECT_EQ(e.birthdayContactIdentifier, "anna-uid");
    ASSERT_EQ(e.recurrenceRules.size(), 1);
    EXPECT_EQ(e.recurrenceRules.first().frequency, RecurrenceRule::Frequency::Yearly);
    EXPECT_TRUE(EventStore::isReadOnly(e));
    const EventPtr again = store->calendarItem(e.calendarItemIdentifier);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->birthdayContactIdentifier, "anna-uid");

    // A card without a UID still has a stable identifier, the same in the next run.
    const QDateTime leap(QDate(2026, 2, 28), QTime(0, 0));
    const QString leaId = store->events(leap, leap.addDays(1), {cal}).value(0)->birthdayContactIdentifier;
    EXPECT_FALSE(leaId.isEmpty());
    openWithContacts();
    EXPECT_EQ(store->events(leap, leap.addDays(1), {birthdays()}).value(0)->birthdayContactIdentifier, leaId);
}

// A store for one question makes only the birthdays it can show, and shows the same ones,
// with the same identifiers, as a store with all of them.
TEST_F(BirthdayCalendarTest, AScopedStoreShowsTheSameBirthdaysInItsScope)
{
    const auto titled = [](const QString& part) {
        return [part](const Event& e) { return e.title.value_or(QString()).contains(part, Qt::CaseInsensitive); };
    };
    struct Case {
        QDate first, last;
        std::function<bool(const Event&)> wanted;
        int expected; ///< birthdays in the period that the scope lets through, with the twin
    } cases[] = {
        {{2026, 6, 12}, {2026, 6, 12}, nullptr, 1},
        {{1984, 6, 12}, {1984, 6, 12}, nullptr, 0},        // before the day of birth
        {{2026, 2, 28}, {2026, 2, 28}, nullptr, 1},        // 29 February in a common year
        {{2024, 2, 29}, {2024, 3, 1}, nullptr, 1},
        {{2025, 12, 24}, {2026, 1, 1}, nullptr, 2},        // across the new year: Ben and the twin
        {{2026, 1, 1}, {2026, 12, 31}, titled("ann"), 2},  // the title test: both Annas
        {{2026, 3, 15}, {2026, 3, 15}, titled("ann"), 0},
        {{}, {}, nullptr, 5},                              // no period: every day (one year here)
    };
    for (const bool twin : {false, true}) {
        // Then two contacts with one identifier: which one gets the suffixed name does not
        // depend on the scope.
        if (twin)
            addContact(QStringLiteral("anna-twin.vcf"), card("anna-uid", "Anna Twin", "BDAY:1990-01-01"));
        for (const Case& c : cases) {
            const QDate from = c.first.isValid() ? c.first : QDate(2026, 1, 1);
            const QDate to = c.last.isValid() ? c.last : QDate(2026, 12, 31);
            openWithContacts();
            QStringList all = between(from, to);
            if (c.wanted)
                all.removeIf([&](const QString& line) { return !line.contains(QStringLiteral("Ann")); });
            openWithContacts(false, BirthdayScope{c.first, c.last, c.wanted});
            EXPECT_EQ(between(from, to), all) << from.toString(Qt::ISODate).toStdString() << " twin " << twin;
            if (twin)
                EXPECT_EQ(all.size(), c.expected) << from.toString(Qt::ISODate).toStdString();
        }
    }
    // The items made: only those of the scope.
    openWithContacts(false, BirthdayScope{{2026, 6, 12}, {2026, 6, 12}, nullptr});
    EXPECT_EQ(between(QDate(2026, 1, 1), QDate(2026, 12, 31)).size(), 1);
}

TEST_F(BirthdayCalendarTest, RefusesEveryWriteAndWritesNothingIntoTheContactFolders)
{
    const QMap<QString, QByteArray> before = contactFiles();
    openWithContacts();
    const CalendarPtr cal = birthdays();
    const QDateTime june(QDate(2026, 6, 12), QTime(0, 0));
    const EventPtr anna = store->events(june, june.addDays(1), {cal}).value(0);
    ASSERT_TRUE(anna);

    auto isReadOnlyError = [](const StoreResult& r) {
        return std::holds_alternative<StoreError>(r) && std::get<StoreError>(r).kind == StoreError::Kind::ReadOnly;
    };
    anna->title = QStringLiteral("Changed");
    EXPECT_TRUE(isReadOnlyError(store->save(anna, EventSpan::ThisEvent)));
    EXPECT_TRUE(isReadOnlyError(store->save(anna, EventSpan::FutureEvents)));
    EXPECT_TRUE(isReadOnlyError(store->remove(anna, EventSpan::ThisEvent)));
    EXPECT_TRUE(isReadOnlyError(store->remove(anna, EventSpan::FutureEvents)));
    const EventPtr fresh = store->newEvent();
    fresh->calendar = cal;
    fresh->title = QStringLiteral("New");
    fresh->startDate = june;
    fresh->endDate = june.addSecs(3600);
    EXPECT_TRUE(isReadOnlyError(store->save(fresh, EventSpan::ThisEvent)));
    cal->title = QStringLiteral("Renamed");
    EXPECT_TRUE(isReadOnlyError(store->saveCalendar(cal)));
    EXPECT_TRUE(isReadOnlyError(store->removeCalendar(cal)));
    EXPECT_NE(store->defaultCalendarForNewEvents(), cal);

    EXPECT_EQ(contactFiles(), before);
    EXPECT_EQ(on(QDate(2027, 6, 12)), QStringList{"Anna's Birthday"});
}

TEST_F(BirthdayCalendarTest, FollowsChangesAndPassesOverDamagedCards)
{
    openWithContacts();
    QSignalSpy changed(store.get(), &EventStore::storeChanged);

    addContact(QStringLiteral("book/dora.vcf"), card("dora-uid", "Dora", "BDAY:20010704"));
    addContact(QStringLiteral("cut.vcf"), "BEGIN:VCARD\r\nVERSION:3.0\r\nFN:Cut\r\nBDAY:19700704\r\n");
    addContact(QStringLiteral("binary.vcf"), QByteArray("\x00\xff\xfe BEGIN:VCARD\x01\x02", 16));
    QThread::msleep(10); // a rewrite within the same clock tick could keep its stamp
    addContact(QStringLiteral("anna.vcf"), card("anna-uid", "Anna", "BDAY:1985-07-04"));
    QFile::remove(contacts + QStringLiteral("/book/ben.vcf"));
    store->refreshSourcesIfNecessary();

    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(on(QDate(2026, 7, 4)), (QStringList{"Anna's Birthday", "Dora's Birthday"}));
    EXPECT_EQ(on(QDate(2026, 6, 12)), QStringList{});
    EXPECT_EQ(on(QDate(2026, 12, 24)), QStringList{});
    EXPECT_EQ(on(QDate(2026, 3, 15)), QStringList{"Cleo's Birthday"});

    // Nothing changed: no notification, and the calendar keeps its events.
    store->refreshSourcesIfNecessary();
    EXPECT_EQ(changed.count(), 1);

    // Without any contact folder there is no birthday calendar.
    store->setContactFolders({env.root() + QStringLiteral("/no-such-folder")});
    EXPECT_FALSE(birthdays());
}

TEST_F(BirthdayCalendarTest, ReadsOnlyChangedFilesInTheNextRun)
{
    cacheFolder = env.cacheHome() + QStringLiteral("/quillora/store");
    openWithContacts();
    store.reset();

    // A file whose stamp did not change is not read again: rewritten in place with the same
    // size and its old modification time, it still gives the birthday it gave before.
    const QString anna = contacts + QStringLiteral("/anna.vcf");
    struct stat st;
    ASSERT_EQ(::stat(QFile::encodeName(anna).constData(), &st), 0);
    {
        QFile f(anna);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        const QByteArray bytes = f.readAll();
        f.seek(0);
        f.write(QByteArray(bytes).replace("1985-06-12", "1985-06-13"));
    }
    const struct timespec times[2] = {st.st_atim, st.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(anna).constData(), times, 0), 0);
    QThread::msleep(10);
    addContact(QStringLiteral("cleo.vcf"), card("cleo-uid", "Cleo", "BDAY:--0316"));
    openWithContacts();
    EXPECT_EQ(on(QDate(2026, 6, 12)), QStringList{"Anna's Birthday"});
    EXPECT_EQ(on(QDate(2026, 3, 16)), QStringList{"Cleo's Birthday"});
    EXPECT_EQ(on(QDate(2026, 3, 15)), QStringList{});
    store.reset();

    // A damaged cache is no cache: every file is read again.
    QFile cache(cacheFolder + QStringLiteral("/birthdays"));
    ASSERT_TRUE(cache.open(QIODevice::ReadWrite));
    cache.resize(cache.size() / 2);
    cache.close();
    openWithContacts();
    EXPECT_EQ(on(QDate(2026, 6, 13)), QStringList{"Anna's Birthday"});
    EXPECT_EQ(on(QDate(2026, 12, 24)), QStringList{"Ben's Birthday"});
}

TEST_F(BirthdayCalendarTest, InTheBackgroundTheBirthdaysFollowTheOpen)
{
    openWithContacts(true);
    QSignalSpy changed(store.get(), &EventStore::storeChanged);
    if (on(QDate(2026, 6, 12)).isEmpty())
        ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(on(QDate(2026, 6, 12)), QStringList{"Anna's Birthday"});

    // A later change arrives the same way, with one notification.
    changed.clear();
    addContact(QStringLiteral("book/dora.vcf"), card("dora-uid", "Dora", "BDAY:20010704"));
    store->refreshSourcesIfNecessary();
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(on(QDate(2026, 7, 4)), QStringList{"Dora's Birthday"});
    QTest::qWait(100);
    EXPECT_EQ(changed.count(), 1);
}

// Plain yearly rules on dates are expanded without libical's iterator: the days must be
// libical's (the same rule spelt with INTERVAL=1 still goes through it).
TEST_F(BirthdayCalendarTest, PlainYearlyDatesRepeatAsLibicalRepeatsThem)
{
    for (const char* start : {"20000229", "19850612", "19991231"}) {
        for (const char* rule : {"FREQ=YEARLY", "FREQ=YEARLY;INTERVAL=1"}) {
            const QString uid = QStringLiteral("%1-%2").arg(start, rule).replace(u';', u'-').replace(u'=', u'-');
            writeFile(uid + QStringLiteral(".ics"),
                      "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:" + uid.toUtf8() + "\r\nSUMMARY:" + QByteArray(rule)
                          + "\r\nDTSTART;VALUE=DATE:" + start + "\r\nRRULE:" + rule + "\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
        }
    }
    open();
    for (const auto& [from, to] : {std::pair{"1980-01-01T00:00:00", "2031-01-01T00:00:00"}, {"2027-12-30T00:00:00", "2028-03-02T00:00:00"}}) {
        QStringList fast;
        QStringList iterated;
        for (const EventPtr& e : query(QString::fromLatin1(from), QString::fromLatin1(to))) {
            const QString day = e->startDate.date().toString(Qt::ISODate);
            (e->title == QStringLiteral("FREQ=YEARLY") ? fast : iterated) << day;
        }
        fast.sort();
        iterated.sort();
        EXPECT_EQ(fast, iterated) << from;
        EXPECT_FALSE(fast.isEmpty());
    }
}

} // namespace
