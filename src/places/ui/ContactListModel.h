#pragma once

#include "ContactBook.h"

#include "places/BasicContact.h"

#include <QAbstractListModel>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

/// The contacts of a `ContactBook` that match `searchText`, as list rows: the e-mail
/// entries (matched on address or name) for the contact picker, or with `places` the postal
/// address entries (matched on address or name) for the location editor.
class ContactListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ContactBook* book READ book WRITE setBook NOTIFY bookChanged)
    Q_PROPERTY(bool places READ places WRITE setPlaces NOTIFY placesChanged)
    Q_PROPERTY(QString searchText READ searchText WRITE setSearchText NOTIFY searchTextChanged)
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)

public:
    enum Role { SortKeyRole = Qt::UserRole + 1, EmailRole, FullNameRole, AddressRole };

    explicit ContactListModel(QObject* parent = nullptr);

    ContactBook* book() const { return m_book; }
    void setBook(ContactBook* book);
    bool places() const { return m_places; }
    void setPlaces(bool places);
    QString searchText() const { return m_searchText; }
    void setSearchText(const QString& text);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

signals:
    void bookChanged();
    void placesChanged();
    void searchTextChanged();
    void countChanged();

private:
    void refilter();

    QPointer<ContactBook> m_book;
    bool m_places = false;
    QString m_searchText;
    QList<BasicContact> m_rows;
};
