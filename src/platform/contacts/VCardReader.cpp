/*
 * Turns raw vCard bytes into VCard values in one pass. Lines cuts physical lines without copying,
 * read unfolds them into logical lines, parseLine splits each into name, parameters and value, and
 * apply decodes the few kept properties into the card being built. Each line is split first
 * without its parameters; only lines inside one card whose property is read are split again with
 * them. A depth count over BEGIN and END skips nested cards and appends each outer card when it
 * closes. The PostalAddress helpers at the end format the addresses this yields.
 */
#include "platform/contacts/VCardReader.h"

#include <QByteArrayView>
#include <QDate>
#include <cstring>
#include <optional>
#include <unicode/ucnv.h>

namespace VCardReader {
namespace {

// Equal length is required, so "N" matches "n" but not "NOTE".
bool sameName(QByteArrayView a, const char* b)
{
    const qsizetype n = qsizetype(std::strlen(b));
    return a.size() == n && qstrnicmp(a.data(), n, b, n) == 0;
}

/// Physical lines of the text, ended by CRLF, LF or CR.
class Lines {
public:
    // Holds only a view, so the bytes must outlive the Lines object.
    explicit Lines(QByteArrayView data) : m_data(data) {}
    bool atEnd() const { return m_pos >= m_data.size(); }
    // Gives the line take would return without moving on, so read can look ahead for
    // continuations.
    QByteArrayView peek() const { return m_data.sliced(m_pos, lineEnd() - m_pos); }
    QByteArrayView take()
    {
        const qsizetype end = lineEnd();
        const QByteArrayView line = m_data.sliced(m_pos, end - m_pos);
        m_pos = end;
        // A CR and a following LF are skipped together, so "A\r\nB" yields "A" then "B" with no
        // empty line between.
        if (m_pos < m_data.size() && m_data[m_pos] == '\r')
            ++m_pos;
        if (m_pos < m_data.size() && m_data[m_pos] == '\n')
            ++m_pos;
        return line;
    }

private:
    // The line ends at the first LF or an earlier CR; the CR search stops at the LF, so each byte
    // is scanned about once.
    qsizetype lineEnd() const
    {
        const char* begin = m_data.data() + m_pos;
        const size_t left = size_t(m_data.size() - m_pos);
        const void* lf = std::memchr(begin, '\n', left);
        const size_t upTo = lf ? size_t(static_cast<const char*>(lf) - begin) : left;
        const void* cr = std::memchr(begin, '\r', upTo);
        return m_pos + qsizetype(cr ? static_cast<const char*>(cr) - begin : upTo);
    }
    QByteArrayView m_data;
    qsizetype m_pos = 0;
};

/// Whether the parameters of a property line ask for quoted-printable, whose lines end in
/// "=" where the value goes on in the next line.
bool asksQuotedPrintable(QByteArrayView line)
{
    const qsizetype colon = line.indexOf(':');
    if (colon < 0)
        return false;
    const QByteArrayView head = line.first(colon);
    // Matches the name anywhere before the colon in any case, so both ENCODING=QUOTED-PRINTABLE
    // and the bare 2.1 form count; the first-letter test skips most positions.
    for (qsizetype i = 0; i + 16 <= head.size(); ++i)
        if ((head[i] == 'Q' || head[i] == 'q') && sameName(head.sliced(i, 16), "QUOTED-PRINTABLE"))
            return true;
    return false;
}

/// One property line with the parameters this reader uses.
struct Property {
    // Views into the line given to parseLine, valid only while that text lives.
    QByteArrayView name;
    QByteArrayView value;
    QByteArray encoding;
    QByteArray charset;
    QByteArray valueType;
    QStringList types;
    std::optional<QByteArray> omitYear;
};

QByteArrayView unquoted(QByteArrayView v)
{
    // Removes one pair of surrounding double quotes; a lone quote stays.
    return v.size() >= 2 && v.front() == '"' && v.back() == '"' ? v.sliced(1, v.size() - 2) : v;
}

void addParameter(Property& p, QByteArrayView text)
{
    const qsizetype eq = text.indexOf('=');
    if (eq < 0) {
        // vCard 2.1 writes bare values: "WORK", "QUOTED-PRINTABLE".
        if (sameName(text, "QUOTED-PRINTABLE") || sameName(text, "BASE64") || sameName(text, "8BIT") || sameName(text, "7BIT"))
            p.encoding = text.toByteArray().toUpper();
        else if (!text.isEmpty())
            p.types << QString::fromLatin1(text).toLower();
        return;
    }
    const QByteArrayView key = text.first(eq).trimmed();
    const QByteArrayView value = unquoted(text.sliced(eq + 1).trimmed());
    // TYPE may list several values: TYPE=work,pref adds "work" and "pref" in lower case.
    if (sameName(key, "TYPE")) {
        for (QByteArrayView t : QByteArray(value.toByteArray()).split(','))
            if (!t.trimmed().isEmpty())
                p.types << QString::fromUtf8(unquoted(t.trimmed())).toLower();
    } else if (sameName(key, "ENCODING")) {
        // Upper case, so decodedBytes and apply compare against one spelling.
        p.encoding = value.toByteArray().toUpper();
    } else if (sameName(key, "CHARSET")) {
        p.charset = value.toByteArray();
    } else if (sameName(key, "VALUE")) {
        p.valueType = value.toByteArray().toLower();
    } else if (sameName(key, "X-APPLE-OMIT-YEAR")) {
        p.omitYear = value.toByteArray();
    }
}

/// Splits "group.NAME;PARAM=x:value"; false when the line has no value.
bool parseLine(QByteArrayView line, Property& p, bool withParameters)
{
    qsizetype i = 0;
    while (i < line.size() && line[i] != ';' && line[i] != ':')
        ++i;
    if (i == line.size())
        return false;
    p.name = line.first(i);
    // A group prefix is dropped: "item1.EMAIL" becomes "EMAIL".
    if (const qsizetype dot = p.name.lastIndexOf('.'); dot >= 0)
        p.name = p.name.sliced(dot + 1);
    while (i < line.size() && line[i] == ';') {
        const qsizetype start = ++i;
        bool quoted = false;
        // A ';' or ':' inside double quotes belongs to the parameter and does not end the list.
        while (i < line.size() && (quoted || (line[i] != ';' && line[i] != ':'))) {
            if (line[i] == '"')
                quoted = !quoted;
            ++i;
        }
        // The scan runs even without parameters, because it finds the colon before the value.
        if (withParameters)
            addParameter(p, line.sliced(start, i - start));
    }
    if (i == line.size())
        return false;
    p.value = line.sliced(i + 1);
    return true;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

QByteArray quotedPrintableDecoded(QByteArrayView v)
{
    QByteArray out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        // Only "=" and two hex digits are decoded: "=C3=A9" becomes bytes 0xC3 0xA9, while a stray
        // "=" or "=ZZ" stays as written.
        if (v[i] == '=' && i + 2 < v.size() && hexDigit(v[i + 1]) >= 0 && hexDigit(v[i + 2]) >= 0) {
            out += char(hexDigit(v[i + 1]) * 16 + hexDigit(v[i + 2]));
            i += 2;
        } else {
            out += v[i];
        }
    }
    return out;
}

/// Text in a named character set, through ICU; Latin-1 when ICU does not know the name.
QString decodedCharset(QByteArrayView bytes, const QByteArray& charset)
{
    UErrorCode status = U_ZERO_ERROR;
    UConverter* conv = ucnv_open(charset.constData(), &status);
    if (U_FAILURE(status) || !conv)
        return QString::fromLatin1(bytes);
    // Room for two UTF-16 units per input byte; any failure ICU reports falls back to Latin-1.
    QString out(bytes.size() * 2 + 1, Qt::Uninitialized);
    const int32_t n = ucnv_toUChars(conv, reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), bytes.data(), int32_t(bytes.size()), &status);
    ucnv_close(conv);
    if (U_FAILURE(status))
        return QString::fromLatin1(bytes);
    out.truncate(n);
    return out;
}

/// The value as text: quoted-printable undone, then the CHARSET, or UTF-8, or, for old
/// exports that are not UTF-8 and say nothing, Windows-1252.
QString decodedBytes(const Property& p)
{
    QByteArray qp;
    QByteArrayView bytes = p.value;
    // Quoted-printable is undone before the charset, since its escapes stand for bytes in that
    // charset.
    if (p.encoding == "QUOTED-PRINTABLE") {
        qp = quotedPrintableDecoded(bytes);
        bytes = qp;
    }
    const QByteArray charset = p.charset.toLower();
    // Compared in lower case but passed to ICU as written.
    if (!charset.isEmpty() && charset != "utf-8" && charset != "utf8")
        return decodedCharset(bytes, p.charset);
    if (bytes.isValidUtf8())
        return QString::fromUtf8(bytes);
    return decodedCharset(bytes, QByteArrayLiteral("windows-1252"));
}

/// `decodedBytes` with every line break as "\n".
QString decodedValue(const Property& p)
{
    QString text = decodedBytes(p);
    // "\r\n" is replaced first so it becomes one newline, not two.
    if (text.contains(u'\r'))
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    return text;
}

QString unescaped(QStringView v)
{
    QString out;
    out.reserve(v.size());
    for (qsizetype i = 0; i < v.size(); ++i) {
        if (v[i] == u'\\' && i + 1 < v.size()) {
            const QChar c = v[i + 1];
            // "\n" or "\N" gives a newline and "\," "\;" "\\" "\:" give the character; any other
            // pair, like "\t", stays as its two characters.
            if (c == u'n' || c == u'N') {
                out += u'\n';
                ++i;
                continue;
            }
            if (c == u',' || c == u';' || c == u'\\' || c == u':') {
                out += c;
                ++i;
                continue;
            }
        }
        out += v[i];
    }
    return out;
}

/// The components of a structured value (N, ADR, ORG), split at unescaped semicolons.
QStringList components(const QString& v)
{
    QStringList out;
    qsizetype start = 0;
    for (qsizetype i = 0; i < v.size(); ++i) {
        // A backslash skips the next character, so "\;" does not split; each part is unescaped
        // only after splitting.
        if (v[i] == u'\\') {
            ++i;
        } else if (v[i] == u';') {
            out << unescaped(QStringView(v).sliced(start, i - start)).trimmed();
            start = i + 1;
        }
    }
    // The last part is always added: "Doe;John;Q;;" gives five parts, the last two empty, and a
    // value without ';' gives one.
    out << unescaped(QStringView(v).sliced(start)).trimmed();
    return out;
}

QString component(const QStringList& parts, int i) { return i < parts.size() ? parts[i] : QString(); }

std::optional<Birthday> parsedBirthday(const Property& p)
{
    // A BDAY marked VALUE=text is free text and yields no date.
    if (p.valueType == "text")
        return std::nullopt;
    QByteArrayView v = p.value.trimmed();
    if (const qsizetype t = v.indexOf('T'); t >= 0)
        v = v.first(t);
    QByteArray digits;
    bool withYear = true;
    if (v.startsWith("--")) {
        withYear = false;
        v = v.sliced(2);
    }
    // Hyphens are skipped, so "1985-04-12" and "19850412" both give 19850412; any other character
    // rejects the value.
    for (char c : v) {
        if (c >= '0' && c <= '9')
            digits += c;
        else if (c != '-')
            return std::nullopt;
    }
    if (digits.size() != (withYear ? 8 : 4))
        return std::nullopt;
    Birthday b;
    if (withYear) {
        const int year = digits.first(4).toInt();
        // Apple writes a stand-in year and names it in X-APPLE-OMIT-YEAR; year 0 is others' stand-in.
        const bool omitted = year == 0 || (p.omitYear && (p.omitYear->isEmpty() || p.omitYear->toInt() == year));
        if (!omitted)
            b.year = year;
        digits = digits.sliced(4);
    }
    b.month = digits.first(2).toInt();
    b.day = digits.sliced(2).toInt();
    // A day without a year is checked against a leap year, so 29 February stays.
    if (!QDate(b.year.value_or(2000), b.month, b.day).isValid())
        return std::nullopt;
    return b;
}

/// Whether this reader reads the property; every other property is passed over unparsed.
bool isRead(QByteArrayView name)
{
    static const char* const names[] = {"UID", "FN", "N", "ORG", "EMAIL", "ADR", "BDAY"};
    for (const char* n : names)
        if (sameName(name, n))
            return true;
    return false;
}

void apply(VCard& card, const Property& p)
{
    // Checked on the raw value before decoding, so oversized or base64 values are never decoded.
    if (p.value.size() > kMaxValueBytes || p.encoding == "B" || p.encoding == "BASE64")
        return;
    if (sameName(p.name, "BDAY")) {
        // Parsed from the raw value without decoding; a later BDAY replaces an earlier one, and
        // one that does not parse clears it.
        card.birthday = parsedBirthday(p);
        return;
    }
    const QString text = decodedValue(p);
    // For UID, FN, N and ORG a later line overwrites an earlier one; EMAIL and ADR lines add up in
    // card order.
    if (sameName(p.name, "UID")) {
        card.uid = unescaped(text).trimmed();
    } else if (sameName(p.name, "FN")) {
        card.formattedName = unescaped(text).trimmed();
    } else if (sameName(p.name, "N")) {
        const QStringList n = components(text);
        card.familyName = component(n, 0);
        card.givenName = component(n, 1);
        card.middleName = component(n, 2);
    } else if (sameName(p.name, "ORG")) {
        // Only the first ORG part is kept: "Shop;Sales" gives "Shop".
        card.organization = component(components(text), 0);
    } else if (sameName(p.name, "EMAIL")) {
        QString email = unescaped(text).trimmed();
        // A "mailto:" prefix in any case is cut, and an address left empty is not added.
        if (email.startsWith(QLatin1String("mailto:"), Qt::CaseInsensitive))
            email = email.sliced(7);
        if (!email.isEmpty())
            card.emails << email;
    } else if (sameName(p.name, "ADR")) {
        const QStringList a = components(text);
        PostalAddress address{component(a, 0), component(a, 1), component(a, 2), component(a, 3),
                              component(a, 4), component(a, 5), component(a, 6), p.types};
        if (!address.isEmpty())
            card.addresses << address;
    }
}

} // namespace

