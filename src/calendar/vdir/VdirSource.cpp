#include "calendar/vdir/VdirSource.h"

#include "calendar/vdir/ItemCache.h"
#include "util/AtomicFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>
#include <QtConcurrent/QtConcurrentRun>
#include <cerrno>
#include <dirent.h>
#include <fcntl.h>
#include <cstring>
#include <ctime>
#include <sys/stat.h>
#include <unistd.h>

Q_LOGGING_CATEGORY(lcStore, "quillora.store")

namespace {

const char* const defaultCalendarFolder = "personal";

QString readMeta(const QString& folder, const char* name)
{
    QFile f(folder + QLatin1Char('/') + QLatin1String(name));
    if (f.size() > 4096 || !f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll()).trimmed();
}

std::optional<FileWriteError> writeMeta(const QString& folder, const char* name, const QString& value)
{
    return AtomicFileWriter::write(folder + QLatin1Char('/') + QLatin1String(name), value.toUtf8() + '\n');
}

/// A store error for a failed file write: a place that cannot be written is read-only, the
/// rest (a full disk among them) is an I/O error; the message names the cause.
StoreError storeError(const FileWriteError& e)
{
    const auto kind = e.cause == FileWriteError::Cause::ReadOnly ? StoreError::Kind::ReadOnly : StoreError::Kind::Io;
    return StoreError{kind, e.message(), e};
}

bool isItemName(const QString& name)
{
    return !name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive);
}

/// Left in the folder of a deleted calendar that could not go because it holds files of
/// others: such a folder is no calendar until item files appear in it again.
const char* const removedMarker = ".quillora-removed";

bool holdsItemFile(const QString& folder)
{
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return false;
    bool found = false;
    while (dirent* e = ::readdir(dir)) {
        if (isItemName(QFile::decodeName(e->d_name))) {
            found = true;
            break;
        }
    }
    ::closedir(dir);
    return found;
}

/// True for the folder of a calendar deleted here that has received no item file since. One
/// that has (a sync program brought the calendar back) is a calendar again and loses its mark.
bool isRemovedCalendarFolder(const QString& folder)
{
    const QByteArray marker = QFile::encodeName(folder + QLatin1Char('/') + QLatin1String(removedMarker));
    if (::access(marker.constData(), F_OK) != 0)
        return false;
    if (!holdsItemFile(folder))
        return true;
    ::unlink(marker.constData());
    return false;
}

QString hexColor(const Rgba& c)
{
    auto byte = [](double v) { return std::clamp(int(std::lround(v * 255.0)), 0, 255); };
    return QStringLiteral("#%1%2%3")
        .arg(byte(c.r), 2, 16, QLatin1Char('0'))
        .arg(byte(c.g), 2, 16, QLatin1Char('0'))
        .arg(byte(c.b), 2, 16, QLatin1Char('0'))
        .toUpper();
}

/// Files already reported as skipped or damaged, so each version is logged once.
QSet<QString>& reported()
{
    static QSet<QString> s;
    return s;
}
QMutex& reportedMutex()
{
    static QMutex m;
    return m;
}

/// Cache files are written by one thread of their own, so writing them never holds up the
/// shared pool that indexes and queries the calendars just read. (Not at idle priority: the
/// program waits for the last write when it closes, which a busy system could starve.)
QThreadPool* cacheWriters()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

/// An item file of a folder: its name, and the name as the file system spells it.
struct ItemName {
    QString name;
    QByteArray encoded;
};

/// True for a file we write in a calendar folder: an item or one of the metadata files.
bool isOwnFileName(const QByteArray& name)
{
    return name == "displayname" || name == "color" || isItemName(QFile::decodeName(name));
}

