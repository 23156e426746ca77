#include "util/AtomicFileWriter.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const int suffixLength = 6;

bool isUpper(char c)
{
    return c >= 'A' && c <= 'Z';
}
bool isLower(char c)
{
    return c >= 'a' && c <= 'z';
}
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// Six letters and digits with at least one upper-case letter, one lower-case letter and one
/// digit: random names always have a digit and both cases, while suffixes people give copies
/// ("backup", "bak001", "ORIG") hardly ever do, so a leftover of ours is never confused with them.
bool isTemporarySuffix(const char* s)
{
    bool upper = false, lower = false, digit = false;
    for (int i = 0; i < suffixLength; ++i) {
        upper = upper || isUpper(s[i]);
        lower = lower || isLower(s[i]);
        digit = digit || isDigit(s[i]);
        if (!isUpper(s[i]) && !isLower(s[i]) && !isDigit(s[i]))
            return false;
    }
    return upper && lower && digit;
}

QByteArray temporaryName(const QByteArray& target)
{
    static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    char suffix[suffixLength];
    do {
        for (char& c : suffix)
            c = chars[QRandomGenerator::global()->bounded(int(sizeof chars - 1))];
    } while (!isTemporarySuffix(suffix));
    return target + '.' + QByteArray(suffix, suffixLength);
}

} // namespace

AtomicFileWriter::AtomicFileWriter(const QString& path)
    : m_path(path)
{
    QString file = path;
    const QFileInfo info(path);
    if (info.isSymLink()) {
        // Replace the file the link points to and keep the link, as editors do.
        file = info.canonicalFilePath();
        if (file.isEmpty())
            file = info.symLinkTarget(); // a dangling link: create its target
    }
    const QFileInfo target(file);
    m_folder = QFile::encodeName(target.absolutePath());
    m_name = QFile::encodeName(target.fileName());
}

AtomicFileWriter::~AtomicFileWriter()
{
    discard();
    closeFolder();
}

std::optional<FileWriteError> AtomicFileWriter::write(const QString& path, QByteArrayView bytes, Replace replace)
{
    AtomicFileWriter writer(path);
    if (std::optional<FileWriteError> e = writer.stage(bytes))
        return e;
    return writer.commit(replace);
}

std::optional<FileWriteError> AtomicFileWriter::fail(int errorNumber)
{
    discard();
    closeFolder();
    return FileWriteError::fromErrno(errorNumber, m_path);
}

void AtomicFileWriter::discard()
{
    if (m_tempName.isEmpty())
        return;
    ::unlinkat(m_folderFd, m_tempName.constData(), 0);
    m_tempName.clear();
}

void AtomicFileWriter::closeFolder()
{
    if (m_folderFd >= 0)
        ::close(m_folderFd);
    m_folderFd = -1;
}

std::optional<FileWriteError> AtomicFileWriter::stage(std::initializer_list<QByteArrayView> parts)
{
    discard();
    if (m_name.isEmpty())
        return fail(EISDIR);
    if (m_folderFd < 0) {
        m_folderFd = ::open(m_folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (m_folderFd < 0)
            return fail(errno);
    }

    std::optional<mode_t> mode = m_mode;
    struct stat st;
    if (!mode && ::fstatat(m_folderFd, m_name.constData(), &st, 0) == 0 && S_ISREG(st.st_mode))
        mode = st.st_mode & 07777;

    int fd = -1;
    for (int attempt = 0; fd < 0 && attempt < 100; ++attempt) {
        m_tempName = temporaryName(m_name);
        fd = ::openat(m_folderFd, m_tempName.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            const int err = errno;
            m_tempName.clear();
            if (err != EEXIST)
                return fail(err);
        }
    }
    if (fd < 0)
        return fail(EEXIST);

    auto failClosing = [&](int err) {
        ::close(fd);
        return fail(err);
    };
    // Keeping an existing file's permissions may be refused on some file systems; a mode the
    // caller asked for (a private file) must hold.
    if (mode && ::fchmod(fd, *mode) != 0 && m_mode)
        return failClosing(errno);

    for (const QByteArrayView part : parts) {
        const char* data = part.data();
        qsizetype left = part.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, data, size_t(std::min<qsizetype>(left, qsizetype(1) << 30)));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0)
                return failClosing(errno);
            if (n == 0)
                return failClosing(EIO);
            data += n;
            left -= n;
        }
    }
    // One sync of data and size; the rename is made durable by syncing the folder on commit.
    if (::fsync(fd) != 0)
        return failClosing(errno);
    // Some file systems (NFS) report a failed write only now. EINTR still closes the file.
    if (::close(fd) != 0 && errno != EINTR)
        return fail(errno);
    return std::nullopt;
}

std::optional<FileWriteError> AtomicFileWriter::commit(Replace replace)
{
    if (m_tempName.isEmpty())
        return fail(EINVAL);
    int renamed = -1;
    if (replace == Replace::Existing) {
        renamed = ::renameat(m_folderFd, m_tempName.constData(), m_folderFd, m_name.constData());
    } else {
        renamed = ::renameat2(m_folderFd, m_tempName.constData(), m_folderFd, m_name.constData(), RENAME_NOREPLACE);
        if (renamed != 0 && (errno == EINVAL || errno == ENOSYS || errno == EOPNOTSUPP)) {
            // No RENAME_NOREPLACE on this file system: a hard link, too, fails when the name is taken.
            renamed = ::linkat(m_folderFd, m_tempName.constData(), m_folderFd, m_name.constData(), 0);
            if (renamed == 0)
                ::unlinkat(m_folderFd, m_tempName.constData(), 0);
        }
    }
    if (renamed != 0)
        return fail(errno);
    m_tempName.clear();
    // Without this a power cut shortly after could bring back the old name's contents. Some
    // file systems cannot sync a folder (EINVAL); the rename is as safe there as it gets.
    if (::fsync(m_folderFd) != 0 && errno != EINVAL)
        return fail(errno);
    closeFolder();
    return std::nullopt;
}

QByteArray AtomicFileWriter::targetOfTemporary(const QByteArray& name)
{
    const qsizetype cut = name.size() - suffixLength - 1;
    if (cut < 1 || name.at(cut) != '.' || !isTemporarySuffix(name.constData() + cut + 1))
        return {};
    return name.left(cut);
}