Result read(const QByteArray& bytes)
{
    Result result;
    // Refused before any scanning, with no cards.
    if (bytes.size() > kMaxFileBytes) {
        result.problem = QStringLiteral("the file is larger than %1 MB").arg(kMaxFileBytes / (1024 * 1024));
        return result;
    }
    QByteArrayView data(bytes);
    if (data.startsWith("\xEF\xBB\xBF"))
        data = data.sliced(3);
    Lines lines(data);
    VCard card;
    int depth = 0; // cards inside a card (2.1's AGENT) are passed over
    QByteArray joined;
    while (!lines.atEnd()) {
        QByteArrayView line = lines.take();
        // Unfold: a line that starts with a blank goes on the one before; in quoted-printable
        // a line ending in "=" goes on in the next. The joined text is built only when needed.
        std::optional<bool> quotedPrintable; // asked only of lines that end in "="
        bool isJoined = false;
        while (!lines.atEnd()) {
            const QByteArrayView next = lines.peek();
            const QByteArrayView current = isJoined ? QByteArrayView(joined) : line;
            // A soft break goes first: the blank that may start the next line is value.
            bool softBreak = false;
            // Compares at most the first nine bytes, the length of END:VCARD, so a value ending in
            // "=" cannot swallow the card's closing line.
            if (current.endsWith('=') && !sameName(next.first(qMin<qsizetype>(next.size(), 9)), "END:VCARD")) {
                if (!quotedPrintable)
                    quotedPrintable = asksQuotedPrintable(line);
                softBreak = *quotedPrintable;
            }
            // A fold drops exactly one leading blank: "FN:Jo" then " hn" gives "FN:John".
            const bool folded = !softBreak && !next.isEmpty() && (next[0] == ' ' || next[0] == '\t');
            if (!folded && !softBreak)
                break;
            if (!isJoined) {
                // The input is copied only when a continuation turns up; single lines stay views
                // into it.
                joined = line.toByteArray();
                isJoined = true;
            }
            if (folded)
                joined += next.sliced(1);
            else {
                // A soft break drops the "=" and keeps the next line whole: "caf=" then "=C3=A9"
                // gives "caf=C3=A9" for later decoding.
                joined.chop(1);
                joined += next;
            }
            lines.take();
        }
        // From here line may point into joined, which the next folded line overwrites, so p and
        // full must not outlive this pass.
        if (isJoined)
            line = joined;
        if (line.trimmed().isEmpty())
            continue;

        Property p;
        // Splitting without parameters is enough for BEGIN, END and the name test; lines without a
        // colon are ignored.
        if (!parseLine(line, p, false))
            continue;
        if (sameName(p.name, "BEGIN") && sameName(p.value.trimmed(), "VCARD")) {
            if (depth++ == 0)
                card = VCard();
        } else if (sameName(p.name, "END") && sameName(p.value.trimmed(), "VCARD")) {
            // An END at depth 0 is ignored; a card is kept only when the outermost END closes it.
            if (depth > 0 && --depth == 0) {
                result.cards << card;
                // Reading stops once kMaxCards cards are kept, returning them with a problem.
                if (result.cards.size() == kMaxCards) {
                    result.problem = QStringLiteral("more than %1 cards in the file").arg(kMaxCards);
                    return result;
                }
            }
        } else if (depth == 1 && isRead(p.name)) {
            Property full;
            // Cannot fail: the first split already found a value.
            parseLine(line, full, true);
            apply(card, full);
        }
    }
    // An open card is dropped while the complete cards before it are returned; the open card is
    // reported even when no card is complete.
    if (depth > 0)
        result.problem = QStringLiteral("a card without its END:VCARD (the file is cut short)");
    else if (result.cards.isEmpty())
        result.problem = QStringLiteral("no vCard in the file");
    return result;
}

} // namespace VCardReader