/// The item files of an open folder (one readdir, no stat per entry), and the names that have
/// the form of our own temporary files.
std::vector<ItemName> itemNamesAt(int folderFd, std::vector<QByteArray>* temporaries)
{
    std::vector<ItemName> names;
    const int fd = ::dup(folderFd);
    DIR* dir = fd >= 0 ? ::fdopendir(fd) : nullptr;
    if (!dir) {
        if (fd >= 0)
            ::close(fd);
        return names;
    }
    while (dirent* e = ::readdir(dir)) {
        if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN && e->d_type != DT_LNK)
            continue;
        QByteArray encoded(e->d_name);
        QString name = QFile::decodeName(encoded);
        if (isItemName(name)) {
            names.push_back({std::move(name), std::move(encoded)});
        } else if (const QByteArray target = AtomicFileWriter::targetOfTemporary(encoded);
                   !target.isEmpty() && isOwnFileName(target)) {
            temporaries->push_back(std::move(encoded));
        }
    }
    ::closedir(dir);
    return names;
}

/// A save that was killed leaves its temporary file behind; other programs pass such files by,
/// but they pile up. Removes those of `candidates` (names of our temporary form) that are
/// regular files of this user not written for a minute, which no save still running can own.
/// Returns whether younger ones remain.
bool removeStaleTemporaries(int folderFd, const QString& folder, const std::vector<QByteArray>& candidates)
{
    constexpr qint64 staleAfterNs = 60 * 1000000000LL;
    timespec now;
    ::clock_gettime(CLOCK_REALTIME, &now);
    const qint64 nowNs = qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
    bool youngRemain = false;
    for (const QByteArray& name : candidates) {
        struct stat st;
        if (::fstatat(folderFd, name.constData(), &st, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(st.st_mode)
            || st.st_uid != ::geteuid())
            continue;
        // A save writes its temporary file in one go and renames it at once: its last write
        // time says whether it can still be running.
        const qint64 writtenNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
        if (nowNs - writtenNs < staleAfterNs) {
            youngRemain = true;
            continue;
        }
        if (::unlinkat(folderFd, name.constData(), 0) == 0)
            qCInfo(lcStore).noquote() << "Removed the temporary file of an unfinished save:"
                                      << folder + QLatin1Char('/') + QFile::decodeName(name);
    }
    return youngRemain;
}

} // namespace

VdirSource::VdirSource(QString root, bool isLocal, QString title)
    : m_root(QDir::cleanPath(QDir(root).absolutePath()))
    , m_isLocal(isLocal)
    , m_source(std::make_shared<CalendarSource>())
{
    m_source->sourceIdentifier = m_root;
    m_source->kind = isLocal ? CalendarSource::Kind::Local : CalendarSource::Kind::Vdir;
    m_source->title = title;
    if (m_source->title.isEmpty()) {
        const QString name = readMeta(m_root, "displayname");
        m_source->title = name.isEmpty() ? QFileInfo(m_root).fileName() : name;
    }
}

VdirSource::~VdirSource()
{
    for (QFuture<void>& f : m_cacheWrites)
        f.waitForFinished();
}

bool VdirSource::open(QString* error)
{
    QDir dir(m_root);
    if (m_isLocal) {
        const bool existed = dir.exists();
        if (!QDir().mkpath(m_root)) {
            *error = QStringLiteral("cannot create %1").arg(m_root);
            return false;
        }
        bool hasCalendar = false;
        for (const QFileInfo& fi : dir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot))
            hasCalendar = hasCalendar || (!fi.fileName().startsWith(QLatin1Char('.')) && !isRemovedCalendarFolder(fi.absoluteFilePath()));
        if (!hasCalendar || !existed) {
            const QString folder = m_root + QLatin1Char('/') + QLatin1String(defaultCalendarFolder);
            if (!QFileInfo::exists(folder)) {
                if (!QDir().mkpath(folder)) {
                    *error = QStringLiteral("cannot create %1").arg(folder);
                    return false;
                }
                // Without them the calendar is still usable, named after its folder.
                for (const auto& [name, value] : {std::pair{"displayname", QStringLiteral("Personal")}, std::pair{"color", QStringLiteral("#3A7BD5")}})
                    if (std::optional<FileWriteError> e = writeMeta(folder, name, value))
                        qCWarning(lcStore).noquote() << e->message();
            }
        }
    }
    if (!dir.exists() || !QFileInfo(m_root).isReadable()) {
        *error = QStringLiteral("cannot read %1").arg(m_root);
        return false;
    }
    return true;
}

