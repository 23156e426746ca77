// The store over contact folders: flattening into e-mail and address entries, repeats across
// folders, damaged files, a folder without access, following changes; and the address check.
#include "TestEnvironment.h"
#include "places/ContactStore.h"
#include "settings/Settings.h"
#include "settings/SettingsSuite.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// Filled by capture while a LogCapture lives; tests compare its lines with what the store logs.
QStringList g_log;

// Keeps only the message text. Because it replaces the handler, nothing reaches the normal output
// meanwhile.
void capture(QtMsgType, const QMessageLogContext&, const QString& message) { g_log << message; }

/// Collects the log lines written while it lives.
struct LogCapture {
    // Clears lines left by an earlier capture first. It then installs capture and keeps the
    // handler it replaces, so the destructor can put that one back.
    LogCapture() { g_log.clear(), m_previous = qInstallMessageHandler(capture); }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    QtMessageHandler m_previous;
};

// Copies a file from the test data's contacts folder into folder, creating the folder on the way,
// and names it as when as is given.
void copyCorpus(const QString& name, const QString& folder, const QString& as = QString())
{
    QDir().mkpath(folder);
    ASSERT_TRUE(QFile::copy(TestEnvironment::dataFile(QStringLiteral("contacts/") + name), folder + u'/' + (as.isEmpty() ? name : as)));
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

/// One line per entry, for comparisons that print readably when they fail.
std::string describe(const QList<BasicContact>& entries)
{
    // An absent name prints as -, while an empty one prints as nothing, as in the nameless line
    // expected below.
    QStringList out;
    for (const BasicContact& c : entries)
        out << QStringLiteral("%1 <%2> %3 [%4]").arg(c.fullName.value_or("-"), c.email, c.lastName, c.address);
    return out.join(u'\n').toStdString();
}

std::string lines(const QStringList& l) { return l.join(u'\n').toStdString(); }

} // namespace

TEST(ContactStore, FlattensFoldersIntoSortedEntriesWithoutRepeats)
{
    TestEnvironment env;
    const QString home = env.root() + QStringLiteral("/contacts");
    const QString work = env.root() + QStringLiteral("/work");
    copyCorpus(QStringLiteral("apple.vcf"), home);
    copyCorpus(QStringLiteral("google.vcf"), home);
    copyCorpus(QStringLiteral("phone21.vcf"), home + QStringLiteral("/phone")); // a vdirsyncer address book
    copyCorpus(QStringLiteral("apple.vcf"), work, QStringLiteral("copy.vcf"));  // the same people again
    // cut.vcf ends without END:VCARD and must be reported. notes.txt holds a card but lacks the
    // .vcf ending, and it adds no contact.
    writeFile(home + QStringLiteral("/cut.vcf"), "BEGIN:VCARD\nVERSION:3.0\nFN:Half\nEMAIL:half@example.org\n");
    writeFile(home + QStringLiteral("/notes.txt"), "BEGIN:VCARD\nFN:Not a contact file\nEND:VCARD\n");

    LogCapture log;
    // The missing third folder is not an error: error() stays empty below.
    ContactStore store({home, work, env.root() + QStringLiteral("/missing")});
    store.fetch();

    EXPECT_FALSE(store.error());
    // Eight contacts, although apple.vcf is present in both folders: the copy in work adds nobody.
    EXPECT_EQ(store.contacts().size(), 8);
    EXPECT_TRUE(g_log.contains("Fetching contacts: failed with " + home + "/cut.vcf: a card without its END:VCARD (the file is cut short)"))
        << qPrintable(g_log.join('\n'));
    // The summary with the count is the last line logged for a fetch.
    EXPECT_EQ(g_log.last(), "Fetching contacts: succesfull with count = 8");

    // There is one e-mail entry per address, so a contact with two addresses gives two rows, in
    // name order.
    EXPECT_EQ(describe(store.emailContacts()), lines({
        "Ayşe Öztürk <ayse.ozturk@example.com.tr> Öztürk []",
        "Bäckerei Sonnenschein <info@sonnenschein-baeckerei.de>  []",
        "Maja Elin Lindqvist Nordlicht Design AB <maja@nordlicht.se> Lindqvist []",
        "Maja Elin Lindqvist Nordlicht Design AB <maja.lindqvist@example.org> Lindqvist []",
        "Rahul Venkataraman <rahul.v@gmail.com> Venkataraman []",
        "Rahul Venkataraman <r.venkataraman@quantumleaf-analytics.example.com> Venkataraman []",
        " <noreply.unknown@example.net>  []", // no name: under its address, by code point after capitals
    }));
    // There is one address entry per postal address, and none needs an e-mail. A contact without
    // e-mail appears only here, and one without a postal address appears only in the list above.
    EXPECT_EQ(describe(store.locationContacts()), lines({
        "Bäckerei Sonnenschein <info@sonnenschein-baeckerei.de>  [Lindenallee 3 79098 Freiburg im Breisgau Germany]",
        "Bäckerei Sonnenschein <info@sonnenschein-baeckerei.de>  [Marktplatz 1 79098 Freiburg im Breisgau Germany]",
        "Maja Elin Lindqvist Nordlicht Design AB <maja@nordlicht.se> Lindqvist [Storgatan 12 Lägenhet 4 114 55 Stockholm Sweden]",
        "Piotr Kowalski <> Kowalski [ul. Łąkowa 5 30-001 Kraków Polska]",
        "Rahul Venkataraman <rahul.v@gmail.com> Venkataraman [42, 3rd Cross, Indiranagar Bengaluru, Karnataka 560038 India]",
    }));
}

