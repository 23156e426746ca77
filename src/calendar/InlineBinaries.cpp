/*
 * Cuts inline binary properties out of calendar text before it is parsed and puts them back into
 * text written later. takeFrom scans line by line, asks isBinary about each property's parameters,
 * and replaces each matching property, folded lines included, with one line "token:index". It
 * keeps the input and each property's byte range in a Held record shared by pointer. restore finds
 * such lines in later text, looks the token up in every Held this object holds, and splices the
 * original bytes back. share adds another object's Held records, so text cloned from there
 * restores here too.
 */
#include "calendar/InlineBinaries.h"

#include <QRandomGenerator>

namespace {

// Characters allowed in a property name; a line that starts otherwise is treated as a continuation
// line.
bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

/// True when `word` is `upper` (in capitals) in any case, blanks around it aside.
bool sameName(QByteArrayView word, QByteArrayView upper)
{
    // Blanks around the word are ignored, so " base64" still matches "BASE64".
    word = word.trimmed();
    if (word.size() != upper.size())
        return false;
    for (qsizetype i = 0; i < word.size(); ++i)
        if ((word[i] >= 'a' && word[i] <= 'z' ? char(word[i] - 'a' + 'A') : word[i]) != upper[i])
            return false;
    return true;
}

/// Placeholder names start with this; the rest is random, so no line of a real file is taken
/// for one.
constexpr QByteArrayView placeholderPrefix("X-QUILLORA-HELD-");

/// Parameters longer than this are not looked at (no real property has them).
constexpr qsizetype maxParamsSize = 8192;

} // namespace

// One pass over the text, with the end read as one more ';' so the last parameter is checked too;
// a ';' inside double quotes does not split. Example: ";FMTTYPE=\"a;b\";ENCODING=base64" yields
// "", "FMTTYPE=\"a;b\"" and "ENCODING=base64", and the last one returns true.
bool InlineBinaries::isBinary(QByteArrayView params)
{
    bool quoted = false;
    qsizetype start = 0;
    for (qsizetype i = 0; i <= params.size(); ++i) {
        const char c = i < params.size() ? params[i] : ';';
        if (c == '"') {
            quoted = !quoted;
            continue;
        }
        if (c != ';' || quoted)
            continue;
        const QByteArrayView param = params.sliced(start, i - start);
        start = i + 1;
        const qsizetype eq = param.indexOf('=');
        // A parameter without '=', such as the empty one before the leading ';', is skipped.
        if (eq < 0)
            continue;
        const QByteArrayView name = param.first(eq);
        const QByteArrayView value = param.sliced(eq + 1);
        if ((sameName(name, "ENCODING") && sameName(value, "BASE64")) || (sameName(name, "VALUE") && sameName(value, "BINARY")))
            return true;
    }
    return false;
}

