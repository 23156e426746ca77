#pragma once

#include "places/ContactStore.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

/// The user's contacts for one screen: a `ContactStore` over `folders` (bound to the
/// "contactFolders" setting). Nothing is read before the first `fetch`; after it, a change
/// of the folders or of the files in them reads them again.
///     ContactBook { id: book; folders: Settings.contactFolders }  …  Qt.callLater(book.fetch)
class ContactBook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QStringList folders READ folders WRITE setFolders NOTIFY foldersChanged)
    /// Why the last fetch failed; "" when it worked (or before the first).
    Q_PROPERTY(QString error READ error NOTIFY contactsChanged)
    /// Maps with email, fullName, lastName, address and sortKey, sorted by sortKey.
    Q_PROPERTY(QVariantList emailContacts READ emailContacts NOTIFY contactsChanged)
    Q_PROPERTY(QVariantList locationContacts READ locationContacts NOTIFY contactsChanged)
    /// How many fetches have finished (the first one sets it to 1).
    Q_PROPERTY(int fetchCount READ fetchCount NOTIFY contactsChanged)

public:
    explicit ContactBook(QObject* parent = nullptr);

    QStringList folders() const { return m_folders; }
    void setFolders(const QStringList& folders);
    QString error() const { return m_store.error().value_or(QString()); }
    QVariantList emailContacts() const;
    QVariantList locationContacts() const;
    int fetchCount() const { return m_fetchCount; }
    const ContactStore& store() const { return m_store; }

    /// Reads every folder again, now.
    Q_INVOKABLE void fetch();

signals:
    void foldersChanged();
    void contactsChanged();

private:
    QStringList m_folders;
    ContactStore m_store{{}};
    bool m_fetched = false;
    int m_fetchCount = 0;
};
