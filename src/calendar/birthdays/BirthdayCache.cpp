/*
 * Keeps the birthday records in one binary file written with QDataStream: a header of magic,
 * format version and file count, then for each contact file its path, stamp fields and entry
 * count, then each entry's identifier, name, year flag, year, month and day. read parses exactly
 * the order write produces. Any unknown header, short or damaged stream, or trailing bytes makes
 * read return an empty map, so every contact file is read again. write builds the whole byte array
 * in memory before QSaveFile replaces the file.
 */
#include "calendar/birthdays/BirthdayCache.h"

#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {

constexpr quint32 kMagic = 0x51424459; // "QBDY"
constexpr quint32 kVersion = 1;
// Pinned so the bytes of QString, integers and bools keep one encoding whatever Qt build reads
// them.
constexpr int kStreamVersion = QDataStream::Qt_6_4;

} // namespace

namespace BirthdayCache {

BirthdayRecords read(const QString& file)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QDataStream in(f.readAll());
    in.setVersion(kStreamVersion);
    quint32 magic = 0;
    quint32 version = 0;
    qint32 files = 0;
    in >> magic >> version >> files;
    // A foreign file, another format version or a negative count gives no records rather than a
    // partial guess.
    if (magic != kMagic || version != kVersion || files < 0)
        return {};
    BirthdayRecords records;
    records.reserve(files);
    for (qint32 i = 0; i < files && in.status() == QDataStream::Ok; ++i) {
        QString path;
        BirthdayFileRecord r;
        qint32 count = 0;
        in >> path >> r.stamp.mtimeNs >> r.stamp.inode >> r.stamp.size >> count;
        for (qint32 c = 0; c < count && in.status() == QDataStream::Ok; ++c) {
            BirthdayEntry e;
            qint32 year = 0;
            qint8 month = 0;
            qint8 day = 0;
            bool hasYear = false;
            in >> e.contactIdentifier >> e.name >> hasYear >> year >> month >> day;
            // The year field is always present in the stream; when the flag is false its value is
            // dropped and the year stays empty.
            if (hasYear)
                e.year = year;
            e.month = month;
            e.day = day;
            r.entries << e;
        }
        // A path that appears twice keeps only its last record.
        records.insert(path, std::move(r));
    }
    // A cut or damaged cache is no cache: every file is read again.
    if (in.status() != QDataStream::Ok || !in.atEnd())
        return {};
    return records;
}

bool write(const QString& file, const BirthdayRecords& records)
{
    // The directory is made first so QSaveFile can create the file in a place that does not exist
    // yet.
    QDir().mkpath(QFileInfo(file).absolutePath());
    QByteArray bytes;
    {
        QDataStream out(&bytes, QIODevice::WriteOnly);
        out.setVersion(kStreamVersion);
        out << kMagic << kVersion << qint32(records.size());
        for (auto it = records.constBegin(); it != records.constEnd(); ++it) {
            const BirthdayFileRecord& r = it.value();
            out << it.key() << r.stamp.mtimeNs << r.stamp.inode << r.stamp.size << qint32(r.entries.size());
            for (const BirthdayEntry& e : r.entries)
                out << e.contactIdentifier << e.name << e.year.has_value() << qint32(e.year.value_or(0)) << qint8(e.month)
                    << qint8(e.day);
        }
    }
    QSaveFile f(file);
    if (!f.open(QIODevice::WriteOnly))
        return false;
    f.write(bytes);
    // Until commit succeeds the old cache file stays as it was; false here leaves it in place.
    return f.commit();
}

} // namespace BirthdayCache
