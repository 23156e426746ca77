#include "calendar/birthdays/BirthdaySource.h"

#include "calendar/birthdays/BirthdayEvents.h"

#include <QLoggingCategory>
#include <QThreadPool>
#include <QTimer>
#include <QtConcurrent/QtConcurrentRun>
#include <QSet>
#include <QUrl>
#include <algorithm>
#include <mutex>

Q_LOGGING_CATEGORY(lcBirthdays, "quillora.store.birthdays")

namespace {

FileStamp fileStamp(const ContactFileStamp& s) { return FileStamp{s.mtimeNs, s.inode, s.size}; }

/// Scans run on a thread of their own: on the shared pool they would hold up the reading and
/// indexing of the calendars that opening the store waits for.
QThreadPool* scanner()
{
    static QThreadPool* pool = [] {
        auto* p = new QThreadPool;
        p->setMaxThreadCount(1);
        return p;
    }();
    return pool;
}

/// What tells the same birthday of the same contact apart from others.
QString birthdayKey(const BirthdayEntry& e)
{
    return e.contactIdentifier + u'|' + QString::number(e.year.value_or(0) * 10000 + e.month * 100 + e.day);
}

/// Item names are identifiers, not file names: percent-encoding keeps "/" out.
QString itemName(const BirthdayEntry& e)
{
    return QString::fromLatin1(QUrl::toPercentEncoding(e.contactIdentifier));
}

/// Whether `listing` holds the very files of `records`, each in the version recorded.
bool sameFiles(const BirthdayRecords& records, const ContactFolders::Listing& listing)
{
    if (listing.files.size() != records.size() || listing.stamps.size() != listing.files.size())
        return false;
    // As many files, each of them recorded (paths are unique): none was removed either.
    for (qsizetype i = 0; i < listing.files.size(); ++i) {
        const auto it = records.constFind(listing.files[i]);
        if (it == records.constEnd() || it->stamp != listing.stamps[i])
            return false;
    }
    return true;
}

/// Whether every birthday's item is simply named after its contact: no two share an identifier,
/// and none looks like a name with a suffix.
bool plainNames(const BirthdayRecords& records)
{
    QSet<QString> identifiers;
    for (const BirthdayFileRecord& record : records) {
        for (const BirthdayEntry& e : record.entries) {
            if (e.contactIdentifier.contains(u'~'))
                return false;
            const qsizetype before = identifiers.size();
            identifiers.insert(e.contactIdentifier);
            if (identifiers.size() == before)
                return false;
        }
    }
    return true;
}

/// The items `scope` needs, named as among all the birthdays of `records` (files in path
/// order): every entry is named and counted, only the needed ones are made.
QHash<QString, IcalItemPtr> scopedItems(const BirthdayRecords& records, const BirthdayScope& scope)
{
    QHash<QString, IcalItemPtr> items;
    if (plainNames(records)) {
        // Nothing to tell apart: each needed birthday is made alone.
        for (const BirthdayFileRecord& record : records)
            for (const BirthdayEntry& e : record.entries)
                if (scope.coversDays(e) && scope.needs(e, BirthdayEvents::fields(e)))
                    items.insert(itemName(e), BirthdayEvents::makeItem(e, BirthdaySource::kCalendarIdentifier, itemName(e),
                                                                       fileStamp(record.stamp)));
        return items;
    }
    QStringList paths = records.keys();
    std::sort(paths.begin(), paths.end());
    QSet<QString> seen;
    QSet<QString> names;
    for (const QString& path : paths) {
        const BirthdayFileRecord& record = *records.constFind(path);
        for (const BirthdayEntry& e : record.entries) {
            const QString key = birthdayKey(e);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            QString name = itemName(e);
            if (names.contains(name)) {
                int n = 2;
                while (names.contains(name + QStringLiteral("~%1").arg(n)))
                    ++n;
                name += QStringLiteral("~%1").arg(n);
            }
            names.insert(name);
            if (scope.coversDays(e) && scope.needs(e, BirthdayEvents::fields(e)))
                items.insert(name, BirthdayEvents::makeItem(e, BirthdaySource::kCalendarIdentifier, name, fileStamp(record.stamp)));
        }
    }
    return items;
}

} // namespace

const QString BirthdaySource::kCalendarIdentifier = QStringLiteral("contacts:birthdays");

