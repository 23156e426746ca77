#include "event/WebLinkFinder.h"

#include <QRegularExpression>
#include <QSet>

namespace WebLinkFinder {

namespace {

// One alternative per kind of address. The body of a URL runs up to white space, angle
// brackets, quotes, ellipses and CJK/full-width punctuation; what it ends with is trimmed
// afterwards. Host names and e-mail addresses are tried only at the start of a word.
#define BODY                                                                                            \
    "[^\\s<>\"`\\x{00AB}\\x{00BB}\\x{2018}-\\x{201F}\\x{2026}\\x{2039}\\x{203A}\\x{3000}-\\x{303F}" \
    "\\x{FF01}\\x{FF08}\\x{FF09}\\x{FF0C}\\x{FF1A}\\x{FF1B}\\x{FF1F}\\x{200B}\\p{Cc}]"
#define LABEL "[\\p{L}\\p{N}](?:[\\p{L}\\p{N}\\-]*[\\p{L}\\p{N}])?"

const QRegularExpression& candidates()
{
    static const QRegularExpression re = [] {
        QRegularExpression r(QStringLiteral(
            "(?<scheme>(?<![\\p{L}\\p{N}])(?i:https?|ftp)://" BODY "+)"
            "|(?<mailto>(?<![\\p{L}\\p{N}])(?i:mailto):" BODY "+)"
            "|(?<www>(?<![\\p{L}\\p{N}_.@/\\-])(?i:www)\\." BODY "+)"
            "|(?<email>(?<![\\p{L}\\p{N}._%+\\-])[\\p{L}\\p{N}._%+\\-]+@" LABEL "(?:\\." LABEL ")+)"
            "|(?<host>(?<![\\p{L}\\p{N}_.@/\\-:])(?:" LABEL "\\.)+(?:\\p{L}{2,}|xn--[a-z0-9\\-]+)"
            "(?![\\p{L}\\p{N}_@\\-])(?:[/?#:]" BODY "*)?)"),
            QRegularExpression::UseUnicodePropertiesOption);
        r.optimize();
        return r;
    }();
    return re;
}

#undef BODY
#undef LABEL

// Top-level domains recognised in a host name written without "www." or a scheme. Domains
// that are also common file extensions (.md, .sh, .py, .pl, .rs, .in, …) are left out, so
// that "notes.md" stays text; such sites still link with "www." or a scheme.
bool isWellKnownTld(QStringView tld)
{
    static const QSet<QString> tlds = [] {
        const char* list[] = { "com", "org", "net", "edu", "gov", "mil", "int", "info", "biz", "io", "app",
            "dev", "eu", "co", "me", "tv", "de", "at", "ch", "li", "lu", "be", "nl", "fr", "es", "it", "pt",
            "ie", "uk", "dk", "se", "no", "fi", "is", "ee", "lv", "lt", "cz", "sk", "hu", "si", "hr", "ba", "bg",
            "ro", "gr", "cy", "mt", "tr", "ua", "ru", "by", "kz", "ge", "il", "ae", "sa", "qa", "eg", "za", "ng",
            "ke", "gh", "tz", "ma", "tn", "us", "ca", "mx", "br", "ar", "cl", "pe", "uy", "ve", "bo", "ec", "jp",
            "cn", "hk", "tw", "kr", "sg", "my", "th", "vn", "ph", "nz", "au", "ir", "pk", "bd", "lk", "np" };
        QSet<QString> set;
        for (const char* t : list)
            set.insert(QString::fromLatin1(t));
        return set;
    }();
    if (tld.startsWith(u"xn--"))
        return true;
    bool ascii = true;
    for (QChar c : tld) {
        if (c.unicode() >= 0x80)
            ascii = false;
        else if (!c.isLower())
            return false; // "ASP.NET", "Fig.A"
    }
    return ascii ? tlds.contains(tld.toString()) : true; // an IDN top-level domain ("рф")
}

bool isTrailingPunctuation(QChar c)
{
    return QStringView(u".,:;!?'*").contains(c);
}

// Leaves out what ends a sentence or closes a bracket opened before the link.
qsizetype trimmedLength(QStringView link)
{
    qsizetype n = link.size();
    while (n > 0) {
        const QChar last = link[n - 1];
        if (isTrailingPunctuation(last)) {
            --n;
            continue;
        }
        const QChar open = last == u')' ? u'(' : last == u']' ? u'[' : last == u'}' ? u'{' : QChar();
        if (open.isNull())
            break;
        const QStringView kept = link.first(n);
        if (kept.count(open) >= kept.count(last))
            break;
        --n;
    }
    return n;
}

// The host of "scheme://[user@]host[:port][/…]", or of "host[:port][/…]" when `afterScheme`
// is false.
QStringView hostOf(QStringView link, bool afterScheme)
{
    if (afterScheme)
        link = link.sliced(link.indexOf(u"://") + 3);
    qsizetype end = 0;
    while (end < link.size() && !QStringView(u"/?#").contains(link[end]))
        ++end;
    QStringView authority = link.first(end);
    if (const qsizetype at = authority.lastIndexOf(u'@'); at >= 0)
        authority = authority.sliced(at + 1);
    if (authority.startsWith(u'['))
        return authority;
    if (const qsizetype colon = authority.indexOf(u':'); colon >= 0)
        authority = authority.first(colon);
    return authority;
}

bool isHostName(QStringView host)
{
    if (host.startsWith(u'[') && host.endsWith(u']') && host.size() > 2)
        return true;
    if (host.isEmpty() || host.startsWith(u'.') || host.endsWith(u'.') || host.contains(u".."))
        return false;
    for (QChar c : host) {
        if (!c.isLetterOrNumber() && c != u'-' && c != u'.')
            return false;
    }
    return true;
}

bool hasTld(QStringView host)
{
    const QStringView tld = host.sliced(host.lastIndexOf(u'.') + 1);
    if (tld.startsWith(u"xn--", Qt::CaseInsensitive))
        return true;
    if (tld.size() < 2)
        return false;
    for (QChar c : tld) {
        if (!c.isLetter())
            return false;
    }
    return true;
}

bool isEmailAddress(QStringView address)
{
    const qsizetype at = address.indexOf(u'@');
    if (at <= 0 || address.indexOf(u'@', at + 1) >= 0)
        return false;
    const QStringView local = address.first(at);
    const QStringView domain = address.sliced(at + 1);
    return !local.startsWith(u'.') && !local.endsWith(u'.') && domain.contains(u'.') && isHostName(domain)
        && hasTld(domain);
}

bool isKind(const QRegularExpressionMatch& m, QStringView group)
{
    return m.capturedStart(group) >= 0;
}

// The link a candidate stands for, or an empty one when the candidate is no address.
TextLink resolve(const QRegularExpressionMatch& m, QStringView text)
{
    TextLink link;
    link.start = m.capturedStart();
    QStringView s = text.sliced(link.start, trimmedLength(m.capturedView()));
    if (isKind(m, u"email")) {
        // A local part cannot begin with a dot: "…end.bob@example.com" links from "bob".
        while (s.startsWith(u'.')) {
            s = s.sliced(1);
            ++link.start;
        }
        if (!isEmailAddress(s))
            return {};
        link.kind = TextLink::Kind::email;
        link.url = QUrl(QStringLiteral("mailto:") + s.toString());
    } else if (isKind(m, u"mailto")) {
        QStringView address = s.sliced(7); // after "mailto:"
        if (const qsizetype query = address.indexOf(u'?'); query >= 0)
            address = address.first(query);
        if (!isEmailAddress(address))
            return {};
        link.kind = TextLink::Kind::email;
        link.url = QUrl(s.toString());
    } else if (isKind(m, u"scheme")) {
        if (!isHostName(hostOf(s, true)))
            return {};
        link.url = QUrl(s.toString(), QUrl::TolerantMode);
    } else {
        const QStringView host = hostOf(s, false);
        if (!isHostName(host) || !hasTld(host))
            return {};
        if (isKind(m, u"host") && !isWellKnownTld(host.sliced(host.lastIndexOf(u'.') + 1)))
            return {};
        if (isKind(m, u"www") && host.count(u'.') < 2)
            return {};
        link.url = QUrl(QStringLiteral("http://") + s.toString(), QUrl::TolerantMode);
    }
    if (!link.url.isValid())
        return {};
    link.length = s.size();
    return link;
}

// Appends the links of text[from, to), a stretch without white space.
void findInWord(QStringView text, qsizetype from, qsizetype to, QList<TextLink>& links)
{
    // The subject ends with the word; what comes before stays visible to the look-behinds.
    const QStringView subject = text.first(to);
    qsizetype offset = from;
    while (offset < to) {
        const QRegularExpressionMatch m = candidates().match(subject, offset);
        if (!m.hasMatch())
            break;
        const TextLink link = resolve(m, text);
        if (link.length > 0) {
            links.append(link);
            offset = link.end();
        } else {
            // Not an address as a whole; a shorter one may still start inside it.
            offset = m.capturedStart() + 1;
        }
    }
}

} // namespace

QList<TextLink> find(QStringView text)
{
    // No address holds white space, and every one holds "://", an "@" (e-mail and mailto:
    // addresses) or a dot followed by a letter (its top-level domain); the pattern runs only
    // over the words that do, which leaves out times, dates, prices and "Dial-in:".
    QList<TextLink> links;
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i].isSpace()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        bool candidate = false;
        for (; i < text.size() && !text[i].isSpace(); ++i) {
            if (candidate)
                continue;
            const char16_t c = text[i].unicode();
            if (c == u'@') {
                candidate = true;
            } else if (c == u'.' && i + 1 < text.size()) {
                // A letter outside the basic plane comes as a surrogate pair: let the pattern judge it.
                const QChar next = text[i + 1];
                candidate = next.isLetter() || next.isSurrogate();
            } else if (c == u':' && text.sliced(i).startsWith(u"://")) {
                candidate = true;
            }
        }
        if (candidate)
            findInWord(text, start, i, links);
    }
    return links;
}

QUrl urlFieldTarget(const QString& field)
{
    const QString text = field.trimmed();
    if (text.isEmpty())
        return {};
    const QList<TextLink> links = find(text);
    if (links.size() == 1 && links.first().start == 0 && links.first().length == text.size())
        return links.first().url;
    // Other addresses the desktop can hand on ("tel:+4930…", "geo:52.5,13.4"); anything
    // else, a script or a local file included, stays text.
    const QUrl url(text, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (url.isValid() && (scheme == u"tel" || scheme == u"geo") && !url.path().isEmpty())
        return url;
    return {};
}

} // namespace WebLinkFinder
