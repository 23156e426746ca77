#include "util/AtomicFileWriter.h"
#include "FileSizeLimit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

// Readable failure messages.
std::ostream& operator<<(std::ostream& os, const QString& s)
{
    return os << s.toStdString();
}
std::ostream& operator<<(std::ostream& os, const QStringList& l)
{
    return os << l.join(QStringLiteral(" | "));
}

namespace {

std::string readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

void writePlain(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(f.write(bytes), bytes.size());
}

struct stat statOf(const QString& path)
{
    struct stat st { };
    ::stat(QFile::encodeName(path).constData(), &st);
    return st;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

/// What a write returned, as one line: "ok", or "CAUSE | MESSAGE".
QString outcome(const std::optional<FileWriteError>& e)
{
    return e ? e->causeText() + QStringLiteral(" | ") + e->message() : QStringLiteral("ok");
}

} // namespace

// The file size limit makes writes fail with EFBIG where a full disk would give ENOSPC: at
// the first byte, inside the first block, on a block boundary, at the last byte. Whatever the
// point, the old file stays byte for byte (same inode), no temporary file is left, and the
// error says "disk full". A limit the new contents just fit is the control.
TEST(AtomicFileWriter, WriteCutShortByAFullDiskKeepsTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/event.ics");
    const QByteArray old = QByteArray("BEGIN:VCALENDAR\r\n") + QByteArray(5000, 'o') + "END:VCALENDAR\r\n";
    writePlain(path, old);
    const ino_t inode = statOf(path).st_ino;
    const QByteArray fresh = QByteArray(20000, 'n');

    for (const qint64 limit :
        {qint64(0), qint64(1), qint64(4095), qint64(4096), qint64(8192), qint64(fresh.size() - 1)}) {
        SCOPED_TRACE(limit);
        const QString answer
            = runWithFileSizeLimit(limit, [&] { return outcome(AtomicFileWriter::write(path, fresh)); });
        EXPECT_EQ(answer, QStringLiteral("disk full | cannot write %1: disk full").arg(path));
        EXPECT_EQ(readFile(path), old.toStdString());
        EXPECT_EQ(statOf(path).st_ino, inode);
        EXPECT_EQ(entries(dir.path()), QStringList {QStringLiteral("event.ics")});
    }

    EXPECT_EQ(runWithFileSizeLimit(fresh.size(), [&] { return outcome(AtomicFileWriter::write(path, fresh)); }),
        QStringLiteral("ok"));
    EXPECT_EQ(readFile(path), fresh.toStdString());
    EXPECT_NE(statOf(path).st_ino, inode);
    EXPECT_EQ(entries(dir.path()), QStringList {QStringLiteral("event.ics")});
}

TEST(AtomicFileWriter, ReplacesWithANewInodeKeepingPermissionsAndLinks)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/settings.json");
    writePlain(path, "old");
    ASSERT_EQ(::chmod(QFile::encodeName(path).constData(), 0640), 0);
    const ino_t inode = statOf(path).st_ino;
    ASSERT_EQ(outcome(AtomicFileWriter::write(path, "new")), QStringLiteral("ok"));
    EXPECT_EQ(readFile(path), "new");
    EXPECT_NE(statOf(path).st_ino, inode);
    EXPECT_EQ(statOf(path).st_mode & 07777, 0640u);

    // A new file gets the permissions any new file gets here.
    const QString plain = dir.path() + QStringLiteral("/plain");
    writePlain(plain, "x");
    const QString created = dir.path() + QStringLiteral("/created");
    ASSERT_EQ(outcome(AtomicFileWriter::write(created, "x")), QStringLiteral("ok"));
    EXPECT_EQ(statOf(created).st_mode & 07777, statOf(plain).st_mode & 07777);

    // An explicit mode holds for new and existing files alike.
    AtomicFileWriter privateWriter(path);
    privateWriter.setPermissions(0600);
    ASSERT_FALSE(privateWriter.stage("private"));
    ASSERT_FALSE(privateWriter.commit());
    EXPECT_EQ(statOf(path).st_mode & 07777, 0600u);

    // Through a symbolic link the file it points to is replaced and the link stays.
    QDir(dir.path()).mkdir(QStringLiteral("real"));
    const QString target = dir.path() + QStringLiteral("/real/target.ics");
    writePlain(target, "old");
    const QString link = dir.path() + QStringLiteral("/link.ics");
    ASSERT_TRUE(QFile::link(target, link));
    ASSERT_EQ(outcome(AtomicFileWriter::write(link, "through the link")), QStringLiteral("ok"));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_EQ(readFile(target), "through the link");
    EXPECT_EQ(entries(dir.path() + QStringLiteral("/real")), QStringList {QStringLiteral("target.ics")});
}