bool PostalAddress::isEmpty() const
{
    // types are ignored, so an address with only TYPE values is empty.
    return poBox.isEmpty() && extended.isEmpty() && street.isEmpty() && locality.isEmpty() && region.isEmpty()
           && postalCode.isEmpty() && country.isEmpty();
}

QString PostalAddress::mailingAddress() const
{
    QStringList lines;
    for (const QString& part : {poBox, street, extended})
        if (!part.isEmpty())
            lines << part;
    // With a region the American order ("City, ST 12345"), otherwise the European ("12345 City").
    QString town;
    // Examples: "Springfield", "IL", "62704" give "Springfield, IL 62704"; with no region, "10115"
    // and "Berlin" give "10115 Berlin".
    if (!region.isEmpty())
        town = QStringList{locality, QStringList{region, postalCode}.join(u' ').trimmed()}.join(QStringLiteral(", "));
    else
        town = QStringList{postalCode, locality}.join(u' ').trimmed();
    // With a region but no locality the join starts with ", ", which is cut so "IL 62704" stands
    // alone.
    if (town.startsWith(QLatin1String(", ")))
        town = town.sliced(2);
    if (!town.isEmpty())
        lines << town;
    if (!country.isEmpty())
        lines << country;
    return lines.join(u'\n');
}