TEST(ContactStore, AFolderWithoutAccessIsAnErrorThatKeepsTheContacts)
{
    TestEnvironment env;
    const QString home = env.root() + QStringLiteral("/contacts");
    copyCorpus(QStringLiteral("nextcloud.vcf"), home);
    ContactStore store({home});
    store.fetch();
    ASSERT_EQ(store.emailContacts().size(), 2);

    // A folder that cannot be listed: a file in its place (root reads any real folder).
    const QString blocked = env.root() + QStringLiteral("/blocked");
    // blocked is a plain file, so listing it as a folder fails even for root.
    writeFile(blocked, "x");
    LogCapture log;
    // setFolders fetches again at once: the error is checked right after, without calling fetch.
    store.setFolders({home, blocked});
    ASSERT_TRUE(store.error());
    EXPECT_TRUE(store.error()->contains(blocked));
    // The failure is logged as exactly one line carrying the error text, and the contacts from the
    // good folder stay.
    EXPECT_EQ(g_log, QStringList{"Fetching contacts: failed with " + *store.error()});
    EXPECT_EQ(store.emailContacts().size(), 2);

    store.setFolders({home});
    // Dropping the bad folder clears the error on the refetch.
    EXPECT_FALSE(store.error());
}

TEST(ContactStore, FollowsChangesInTheFolders)
{
    TestEnvironment env;
    const QString home = env.root() + QStringLiteral("/contacts");
    ContactStore store({home}); // made by the first sync
    store.fetch();
    // The folder does not exist yet, which leaves the store empty.
    EXPECT_TRUE(store.contacts().isEmpty());
    QSignalSpy changed(&store, &ContactStore::contactsChanged);
    writeFile(env.root() + QStringLiteral("/unrelated.txt"), "x"); // beside the missing folder
    // A change beside the missing folder must not fire contactsChanged within 600 ms.
    EXPECT_FALSE(changed.wait(600));

    copyCorpus(QStringLiteral("nextcloud.vcf"), home);
    // Creating the folder with a file in it is noticed within 5 s, although the folder did not
    // exist when watching began.
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(store.contacts().size(), 1);

    copyCorpus(QStringLiteral("thunderbird.vcf"), home);
    // thunderbird.vcf adds two contacts, and removing nextcloud.vcf takes its one away again.
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.contacts().size() == 3; }, 5000));
    QFile::remove(home + QStringLiteral("/nextcloud.vcf"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return store.contacts().size() == 2; }, 5000));
}

TEST(ContactStore, ContactFoldersSettingDefaultsToTheDataFolder)
{
    TestEnvironment env;
    SettingsSuite suite(env.configHome() + QStringLiteral("/group.marblefox.quillora/settings.json"));
    Settings s(&suite);
    // With nothing stored, the setting is one folder: quillora/contacts under the data home.
    EXPECT_EQ(s.contactFolders(), QStringList{env.dataHome() + QStringLiteral("/quillora/contacts")});
    QSignalSpy spy(&s, &Settings::contactFoldersChanged);
    s.setContactFolders({});
    EXPECT_TRUE(s.contactFolders().isEmpty()); // the user may have none
    s.setContactFolders({"/srv/a", "/srv/b"});
    EXPECT_EQ(s.contactFolders(), (QStringList{"/srv/a", "/srv/b"}));
    // Each of the two setter calls emits contactFoldersChanged once.
    EXPECT_EQ(spy.count(), 2);
    suite.setValue(QStringLiteral("contactFolders"), QJsonArray{1, 2}); // mistyped: the default again
    EXPECT_EQ(s.contactFolders(), QStringList{Settings::defaultContactFolder()});
}

TEST(ContactStore, EmailCheckMatchesWholeAddressesOnly)
{
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"maja@nordlicht.se", true},
        {"first.last+tag@sub.example.co.uk", true},
        {"\"john..doe\"@example.org", true},
        {"\"john doe\"@example.org", false}, // the quoted part allows no blank
        {"user@[192.168.0.1]", true},
        {"jürgen@example.de", true},
        {"jane@EXAMPLE.com", true}, // upper-case domains are delivered alike
        {"Ada.Lovelace@Mail.Example.ORG", true},
        {"no-at-sign.example.org", false},
        {"trailing@example.org.", false},
        {"Jane <jane@example.org>", false},
        {" jane@example.org", false},
        {"jane@example.org and more", false},
        {"two@@example.org", false},
        {"", false},
    };
    // The whole string must be one address: leading blanks, a display name or trailing text make
    // it invalid.
    for (const auto& c : cases)
        EXPECT_EQ(Contacts::isValidEmail(QString::fromUtf8(c.text)), c.valid) << c.text;
}