FileStamp VdirSource::stampOf(const QString& path)
{
    return stampAt(AT_FDCWD, QFile::encodeName(path).constData());
}

FileStamp VdirSource::stampAt(int dirFd, const char* name)
{
    struct stat st;
    if (::fstatat(dirFd, name, &st, 0) != 0)
        return {};
    return stampOfStat(st);
}

FileStamp VdirSource::stampOfStat(const struct stat& st)
{
    if (!S_ISREG(st.st_mode))
        return {};
    FileStamp s;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    return s;
}

void VdirSource::readOpened(int fd, qint64 expectedSize, QString* problem, QByteArray& bytes)
{
    // Read what is there now. The stamp was taken from this open file, so once the stated
    // size has arrived the file is complete as of that stamp; a file that grows meanwhile
    // gets a new stamp and is read again on the next refresh.
    bytes.resize(expectedSize + 1);
    qsizetype have = 0;
    for (;;) {
        if (have == bytes.size()) {
            if (have > IcalReader::maxFileSize)
                break;
            bytes.resize(have * 2 + 1);
        }
        const ssize_t n = ::read(fd, bytes.data() + have, size_t(bytes.size() - have));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0) {
            *problem = QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
            bytes.clear();
            return;
        }
        if (n == 0)
            break;
        have += n;
        if (have == expectedSize)
            break;
    }
    bytes.resize(have);
}

bool VdirSource::readCurrent(const QString& path, const FileStamp& expected, QByteArray* bytes)
{
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat st;
    QString problem;
    const bool same = ::fstat(fd, &st) == 0 && stampOfStat(st) == expected;
    if (same)
        readOpened(fd, expected.size, &problem, *bytes);
    ::close(fd);
    return same && problem.isEmpty() && bytes->size() == expected.size;
}

IcalItemPtr VdirSource::readOpened(int fd, const QString& path, const FileStamp& stamp)
{
    // The text is only needed while parsing: each reading thread reuses one buffer.
    thread_local QByteArray bytes;
    QString problem;
    if (stamp.size > IcalReader::maxFileSize)
        problem = QStringLiteral("file too large (%1 bytes)").arg(stamp.size);
    else
        readOpened(fd, stamp.size, &problem, bytes);
    IcalItemPtr item;
    if (problem.isEmpty()) {
        IcalReader::Result r = IcalReader::parse(path, stamp, bytes);
        item = r.item;
        problem = r.problem;
    }
    if (bytes.capacity() > 1024 * 1024)
        bytes = QByteArray(); // an unusually large file: do not keep its buffer
    if (!problem.isEmpty())
        report(path, stamp, item, problem);
    return item;
}

void VdirSource::report(const QString& path, const FileStamp& stamp, const IcalItemPtr& item, const QString& problem)
{
    const QString key = path + QLatin1Char('\n') + QString::number(stamp.mtimeNs) + QLatin1Char(':') + QString::number(stamp.size);
    QMutexLocker lock(&reportedMutex());
    if (reported().contains(key))
        return;
    reported().insert(key);
    if (item)
        qCWarning(lcStore).noquote() << "Calendar file" << path << "-" << problem;
    else
        qCWarning(lcStore).noquote() << "Skipping calendar file" << path << "-" << problem;
}

CalendarPtr VdirSource::calendarFor(const QString& folder, const CalendarPtr& previous) const
{
    auto cal = std::make_shared<Calendar>();
    cal->calendarIdentifier = folder;
    const QString name = readMeta(folder, "displayname");
    cal->title = name.isEmpty() ? QFileInfo(folder).fileName() : name;
    Rgba color;
    if (Rgba::fromHex(readMeta(folder, "color"), color))
        cal->color = color;
    else
        cal->color = Rgba::fromBytes(0x3A, 0x7B, 0xD5);
    cal->allowsContentModifications = ::access(QFile::encodeName(folder).constData(), W_OK) == 0;
    cal->source = m_source;
    cal->type = Calendar::Type::Local;
    if (previous && previous->title == cal->title && previous->color == cal->color
        && previous->allowsContentModifications == cal->allowsContentModifications)
        return previous; // same object while nothing about the calendar changed
    return cal;
}

