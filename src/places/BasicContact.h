#pragma once

#include "platform/contacts/VCard.h"

#include <QHash>
#include <QList>
#include <QString>
#include <optional>

/// One flattened contact entry: one per e-mail address, or one per postal address.
struct BasicContact {
    QString email;
    std::optional<QString> fullName;
    QString lastName;
    QString address; ///< one postal address on one line; empty for e-mail entries

    bool operator==(const BasicContact&) const = default;
    /// The full name when it is not empty, otherwise the e-mail address.
    const QString& sortKey() const;
};

size_t qHash(const BasicContact& c, size_t seed = 0);

namespace Contacts {

/// Given, middle and family name and organisation, the empty ones left out, joined by
/// blanks; the card's FN when all four are empty.
QString displayName(const VCard& card);

/// One entry per e-mail address of each card, repeats removed, sorted by `sortKey`.
QList<BasicContact> emailContacts(const QList<VCard>& cards);

/// One entry per postal address of each card (on one line), with the card's first e-mail
/// address, repeats removed, sorted by `sortKey`.
QList<BasicContact> locationContacts(const QList<VCard>& cards);

/// Whether the whole text is an e-mail address an invitation can be sent to.
bool isValidEmail(const QString& text);

} // namespace Contacts
