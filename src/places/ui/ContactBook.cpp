/*
 * Wraps a `ContactStore` for QML. Changes of the folders are held back until the first `fetch`,
 * then passed on to the store. Each `contactsChanged` from the store increments `fetchCount`
 * before it is re-emitted, so QML handlers already see the new count.
 */
#include "ContactBook.h"

namespace {

// Keeps the store's order. A missing `fullName` becomes an empty string, so QML always finds all
// five keys.
QVariantList asMaps(const QList<BasicContact>& entries)
{
    QVariantList out;
    out.reserve(entries.size());
    for (const BasicContact& c : entries)
        out << QVariantMap{{QStringLiteral("email"), c.email}, {QStringLiteral("fullName"), c.fullName.value_or(QString())},
            {QStringLiteral("lastName"), c.lastName}, {QStringLiteral("address"), c.address},
            {QStringLiteral("sortKey"), c.sortKey()}};
    return out;
}

} // namespace

ContactBook::ContactBook(QObject* parent)
    : QObject(parent)
{
    connect(&m_store, &ContactStore::contactsChanged, this, [this] {
        ++m_fetchCount;
        emit contactsChanged();
    });
}

void ContactBook::setFolders(const QStringList& folders)
{
    if (folders == m_folders)
        return;
    m_folders = folders;
    emit foldersChanged();
    // Before the first fetch nobody looks: the folders are read when the screen asks.
    if (m_fetched)
        m_store.setFolders(m_folders);
}

void ContactBook::fetch()
{
    // Set first, so later `setFolders` calls reach the store. The store's `setFolders` reads the
    // folders itself, so `fetch` is called only when the folders are unchanged; this avoids
    // reading them twice.
    m_fetched = true;
    if (m_store.folders() != m_folders)
        m_store.setFolders(m_folders); // reads them
    else
        m_store.fetch();
}

QVariantList ContactBook::emailContacts() const
{
    return asMaps(m_store.emailContacts());
}

QVariantList ContactBook::locationContacts() const
{
    return asMaps(m_store.locationContacts());
}