QList<CalendarContent> VdirSource::load(const QHash<QString, CalendarContent>& previous)
{
    QDir rootDir(m_root);
    QStringList folders;
    m_removedFolders.clear();
    for (const QFileInfo& fi : rootDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (fi.fileName().startsWith(QLatin1Char('.')))
            continue;
        (isRemovedCalendarFolder(fi.absoluteFilePath()) ? m_removedFolders : folders) << QDir::cleanPath(fi.absoluteFilePath());
    }
    // A root that holds items itself (a single calendar folder given as a root) is a calendar too.
    const QStringList rootItems = rootDir.entryList(QDir::Files, QDir::Name);
    if (std::any_of(rootItems.begin(), rootItems.end(), isItemName))
        folders.prepend(m_root);
    m_folders = folders;

    struct Folder {
        QString path;
        int fd = -1;
        CalendarContent previous;
        ItemCache::ListingStamp listedAt; ///< taken before listing
        /// Item files; when they come from the cache, the first ones are `previous.itemsByName`'s.
        std::vector<ItemName> names;
        bool namesFromCache = false;
        /// Temporary files of ours too young to remove were listed: the cache must not keep
        /// this listing, so that the next start lists the folder again and removes them.
        bool youngTemporaries = false;
        int reused = 0;
        bool changed = false;
    };
    struct Pending {
        int folder = 0;
        ItemName file;
        IcalItemPtr previous;
        IcalItemPtr item;
    };
    std::vector<Folder> dirs;
    dirs.resize(size_t(folders.size()));
    for (qsizetype i = 0; i < folders.size(); ++i) {
        dirs[size_t(i)].path = folders.at(i);
        dirs[size_t(i)].previous = previous.value(folders.at(i));
    }
    // Per folder: what an earlier run decoded of it (on its first load in this run), and its
    // list of item files. While the folder's change time is still the one the cache recorded,
    // no entry was added, removed or renamed since, and the cache's list of names is current.
    auto prepare = [this](Folder& f) {
        f.fd = ::open(QFile::encodeName(f.path).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (f.fd < 0)
            return;
        struct stat st;
        if (::fstat(f.fd, &st) == 0)
            f.listedAt = {qint64(st.st_ctim.tv_sec) * 1000000000LL + st.st_ctim.tv_nsec,
                          qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec, quint64(st.st_ino)};
        if (f.previous.items.isEmpty() && !m_cacheFolder.isEmpty()) {
            ItemCache::Contents cached = ItemCache::readContents(m_cacheFolder, f.path);
            f.previous.items = std::move(cached.items);
            f.previous.itemsByName = std::move(cached.itemsByName);
            if (!cached.listedAt.isNull() && cached.listedAt == f.listedAt) {
                f.namesFromCache = true;
                f.names.reserve(f.previous.itemsByName.size() + size_t(cached.otherNames.size()));
                // Spelled for the file system when examined (most names need no copy).
                for (const IcalItemPtr& item : f.previous.itemsByName)
                    f.names.push_back({item->fileName, QByteArray()});
                for (const QString& name : std::as_const(cached.otherNames))
                    f.names.push_back({name, QByteArray()});
                return;
            }
        }
        std::vector<QByteArray> temporaries;
        f.names = itemNamesAt(f.fd, &temporaries);
        if (!temporaries.empty())
            f.youngTemporaries = removeStaleTemporaries(f.fd, f.path, temporaries);
    };
    if (dirs.size() > 1)
        QtConcurrent::blockingMap(dirs, prepare);
    else
        std::for_each(dirs.begin(), dirs.end(), prepare);
    std::vector<Pending> pending;
    for (size_t i = 0; i < dirs.size(); ++i) {
        Folder& f = dirs[i];
        for (size_t n = 0; n < f.names.size(); ++n) {
            // Names from the cache come with their entries; listed names are matched in the
            // parallel pass below.
            IcalItemPtr cached = f.namesFromCache && n < f.previous.itemsByName.size() ? f.previous.itemsByName[n] : IcalItemPtr();
            pending.push_back({int(i), std::move(f.names[n]), std::move(cached), {}});
        }
    }

    // Every file of every calendar in one parallel pass: an unchanged file costs one stat, a
    // new or changed one an open, a stat of the open file, one read and the parse.
    auto examine = [&dirs](Pending& p) {
        const Folder& f = dirs[size_t(p.folder)];
        // The name as the file system spells it; a plain ASCII name is spelled on the stack.
        char ascii[256];
        QByteArray encoded;
        const char* name = p.file.encoded.constData();
        if (p.file.encoded.isEmpty()) {
            const QString& n = p.file.name;
            const bool plain = n.size() < qsizetype(sizeof ascii) && std::all_of(n.begin(), n.end(), [](QChar c) { return c.unicode() - 1u < 0x7fu; });
            if (plain) {
                std::transform(n.begin(), n.end(), ascii, [](QChar c) { return char(c.unicode()); });
                ascii[n.size()] = '\0';
                name = ascii;
            } else {
                encoded = QFile::encodeName(n);
                name = encoded.constData();
            }
        }
        if (!f.namesFromCache)
            p.previous = f.previous.items.value(p.file.name);
        if (p.previous) {
            const FileStamp stamp = stampAt(f.fd, name);
            if (stamp.isNull())
                return; // deleted since the listing
            if (stamp == p.previous->stamp) {
                p.item = p.previous;
                return;
            }
        }
        const QString path = f.path + QLatin1Char('/') + p.file.name;
        // Non-blocking, so a FIFO named like an item cannot stall the load; it is then
        // refused as not a regular file.
        const int fd = ::openat(f.fd, name, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd < 0) {
            if (errno != ENOENT)
                report(path, {}, {}, QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno))));
            return;
        }
        struct stat st;
        const FileStamp stamp = ::fstat(fd, &st) == 0 ? stampOfStat(st) : FileStamp();
        if (!stamp.isNull())
            p.item = readOpened(fd, path, stamp);
        ::close(fd);
    };
    if (pending.size() > 16)
        QtConcurrent::blockingMap(pending, examine);
    else
        std::for_each(pending.begin(), pending.end(), examine);

    QList<CalendarContent> out;
    for (Folder& f : dirs) {
        CalendarContent content;
        content.location = f.path;
        content.calendar = calendarFor(f.path, f.previous.calendar);
        out.append(std::move(content));
        if (f.fd >= 0)
            ::close(f.fd);
    }
    for (const Pending& p : pending) {
        Folder& f = dirs[size_t(p.folder)];
        if (p.item != p.previous)
            f.changed = true;
        else if (p.item)
            ++f.reused;
    }
    for (size_t i = 0; i < dirs.size(); ++i) {
        const Folder& f = dirs[i];
        // A folder exactly as before keeps its table (no copy of thousands of entries).
        if (!f.changed && f.reused == f.previous.items.size()) {
            out[qsizetype(i)].items = f.previous.items;
            out[qsizetype(i)].itemsByName = f.previous.itemsByName;
        }
    }
    for (Pending& p : pending) {
        const Folder& f = dirs[size_t(p.folder)];
        if (p.item && (f.changed || f.reused != f.previous.items.size()))
            out[p.folder].items.insert(p.item->fileName, std::move(p.item));
    }
    if (!m_cacheFolder.isEmpty()) {
        m_cacheWrites.removeIf([](const QFuture<void>& f) { return f.isFinished(); });
        std::vector<bool> write(dirs.size());
        for (size_t i = 0; i < dirs.size(); ++i) {
            const Folder& f = dirs[i];
            if (f.namesFromCache)
                m_cachedListings.insert(f.path, f.listedAt);
            // Unless the cache already says exactly this.
            write[i] = f.changed || f.reused != f.previous.items.size() || m_cachedListings.value(f.path) != f.listedAt;
        }
        std::vector<QStringList> listed(dirs.size());
        for (const Pending& p : pending)
            if (write[size_t(p.folder)])
                listed[size_t(p.folder)].append(p.file.name);
        for (size_t i = 0; i < dirs.size(); ++i) {
            const Folder& f = dirs[i];
            if (!write[i])
                continue;
            m_cachedListings.insert(f.path, f.listedAt);
            const ItemCache::ListingStamp listedAt = f.youngTemporaries ? ItemCache::ListingStamp() : f.listedAt;
            m_cacheWrites.append(QtConcurrent::run(cacheWriters(), [cache = m_cacheFolder, folder = f.path, items = out[qsizetype(i)].items.values(),
                                                                    names = std::move(listed[i]), listedAt] {
                ItemCache::write(cache, folder, items, names, listedAt);
            }));
        }
    }
    return out;
}

