// The store keeps decoded items between runs. What it serves from that cache must be exactly
// what parsing the files gives, and never older than the files on disk.
#include "StoreFixture.h"
#include "calendar/vdir/ItemCache.h"

#include <QDirIterator>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>

namespace {

// Fixture for cache tests. It adds the cache folder and helpers that age the files, reopen the
// store and turn every event into comparable text.
class CacheTest : public StoreFixture {
protected:
    // The base setup runs first, and cacheFolder is then set to cache/store under the environment
    // root; every ItemCache call in these tests uses that folder.
    void SetUp() override
    {
        StoreFixture::SetUp();
        cacheFolder = env.root() + QStringLiteral("/cache/store");
    }

    /// Files as another program left them a while ago (files written just now are not cached).
    void ageFiles()
    {
        // No Subdirectories flag is given, so only *.ics files directly inside calFolder are aged,
        // each to two days before now.
        QDirIterator it(calFolder, {QStringLiteral("*.ics")}, QDir::Files);
        while (it.hasNext())
            setModified(it.next(), QDateTime::currentDateTimeUtc().addDays(-2));
    }
    // The file is opened because setFileTime works only on an open QFile. The ASSERTs return only
    // from this helper, so a failure here does not stop the calling test by itself.
    static void setModified(const QString& path, const QDateTime& when)
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(when, QFileDevice::FileModificationTime));
    }
    /// Opens the store, lets it write its cache, and opens it again (now from the cache).
    void openTwice()
    {
        open();
        store.reset(); // closing waits for the cache write
        // This second open is the one served from the cache. Callers age their files first,
        // because files written moments ago are not cached.
        open();
    }
    // The calendar path is cleaned with QDir::cleanPath, the same form the tests pass to
    // ItemCache::read and readContents, so they all name the same file.
    QString cacheFile() const { return ItemCache::fileFor(cacheFolder, QDir::cleanPath(calFolder)); }

    /// Every field a caller can see, one line per event, in a stable order.
    QStringList describe(const QString& fromIso, const QString& toIso) const
    {
        // Every event in the range is collected, then sorted by start so the parsed list and the
        // cache-served list line up for EXPECT_EQ.
        QList<EventPtr> list = query(fromIso, toIso);
        sortByStart(list);
        QStringList out;
        // An invalid time prints "-". A valid one prints the ISO text with milliseconds plus the
        // numeric time spec, so a UTC event at 9:00 gives "2026-03-10T09:00:00.000Z1". Two times
        // with the same text but a different spec still compare unequal.
        auto dt = [](const QDateTime& t) { return t.isValid() ? t.toString(Qt::ISODateWithMs) + QString::number(t.timeSpec()) : QStringLiteral("-"); };
        for (const EventPtr& e : list) {
            QStringList f{e->title.value_or(QStringLiteral("<none>")), dt(e->startDate), dt(e->endDate), QString::number(e->isAllDay),
                          e->notes.value_or(QStringLiteral("<none>")), e->location.value_or(QStringLiteral("<none>")),
                          e->URL.toString(), QString::number(int(e->availability)), QString::number(int(e->status)),
                          QString::number(e->isDetached), dt(e->occurrenceDate), e->eventIdentifier, e->calendarItemIdentifier,
                          dt(e->creationDate), dt(e->lastModifiedDate), QString::fromUtf8(e->timeZone)};
            // Only events with a structured location get these three extra fields. A missing
            // latitude or longitude prints -999.
            if (e->structuredLocation)
                f << e->structuredLocation->title << QString::number(e->structuredLocation->latitude.value_or(-999))
                  << QString::number(e->structuredLocation->longitude.value_or(-999));
            for (const Alarm& a : e->alarms)
                f << QStringLiteral("alarm %1 %2 %3 %4 %5 %6 %7").arg(a.relativeOffset ? QString::number(*a.relativeOffset) : QStringLiteral("-"))
                         .arg(a.relatedToEnd).arg(dt(a.absoluteDate), a.action).arg(a.isPlaceholder).arg(a.offsetDays)
                         .arg(a.endOffset ? QString::number(*a.endOffset) : QStringLiteral("-"));
            for (const RecurrenceRule& r : e->recurrenceRules) {
                QStringList days;
                for (const RecurrenceRule::DayOfWeek& d : r.daysOfTheWeek)
                    days << QStringLiteral("%1/%2").arg(d.dayOfTheWeek).arg(d.weekNumber);
                f << QStringLiteral("rule %1 %2 %3 %4 %5 %6").arg(int(r.frequency)).arg(r.interval).arg(dt(r.recurrenceEnd.endDate))
                         .arg(r.recurrenceEnd.occurrenceCount).arg(r.firstDayOfTheWeek).arg(days.join(QLatin1Char(',')));
            }
            QList<Participant> people = e->attendees;
            // The organizer goes after the attendees in one list, so a changed organizer also
            // shifts the line.
            if (e->organizer)
                people << *e->organizer;
            for (const Participant& p : people)
                f << QStringLiteral("person %1 %2 %3 %4 %5").arg(p.name, p.emailAddress).arg(int(p.participantStatus)).arg(int(p.role)).arg(p.isCurrentUser);
            out << f.join(QLatin1Char('|'));
        }
        return out;
    }
};

} // namespace

