/*
 * Turns parsed vCards into birthday entries: fromCards skips cards without a birthday and takes
 * each one's identifier, shown name and date parts, and nameOf picks the name through a chain of
 * fallbacks.
 */
#include "calendar/birthdays/BirthdayEntry.h"

#include <QStringList>

namespace BirthdayEntries {

QString nameOf(const VCard& card)
{
    const QString formatted = card.formattedName.simplified();
    if (!formatted.isEmpty())
        return formatted;
    QStringList parts;
    // Trimmed parts join with single spaces, e.g. given "Anna", family "Berg" and organisation
    // "Acme" give "Anna Berg Acme".
    for (const QString& p : {card.givenName, card.middleName, card.familyName, card.organization})
        if (!p.trimmed().isEmpty())
            parts << p.trimmed();
    if (!parts.isEmpty())
        return parts.join(u' ');
    // Last resort is the first email address, else an empty name.
    return card.emails.isEmpty() ? QString() : card.emails.first();
}

QList<BirthdayEntry> fromCards(const QList<VCard>& cards, const QString& path)
{
    QList<BirthdayEntry> out;
    for (qsizetype i = 0; i < cards.size(); ++i) {
        const VCard& card = cards[i];
        if (!card.birthday)
            continue;
        BirthdayEntry e;
        // i counts every card in the list, birthday or not, so the fourth card without a UID
        // becomes "<path>#3".
        e.contactIdentifier = !card.uid.trimmed().isEmpty() ? card.uid.trimmed() : QStringLiteral("%1#%2").arg(path).arg(i);
        e.name = nameOf(card);
        e.year = card.birthday->year;
        e.month = card.birthday->month;
        e.day = card.birthday->day;
        out << e;
    }
    return out;
}

} // namespace BirthdayEntries