QString VdirSource::folderOf(const Calendar& calendar) const
{
    const QString folder = QDir::cleanPath(calendar.calendarIdentifier);
    if (folder == m_root || QFileInfo(folder).absolutePath() == m_root)
        return folder;
    return {};
}

StoreResult VdirSource::writeItem(const Calendar& calendar, const QString& name, const QByteArray& bytes,
                                  const FileStamp& expected, IcalItemPtr* written)
{
    const QString folder = folderOf(calendar);
    if (folder.isEmpty() || !isItemName(name) || name.contains(QLatin1Char('/')))
        return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("invalid item name %1").arg(name)};
    const QString path = folder + QLatin1Char('/') + name;
    const FileStamp now = stampOf(path);
    if (now != expected) {
        return StoreError{StoreError::Kind::Conflict,
                          expected.isNull() ? QStringLiteral("%1 already exists").arg(path)
                                            : QStringLiteral("%1 was changed by another program").arg(path)};
    }
    if (!expected.isNull() && ::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("%1 is read-only").arg(path)};
    AtomicFileWriter writer(path);
    if (std::optional<FileWriteError> e = writer.stage(bytes))
        return storeError(*e);
    // Last look before the rename replaces the file: a writer that came in meanwhile wins.
    if (stampOf(path) != expected)
        return StoreError{StoreError::Kind::Conflict, QStringLiteral("%1 was changed by another program").arg(path)};
    // A new item never replaces a file that took its name meanwhile.
    const auto replace = expected.isNull() ? AtomicFileWriter::Replace::Never : AtomicFileWriter::Replace::Existing;
    if (std::optional<FileWriteError> e = writer.commit(replace)) {
        if (e->errorNumber == EEXIST)
            return StoreError{StoreError::Kind::Conflict, QStringLiteral("%1 already exists").arg(path)};
        return storeError(*e);
    }
    if (written) {
        IcalReader::Result r = IcalReader::parse(path, stampOf(path), bytes);
        *written = r.item;
    }
    return {};
}

