/*
 * Implements option-set rules on QVariantList using value equality, and joins texts into a list
 * phrase for a locale with ICU's ListFormatter, falling back to a plain ", " join.
 */
#include "event/OptionSelection.h"

#include <unicode/listformatter.h>
#include <unicode/locid.h>
#include <unicode/unistr.h>

#include <memory>
#include <vector>

namespace OptionSelection {

bool contains(const QVariantList& set, const QVariant& option)
{
    return set.contains(option);
}

QVariantList toggled(const QVariantList& set, const QVariant& option)
{
    QVariantList result = set;
    // removeAll drops every equal copy, so a set holding the option twice loses both; the option
    // is appended at the end only when none was found.
    if (result.removeAll(option) == 0)
        result.append(option);
    return result;
}

QString joinedPhrase(const QStringList& texts, const QLocale& locale)
{
    if (texts.isEmpty())
        return {};
    UErrorCode status = U_ZERO_ERROR;
    // The QLocale name, such as "de_DE", is passed to ICU as its locale ID.
    const icu::Locale icuLocale(locale.name().toUtf8().constData());
    std::unique_ptr<icu::ListFormatter> formatter(icu::ListFormatter::createInstance(icuLocale, status));
    if (U_FAILURE(status) || !formatter)
        return texts.join(QStringLiteral(", "));
    std::vector<icu::UnicodeString> items;
    items.reserve(texts.size());
    for (const QString& text : texts)
        items.emplace_back(reinterpret_cast<const char16_t*>(text.utf16()), int32_t(text.size()));
    icu::UnicodeString out;
    formatter->format(items.data(), int32_t(items.size()), out, status);
    // A formatting failure also falls back to the comma join.
    if (U_FAILURE(status))
        return texts.join(QStringLiteral(", "));
    return QString(reinterpret_cast<const QChar*>(out.getBuffer()), out.length());
}

} // namespace OptionSelection
