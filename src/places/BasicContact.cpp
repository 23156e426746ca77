#include "places/BasicContact.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

const QString& BasicContact::sortKey() const
{
    return fullName && !fullName->isEmpty() ? *fullName : email;
}

size_t qHash(const BasicContact& c, size_t seed)
{
    return qHashMulti(seed, c.email, c.fullName.value_or(QString()), c.fullName.has_value(), c.lastName, c.address);
}

namespace Contacts {
namespace {

/// Keeps the first of equal entries, then sorts stably by sort key.
QList<BasicContact> uniqueSorted(const QList<BasicContact>& entries)
{
    QList<BasicContact> out;
    QSet<BasicContact> seen;
    for (const BasicContact& c : entries)
        if (!seen.contains(c)) {
            seen.insert(c);
            out << c;
        }
    std::stable_sort(out.begin(), out.end(), [](const BasicContact& a, const BasicContact& b) { return a.sortKey() < b.sortKey(); });
    return out;
}

/// Every run of white space (line breaks included) as one blank.
QString oneLine(const QString& text)
{
    QString out;
    out.reserve(text.size());
    bool inSpace = false;
    for (QChar c : text) {
        if (c.isSpace()) {
            if (!inSpace)
                out += u' ';
            inSpace = true;
        } else {
            out += c;
            inSpace = false;
        }
    }
    return out;
}

} // namespace

QString displayName(const VCard& card)
{
    QStringList parts;
    for (const QString& p : {card.givenName, card.middleName, card.familyName, card.organization})
        if (!p.isEmpty())
            parts << p;
    // Cards of vCard 4.0 may carry only FN; it names the contact better than its address.
    return parts.isEmpty() ? card.formattedName : parts.join(u' ');
}

QList<BasicContact> emailContacts(const QList<VCard>& cards)
{
    QList<BasicContact> entries;
    for (const VCard& card : cards) {
        if (card.emails.isEmpty())
            continue;
        const QString name = displayName(card);
        for (const QString& email : card.emails)
            entries << BasicContact{email, name, card.familyName, QString()};
    }
    return uniqueSorted(entries);
}

QList<BasicContact> locationContacts(const QList<VCard>& cards)
{
    QList<BasicContact> entries;
    for (const VCard& card : cards) {
        if (card.addresses.isEmpty())
            continue;
        const QString name = displayName(card);
        const QString email = card.emails.value(0);
        for (const PostalAddress& a : card.addresses)
            entries << BasicContact{email, name, card.familyName, oneLine(a.mailingAddress())};
    }
    return uniqueSorted(entries);
}

bool isValidEmail(const QString& text)
{
    // The expression as written, matched against the whole text; \p{L} is any letter.
    // Letter case is ignored: the expression spells the inner letters of a domain label as
    // a-z, and would refuse "jane@EXAMPLE.com", which mail delivers like "jane@example.com".
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(QStringLiteral(
        R"RE((?:[\p{L}0-9!#$%\&'*+/=?\^_`{|}~-]+(?:\.[\p{L}0-9!#$%\&'*+/=?\^_`{|}~-]+)*|"(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21\x23-\x5b\x5d-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])*")@(?:(?:[\p{L}0-9](?:[a-z0-9-]*[\p{L}0-9])?\.)+[\p{L}0-9](?:[\p{L}0-9-]*[\p{L}0-9])?|\[(?:(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?)\.){3}(?:25[0-5]|2[0-4][0-9]|[01]?[0-9][0-9]?|[\p{L}0-9-]*[\p{L}0-9]:(?:[\x01-\x08\x0b\x0c\x0e-\x1f\x21-\x5a\x53-\x7f]|\\[\x01-\x09\x0b\x0c\x0e-\x7f])+)\]))RE")),
        QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return pattern.match(text).hasMatch();
}

} // namespace Contacts
