#include "calendar/vdir/VdirSource.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QSaveFile>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>
#include <cerrno>
#include <dirent.h>
#include <malloc.h>
#include <fcntl.h>
#include <cstring>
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

bool writeMeta(const QString& folder, const char* name, const QString& value)
{
    QSaveFile f(folder + QLatin1Char('/') + QLatin1String(name));
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(value.toUtf8());
    f.write("\n");
    ::fsync(f.handle());
    return f.commit();
}

bool isItemName(const QString& name)
{
    return !name.startsWith(QLatin1Char('.')) && name.endsWith(QLatin1String(".ics"), Qt::CaseInsensitive);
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

/// Names of the item files of a folder (one readdir, no stat per entry).
QStringList itemNames(const QString& folder)
{
    QStringList names;
    DIR* dir = ::opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    while (dirent* e = ::readdir(dir)) {
        if (e->d_type != DT_REG && e->d_type != DT_UNKNOWN && e->d_type != DT_LNK)
            continue;
        const QString name = QFile::decodeName(e->d_name);
        if (isItemName(name))
            names << name;
    }
    ::closedir(dir);
    return names;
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
            hasCalendar = hasCalendar || !fi.fileName().startsWith(QLatin1Char('.'));
        if (!hasCalendar || !existed) {
            const QString folder = m_root + QLatin1Char('/') + QLatin1String(defaultCalendarFolder);
            if (!QFileInfo::exists(folder)) {
                if (!QDir().mkpath(folder)) {
                    *error = QStringLiteral("cannot create %1").arg(folder);
                    return false;
                }
                writeMeta(folder, "displayname", QStringLiteral("Personal"));
                writeMeta(folder, "color", QStringLiteral("#3A7BD5"));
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
    struct stat st;
    const QByteArray p = QFile::encodeName(path);
    if (::stat(p.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return {};
    FileStamp s;
    s.mtimeNs = qint64(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    return s;
}

IcalItemPtr VdirSource::readItem(const QString& path, const FileStamp& stamp)
{
    QByteArray bytes;
    QString problem;
    if (stamp.size > IcalReader::maxFileSize) {
        problem = QStringLiteral("file too large (%1 bytes)").arg(stamp.size);
    } else {
        const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            problem = QStringLiteral("cannot be read: %1").arg(QString::fromLocal8Bit(std::strerror(errno)));
        } else {
            // Read what is there now; a file grown since the stat is caught by the parser's limit.
            bytes.resize(stamp.size + 1);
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
                if (n <= 0)
                    break;
                have += n;
            }
            ::close(fd);
            bytes.resize(have);
        }
    }
    IcalItemPtr item;
    if (problem.isEmpty()) {
        IcalReader::Result r = IcalReader::parse(path, stamp, bytes);
        item = r.item;
        problem = r.problem;
    }
    if (!problem.isEmpty()) {
        const QString key = path + QLatin1Char('\n') + QString::number(stamp.mtimeNs) + QLatin1Char(':') + QString::number(stamp.size);
        QMutexLocker lock(&reportedMutex());
        if (!reported().contains(key)) {
            reported().insert(key);
            if (item)
                qCWarning(lcStore).noquote() << "Calendar file" << path << "-" << problem;
            else
                qCWarning(lcStore).noquote() << "Skipping calendar file" << path << "-" << problem;
        }
    }
    return item;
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
    QList<CalendarContent> out;
    QDir rootDir(m_root);
    QStringList folders;
    for (const QFileInfo& fi : rootDir.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name)) {
        if (!fi.fileName().startsWith(QLatin1Char('.')))
            folders << QDir::cleanPath(fi.absoluteFilePath());
    }
    // A root that holds items itself (a single calendar folder given as a root) is a calendar too.
    const QStringList rootItems = rootDir.entryList(QDir::Files, QDir::Name);
    if (std::any_of(rootItems.begin(), rootItems.end(), isItemName))
        folders.prepend(m_root);
    m_folders = folders;

    struct Pending {
        QString path;
        FileStamp stamp;
        IcalItemPtr item;
    };
    for (const QString& folder : folders) {
        CalendarContent content;
        content.location = folder;
        const CalendarContent prev = previous.value(folder);
        content.calendar = calendarFor(folder, prev.calendar);
        QList<Pending> toRead;
        for (const QString& name : itemNames(folder)) {
            const QString path = folder + QLatin1Char('/') + name;
            const FileStamp stamp = stampOf(path);
            if (stamp.isNull())
                continue; // vanished between listing and stat: deleted
            const IcalItemPtr old = prev.items.value(name);
            if (old && old->stamp == stamp) {
                content.items.insert(name, old);
                continue;
            }
            toRead.append({path, stamp, {}});
        }
        auto readOne = [](Pending& p) { p.item = readItem(p.path, p.stamp); };
        if (toRead.size() > 16)
            QtConcurrent::blockingMap(toRead, readOne);
        else
            std::for_each(toRead.begin(), toRead.end(), readOne);
        for (const Pending& p : toRead) {
            if (p.item)
                content.items.insert(p.item->fileName, p.item);
        }
        if (toRead.size() > 256) {
            // Parsing leaves the worker threads' malloc arenas full of freed blocks; hand
            // them back so a large calendar does not keep the parser's peak resident.
            toRead.clear();
            ::malloc_trim(0);
        }
        out.append(std::move(content));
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
    QSaveFile f(path);
    if (!f.open(QIODevice::WriteOnly))
        return StoreError{StoreError::Kind::Io, QStringLiteral("cannot write %1: %2").arg(path, f.errorString())};
    if (f.write(bytes) != bytes.size() || ::fsync(f.handle()) != 0) {
        f.cancelWriting();
        return StoreError{StoreError::Kind::Io, QStringLiteral("cannot write %1").arg(path)};
    }
    // Last look before the rename replaces the file: a writer that came in meanwhile wins.
    if (stampOf(path) != expected) {
        f.cancelWriting();
        return StoreError{StoreError::Kind::Conflict, QStringLiteral("%1 was changed by another program").arg(path)};
    }
    if (!f.commit())
        return StoreError{StoreError::Kind::Io, QStringLiteral("cannot write %1: %2").arg(path, f.errorString())};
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
        if (!QDir().mkpath(folder))
            return StoreError{StoreError::Kind::Io, QStringLiteral("cannot create %1").arg(folder)};
        calendar.calendarIdentifier = folder;
    } else {
        folder = folderOf(calendar);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            return StoreError{StoreError::Kind::NotFound, QStringLiteral("no calendar folder %1").arg(calendar.calendarIdentifier)};
    }
    if (!writeMeta(folder, "displayname", calendar.title) || !writeMeta(folder, "color", hexColor(calendar.color)))
        return StoreError{StoreError::Kind::Io, QStringLiteral("cannot write the metadata of %1").arg(folder)};
    calendar.source = m_source;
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
    return paths;
}