StoreResult VdirSource::removeItem(const Calendar& calendar, const QString& name, const FileStamp& expected)
{
    const QString folder = folderOf(calendar);
    if (folder.isEmpty() || !isItemName(name) || name.contains(QLatin1Char('/')))
        return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("invalid item name %1").arg(name)};
    const QString path = folder + QLatin1Char('/') + name;
    const FileStamp now = stampOf(path);
    if (now.isNull())
        return StoreError{StoreError::Kind::NotFound, QStringLiteral("%1 no longer exists").arg(path)};
    if (now != expected)
        return StoreError{StoreError::Kind::Conflict, QStringLiteral("%1 was changed by another program").arg(path)};
    if (::access(QFile::encodeName(path).constData(), W_OK) != 0)
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("%1 is read-only").arg(path)};
    if (::unlink(QFile::encodeName(path).constData()) != 0)
        return StoreError{StoreError::Kind::Io, QStringLiteral("cannot remove %1: %2").arg(path, QString::fromLocal8Bit(std::strerror(errno)))};
    return {};
}

QString VdirSource::newItemName(const Calendar& calendar, const QByteArray& uid) const
{
    const QString folder = folderOf(calendar);
    static const QByteArray safe("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_.-+");
    bool ok = !uid.isEmpty() && uid.size() <= 200 && !uid.startsWith('.');
    for (char c : uid)
        ok = ok && safe.contains(c);
    QString name = ok ? QString::fromLatin1(uid) + QStringLiteral(".ics") : QString();
    while (name.isEmpty() || QFileInfo::exists(folder + QLatin1Char('/') + name))
        name = QUuid::createUuid().toString(QUuid::WithoutBraces) + QStringLiteral(".ics");
    return name;
}

