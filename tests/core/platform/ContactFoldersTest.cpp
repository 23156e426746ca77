// Listing contact folders (one level of address books, hidden and other files passed over)
// and telling which files changed between two listings.
#include "TestEnvironment.h"
#include "platform/contacts/ContactFolders.h"

#include <QDir>
#include <QFile>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// Creates the parent folders before writing. section(u'/', 0, -2) drops the last path part, so
// "r/a/book/c.vcf" gives "r/a/book". The default content is a 22-byte minimal card. A failed open
// returns from this helper only.
void touch(const QString& path, const QByteArray& bytes = "BEGIN:VCARD\nEND:VCARD\n")
{
    QDir().mkpath(path.section(u'/', 0, -2));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// Makes paths relative to root, so the expected lists do not depend on the temporary folder.
QStringList relative(const QString& root, const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        out << QDir(root).relativeFilePath(p);
    return out;
}

} // namespace

TEST(ContactFolders, ListsTheCardsOfFoldersAndTheirAddressBooks)
{
    TestEnvironment env;
    const QString root = env.root();
    // Only A.VCF, b.vcf, book/c.vcf and f.vcf are expected back. This shows the extension is
    // matched in any case and one level of subfolder is read. book/deeper, the hidden file, the
    // .sync folder and notes.txt are left out.
    for (const char* name : {"a/b.vcf", "a/A.VCF", "a/book/c.vcf", "a/book/deeper/d.vcf", "a/.hidden.vcf",
                             "a/.sync/e.vcf", "a/notes.txt", "z/f.vcf"})
        touch(root + u'/' + QLatin1String(name));
    touch(root + QStringLiteral("/plain-file"));

    // A missing folder appears in none of the lists. A plain file given as a folder is reported as
    // unreadable. The second argument asks for stamps.
    const ContactFolders::Listing l = ContactFolders::list(
        {root + QStringLiteral("/a"), root + QStringLiteral("/missing"), root + QStringLiteral("/plain-file"), root + QStringLiteral("/z")},
        true);
    EXPECT_EQ(relative(root, l.files), (QStringList{"a/A.VCF", "a/b.vcf", "a/book/c.vcf", "z/f.vcf"}));
    EXPECT_EQ(relative(root, l.directories), (QStringList{"a", "a/book", "z"}));
    EXPECT_EQ(relative(root, l.unreadable), QStringList{"plain-file"});
    // Stamps line up with files by index. Index 1 is a/b.vcf, whose size is the 22 bytes written
    // by touch.
    ASSERT_EQ(l.stamps.size(), l.files.size());
    EXPECT_EQ(l.stamps[1].size, QByteArray("BEGIN:VCARD\nEND:VCARD\n").size());
    // With false, the listing carries no stamps.
    EXPECT_TRUE(ContactFolders::list({root + QStringLiteral("/a")}, false).stamps.isEmpty());
}

TEST(ContactFolders, TellsNewChangedAndRemovedFiles)
{
    TestEnvironment env;
    const QString root = env.root();
    touch(root + QStringLiteral("/keep.vcf"));
    touch(root + QStringLiteral("/edit.vcf"));
    touch(root + QStringLiteral("/gone.vcf"));
    QHash<QString, ContactFileStamp> before;
    // Keys the first listing's stamps by path, the form changesSince compares against.
    const ContactFolders::Listing first = ContactFolders::list({root}, true);
    for (qsizetype i = 0; i < first.files.size(); ++i)
        before.insert(first.files[i], first.stamps[i]);
    // A listing compared with its own stamps has no changes.
    EXPECT_TRUE(ContactFolders::changesSince(before, first).isEmpty());

    // The pause lets the rewrite get a different modification time.
    QThread::msleep(10);
    touch(root + QStringLiteral("/edit.vcf"), "BEGIN:VCARD\nFN:x\nEND:VCARD\n");
    QFile::remove(root + QStringLiteral("/gone.vcf"));
    touch(root + QStringLiteral("/new.vcf"));
    const ContactFolders::Changes c = ContactFolders::changesSince(before, ContactFolders::list({root}, true));
    // A new file is reported among the changed ones, and the list comes back sorted.
    EXPECT_EQ(relative(root, c.changed), (QStringList{"edit.vcf", "new.vcf"}));
    EXPECT_EQ(relative(root, c.removed), QStringList{"gone.vcf"});
}
