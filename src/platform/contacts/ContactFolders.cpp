/*
 * Finds vCard files in a set of folders and one level of subfolders, working from open directory
 * descriptors so each entry is checked relative to the folder actually listed. list opens each
 * folder, takes its sorted entries through entriesOf, adds the files through addFiles, then does
 * the same for each subfolder without going deeper. readFile loads one file within the reader's
 * size limit. changesSince compares a fresh listing with stamps kept from an earlier one, and is
 * exact only for a listing taken with stamps.
 */
#include "platform/contacts/ContactFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <algorithm>
#include <cstring>
#include <strings.h>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

bool isVCardName(const char* name)
{
    const size_t n = std::strlen(name);
    // Needs more than four characters, so ".vcf" alone is no card; the extension matches in any
    // case, and hidden names never match.
    return n > 4 && name[0] != '.' && ::strcasecmp(name + n - 4, ".vcf") == 0;
}

ContactFileStamp stampOf(const struct stat& st)
{
    ContactFileStamp s;
    // Whole nanoseconds: 1 s plus 5 ns gives 1000000005.
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    return s;
}

struct Entry {
    QByteArray name;
    bool isDir = false;
    ContactFileStamp stamp;
};

/// The .vcf files and visible subfolders of an open folder, by name. A stat is made only
/// where the directory entry does not tell the kind, or when stamps are wanted.
std::vector<Entry> entriesOf(int fd, bool withStamps, bool wantDirs)
{
    std::vector<Entry> out;
    // fdopendir takes over the descriptor it gets and closedir closes it, so a duplicate is handed
    // over and the caller's fd stays open for fstatat here and openat in list.
    const int own = ::dup(fd);
    DIR* dir = own >= 0 ? ::fdopendir(own) : nullptr;
    if (!dir) {
        if (own >= 0)
            ::close(own);
        return out;
    }
    while (const dirent* e = ::readdir(dir)) {
        if (e->d_name[0] == '.')
            continue;
        const bool vcf = isVCardName(e->d_name);
        if (!vcf && !wantDirs)
            continue;
        Entry entry{QByteArray(e->d_name), false, {}};
        const bool knownKind = e->d_type == DT_REG || e->d_type == DT_DIR;
        // A stat is needed when d_type is unknown or a link, when a card's stamp is wanted, or for
        // a non-card not known to be a folder; fstatat follows links, so a link to a folder counts
        // as a folder.
        if (!knownKind || (vcf && withStamps) || (!vcf && e->d_type != DT_DIR)) {
            struct stat st;
            if (::fstatat(fd, e->d_name, &st, 0) != 0)
                continue; // gone meanwhile, or a dangling link
            entry.isDir = S_ISDIR(st.st_mode);
            if (!entry.isDir && !S_ISREG(st.st_mode))
                continue;
            entry.stamp = stampOf(st);
        } else {
            entry.isDir = e->d_type == DT_DIR;
        }
        // Folders are kept only when wanted and files only when named .vcf; a folder called
        // "x.vcf" still counts as a folder.
        if (entry.isDir ? wantDirs : vcf)
            out.push_back(std::move(entry));
    }
    ::closedir(dir);
    // Byte order of the names; addFiles appends files and stamps together, so the two lists stay
    // aligned.
    std::sort(out.begin(), out.end(), [](const Entry& a, const Entry& b) { return a.name < b.name; });
    return out;
}

void addFiles(ContactFolders::Listing& listing, const QString& folder, const std::vector<Entry>& entries, bool withStamps)
{
    for (const Entry& e : entries) {
        if (e.isDir)
            continue;
        listing.files << folder + u'/' + QFile::decodeName(e.name);
        if (withStamps)
            listing.stamps << e.stamp;
    }
}

} // namespace

namespace ContactFolders {

Listing list(const QStringList& folders, bool withStamps)
{
    Listing listing;
    for (const QString& given : folders) {
        const QFileInfo info(given);
        // A missing folder adds nothing, not even to unreadable.
        if (!info.exists())
            continue;
        const QString folder = QDir::cleanPath(info.absoluteFilePath());
        // Needs read and search permission; a folder failing these or the open is reported in the
        // spelling it was given.
        const int fd = info.isDir() && info.isReadable() && info.isExecutable()
            ? ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)
            : -1;
        if (fd < 0) {
            listing.unreadable << given;
            continue;
        }
        listing.directories << folder;
        const std::vector<Entry> entries = entriesOf(fd, withStamps, true);
        // The folder's own files come before those of its address books, which follow in name
        // order.
        addFiles(listing, folder, entries, withStamps);
        for (const Entry& sub : entries) {
            if (!sub.isDir)
                continue;
            // An address book that cannot be opened is passed over, as a hidden one is.
            const int subFd = ::openat(fd, sub.name.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
            if (subFd < 0)
                continue;
            const QString book = folder + u'/' + QFile::decodeName(sub.name);
            listing.directories << book;
            // wantDirs false keeps the listing to one level below the folder.
            addFiles(listing, book, entriesOf(subFd, withStamps, false), withStamps);
            ::close(subFd);
        }
        ::close(fd);
    }
    return listing;
}

VCardReader::Result readFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return {{}, file.errorString()};
    // Checked before readAll, so an oversized file is never loaded; kMaxFileBytes / (1024*1024)
    // gives the 16 in the message.
    if (file.size() > VCardReader::kMaxFileBytes)
        return {{}, QStringLiteral("the file is larger than %1 MB").arg(VCardReader::kMaxFileBytes / (1024 * 1024))};
    return VCardReader::read(file.readAll());
}

Changes changesSince(const QHash<QString, ContactFileStamp>& before, const Listing& now)
{
    Changes changes;
    QSet<QString> present;
    present.reserve(now.files.size());
    for (qsizetype i = 0; i < now.files.size(); ++i) {
        const QString& path = now.files[i];
        present.insert(path);
        const auto it = before.constFind(path);
        // Changed when new, when the listing has no stamp at this index, or when any part of the
        // stamp differs, so a listing without stamps marks every file changed.
        if (it == before.constEnd() || i >= now.stamps.size() || *it != now.stamps[i])
            changes.changed << path;
    }
    // Example: before holds a and b, now lists a and c; c is changed, a only if its stamp differs,
    // and b is removed.
    for (auto it = before.constBegin(); it != before.constEnd(); ++it)
        if (!present.contains(it.key()))
            changes.removed << it.key();
    return changes;
}

} // namespace ContactFolders
