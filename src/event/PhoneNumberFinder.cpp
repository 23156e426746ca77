#include "event/PhoneNumberFinder.h"

#include <phonenumbers/phonenumbermatch.h>
#include <phonenumbers/phonenumbermatcher.h>
#include <phonenumbers/phonenumberutil.h>

#include <QRegularExpression>

using i18n::phonenumbers::PhoneNumberMatch;
using i18n::phonenumbers::PhoneNumberMatcher;
using i18n::phonenumbers::PhoneNumberUtil;

namespace {

// Characters a written phone number is made of besides digits.
bool isNumberPunctuation(QChar c)
{
    return QStringView(u" +()-./[]~\u00A0\u2010\u2011\u2012\u2013\u2014\u2015\u2212\u30FC\uFF0D\uFF0F\u2053\u223C\uFF5E")
        .contains(c);
}

// "14.12.2026", "2026-12-14", "12/14/26": the matcher rejects dates anyway, at a cost.
bool isDate(QStringView run)
{
    static const QRegularExpression date(QStringLiteral(
        "^\\s*(?:\\d{1,2}[./]\\d{1,2}[./]\\d{2,4}|\\d{4}-\\d{1,2}-\\d{1,2}|\\d{4}/\\d{1,2}/\\d{1,2})[\\s.]*$"));
    return date.match(run).hasMatch();
}

struct Window {
    qsizetype start;
    qsizetype end;
};

// Parts of the text worth showing the matcher: runs of digits and number punctuation that
// hold at least five digits, with two characters of context on either side within their
// line (the matcher rejects a number glued to letters or a currency sign). Parsing a candidate costs tens of
// microseconds, so short digit runs (times, room numbers) and dates are skipped here.
QList<Window> candidateWindows(QStringView text)
{
    constexpr qsizetype context = 2;
    constexpr int minDigits = 5;
    QList<Window> windows;
    qsizetype i = 0;
    while (i < text.size()) {
        if (!text[i].isDigit()) {
            ++i;
            continue;
        }
        qsizetype runStart = i;
        while (runStart > 0 && (text[runStart - 1] == u'+' || text[runStart - 1] == u'('))
            --runStart;
        int digits = 0;
        qsizetype runEnd = i;
        while (runEnd < text.size() && (text[runEnd].isDigit() || isNumberPunctuation(text[runEnd]))) {
            if (text[runEnd].isDigit())
                ++digits;
            ++runEnd;
        }
        i = runEnd;
        if (digits < minDigits || isDate(text.sliced(runStart, runEnd - runStart)))
            continue;
        qsizetype start = runStart;
        while (start > 0 && runStart - start < context && text[start - 1] != u'\n')
            --start;
        qsizetype end = runEnd;
        while (end < text.size() && end - runEnd < context && text[end] != u'\n')
            ++end;
        if (!windows.isEmpty() && start <= windows.last().end)
            windows.last().end = end;
        else
            windows.append({ start, end });
    }
    return windows;
}

// The UTF-16 offset in `text` of byte `targetByte` of its UTF-8 form, walking on from the
// pair (`unit`, `byte`) of an earlier call, which it advances.
qsizetype utf16Offset(QStringView text, qsizetype& unit, qsizetype& byte, qsizetype targetByte)
{
    while (byte < targetByte && unit < text.size()) {
        const char16_t c = text[unit].unicode();
        if (QChar::isHighSurrogate(c) && unit + 1 < text.size()) {
            byte += 4;
            unit += 2;
        } else {
            byte += c < 0x80 ? 1 : c < 0x800 ? 2 : 3;
            ++unit;
        }
    }
    return unit;
}

} // namespace

PhoneNumberFinder::PhoneNumberFinder(QString region)
    : m_region(region.isEmpty() ? QStringLiteral("ZZ") : std::move(region))
{
}

QString PhoneNumberFinder::regionOf(const QLocale& locale)
{
    if (locale.territory() == QLocale::AnyTerritory)
        return QStringLiteral("ZZ");
    const QString code = QLocale::territoryToCode(locale.territory());
    return code.size() == 2 ? code : QStringLiteral("ZZ");
}

QList<TextLink> PhoneNumberFinder::find(QStringView text) const
{
    QList<TextLink> numbers;
    const PhoneNumberUtil& util = *PhoneNumberUtil::GetInstance();
    const std::string region = m_region.toStdString();
    static const QRegularExpression whiteSpace(QStringLiteral("\\s"));
    for (const Window& window : candidateWindows(text)) {
        const QStringView part = text.sliced(window.start, window.end - window.start);
        const QByteArray utf8 = part.toUtf8();
        PhoneNumberMatcher matcher(util, utf8.toStdString(), region, PhoneNumberMatcher::VALID, 1000);
        PhoneNumberMatch match;
        qsizetype unit = 0;
        qsizetype byte = 0;
        while (matcher.HasNext() && matcher.Next(&match)) {
            const qsizetype start = utf16Offset(part, unit, byte, match.start());
            const qsizetype end = utf16Offset(part, unit, byte, match.end());
            TextLink link;
            link.kind = TextLink::Kind::phone;
            link.start = window.start + start;
            link.length = end - start;
            QString number = part.sliced(start, end - start).toString();
            number.remove(whiteSpace);
            link.url = QUrl(QStringLiteral("tel:") + number, QUrl::StrictMode);
            if (link.url.isValid())
                numbers.append(link);
        }
    }
    return numbers;
}
