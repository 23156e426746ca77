#pragma once

#include "places/BasicContact.h"

#include <QList>
#include <QString>

namespace Contacts {

/// The positions of the entries whose e-mail address or full name contains `searchText`,
/// letter case ignored; every position while the text is empty.
QList<int> matchingEmailContacts(const QList<BasicContact>& entries, const QString& searchText);

/// The positions of the entries with an address that contains `searchText`, or whose full
/// name does, letter case ignored; every entry with an address while the text is empty.
QList<int> matchingLocationContacts(const QList<BasicContact>& entries, const QString& searchText);

} // namespace Contacts
