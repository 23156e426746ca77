#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

/// A postal address of a vCard (the seven ADR components).
struct PostalAddress {
    QString poBox;
    QString extended;
    QString street;
    QString locality;
    QString region;
    QString postalCode;
    QString country;
    QStringList types; ///< TYPE values in lower case ("home", "work", …)

    bool isEmpty() const;
    /// The address as it is written on an envelope, one line per part.
    QString mailingAddress() const;
};

/// A birthday; `year` is empty when the card gives only the month and day.
struct Birthday {
    std::optional<int> year;
    int month = 0;
    int day = 0;
    bool operator==(const Birthday&) const = default;
};

/// The parts of one contact card that the program uses.
struct VCard {
    QString uid;
    QString formattedName; ///< FN
    QString givenName;     ///< N, second component
    QString middleName;    ///< N, third component
    QString familyName;    ///< N, first component
    QString organization;  ///< ORG, first component
    QStringList emails;    ///< in the order of the card
    QList<PostalAddress> addresses;
    std::optional<Birthday> birthday;
};