TEST_F(CacheTest, EventsFromTheCacheEqualEventsFromTheFiles)
{
    // The fixtures from both data folders are loaded into one calendar, so the comparison covers
    // many shapes of event at once.
    for (const QString& dir : {QStringLiteral("expand"), QStringLiteral("write")}) {
        QDirIterator it(TestEnvironment::dataFile(QStringLiteral("store/") + dir), {QStringLiteral("*.ics")}, QDir::Files);
        while (it.hasNext()) {
            it.next();
            addFixture(dir + QLatin1Char('/') + it.fileName());
        }
    }
    ageFiles();
    open();
    const QStringList parsed = describe(QStringLiteral("2024-01-01T00:00:00"), QStringLiteral("2028-01-01T00:00:00"));
    // More than 100 lines proves the fixtures were actually loaded. Comparing two empty lists
    // would otherwise pass.
    ASSERT_GT(parsed.size(), 100);
    store.reset();
    ASSERT_TRUE(QFileInfo::exists(cacheFile()));
    // Masking with ReadGroup and ReadOther must give 0, so only the owner can read the cache file.
    EXPECT_EQ(QFileInfo(cacheFile()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0) << "calendar contents readable by others";

    // A same-size edit that keeps the file's stamp is invisible to every stamp check: the
    // old text showing proves the events below come from the cache.
    const QString marked = calFolder + QStringLiteral("/midnight.ics");
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(marked).constData(), &before), 0);
    QByteArray text = readFile(marked);
    // When SUMMARY: is missing, indexOf gives -1 and title becomes 7, which the next assertion
    // rejects.
    const qsizetype title = text.indexOf("SUMMARY:") + 8;
    ASSERT_GT(title, 8);
    // The first title character is flipped to 'Z', or to 'Y' when it already is 'Z'. The byte
    // always changes and the length never does.
    text[title] = text[title] == 'Z' ? 'Y' : 'Z';
    {
        QFile f(marked);
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        // The file is opened ReadWrite without Truncate and the text has the same length, so the
        // bytes are overwritten in place. The returned count must equal the original size.
        ASSERT_EQ(f.write(text), before.st_size);
    }
    // Index 0 is the access time and index 1 the modification time, both taken from the earlier
    // stat with nanoseconds. This puts the modification time and size back to what was cached.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(marked).constData(), times, 0), 0);

    // No reparse is forced here, so an equal result holds only if the store trusted its cache.
    open();
    EXPECT_EQ(describe(QStringLiteral("2024-01-01T00:00:00"), QStringLiteral("2028-01-01T00:00:00")), parsed);
}

