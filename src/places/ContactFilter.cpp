/*
 * Filters flattened contact lists by search text. The result is the positions of the matching
 * entries, in input order, rather than copies, so callers index back into the same list.
 */
#include "places/ContactFilter.h"

namespace Contacts {
namespace {

// An entry without a full name never matches by name.
bool nameContains(const BasicContact& c, const QString& text)
{
    return c.fullName && c.fullName->contains(text, Qt::CaseInsensitive);
}

} // namespace

QList<int> matchingEmailContacts(const QList<BasicContact>& entries, const QString& searchText)
{
    QList<int> out;
    out.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const BasicContact& c = entries[i];
        // An empty search keeps every position.
        if (searchText.isEmpty() || c.email.contains(searchText, Qt::CaseInsensitive) || nameContains(c, searchText))
            out << i;
    }
    return out;
}

QList<int> matchingLocationContacts(const QList<BasicContact>& entries, const QString& searchText)
{
    QList<int> out;
    out.reserve(entries.size());
    for (int i = 0; i < entries.size(); ++i) {
        const BasicContact& c = entries[i];
        // Entries without an address are left out even when the search is empty.
        if (c.address.isEmpty())
            continue;
        if (searchText.isEmpty() || c.address.contains(searchText, Qt::CaseInsensitive) || nameContains(c, searchText))
            out << i;
    }
    return out;
}

} // namespace Contacts