TEST(AtomicFileWriter, ANameTakenMeanwhileIsNeverReplacedWhenCreating)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/new.ics");
    AtomicFileWriter writer(path);
    ASSERT_FALSE(writer.stage("ours"));
    writePlain(path, "theirs"); // another program takes the name between our check and the rename
    const std::optional<FileWriteError> e = writer.commit(AtomicFileWriter::Replace::Never);
    ASSERT_TRUE(e);
    EXPECT_EQ(e->errorNumber, EEXIST);
    EXPECT_EQ(readFile(path), "theirs");
    EXPECT_EQ(entries(dir.path()), QStringList {QStringLiteral("new.ics")});

    const QString free = dir.path() + QStringLiteral("/free.ics");
    EXPECT_EQ(outcome(AtomicFileWriter::write(free, "ours", AtomicFileWriter::Replace::Never)), QStringLiteral("ok"));
    EXPECT_EQ(readFile(free), "ours");
}

TEST(AtomicFileWriter, UnwritableFolderIsReportedAsReadOnly)
{
    if (::geteuid() == 0)
        GTEST_SKIP() << "root ignores folder permissions";
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/color");
    writePlain(path, "#112233\n");
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0500), 0);
    const QString answer = outcome(AtomicFileWriter::write(path, "#445566\n"));
    ::chmod(QFile::encodeName(dir.path()).constData(), 0700);
    EXPECT_EQ(answer, QStringLiteral("read-only | cannot write %1: read-only").arg(path));
    EXPECT_EQ(readFile(path), "#112233\n");
}

// The writer's temporary files have exactly the form the folder clean-up looks for, and a
// stage that is not committed leaves nothing behind.
TEST(AtomicFileWriter, StagedFilesAreRecognisedAndRemovedUnlessCommitted)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/item.ics");
    writePlain(path, "old");
    for (int i = 0; i < 20; ++i) {
        AtomicFileWriter writer(path);
        ASSERT_FALSE(writer.stage("new"));
        const QStringList staged = entries(dir.path());
        ASSERT_EQ(staged.size(), 2);
        EXPECT_EQ(AtomicFileWriter::targetOfTemporary(QFile::encodeName(staged.at(1))), "item.ics")
            << staged.at(1).toStdString();
    }
    EXPECT_EQ(entries(dir.path()), QStringList {QStringLiteral("item.ics")});
    EXPECT_EQ(readFile(path), "old");

    const struct {
        const char* name;
        const char* target;
    } rows[] = {
        {"item.ics.Ab3xQ9", "item.ics"},
        {"color.q7RtZ2", "color"},
        {"item.ics.backup", ""}, // names people give copies: never taken for ours
        {"item.ics.bak001", ""},
        {"item.ics.ORIG12", ""},
        {"item.ics.Ab3xQ", ""}, // five characters
        {"item.ics.Ab3xQ9z", ""}, // seven
        {"item.ics.Ab-xQ9", ""},
        {"item.icsXAb3xQ9", ""},
        {".Ab3xQ9", ""},
    };
    for (const auto& row : rows)
        EXPECT_EQ(AtomicFileWriter::targetOfTemporary(row.name), QByteArray(row.target)) << row.name;
}

TEST(AtomicFileWriter, CausesAreNamedForTheUser)
{
    const struct {
        int errorNumber;
        FileWriteError::Cause cause;
        const char* text;
    } rows[] = {
        {ENOSPC, FileWriteError::Cause::DiskFull, "disk full"},
        {EDQUOT, FileWriteError::Cause::DiskFull, "disk full"},
        {EFBIG, FileWriteError::Cause::DiskFull, "disk full"},
        {EROFS, FileWriteError::Cause::ReadOnly, "read-only"},
        {EACCES, FileWriteError::Cause::ReadOnly, "read-only"},
        {EPERM, FileWriteError::Cause::ReadOnly, "read-only"},
        {EIO, FileWriteError::Cause::Other, "Input/output error"},
    };
    for (const auto& row : rows) {
        const FileWriteError e = FileWriteError::fromErrno(row.errorNumber, QStringLiteral("/x"));
        EXPECT_EQ(e.cause, row.cause) << row.text;
        EXPECT_EQ(e.message(), QStringLiteral("cannot write /x: ") + QLatin1String(row.text));
    }
}
