#include "calendar/birthdays/BirthdaySource.h"

#include "calendar/birthdays/BirthdayEvents.h"

#include <QLoggingCategory>
#include <QSet>
#include <QUrl>
#include <algorithm>

Q_LOGGING_CATEGORY(lcBirthdays, "quillora.store.birthdays")

namespace {

FileStamp fileStamp(const ContactFileStamp& s) { return FileStamp{s.mtimeNs, s.inode, s.size}; }

} // namespace

const QString BirthdaySource::kCalendarIdentifier = QStringLiteral("contacts:birthdays");

BirthdaySource::BirthdaySource(QStringList folders, QString cacheFolder)
    : m_folders(std::move(folders))
    , m_cacheFile(cacheFolder.isEmpty() ? QString() : cacheFolder + QStringLiteral("/birthdays"))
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
}

bool BirthdaySource::open(QString*)
{
    return true; // missing or unreadable folders hold no birthdays
}

QList<CalendarContent> BirthdaySource::load(const QHash<QString, CalendarContent>&)
{
    const ContactFolders::Listing listing = ContactFolders::list(m_folders, true);
    m_directories = listing.directories;
    for (const QString& folder : listing.unreadable)
        qCWarning(lcBirthdays).noquote() << "No access to the contacts folder" << folder;
    if (listing.directories.isEmpty())
        return {};
    if (!m_cacheRead) {
        m_cacheRead = true;
        if (!m_cacheFile.isEmpty())
            m_records = BirthdayCache::read(m_cacheFile);
    }
    const bool changed = update(listing);
    if (changed || m_items.isEmpty())
        rebuildItems();
    CalendarContent content;
    content.calendar = m_calendar;
    content.location = kCalendarIdentifier;
    content.items = m_items;
    return {content};
}

bool BirthdaySource::update(const ContactFolders::Listing& listing)
{
    QHash<QString, ContactFileStamp> before;
    before.reserve(m_records.size());
    for (auto it = m_records.constBegin(); it != m_records.constEnd(); ++it)
        before.insert(it.key(), it->stamp);
    const ContactFolders::Changes changes = ContactFolders::changesSince(before, listing);
    if (changes.isEmpty())
        return false;

    QHash<QString, ContactFileStamp> stampOf;
    for (qsizetype i = 0; i < listing.files.size(); ++i)
        stampOf.insert(listing.files[i], listing.stamps[i]);
    for (const QString& path : changes.removed) {
        m_records.remove(path);
        m_itemsOfFile.remove(path);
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
        m_records.insert(path, std::move(record));
        m_itemsOfFile.remove(path);
    }
    if (!m_cacheFile.isEmpty() && !BirthdayCache::write(m_cacheFile, m_records))
        qCWarning(lcBirthdays).noquote() << "Cannot write the birthday cache" << m_cacheFile;
    return true;
}

void BirthdaySource::rebuildItems()
{
    // Files in path order, so that which of two equal names gets the suffix stays the same.
    QStringList paths = m_records.keys();
    std::sort(paths.begin(), paths.end());
    m_items.clear();
    QSet<QString> seen; // contact identifier + birthday: the same card in two folders shows once
    for (const QString& path : std::as_const(paths)) {
        const BirthdayFileRecord& record = m_records[path];
        auto made = m_itemsOfFile.find(path);
        if (made == m_itemsOfFile.end()) {
            QList<IcalItemPtr> items;
            for (const BirthdayEntry& e : record.entries) {
                // Item names are identifiers, not file names: percent-encoding keeps "/" out.
                const QString name = QString::fromLatin1(QUrl::toPercentEncoding(e.contactIdentifier));
                items << BirthdayEvents::makeItem(e, kCalendarIdentifier, name, fileStamp(record.stamp));
            }
            made = m_itemsOfFile.insert(path, items);
        }
        for (qsizetype i = 0; i < made->size(); ++i) {
            const BirthdayEntry& e = record.entries[i];
            const QString key = QStringLiteral("%1|%2|%3|%4").arg(e.contactIdentifier).arg(e.year.value_or(0)).arg(e.month).arg(e.day);
            if (seen.contains(key))
                continue;
            seen.insert(key);
            IcalItemPtr item = made->at(i);
            if (m_items.contains(item->fileName)) {
                // Two contacts with one identifier but different birthdays: both are shown.
                int n = 2;
                while (m_items.contains(item->fileName + QStringLiteral("~%1").arg(n)))
                    ++n;
                const QString name = item->fileName + QStringLiteral("~%1").arg(n);
                item = BirthdayEvents::makeItem(e, kCalendarIdentifier, name, fileStamp(record.stamp));
                (*made)[i] = item;
            }
            m_items.insert(item->fileName, item);
        }
    }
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
