/*
 * Turns a `ContactBook`'s contacts into list rows. A change of the book, of `places` or of
 * `searchText`, and every `contactsChanged` of the book, rebuilds all rows through `refilter` with
 * a full model reset. `refilter` picks the e-mail or the location list from the book's store and
 * asks `Contacts` for the indices that match. It then copies those entries in the order the
 * indices come.
 */
#include "ContactListModel.h"

#include "ContactBook.h"
#include "places/ContactFilter.h"

ContactListModel::ContactListModel(QObject* parent)
    : QAbstractListModel(parent)
{
}

void ContactListModel::setBook(ContactBook* book)
{
    if (m_book == book)
        return;
    // Drops the old book's connection so its `contactsChanged` no longer refilters this model.
    if (m_book)
        disconnect(m_book, nullptr, this, nullptr);
    m_book = book;
    if (m_book)
        connect(m_book, &ContactBook::contactsChanged, this, &ContactListModel::refilter);
    emit bookChanged();
    // Runs even with a null book, which empties the rows.
    refilter();
}

void ContactListModel::setPlaces(bool places)
{
    if (places == m_places)
        return;
    m_places = places;
    emit placesChanged();
    refilter();
}

void ContactListModel::setSearchText(const QString& text)
{
    if (text == m_searchText)
        return;
    m_searchText = text;
    emit searchTextChanged();
    refilter();
}

void ContactListModel::refilter()
{
    QList<BasicContact> rows;
    if (m_book) {
        const ContactStore& store = m_book->store();
        const QList<BasicContact>& all = m_places ? store.locationContacts() : store.emailContacts();
        const QList<int> matching = m_places ? Contacts::matchingLocationContacts(all, m_searchText)
                                             : Contacts::matchingEmailContacts(all, m_searchText);
        rows.reserve(matching.size());
        for (int i : matching)
            rows << all[i];
    }
    // Compared before the swap, so `countChanged` fires only when the number of rows differs. A
    // reset with the same count still refreshes every row.
    const bool countChanges = rows.size() != m_rows.size();
    beginResetModel();
    m_rows = std::move(rows);
    endResetModel();
    if (countChanges)
        emit countChanged();
}

int ContactListModel::rowCount(const QModelIndex& parent) const
{
    // A flat list: only the invisible root has rows.
    return parent.isValid() ? 0 : int(m_rows.size());
}

QVariant ContactListModel::data(const QModelIndex& index, int role) const
{
    // An index past the rows, say one held from before a reset, yields an empty variant.
    if (!index.isValid() || index.row() >= m_rows.size())
        return {};
    const BasicContact& c = m_rows[index.row()];
    switch (role) {
    // The display role shows the same text as `sortKey`.
    case Qt::DisplayRole:
    case SortKeyRole:
        return c.sortKey();
    case EmailRole:
        return c.email;
    case FullNameRole:
        return c.fullName.value_or(QString());
    case AddressRole:
        return c.address;
    }
    return {};
}

QHash<int, QByteArray> ContactListModel::roleNames() const
{
    return {{SortKeyRole, "sortKey"}, {EmailRole, "email"}, {FullNameRole, "fullName"}, {AddressRole, "address"}};
}
