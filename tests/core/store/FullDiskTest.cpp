#include "FileSizeLimit.h"
#include "StoreFixture.h"

#include <QDirIterator>
#include <functional>
#include <map>
#include <string>

namespace {

/// Saves through the store while files cannot grow past a limit (EFBIG, as on a full disk).
class FullDiskTest : public StoreFixture {
protected:
    /// Every file below the vdir root with its bytes.
    std::map<std::string, std::string> snapshot() const
    {
        std::map<std::string, std::string> files;
        QDirIterator it(vdirRoot, QDir::Files | QDir::Hidden | QDir::System, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files[path.mid(vdirRoot.size() + 1).toStdString()] = readFile(path).toStdString();
        }
        return files;
    }
    /// Runs `save` in a child whose files cannot grow past `limit` bytes; "ok", or the error
    /// as "KIND | CAUSE | MESSAGE".
    static QString saveWithLimit(qint64 limit, const std::function<StoreResult()>& save)
    {
        return runWithFileSizeLimit(limit, [&] {
            const StoreResult r = save();
            if (succeeded(r))
                return QStringLiteral("ok");
            const StoreError& e = std::get<StoreError>(r);
            return QStringLiteral("%1 | %2 | %3")
                .arg(int(e.kind))
                .arg(e.fileError ? e.fileError->causeText() : QStringLiteral("no cause"), e.message);
        });
    }
};

const QByteArray meeting = "BEGIN:VCALENDAR\r\n"
                           "VERSION:2.0\r\n"
                           "PRODID:-//test//EN\r\n"
                           "BEGIN:VEVENT\r\n"
                           "UID:meeting-1\r\n"
                           "DTSTAMP:20260101T000000Z\r\n"
                           "DTSTART:20260310T090000Z\r\n"
                           "DTEND:20260310T100000Z\r\n"
                           "SUMMARY:Planning\r\n"
                           "X-UNKNOWN-PROPERTY:kept as it is\r\n"
                           "END:VEVENT\r\n"
                           "END:VCALENDAR\r\n";

} // namespace

// Each save fails part-way (the limit is below what it writes); afterwards every file below
// the root is exactly as before, no temporary file is left, and the caller is told the disk is
// full. The calendar's name and colour are two files: the second failing keeps the first too.
TEST_F(FullDiskTest, FailedSavesKeepEveryFileAndSayTheDiskIsFull)
{
    const QString path = writeFile(QStringLiteral("meeting.ics"), meeting);
    writeFile(QStringLiteral("displayname"), "Team\n");
    writeFile(QStringLiteral("color"), "#112233\n");
    open();
    const int io = int(StoreError::Kind::Io);

    const struct {
        const char* what;
        qint64 limit;
        std::function<StoreResult()> save;
        QString expected;
    } rows[] = {
        {"edit", 200,
            [&] {
                EventPtr e
                    = query(QStringLiteral("2026-03-10T00:00:00"), QStringLiteral("2026-03-11T00:00:00")).value(0);
                e->title = QStringLiteral("Planning, moved to the big room");
                return store->save(e, EventSpan::ThisEvent);
            },
            QStringLiteral("%1 | disk full | cannot write %2: disk full").arg(io).arg(path)},
        {"edit, nothing fits", 0,
            [&] {
                EventPtr e
                    = query(QStringLiteral("2026-03-10T00:00:00"), QStringLiteral("2026-03-11T00:00:00")).value(0);
                e->title = QString();
                return store->save(e, EventSpan::ThisEvent);
            },
            QStringLiteral("%1 | disk full | cannot write %2: disk full").arg(io).arg(path)},
        {"new event", 100,
            [&] {
                EventPtr e = store->newEvent();
                e->calendar = cal();
                e->title = QStringLiteral("Dentist");
                e->startDate = QDateTime(QDate(2026, 3, 12), QTime(15, 0));
                e->endDate = e->startDate.addSecs(1800);
                return store->save(e, EventSpan::ThisEvent);
            },
            QString()},
        {"calendar name and colour, second file fails", 6, // "Work\n" fits, "#ABCDEF\n" does not
            [&] {
                CalendarPtr c = cal();
                c->title = QStringLiteral("Work");
                c->color = Rgba::fromBytes(0xAB, 0xCD, 0xEF);
                return store->saveCalendar(c);
            },
            QStringLiteral("%1 | disk full | cannot write %2/color: disk full")
                .arg(io)
                .arg(QDir::cleanPath(calFolder))},
        {"calendar name, first file fails", 3,
            [&] {
                CalendarPtr c = cal();
                c->title = QStringLiteral("Work");
                return store->saveCalendar(c);
            },
            QStringLiteral("%1 | disk full | cannot write %2/displayname: disk full")
                .arg(io)
                .arg(QDir::cleanPath(calFolder))},
        {"new calendar", 3,
            [&] {
                CalendarPtr c = store->newCalendar();
                c->title = QStringLiteral("Holidays");
                return store->saveCalendar(c);
            },
            QString()},
    };
    const std::map<std::string, std::string> before = snapshot();
    const QStringList localBefore = QDir(env.dataHome() + QStringLiteral("/quillora/calendars"))
                                        .entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        const QString answer = saveWithLimit(row.limit, row.save);
        if (row.expected.isEmpty()) // a file name the store chose: the message names a path below the calendars
            EXPECT_TRUE(answer.startsWith(QStringLiteral("%1 | disk full | cannot write ").arg(io))
                && answer.endsWith(QStringLiteral(": disk full")))
                << answer.toStdString();
        else
            EXPECT_EQ(answer.toStdString(), row.expected.toStdString());
        EXPECT_EQ(snapshot(), before);
        EXPECT_EQ(QDir(env.dataHome() + QStringLiteral("/quillora/calendars"))
                      .entryList(QDir::AllEntries | QDir::NoDotAndDotDot)
                      .join(' ')
                      .toStdString(),
            localBefore.join(' ').toStdString());
    }

    // The same saves without a limit succeed: the limit, not the save, made them fail.
    EXPECT_EQ(saveWithLimit(1 << 20, rows[0].save).toStdString(), "ok");
    EXPECT_TRUE(readFile(path).contains("SUMMARY:Planning\\, moved to the big room"));
    EXPECT_TRUE(readFile(path).contains("X-UNKNOWN-PROPERTY:kept as it is"));
}
