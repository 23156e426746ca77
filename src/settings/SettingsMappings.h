#pragma once

#include "settings/SortOption.h"

#include <QString>
#include <span>

/// One entry of a sort picker; its position is the stored value (the `SortOption` raw value).
struct SortMapping {
    SortOption::Value sortOption;
    QString label;
};

/// One entry of a search period picker; it stores `periodInMonths`.
struct SearchPeriodMapping {
    int periodInMonths;
    QString label;
};

/// The option tables of the settings screen and how a picker reads and writes its setting. A
/// stored value that matches no entry shows the first entry; reading never writes anything.
namespace SettingsMappings {

/// "SORT_TIME", "SORT_CALENDAR", "SORT_TASKS", "SORT_ALPHABETICAL".
std::span<const SortMapping> sortMappings();
/// The position shown for a stored sort value: the value itself in 0…3, else 0.
int sortPositionOf(int stored);

/// "NONE", 6 months, 1, 2, 3, 5 and 10 years.
std::span<const SearchPeriodMapping> searchPeriodMappings();
/// The first entry whose period equals `stored`, else 0.
int searchPeriodPositionOf(int stored);
/// The months stored for a position (0 outside the table).
int searchPeriodValueAt(int position);

/// The stand-alone name of weekday `weekday` (1 = Sunday … 7 = Saturday) in the current
/// locale, lower-cased and then capitalised ("Monday", "Montag").
QString weekdayName(int weekday);
/// `number` as an ordinal in the current locale ("1st", "1.").
QString ordinal(int number);

} // namespace SettingsMappings