QByteArray InlineBinaries::takeFrom(const QByteArray& bytes)
{
    const qsizetype n = bytes.size();
    auto lineEnd = [&](qsizetype from) {
        const qsizetype e = bytes.indexOf('\n', from);
        return e < 0 ? n : e + 1;
    };
    std::shared_ptr<Held> held;
    QByteArray out;
    qsizetype copied = 0;
    QByteArray params;
    qsizetype pos = 0;
    while (pos < n) {
        const qsizetype next = lineEnd(pos);
        qsizetype i = pos;
        // Reads the property name; only a name followed directly by ';' can carry parameters.
        while (i < next && isNameChar(bytes[i]))
            ++i;
        if (i == pos || i == next || bytes[i] != ';') {
            pos = next; // a continuation line, or a property without parameters
            continue;
        }
        // The parameters up to the value's ':' outside quotes: most often on this line, else
        // unfolded from the lines that continue it.
        QByteArrayView header;
        bool quoted = false;
        // The quick case: the header slice starts at the ';', which is the form isBinary expects.
        for (qsizetype j = i; j < next; ++j) {
            if (bytes[j] == '"')
                quoted = !quoted;
            else if (bytes[j] == ':' && !quoted) {
                header = QByteArrayView(bytes).sliced(i, j - i);
                break;
            }
        }
        params.clear();
        quoted = false;
        bool complete = !header.isNull();
        // The unfolding stops at a line break that no blank follows, or at maxParamsSize
        // characters. In both cases `complete` stays false and the property is left in the text.
        for (qsizetype j = i; !complete && j < n && params.size() < maxParamsSize;) {
            const char c = bytes[j];
            if (c == '\r' && j + 1 < n && bytes[j + 1] == '\n') {
                ++j;
                continue;
            }
            if (c == '\n') {
                if (j + 1 < n && (bytes[j + 1] == ' ' || bytes[j + 1] == '\t')) {
                    j += 2;
                    continue;
                }
                break;
            }
            if (c == '"') {
                quoted = !quoted;
            } else if (c == ':' && !quoted) {
                complete = true;
                break;
            }
            params += c;
            ++j;
        }
        if (header.isNull())
            header = params;
        const QByteArrayView name = QByteArrayView(bytes).sliced(pos, i - pos);
        // BEGIN and END lines are never held, so component boundaries stay visible to the parser.
        if (!complete || !isBinary(header) || sameName(name, "BEGIN") || sameName(name, "END")) {
            pos = next;
            continue;
        }
        // Takes in every following line that starts with a blank, so the held range covers the
        // whole folded value.
        qsizetype end = next;
        while (end < n && (bytes[end] == ' ' || bytes[end] == '\t'))
            end = lineEnd(end);
        // One Held is made per takeFrom call, and only once the first binary property is found.
        // Its token is the prefix followed by 64 random bits in hex capitals.
        if (!held) {
            held = std::make_shared<Held>();
            held->source = bytes;
            const quint64 r = QRandomGenerator::global()->generate64();
            held->token = placeholderPrefix.toByteArray() + QByteArray::number(r, 16).toUpper();
        }
        out.append(bytes.constData() + copied, pos - copied);
        // The index is the property's position in `lines`: the third property held in this call
        // gets ":2". The line end copies the property's last line (CRLF or LF), and there is none
        // when the property ends the input.
        out += held->token + ':' + QByteArray::number(qsizetype(held->lines.size()));
        if (bytes[end - 1] == '\n')
            out += end >= 2 && bytes[end - 2] == '\r' ? "\r\n" : "\n";
        held->lines.emplace_back(pos, end - pos);
        copied = end;
        pos = end;
    }
    // When nothing was held, no record is added, so isEmpty keeps its answer.
    if (!held)
        return bytes;
    out.append(bytes.constData() + copied, n - copied);
    m_held.push_back(std::move(held));
    return out;
}

QByteArray InlineBinaries::restore(const QByteArray& text) const
{
    if (m_held.empty())
        return text;
    QByteArray out;
    qsizetype copied = 0;
    qsizetype pos = 0;
    while ((pos = text.indexOf(placeholderPrefix, pos)) >= 0) {
        const qsizetype start = pos;
        pos += placeholderPrefix.size();
        // A placeholder counts only at the start of a line; `pos` has already moved past the
        // prefix, so the search goes on.
        if (start > 0 && text[start - 1] != '\n')
            continue;
        const qsizetype colon = text.indexOf(':', start);
        qsizetype eol = text.indexOf('\n', start);
        eol = eol < 0 ? text.size() : eol + 1;
        // A colon found after the end of the line means that this line has no colon.
        if (colon < 0 || colon > eol)
            continue;
        const QByteArrayView token = QByteArrayView(text).sliced(start, colon - start);
        bool ok = false;
        // The trim drops the CR of a CRLF line before the number is read.
        const qsizetype index = QByteArrayView(text).sliced(colon + 1, eol - colon - 1).trimmed().toLongLong(&ok);
        // The first record with this token and an index in range wins. The original lines bring
        // their own line ending, so the whole placeholder line up to `eol` is replaced. A line
        // with no match stays as it was.
        for (const std::shared_ptr<const Held>& held : m_held) {
            if (!ok || token != QByteArrayView(held->token) || index < 0 || index >= qsizetype(held->lines.size()))
                continue;
            const auto [from, size] = held->lines[size_t(index)];
            out.append(text.constData() + copied, start - copied);
            out.append(held->source.constData() + from, size);
            copied = eol;
            break;
        }
        pos = eol;
    }
    // Any replacement sets `copied` to an end of line above zero, so zero means nothing was
    // replaced.
    if (copied == 0)
        return text;
    out.append(text.constData() + copied, text.size() - copied);
    return out;
}

void InlineBinaries::share(const InlineBinaries& other)
{
    // The records are shared, not duplicated; both objects read the same const Held.
    for (const std::shared_ptr<const Held>& held : other.m_held)
        m_held.push_back(held);
}
