#include "StoreFixture.h"
#include "calendar/EmailAddress.h"
#include "calendar/vdir/VdirRootCheck.h"

#include <QDir>
#include <QFileInfo>
#include <unistd.h>

namespace {
class CalendarManagementTest : public StoreFixture {
protected:
    QString localRoot() const { return env.dataHome() + QStringLiteral("/quillora/calendars"); }

    CalendarPtr create(const QString& title)
    {
        CalendarPtr c = store->newCalendar();
        c->title = title;
        return succeeded(store->saveCalendar(c)) ? c : nullptr;
    }
    static QStringList entries(const QString& folder)
    {
        QStringList list = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        list.sort();
        return list;
    }
};
} // namespace

TEST_F(CalendarManagementTest, NamesMustBeGivenAndUniqueWithinTheirSource)
{
    addFixture(QStringLiteral("robust/good.ics"));
    open();
    ASSERT_TRUE(create(QStringLiteral("Work")));
    // Empty, blank, and the same name in another case or with spaces around: refused, and
    // nothing new appears on disk.
    const QStringList before = entries(localRoot());
    for (const QString& title : {QString(), QStringLiteral("   "), QStringLiteral("work"), QStringLiteral(" Work ")}) {
        SCOPED_TRACE(title.toStdString());
        CalendarPtr c = store->newCalendar();
        c->title = title;
        EXPECT_FALSE(succeeded(store->saveCalendar(c)));
    }
    EXPECT_EQ(entries(localRoot()), before);
    // Renaming a calendar to its own name (a colour change) is fine; to another's is not.
    CalendarPtr home = create(QStringLiteral("Home"));
    ASSERT_TRUE(home);
    auto renamed = std::make_shared<Calendar>(*home);
    renamed->color = Rgba::fromBytes(1, 2, 3);
    EXPECT_TRUE(succeeded(store->saveCalendar(renamed)));
    renamed->title = QStringLiteral("WORK");
    EXPECT_FALSE(succeeded(store->saveCalendar(renamed)));
    EXPECT_EQ(store->calendarWithIdentifier(home->calendarIdentifier)->title, QStringLiteral("Home"));
    // The vdir root's "cal" is another place: "cal" may be taken on this computer too.
    EXPECT_TRUE(create(QStringLiteral("cal")));
}

TEST_F(CalendarManagementTest, RemovalDeletesOnlyWhatTheStoreWrote)
{
    open();
    CalendarPtr trip = create(QStringLiteral("Trip"));
    ASSERT_TRUE(trip);
    const QString folder = trip->calendarIdentifier;
    // Two events, a file the store did not write, and a subfolder.
    for (const char* name : {"a.ics", "b.ics"}) {
        QFile::copy(TestEnvironment::dataFile(QStringLiteral("store/robust/good.ics")), folder + "/" + name);
        QFile::setPermissions(folder + "/" + name, QFile::ReadOwner | QFile::WriteOwner);
    }
    {
        QFile notes(folder + QStringLiteral("/notes.txt"));
        ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
        notes.write("keep me\n");
    }
    QDir().mkpath(folder + QStringLiteral("/attachments"));
    store->refreshSourcesIfNecessary();
    EXPECT_EQ(store->eventCount(store->calendarWithIdentifier(folder)), 2);

    QSignalSpy changed(store.get(), &EventStore::storeChanged);
    ASSERT_TRUE(succeeded(store->removeCalendar(store->calendarWithIdentifier(folder))));
    EXPECT_EQ(changed.count(), 1);
    QStringList left = entries(folder);
    left.removeIf([](const QString& name) { return name.startsWith(QLatin1Char('.')); });
    EXPECT_EQ(left, (QStringList{QStringLiteral("attachments"), QStringLiteral("notes.txt")}));
    EXPECT_EQ(readFile(folder + QStringLiteral("/notes.txt")), QByteArray("keep me\n"));
    // The folder that stays is no calendar: not now, not after a refresh, not in the next run.
    EXPECT_FALSE(store->calendarWithIdentifier(folder));
    store->refreshSourcesIfNecessary();
    EXPECT_FALSE(store->calendarWithIdentifier(folder));
    open();
    EXPECT_FALSE(store->calendarWithIdentifier(folder));
    // Until another program puts events into it again.
    QFile::copy(TestEnvironment::dataFile(QStringLiteral("store/robust/good.ics")), folder + QStringLiteral("/c.ics"));
    open();
    ASSERT_TRUE(store->calendarWithIdentifier(folder));
    EXPECT_EQ(store->eventCount(store->calendarWithIdentifier(folder)), 1);
    // And deleting it then, too, leaves the other files, and the folder is gone from the store.
    ASSERT_TRUE(succeeded(store->removeCalendar(store->calendarWithIdentifier(folder))));
    EXPECT_EQ(readFile(folder + QStringLiteral("/notes.txt")), QByteArray("keep me\n"));
    open();
    EXPECT_FALSE(store->calendarWithIdentifier(folder));

    // A calendar of nothing but the store's files goes with its folder; the others stay.
    CalendarPtr empty = create(QStringLiteral("Empty"));
    ASSERT_TRUE(empty);
    ASSERT_TRUE(succeeded(store->removeCalendar(empty)));
    EXPECT_FALSE(QFileInfo::exists(empty->calendarIdentifier));
    EXPECT_FALSE(store->calendarWithIdentifier(empty->calendarIdentifier));
    EXPECT_TRUE(store->calendarWithIdentifier(QDir::cleanPath(calFolder)));
}