TEST_F(CacheTest, ChangedAddedAndRemovedFilesAreReadAgain)
{
    const QByteArray a = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260310T090000Z\r\n"
                         "DTEND:20260310T100000Z\r\nSUMMARY:Alpha\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    // The title and the UID are replaced together so each file has its own UID. All titles are
    // five characters, so "Bravo", "Charl" and "Delta" files have equal sizes.
    auto named = [&](const char* title) { return QByteArray(a).replace("Alpha", title).replace("UID:a", QByteArray("UID:") + title); };
    writeFile(QStringLiteral("a.ics"), a);
    writeFile(QStringLiteral("b.ics"), named("Bravo"));
    writeFile(QStringLiteral("c.ics"), named("Charl"));
    ageFiles();
    openTwice();
    EXPECT_EQ(lines(QStringLiteral("2026-03-10T00:00:00Z"), QStringLiteral("2026-03-11T00:00:00Z")),
              QStringList({QStringLiteral("2026-03-10T09:00:00Z Alpha"), QStringLiteral("2026-03-10T09:00:00Z Bravo"),
                           QStringLiteral("2026-03-10T09:00:00Z Charl")}));
    // The store is closed before any file is touched.
    store.reset();

    // In place with the same size but a new time; replaced by a rename with the old time and
    // size (a new inode only); removed; added.
    const QDateTime old = QFileInfo(calFolder + QStringLiteral("/b.ics")).lastModified();
    // "Alfa!" has the same length as "Alpha", so the size stays the same and only the modification
    // time, now current, differs.
    writeFile(QStringLiteral("a.ics"), QByteArray(a).replace("Alpha", "Alfa!"));
    // The replacement text swaps both title and UID to "Brave", keeping the size. The dotted .tmp
    // name keeps it out of the *.ics match until the rename.
    writeFile(QStringLiteral(".b.tmp"), named("Bravo").replace("Bravo", "Brave"));
    setModified(calFolder + QStringLiteral("/.b.tmp"), old);
    ASSERT_TRUE(::rename(QFile::encodeName(calFolder + QStringLiteral("/.b.tmp")).constData(),
                         QFile::encodeName(calFolder + QStringLiteral("/b.ics")).constData()) == 0);
    QFile::remove(calFolder + QStringLiteral("/c.ics"));
    writeFile(QStringLiteral("d.ics"), named("Delta"));
    open();
    EXPECT_EQ(lines(QStringLiteral("2026-03-10T00:00:00Z"), QStringLiteral("2026-03-11T00:00:00Z")),
              QStringList({QStringLiteral("2026-03-10T09:00:00Z Alfa!"), QStringLiteral("2026-03-10T09:00:00Z Brave"),
                           QStringLiteral("2026-03-10T09:00:00Z Delta")}));
}

TEST_F(CacheTest, JustWrittenFilesAndDamagedCachesAreNotTrusted)
{
    writeFile(QStringLiteral("a.ics"), "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260310T090000Z\r\n"
                                       "SUMMARY:Alpha\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n");
    open();
    store.reset();
    // a.ics was written just now, so after one open and close the cache must hold nothing for it.
    EXPECT_TRUE(ItemCache::read(cacheFolder, QDir::cleanPath(calFolder)).isEmpty()) << "a file changed seconds ago was cached";

    ageFiles();
    openTwice();
    store.reset();
    // The file is cached only after ageFiles, giving one entry.
    ASSERT_EQ(ItemCache::read(cacheFolder, QDir::cleanPath(calFolder)).size(), 1);
    const QByteArray good = readFile(cacheFile());
    // The three damages are the last 7 bytes cut off, one byte 40 from the end replaced with 0x7f
    // at the same size, and unrelated text.
    for (const QByteArray& damaged : {good.left(good.size() - 7), QByteArray(good).replace(good.size() - 40, 1, "\x7f"), QByteArray("junk")}) {
        QFile f(cacheFile());
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(damaged);
        f.close();
        EXPECT_TRUE(ItemCache::read(cacheFolder, QDir::cleanPath(calFolder)).isEmpty());
        open();
        EXPECT_EQ(lines(QStringLiteral("2026-03-10T00:00:00Z"), QStringLiteral("2026-03-11T00:00:00Z")),
                  QStringList{QStringLiteral("2026-03-10T09:00:00Z Alpha")});
        store.reset();
        // After each damaged round, closing the store must write the same bytes as the first good
        // cache. The cache therefore has to come out identical from identical files.
        EXPECT_EQ(readFile(cacheFile()), good) << "the damaged cache was not replaced";
    }
}

