/*
 * Checks a typed e-mail address. It trims the text, drops a "mailto:" prefix in any case and
 * splits at the last '@'. The local part must match an ASCII character class, and each label of
 * the ASCII-encoded domain must follow hostname rules. It returns the trimmed address with the
 * domain as typed.
 */
#include "calendar/EmailAddress.h"

#include <QRegularExpression>
#include <QUrl>

std::optional<QString> normalizedEmailAddress(const QString& typed)
{
    QString address = typed.trimmed();
    if (address.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
        address = address.mid(7);
    const qsizetype at = address.lastIndexOf(QLatin1Char('@'));
    // No '@' gives -1, "@x" gives 0 and "a@" puts it last: each is rejected.
    if (at <= 0 || at == address.size() - 1)
        return std::nullopt;
    static const QRegularExpression localPart(QStringLiteral("^[A-Za-z0-9.!#$%&'*+/=?^_`{|}~-]+$"));
    // A label has 1 to 63 letters, digits or hyphens and neither starts nor ends with a hyphen, so
    // an empty label ("a@x..y", a trailing dot) fails while a single-label domain passes.
    static const QRegularExpression label(QStringLiteral("^[A-Za-z0-9](?:[A-Za-z0-9-]{0,61}[A-Za-z0-9])?$"));
    if (!localPart.match(address.left(at)).hasMatch())
        return std::nullopt;
    // Internationalised domains are checked in their ASCII (punycode) form.
    const QString domain = address.mid(at + 1);
    const QString ace = QString::fromLatin1(QUrl::toAce(domain));
    // An empty result means the domain could not be converted to ASCII form.
    if (ace.isEmpty())
        return std::nullopt;
    const QStringList labels = ace.split(QLatin1Char('.'));
    for (const QString& l : labels)
        if (!label.match(l).hasMatch())
            return std::nullopt;
    // The returned address keeps any non-ASCII domain as typed, without the prefix or surrounding
    // spaces.
    return address;
}
