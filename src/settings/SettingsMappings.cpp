/*
 * Holds the fixed option tables behind the settings pickers and converts between stored values and
 * picker positions. It also provides two formatters, for weekday names and for ordinals, in ICU's
 * default locale. The tables are function-local statics built once and returned as spans over
 * static storage, so the spans stay valid for the program's lifetime.
 */
#include "settings/SettingsMappings.h"

#include <unicode/dtfmtsym.h>
#include <unicode/locid.h>
#include <unicode/rbnf.h>
#include <unicode/unistr.h>

#include <array>
#include <memory>

namespace SettingsMappings {
namespace {
QString fromIcu(const icu::UnicodeString& s)
{
    // ICU and Qt both use UTF-16, so the code units are copied over directly with no conversion.
    return QString(reinterpret_cast<const QChar*>(s.getBuffer()), s.length());
}
} // namespace

std::span<const SortMapping> sortMappings()
{
    static const std::array<SortMapping, 4> table{{
        {SortOption::startTime, QStringLiteral("SORT_TIME")},
        {SortOption::calendar, QStringLiteral("SORT_CALENDAR")},
        {SortOption::tasksFirst, QStringLiteral("SORT_TASKS")},
        {SortOption::alphabetical, QStringLiteral("SORT_ALPHABETICAL")},
    }};
    return table;
}

int sortPositionOf(int stored)
{
    // Sort values are their own positions, so a value that fromRaw accepts is returned unchanged.
    return SortOption::fromRaw(stored) ? stored : 0;
}

std::span<const SearchPeriodMapping> searchPeriodMappings()
{
    static const std::array<SearchPeriodMapping, 7> table{{
        {0, QStringLiteral("NONE")},
        {6, QStringLiteral("6_MONTHS")},
        {12, QStringLiteral("1_YEAR")},
        {24, QStringLiteral("2_YEARS")},
        {36, QStringLiteral("3_YEARS")},
        {60, QStringLiteral("5_YEARS")},
        {120, QStringLiteral("10_YEARS")},
    }};
    return table;
}

int searchPeriodPositionOf(int stored)
{
    const auto table = searchPeriodMappings();
    // Linear search: 24 gives position 3, while 18, which is not in the table, gives 0, the NONE
    // entry.
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].periodInMonths == stored)
            return int(i);
    return 0;
}

int searchPeriodValueAt(int position)
{
    const auto table = searchPeriodMappings();
    // Example: position 5 gives 60 months, and -1 or 7 give 0.
    return position >= 0 && size_t(position) < table.size() ? table[size_t(position)].periodInMonths : 0;
}

QString weekdayName(int weekday)
{
    if (weekday < 1 || weekday > 7)
        return {};
    UErrorCode status = U_ZERO_ERROR;
    const icu::Locale& locale = icu::Locale::getDefault();
    icu::DateFormatSymbols symbols(locale, status);
    if (U_FAILURE(status))
        return {};
    int32_t count = 0;
    // ICU's array is indexed by UCAL_SUNDAY (1) … UCAL_SATURDAY (7); index 0 is empty.
    const icu::UnicodeString* names =
        symbols.getWeekdays(count, icu::DateFormatSymbols::STANDALONE, icu::DateFormatSymbols::WIDE);
    // Guards against a short or missing array; weekday 7 needs a count of at least 8, because
    // index 0 is unused.
    if (!names || weekday >= count)
        return {};
    icu::UnicodeString name = names[weekday];
    name.toLower(locale);
    // Capitalise the first character only ("mercredi" → "Mercredi"), as a title would.
    if (name.length() > 0) {
        // Length of the first code point in UTF-16 units, 1 or 2, so a character outside the BMP
        // is upper-cased whole.
        const int32_t firstLength = name.moveIndex32(0, 1);
        icu::UnicodeString first(name, 0, firstLength);
        first.toUpper(locale);
        name.replace(0, firstLength, first);
    }
    return fromIcu(name);
}

QString ordinal(int number)
{
    UErrorCode status = U_ZERO_ERROR;
    // Uses the ordinal rules of ICU's default locale; on failure the bare number is returned.
    icu::RuleBasedNumberFormat format(icu::URBNF_ORDINAL, icu::Locale::getDefault(), status);
    if (U_FAILURE(status))
        return QString::number(number);
    icu::UnicodeString out;
    format.format(int32_t(number), out);
    return fromIcu(out);
}

} // namespace SettingsMappings