TEST(VdirRootCheck, RefusesWhatCannotBeACalendarFolder)
{
    TestEnvironment env;
    const QString local = env.root() + QStringLiteral("/data/quillora/calendars");
    const QString good = env.root() + QStringLiteral("/sync");
    const QString file = env.root() + QStringLiteral("/file.ics");
    const QString link = env.root() + QStringLiteral("/link");
    QDir().mkpath(local + QStringLiteral("/personal"));
    QDir().mkpath(good + QStringLiteral("/work"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    ASSERT_TRUE(QFile::link(good, link));

    struct Row {
        QString path;
        QStringList existing;
        VdirRootProblem expected;
    };
    const Row rows[] = {
        {good, {}, VdirRootProblem::None},
        {good + QStringLiteral("/"), {}, VdirRootProblem::None},
        {QString(), {}, VdirRootProblem::Missing},
        {env.root() + QStringLiteral("/nowhere"), {}, VdirRootProblem::Missing},
        {file, {}, VdirRootProblem::NotAFolder},
        {local, {}, VdirRootProblem::InsideLocalCalendars},
        {local + QStringLiteral("/personal"), {}, VdirRootProblem::InsideLocalCalendars},
        {good, {good}, VdirRootProblem::AlreadyAdded},
        // The same folder by another name is the same folder.
        {link, {good}, VdirRootProblem::AlreadyAdded},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path.toStdString());
        const VdirRootCheck check = checkVdirRoot(row.path, local, row.existing);
        EXPECT_EQ(int(check.problem), int(row.expected));
        if (row.expected == VdirRootProblem::None)
            EXPECT_EQ(check.canonicalPath, QFileInfo(good).canonicalFilePath());
    }
    // A folder that cannot be listed (the superuser can list everything).
    if (::geteuid() != 0) {
        QFile::setPermissions(good, QFileDevice::WriteOwner);
        EXPECT_EQ(int(checkVdirRoot(good, local, {}).problem), int(VdirRootProblem::NotReadable));
        QFile::setPermissions(good, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

TEST(EmailAddress, KeepsAddressesAndRefusesTheRest)
{
    const std::pair<const char*, const char*> rows[] = {
        {"ana@example.org", "ana@example.org"},
        {"  Ana.Lopez+cal@mail.example.co.uk ", "Ana.Lopez+cal@mail.example.co.uk"},
        {"mailto:ana@example.org", "ana@example.org"},
        {"jürgen@bücher.example", nullptr}, // a local part outside ASCII
        {"juergen@bücher.example", "juergen@bücher.example"},
        {"ana@localhost", "ana@localhost"},
        {"", nullptr},
        {"ana", nullptr},
        {"ana@", nullptr},
        {"@example.org", nullptr},
        {"ana@example..org", nullptr},
        {"ana@-example.org", nullptr},
        {"ana @example.org", nullptr},
        {"ana@exa_mple.org", nullptr},
        {"Ana Lopez <ana@example.org>", nullptr},
    };
    for (const auto& [typed, kept] : rows) {
        SCOPED_TRACE(typed);
        const std::optional<QString> result = normalizedEmailAddress(QString::fromUtf8(typed));
        if (kept)
            EXPECT_EQ(result.value_or(QStringLiteral("<refused>")), QString::fromUtf8(kept));
        else
            EXPECT_FALSE(result.has_value()) << result->toStdString();
    }
}
