#include "places/ContactStore.h"

#include "platform/contacts/ContactFolders.h"

#include <QFileInfo>
#include <QtDebug>
#include <algorithm>

namespace {

constexpr int kRefetchDelayMs = 250;

} // namespace

ContactStore::ContactStore(QStringList folders, QObject* parent)
    : QObject(parent), m_folders(std::move(folders))
{
    m_refetch.setSingleShot(true);
    m_refetch.setInterval(kRefetchDelayMs);
    connect(&m_refetch, &QTimer::timeout, this, &ContactStore::fetch);
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this](const QString& path) {
        // A parent watched for a missing folder changes for many reasons; only the folder's
        // arrival matters.
        const QStringList awaited = m_awaitedIn.values(path);
        if (!awaited.isEmpty() && !m_contactDirectories.contains(path)
            && std::none_of(awaited.begin(), awaited.end(), [](const QString& f) { return QFileInfo::exists(f); }))
            return;
        m_refetch.start();
    });
}

void ContactStore::setFolders(const QStringList& folders)
{
    if (folders == m_folders)
        return;
    m_folders = folders;
    fetch();
}

void ContactStore::fetch()
{
    m_refetch.stop();
    QList<VCard> contacts;
    QStringList directories;
    for (const QString& folder : m_folders) {
        // Names only: a stat per file would cost more than reading the small files.
        const ContactFolders::Listing listing = ContactFolders::list({folder}, false);
        directories << listing.directories;
        if (!listing.unreadable.isEmpty()) {
            const QString message = QStringLiteral("No access to the contacts folder %1").arg(folder);
            qInfo().noquote() << QStringLiteral("Fetching contacts: failed with ") + message;
            m_error = message;
            watch(directories);
            emit contactsChanged();
            return;
        }
        for (const QString& path : listing.files) {
            const VCardReader::Result r = ContactFolders::readFile(path);
            if (!r.problem.isEmpty()) {
                qInfo().noquote() << QStringLiteral("Fetching contacts: failed with %1: %2").arg(path, r.problem);
                continue;
            }
            contacts << r.cards;
        }
    }
    qInfo().noquote() << QStringLiteral("Fetching contacts: succesfull with count = %1").arg(contacts.size());
    m_contacts = std::move(contacts);
    m_error.reset();
    m_emailContacts = Contacts::emailContacts(m_contacts);
    m_locationContacts = Contacts::locationContacts(m_contacts);
    watch(directories);
    emit contactsChanged();
}

void ContactStore::watch(const QStringList& directories)
{
    // Folders only: khard and vdirsyncer replace a file by renaming a new one over it, which
    // the folder sees, and a watch per file would spend the user's inotify watches.
    // A missing folder is watched through its parent, so creating it is noticed.
    QStringList paths = directories;
    m_contactDirectories = QSet<QString>(directories.begin(), directories.end());
    m_awaitedIn.clear();
    for (const QString& folder : m_folders)
        if (!QFileInfo::exists(folder)) {
            const QString parent = QFileInfo(folder).absolutePath();
            paths << parent;
            m_awaitedIn.insert(parent, QFileInfo(folder).absoluteFilePath());
        }
    const QStringList old = m_watcher.directories();
    if (!old.isEmpty())
        m_watcher.removePaths(old);
    paths.removeDuplicates();
    paths.removeIf([](const QString& p) { return !QFileInfo::exists(p); });
    if (!paths.isEmpty())
        m_watcher.addPaths(paths);
}
