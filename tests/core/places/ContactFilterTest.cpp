/*
 * Tests searching a fixed contact list and adding contact folders. Search results are indices into
 * kEntries, checked for both the e-mail list and the places list. Folder addition takes the
 * current folders and a path or file URL, and returns the new list with a problem code.
 */
#include "TestEnvironment.h"
#include "places/ContactFilter.h"
#include "places/ContactFolders.h"

#include <QDir>
#include <QFile>
#include <unistd.h>
#include <QUrl>
#include <gtest/gtest.h>

namespace {

// Entry 2 has no name and entry 3 no e-mail address; only entries 1 and 3 carry a postal address.
const QList<BasicContact> kEntries = {
    {QStringLiteral("maja@nordlicht.se"), QStringLiteral("Maja Lindqvist"), QStringLiteral("Lindqvist"), QString()},
    {QStringLiteral("info@baeckerei-hahn.de"), QStringLiteral("Bäckerei Hahn"), QString(), QStringLiteral("Marktplatz 3 89073 Ulm")},
    {QStringLiteral("noname@example.org"), std::nullopt, QString(), QString()},
    {QString(), QStringLiteral("Jürgen Müller"), QStringLiteral("Müller"), QStringLiteral("Gewerbepark Süd Halle 2 89077 Ulm")},
};

TEST(ContactFilter, MatchesNameOrAddressAnywhereIgnoringCase)
{
    const struct {
        const char* text;
        QList<int> email;
        QList<int> location;
    } cases[] = {
        {"", {0, 1, 2, 3}, {1, 3}}, // the places list leaves out entries without an address
        {"LIND", {0}, {}},
        {"qvist", {0}, {}},
        {"NORDLICHT.se", {0}, {}},
        {"bäckerei", {1}, {1}},
        {"BÄCKEREI", {1}, {1}},
        {"ulm", {}, {1, 3}}, // an e-mail entry is not found by an address
        {"müller", {3}, {3}},
        {"noname", {2}, {}},
        {"zzz", {}, {}},
    };
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(Contacts::matchingEmailContacts(kEntries, text), c.email) << c.text;
        EXPECT_EQ(Contacts::matchingLocationContacts(kEntries, text), c.location) << c.text;
    }
}

TEST(ContactFolders, AddsReadableFoldersOnce)
{
    TestEnvironment env;
    const QString folder = env.root() + QStringLiteral("/cards");
    ASSERT_TRUE(QDir().mkpath(folder));
    const QString canonical = QDir(folder).canonicalPath();

    // A file URL is accepted, and the folder is stored under its canonical path.
    Contacts::FolderAddition a = Contacts::addedFolder({QStringLiteral("/srv/a")}, QUrl::fromLocalFile(folder).toString());
    EXPECT_EQ(a.problem, Contacts::FolderProblem::None);
    EXPECT_EQ(a.folders, (QStringList{QStringLiteral("/srv/a"), canonical}));

    // The ../ detour resolves to the same canonical folder, so it is refused and the list keeps
    // its two entries.
    a = Contacts::addedFolder(a.folders, folder + QStringLiteral("/../cards"));
    EXPECT_EQ(a.problem, Contacts::FolderProblem::AlreadyAdded);
    EXPECT_EQ(a.folders.size(), 2);

    // A path that does not exist and an empty string are both reported as not a folder.
    EXPECT_EQ(Contacts::addedFolder({}, env.root() + QStringLiteral("/missing")).problem, Contacts::FolderProblem::NotAFolder);
    EXPECT_EQ(Contacts::addedFolder({}, QString()).problem, Contacts::FolderProblem::NotAFolder);
    // Root passes permission checks, so the unreadable case can only be provoked for other users.
    if (::geteuid() != 0) { // root reads every folder
        const QString locked = env.root() + QStringLiteral("/locked");
        ASSERT_TRUE(QDir().mkpath(locked));
        // Leaving the owner only write permission means the folder can be neither listed nor
        // entered.
        QFile::setPermissions(locked, QFileDevice::WriteOwner);
        EXPECT_EQ(Contacts::addedFolder({}, locked).problem, Contacts::FolderProblem::Unreadable);
        // Read and execute come back so the folder can be entered again after the check.
        QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

} // namespace