BirthdaySource::BirthdaySource(QStringList folders, QString cacheFolder, std::function<void()> onChange,
                               std::optional<BirthdayScope> scope)
    : m_folders(std::move(folders))
    , m_cacheFile(cacheFolder.isEmpty() ? QString() : cacheFolder + QStringLiteral("/birthdays"))
    , m_onChange(std::move(onChange))
    , m_scope(std::move(scope))
    , m_source(std::make_shared<CalendarSource>())
    , m_calendar(std::make_shared<Calendar>())
{
    m_source->sourceIdentifier = kCalendarIdentifier;
    m_source->title = QStringLiteral("Contacts");
    m_source->kind = CalendarSource::Kind::Contacts;

    m_calendar->calendarIdentifier = kCalendarIdentifier;
    m_calendar->title = BirthdayEvents::calendarTitle();
    m_calendar->color = Rgba::fromBytes(0xE0, 0x4F, 0x5F);
    m_calendar->allowsContentModifications = false;
    m_calendar->source = m_source;
    m_calendar->type = Calendar::Type::Birthday;

    // A store for one question loads right after it is made: its first scan starts now, on
    // the scanner's thread, while the calendars are read.
    if (!m_onChange && m_scope) {
        m_scan = QtConcurrent::run(scanner(), [folders = m_folders, cacheFile = m_cacheFile, scope = *m_scope] {
            bool changed = false;
            return scan(folders, cacheFile, State{}, &changed, &scope);
        });
    }
}

BirthdaySource::~BirthdaySource()
{
    waitForScan();
}

void BirthdaySource::waitForScan()
{
    if (m_scan.isValid())
        m_scan.waitForFinished();
}

bool BirthdaySource::open(QString*)
{
    return true; // missing or unreadable folders hold no birthdays
}

QList<CalendarContent> BirthdaySource::load(const QHash<QString, CalendarContent>&)
{
    if (!m_onChange) {
        if (m_scan.isValid()) {
            m_state = m_scan.result();
            m_scan = {};
        } else {
            bool changed = false;
            m_state = scan(m_folders, m_cacheFile, std::move(m_state), &changed, m_scope ? &*m_scope : nullptr);
        }
    } else {
        if (m_scan.isValid()) {
            bool ended = false;
            {
                std::lock_guard lock(m_scanSync->mutex);
                ended = m_scanSync->ended;
                // Still running, it may have listed the folders before the change this load was
                // asked for: it asks for another load when it ends.
                if (!ended)
                    m_scanSync->rescan = true;
            }
            if (ended) {
                m_state = m_scan.result();
                m_scan = {};
            }
        }
        if (!m_scan.isValid() && !m_scanScheduled) {
            if (m_scanStarted) {
                startScan();
            } else {
                m_scanScheduled = true;
                QTimer::singleShot(0, &m_context, [this] {
                    m_scanScheduled = false;
                    startScan();
                });
            }
        }
    }
    if (!m_state.exists)
        return {};
    CalendarContent content;
    content.calendar = m_calendar;
    content.location = kCalendarIdentifier;
    content.items = m_state.items;
    return {content};
}

void BirthdaySource::startScan()
{
    if (m_scan.isValid())
        return;
    m_scanStarted = true;
    m_scanSync = std::make_shared<ScanSync>();
    m_scan = QtConcurrent::run(scanner(), [folders = m_folders, cacheFile = m_cacheFile, state = m_state, onChange = m_onChange,
                                           sync = m_scanSync] {
        bool changed = false;
        State next = scan(folders, cacheFile, state, &changed);
        bool again = false;
        {
            std::lock_guard lock(sync->mutex);
            sync->ended = true;
            again = sync->rescan;
        }
        if (changed || again)
            onChange();
        return next;
    });
}

