/*
 * Checks the SettingsMappings helpers that turn stored sort and search-period values into picker
 * positions and back, and the locale-dependent weekday names and ordinals. Stored values outside a
 * mapping show its first option. Weekdays are numbered from 1 for Sunday to 7, and 0 gives an
 * empty name.
 */
#include "../pages/ScopedLocale.h"
#include "settings/SettingsMappings.h"

#include <QSet>
#include <gtest/gtest.h>

using namespace SettingsMappings;

TEST(SettingsMappings, StoredValuesShowTheirOptionOrTheFirst)
{
    // Pairs of stored value and shown position; 4, 7 and -1 are not in the mapping and fall back
    // to position 0.
    const std::pair<int, int> sorts[] = {{0, 0}, {1, 1}, {3, 3}, {4, 0}, {7, 0}, {-1, 0}};
    for (const auto& [stored, shown] : sorts)
        EXPECT_EQ(sortPositionOf(stored), shown) << stored;

    // The seven stored periods map to positions 0 to 6, while 7 and -6 are not among them and show
    // position 0.
    const std::pair<int, int> periods[] = {{0, 0}, {6, 1}, {12, 2}, {24, 3}, {36, 4}, {60, 5}, {120, 6}, {7, 0}, {-6, 0}};
    for (const auto& [stored, shown] : periods)
        EXPECT_EQ(searchPeriodPositionOf(stored), shown) << stored;

    // The search pickers store nothing but the seven periods, and each reads back as itself.
    QSet<int> stored;
    // Positions one past each end are tried as well, and they still yield only the seven stored
    // periods.
    for (int p = -1; p <= 7; ++p)
        stored.insert(searchPeriodValueAt(p));
    EXPECT_EQ(stored, (QSet<int>{0, 6, 12, 24, 36, 60, 120}));
    for (int p = 0; p < int(searchPeriodMappings().size()); ++p)
        EXPECT_EQ(searchPeriodPositionOf(searchPeriodValueAt(p)), p);
}

TEST(SettingsMappings, WeekdaysAndOrdinalsFollowTheLocale)
{
    {
        ScopedLocale en("en_US");
        EXPECT_EQ(weekdayName(1), QStringLiteral("Sunday"));
        EXPECT_EQ(weekdayName(7), QStringLiteral("Saturday"));
        EXPECT_EQ(weekdayName(0), QString());
        EXPECT_EQ(ordinal(1), QStringLiteral("1st"));
        EXPECT_EQ(ordinal(2), QStringLiteral("2nd"));
    }
    {
        // French names are lower case on their own; the picker capitalises them.
        ScopedLocale fr("fr_FR");
        EXPECT_EQ(weekdayName(4), QStringLiteral("Mercredi"));
    }
    {
        ScopedLocale de("de_DE");
        EXPECT_EQ(weekdayName(2), QStringLiteral("Montag"));
        EXPECT_EQ(ordinal(1), QStringLiteral("1."));
    }
}
