#include "calendar/IcalNames.h"

namespace {

bool isNameChar(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
}

/// Walks one file and upper-cases its names in a copy made on the first lower-case letter.
class Scanner {
public:
    explicit Scanner(const QByteArray& bytes)
        : m_in(bytes)
        , m_n(bytes.size())
    {
    }

    QByteArray run()
    {
        qsizetype pos = 0;
        while (pos < m_n) {
            const qsizetype next = lineEnd(pos);
            if (m_in[pos] != ' ' && m_in[pos] != '\t')
                line(pos);
            pos = next;
        }
        return m_copy.isNull() ? m_in : m_copy;
    }

private:
    qsizetype lineEnd(qsizetype from) const
    {
        const qsizetype e = m_in.indexOf('\n', from);
        return e < 0 ? m_n : e + 1;
    }
    /// The next position holding content: folds (a line break and one blank) are skipped.
    qsizetype skipFolds(qsizetype i) const
    {
        for (;;) {
            if (i + 2 < m_n && m_in[i] == '\r' && m_in[i + 1] == '\n' && (m_in[i + 2] == ' ' || m_in[i + 2] == '\t'))
                i += 3;
            else if (i + 1 < m_n && m_in[i] == '\n' && (m_in[i + 1] == ' ' || m_in[i + 1] == '\t'))
                i += 2;
            else
                return i;
        }
    }
    void upper(qsizetype i)
    {
        const char c = m_in[i];
        if (c < 'a' || c > 'z')
            return;
        if (m_copy.isNull())
            m_copy = QByteArray(m_in.constData(), m_n); // a deep copy, changed from here on
        m_copy[i] = char(c - 'a' + 'A');
    }
    /// Upper-cases a name starting at `i`; returns where it ends and whether it was BEGIN or END.
    qsizetype name(qsizetype i, bool* component)
    {
        char word[6] = {};
        int length = 0;
        for (i = skipFolds(i); i < m_n && isNameChar(m_in[i]); i = skipFolds(i + 1)) {
            if (length < 6)
                word[length] = char(m_in[i] & ~0x20);
            ++length;
            upper(i);
        }
        if (component)
            *component = (length == 5 && qstrncmp(word, "BEGIN", 5) == 0) || (length == 3 && qstrncmp(word, "END", 3) == 0);
        return i;
    }
    void line(qsizetype pos)
    {
        bool component = false;
        qsizetype i = name(pos, &component);
        // Parameters: ;NAME=value[,value] with values quoted or plain, up to the value's ':'.
        while (i < m_n && m_in[i] == ';') {
            i = name(i + 1, nullptr);
            if (i >= m_n || m_in[i] != '=')
                return;
            bool quoted = false;
            for (i = skipFolds(i + 1); i < m_n; i = skipFolds(i + 1)) {
                const char c = m_in[i];
                if (c == '"')
                    quoted = !quoted;
                else if (c == '\r' || c == '\n' || (!quoted && (c == ';' || c == ':')))
                    break;
            }
        }
        if (i >= m_n || m_in[i] != ':' || !component)
            return;
        // The component name of BEGIN and END.
        for (i = skipFolds(i + 1); i < m_n && m_in[i] != '\r' && m_in[i] != '\n'; i = skipFolds(i + 1))
            upper(i);
    }

    const QByteArray& m_in;
    const qsizetype m_n;
    QByteArray m_copy;
};

} // namespace

namespace IcalNames {

QByteArray inCapitals(const QByteArray& bytes)
{
    return Scanner(bytes).run();
}

} // namespace IcalNames