StoreResult VdirSource::saveCalendar(Calendar& calendar)
{
    QString folder;
    if (calendar.calendarIdentifier.isEmpty()) {
        // A new calendar: a folder named by a fresh UUID (titles are not file names).
        folder = m_root + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces);
        if (::mkdir(QFile::encodeName(folder).constData(), 0777) != 0)
            return storeError(FileWriteError::fromErrno(errno, folder));
    } else {
        folder = folderOf(calendar);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return StoreError{StoreError::Kind::NotFound, QStringLiteral("no calendar folder %1").arg(calendar.calendarIdentifier)};
    }
    // Both files are written out before either replaces its old version, so a full disk
    // leaves the calendar's name and colour as they were, not one of them changed.
    AtomicFileWriter title(folder + QStringLiteral("/displayname"));
    AtomicFileWriter color(folder + QStringLiteral("/color"));
    std::optional<FileWriteError> e = title.stage(calendar.title.toUtf8() + '\n');
    if (!e)
        e = color.stage(hexColor(calendar.color).toUtf8() + '\n');
    if (!e)
        e = title.commit();
    if (!e)
        e = color.commit();
    if (e) {
        // A new calendar that could not be described is not left behind as a nameless one.
        if (calendar.calendarIdentifier.isEmpty())
            QDir(folder).removeRecursively();
        return storeError(*e);
    }
    if (calendar.calendarIdentifier.isEmpty()) {
        // The new folder's entry in the root, too, is to survive a power cut.
        const int rootFd = ::open(QFile::encodeName(m_root).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (rootFd >= 0) {
            ::fsync(rootFd);
            ::close(rootFd);
        }
        calendar.calendarIdentifier = folder;
    }
    calendar.source = m_source;
    return {};
}

StoreResult VdirSource::removeCalendar(const Calendar& calendar)
{
    const QString folder = folderOf(calendar);
    if (folder.isEmpty() || !QFileInfo(folder).isDir())
        return StoreError{StoreError::Kind::NotFound, QStringLiteral("no calendar folder %1").arg(calendar.calendarIdentifier)};
    QDir dir(folder);
    const QString marker = dir.filePath(QLatin1String(removedMarker));
    // Marked first: a folder that has to stay for the files of others must not come back as
    // a calendar on the next load, even when the removal stops half-way.
    if (folder != m_root) {
        const int fd = ::open(QFile::encodeName(marker).constData(), O_WRONLY | O_CREAT | O_CLOEXEC, 0666);
        if (fd < 0)
            return storeError(FileWriteError::fromErrno(errno, marker));
        ::close(fd);
    }
    // Only what the store itself writes goes: event files and the name and colour. Anything
    // else (notes, another program's files, subfolders) is the user's and stays.
    QStringList ours = dir.entryList(QDir::Files | QDir::Hidden | QDir::System);
    ours.removeIf([](const QString& name) {
        return !isItemName(name) && name != QLatin1String("displayname") && name != QLatin1String("color");
    });
    for (const QString& name : std::as_const(ours)) {
        const QString path = dir.filePath(name);
        if (::unlink(QFile::encodeName(path).constData()) != 0 && errno != ENOENT)
            return storeError(FileWriteError::fromErrno(errno, path));
    }
    // The folder itself goes only when nothing but the mark is left in it; the root never goes.
    if (folder != m_root && dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)
                                == QStringList{QLatin1String(removedMarker)}) {
        ::unlink(QFile::encodeName(marker).constData());
        ::rmdir(QFile::encodeName(folder).constData());
    }
    return {};
}

bool VdirSource::isWritable() const
{
    return ::access(QFile::encodeName(m_root).constData(), W_OK) == 0;
}

QStringList VdirSource::watchPaths() const
{
    QStringList paths{m_root};
    for (const QString& f : m_folders)
        if (f != m_root)
            paths << f;
    return paths + m_removedFolders;
}
