#pragma once

#include "platform/contacts/VCard.h"

#include <QList>
#include <QString>
#include <optional>

/// The birthday of one contact, as much of the card as the birthday calendar needs.
struct BirthdayEntry {
    QString contactIdentifier; ///< the card's UID, or an identifier made from where the card is
    QString name;              ///< how the contact is called
    std::optional<int> year;
    int month = 0;
    int day = 0;
    friend bool operator==(const BirthdayEntry&, const BirthdayEntry&) = default;
};

namespace BirthdayEntries {

/// The birthdays of the cards read from `path`. A card without a UID is identified by the
/// file and its place in it, which stays the same while the file does.
QList<BirthdayEntry> fromCards(const QList<VCard>& cards, const QString& path);

/// The name a card is shown by: its formatted name, else its name parts and organisation.
QString nameOf(const VCard& card);

} // namespace BirthdayEntries
