#pragma once

#include "places/BasicContact.h"
#include "platform/contacts/VCard.h"

#include <QFileSystemWatcher>
#include <QMultiHash>
#include <QSet>
#include <QObject>
#include <QStringList>
#include <QTimer>
#include <optional>

/// The user's contacts, read from folders of vCard files: one .vcf file per contact (a file
/// may hold several cards), in the folder itself or in the address books one level below it,
/// as khard and vdirsyncer keep them. `fetch` reads every folder again; while the object
/// lives it watches the folders and fetches again, then emits `contactsChanged`, when they
/// change.
class ContactStore : public QObject {
    Q_OBJECT
public:
    explicit ContactStore(QStringList folders, QObject* parent = nullptr);

    QStringList folders() const { return m_folders; }
    void setFolders(const QStringList& folders);

    /// Reads every folder, on the calling thread. A file that cannot be read as vCards is
    /// passed over with a log line; a folder that exists but cannot be read is an error,
    /// which leaves the earlier contacts as they were.
    void fetch();

    const QList<VCard>& contacts() const { return m_contacts; }
    const std::optional<QString>& error() const { return m_error; }
    const QList<BasicContact>& emailContacts() const { return m_emailContacts; }
    const QList<BasicContact>& locationContacts() const { return m_locationContacts; }

signals:
    /// After every fetch, the one after a change in a folder included.
    void contactsChanged();

private:
    void watch(const QStringList& directories);

    QStringList m_folders;
    QList<VCard> m_contacts;
    std::optional<QString> m_error;
    QList<BasicContact> m_emailContacts;
    QList<BasicContact> m_locationContacts;
    QFileSystemWatcher m_watcher;
    QSet<QString> m_contactDirectories;
    QMultiHash<QString, QString> m_awaitedIn; // parent folder -> missing contact folders in it
    QTimer m_refetch; // gathers the burst of changes a sync makes into one fetch
};