BirthdaySource::State BirthdaySource::scan(const QStringList& folders, const QString& cacheFile, State state, bool* changed,
                                           const BirthdayScope* scope)
{
    const ContactFolders::Listing listing = ContactFolders::list(folders, true);
    *changed = state.exists != !listing.directories.isEmpty() || state.directories != listing.directories;
    state.directories = listing.directories;
    state.exists = !listing.directories.isEmpty();
    for (const QString& folder : listing.unreadable)
        qCWarning(lcBirthdays).noquote() << "No access to the contacts folder" << folder;
    if (!state.exists)
        return state;
    if (!state.cacheRead) {
        state.cacheRead = true;
        if (!cacheFile.isEmpty())
            state.records = BirthdayCache::read(cacheFile);
    }

    ContactFolders::Changes changes;
    if (!sameFiles(state.records, listing)) {
        QHash<QString, ContactFileStamp> before;
        before.reserve(state.records.size());
        for (auto it = state.records.constBegin(); it != state.records.constEnd(); ++it)
            before.insert(it.key(), it->stamp);
        changes = ContactFolders::changesSince(before, listing);
    }
    if (changes.isEmpty() && state.built)
        return state;
    *changed = true;

    if (!changes.isEmpty()) {
        QHash<QString, ContactFileStamp> stampOf;
        for (qsizetype i = 0; i < listing.files.size(); ++i)
            stampOf.insert(listing.files[i], listing.stamps[i]);
        for (const QString& path : changes.removed) {
            state.records.remove(path);
            state.itemsOfFile.remove(path);
        }
        for (const QString& path : changes.changed) {
            BirthdayFileRecord record;
            record.stamp = stampOf.value(path);
            const VCardReader::Result r = ContactFolders::readFile(path);
            if (r.problem.isEmpty()) {
                record.entries = BirthdayEntries::fromCards(r.cards, path);
            } else {
                // Kept with its stamp and no birthdays, so the same damaged version is read (and
                // reported) once.
                qCWarning(lcBirthdays).noquote() << "Contact file skipped:" << path << "-" << r.problem;
            }
            state.records.insert(path, std::move(record));
            state.itemsOfFile.remove(path);
        }
        if (!cacheFile.isEmpty() && !BirthdayCache::write(cacheFile, state.records))
            qCWarning(lcBirthdays).noquote() << "Cannot write the birthday cache" << cacheFile;
    }

    if (scope) {
        state.items = scopedItems(state.records, *scope);
        state.itemsOfFile.clear();
        state.built = true;
        return state;
    }
    // Files in path order, so that which of two equal names gets the suffix stays the same.
    QStringList paths = state.records.keys();
    std::sort(paths.begin(), paths.end());
    state.items.clear();
    QSet<QString> seen; // contact identifier + birthday: the same card in two folders shows once
    for (const QString& path : std::as_const(paths)) {
        const BirthdayFileRecord& record = state.records[path];
        auto made = state.itemsOfFile.find(path);
        if (made == state.itemsOfFile.end()) {
            QList<IcalItemPtr> items;
            for (const BirthdayEntry& e : record.entries)
                items << BirthdayEvents::makeItem(e, kCalendarIdentifier, itemName(e), fileStamp(record.stamp));
            made = state.itemsOfFile.insert(path, items);
        }
        for (qsizetype i = 0; i < made->size(); ++i) {
            const BirthdayEntry& e = record.entries[i];
            const QString key = birthdayKey(e);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            IcalItemPtr item = made->at(i);
            if (state.items.contains(item->fileName)) {
                // Two contacts with one identifier but different birthdays: both are shown.
                int n = 2;
                while (state.items.contains(item->fileName + QStringLiteral("~%1").arg(n)))
                    ++n;
                item = BirthdayEvents::makeItem(e, kCalendarIdentifier, item->fileName + QStringLiteral("~%1").arg(n),
                                                fileStamp(record.stamp));
                (*made)[i] = item;
            }
            state.items.insert(item->fileName, item);
        }
    }
    state.built = true;
    return state;
}

StoreResult BirthdaySource::refused(const Calendar& calendar) const
{
    return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("the calendar %1 is read-only").arg(calendar.title)};
}

StoreResult BirthdaySource::writeItem(const Calendar& calendar, const QString&, const QByteArray&, const FileStamp&, IcalItemPtr*)
{
    return refused(calendar);
}

StoreResult BirthdaySource::removeItem(const Calendar& calendar, const QString&, const FileStamp&)
{
    return refused(calendar);
}

QString BirthdaySource::newItemName(const Calendar&, const QByteArray&) const
{
    return {};
}

StoreResult BirthdaySource::saveCalendar(Calendar& calendar)
{
    return refused(calendar);
}