TEST_F(CacheTest, SavingAnEventFromTheCacheStartsFromTheFileOnDisk)
{
    const QString path = addFixture(QStringLiteral("write/roundtrip-lf.ics"));
    ageFiles();
    openTwice();
    QList<EventPtr> found = query(QStringLiteral("2026-03-10T00:00:00"), QStringLiteral("2026-03-11T00:00:00"));
    ASSERT_EQ(found.size(), 1);
    EventPtr e = found.first();
    e->title = QStringLiteral("Renamed");
    ASSERT_TRUE(succeeded(store->save(e, EventSpan::ThisEvent)));
    const QByteArray after = readFile(path);
    EXPECT_TRUE(after.contains("SUMMARY:Renamed"));
    EXPECT_TRUE(after.contains("X-WR-CALNAME:Keep me")) << "content outside the event was lost";
    // The fixture uses bare LF line endings, and a save from the cache must not convert them to
    // CRLF.
    EXPECT_FALSE(after.contains('\r'));

    // Changed behind the store's back after it opened: the save refuses.
    openTwice();
    found = query(QStringLiteral("2026-03-10T00:00:00"), QStringLiteral("2026-03-11T00:00:00"));
    ASSERT_EQ(found.size(), 1);
    // "Theirs!" is as long as "Renamed", so the other program's write keeps the size. Only the new
    // modification time can give the change away.
    writeFile(QStringLiteral("roundtrip-lf.ics"), QByteArray(after).replace("Renamed", "Theirs!"));
    found.first()->title = QStringLiteral("Mine");
    const StoreResult r = store->save(found.first(), EventSpan::ThisEvent);
    ASSERT_FALSE(succeeded(r));
    // The ASSERT above ends the test when the save succeeded, so r is read as a StoreError only
    // after a failure.
    EXPECT_EQ(std::get<StoreError>(r).kind, StoreError::Kind::Conflict);
    EXPECT_TRUE(readFile(path).contains("SUMMARY:Theirs!"));
}

TEST_F(CacheTest, AnUnchangedFolderIsNotListedAgainYetNoFileGoesUnseen)
{
    const QByteArray a = "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:a\r\nDTSTART:20260310T090000Z\r\n"
                         "DTEND:20260310T100000Z\r\nSUMMARY:Alpha\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n";
    auto named = [&](const char* title) { return QByteArray(a).replace("Alpha", title).replace("UID:a", QByteArray("UID:") + title); };
    writeFile(QStringLiteral("a.ics"), a);
    writeFile(QStringLiteral("broken.ics"), named("Mended").left(60)); // skipped: no END:VCALENDAR
    ageFiles();
    // The folder's own change time must be older than the cache's two-second window.
    QThread::msleep(2100);
    openTwice();
    store.reset();
    // otherNames holds the listed files that have no cached event. Only broken.ics is there, since
    // a.ics parsed.
    const ItemCache::Contents cached = ItemCache::readContents(cacheFolder, QDir::cleanPath(calFolder));
    ASSERT_FALSE(cached.listedAt.isNull()) << "the folder's listing was not kept";
    EXPECT_EQ(cached.otherNames, QStringList{QStringLiteral("broken.ics")});

    // Mended in place: the folder does not change, the file that had no cached entry is read.
    writeFile(QStringLiteral("broken.ics"), named("Mended"));
    open();
    EXPECT_EQ(lines(QStringLiteral("2026-03-10T00:00:00Z"), QStringLiteral("2026-03-11T00:00:00Z")),
              QStringList({QStringLiteral("2026-03-10T09:00:00Z Alpha"), QStringLiteral("2026-03-10T09:00:00Z Mended")}));
    store.reset();

    // Added with the folder's modification time set back, as copying tools do: its change time
    // still moves, and the folder is listed again.
    struct stat before;
    ASSERT_EQ(::stat(QFile::encodeName(calFolder).constData(), &before), 0);
    writeFile(QStringLiteral("e.ics"), named("Echo"));
    // The folder's access and modification times are put back. utimensat cannot set the change
    // time, so the change time still moves.
    const timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(calFolder).constData(), times, 0), 0);
    open();
    // Events with equal starts come out in title order: Alpha, Echo, Mended.
    EXPECT_EQ(lines(QStringLiteral("2026-03-10T00:00:00Z"), QStringLiteral("2026-03-11T00:00:00Z")),
              QStringList({QStringLiteral("2026-03-10T09:00:00Z Alpha"), QStringLiteral("2026-03-10T09:00:00Z Echo"),
                           QStringLiteral("2026-03-10T09:00:00Z Mended")}));
}
