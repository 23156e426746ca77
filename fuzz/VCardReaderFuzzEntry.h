#pragma once

// One input through everything that reads an untrusted contact file: the vCard reader, the
// flattening into e-mail and address entries, and the e-mail check on every address read.
// Used by the libFuzzer target and by the damaged-corpus test.
#include "places/BasicContact.h"
#include "platform/contacts/VCardReader.h"

#include <QByteArray>

/// Empty when the reader's result holds together; otherwise what does not.
inline QString exerciseVCardReader(const QByteArray& bytes)
{
    const VCardReader::Result r = VCardReader::read(bytes);
    if (r.cards.isEmpty() && r.problem.isEmpty())
        return QStringLiteral("no cards and no problem");
    qsizetype emails = 0;
    for (const VCard& card : r.cards) {
        for (const QString& email : card.emails) {
            (void)Contacts::isValidEmail(email);
            if (email.size() > VCardReader::kMaxValueBytes)
                return QStringLiteral("a value past the size limit was kept");
        }
        emails += card.emails.size();
        if (card.birthday && (card.birthday->month < 1 || card.birthday->month > 12 || card.birthday->day < 1 || card.birthday->day > 31))
            return QStringLiteral("a birthday outside the calendar");
    }
    const QList<BasicContact> entries = Contacts::emailContacts(r.cards);
    if (entries.size() > emails)
        return QStringLiteral("more e-mail entries than addresses");
    (void)Contacts::locationContacts(r.cards);
    return QString();
}
