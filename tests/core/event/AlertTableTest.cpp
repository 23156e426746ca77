/*
 * Tests AlertTable, the fixed list of alert choices. It covers which entry a row of an event's
 * alarm list shows, which entries are offered, how a choice edits the alarms, and the separate
 * list used for the default alert setting. A row index points into the alarm list, and a position
 * points into entries(). The helpers below build alarms from offsets in seconds and read the
 * offsets back.
 */
#include "event/AlertTable.h"

#include <gtest/gtest.h>

namespace {

// Makes one relative alarm per offset in seconds, keeping their order.
QList<Alarm> offsets(std::initializer_list<qint64> seconds)
{
    QList<Alarm> out;
    for (qint64 s : seconds)
        out << Alarm::withOffset(s);
    return out;
}

QList<std::optional<qint64>> offsetsOf(const QList<Alarm>& alarms)
{
    QList<std::optional<qint64>> out;
    for (const Alarm& a : alarms)
        out << a.relativeOffset;
    return out;
}

// Returns the label of the entry at a position.
QString labelAt(int position)
{
    return AlertTable::entries()[size_t(position)].label;
}

// shownPosition looks at the alarm at the row's index. No alarm there shows NONE. A start-relative
// offset shows the first entry holding that value. Absolute alarms, end-relative alarms and
// offsets not in the table show CUSTOM.
TEST(AlertTable, ARowShowsTheFirstMatchingEntryOrCustom)
{
    Alarm absolute;
    absolute.absoluteDate = QDateTime(QDate(2026, 12, 14), QTime(9, 0), Qt::UTC);
    Alarm fromEnd = Alarm::withOffset(-900);
    fromEnd.relatedToEnd = true;
    const struct {
        const char* name;
        QList<Alarm> alarms;
        int index;
        const char* shown;
    } cases[] = {
        {"no alarms", {}, 0, "NONE"},
        {"past the end", offsets({-900}), 1, "NONE"},
        {"a table offset", offsets({-900, -3600}), 1, "1H"},
        {"at the start", offsets({0}), 0, "AT_TIME_OF_EVENT"},
        {"not in the table", offsets({-2700}), 0, "CUSTOM"},
        {"after the start", offsets({600}), 0, "CUSTOM"},
        // -1 is the marker of "NONE", and an alarm a second before the start matches it.
        {"one second before", offsets({-1}), 0, "NONE"},
        {"absolute trigger", {absolute}, 0, "CUSTOM"},
        {"relative to the end", {fromEnd}, 0, "CUSTOM"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(labelAt(AlertTable::shownPosition(c.alarms, c.index)), QLatin1String(c.shown)) << c.name;
}

// Without custom, 11 positions are offered. Custom is appended as a twelfth position only when the
// row shows it.
TEST(AlertTable, CustomIsOfferedOnlyWhileShown)
{
    EXPECT_EQ(AlertTable::offeredPositions({}, 0).size(), 11);
    const QList<int> withCustom = AlertTable::offeredPositions(offsets({-2700}), 0);
    ASSERT_EQ(withCustom.size(), 12);
    EXPECT_EQ(withCustom.last(), AlertTable::customPosition());
}

TEST(AlertTable, ChoosingEditsTheDraftsAlarms)
{
    // The cases confirm that position 4 holds -900 seconds and position 6 holds -3600.
    const int none = AlertTable::nonePosition;
    const int min15 = 4, hour1 = 6;
    const struct {
        const char* name;
        QList<Alarm> before;
        int index;
        int position;
        QList<std::optional<qint64>> after;
    } cases[] = {
        {"appends to an empty list", {}, 0, min15, {-900}},
        {"replaces the row's alarm", offsets({-900, -3600}), 0, hour1, {-3600, -3600}},
        {"none removes, later ones move up", offsets({-900, -3600}), 0, none, {-3600}},
        {"none after the last changes nothing", offsets({-900}), 1, none, {-900}},
        {"custom changes nothing", offsets({-2700}), 0, AlertTable::customPosition(), {-2700}},
        {"a table offset replaces a custom one", offsets({-2700}), 0, hour1, {-3600}},
        {"a row past the end appends", offsets({-900}), 2, hour1, {-900, -3600}},
        {"alarms past the third row are kept", offsets({-60, -120, -180, -240}), 1, min15, {-60, -900, -180, -240}},
    };
    // chosen edits a copy of the list at the row's index. A table entry replaces the alarm there,
    // or appends one when the row is past the end. NONE removes the alarm and shifts later ones
    // up. CUSTOM leaves the list unchanged.
    for (const auto& c : cases)
        EXPECT_EQ(offsetsOf(AlertTable::chosen(c.before, c.index, c.position)), c.after) << c.name;

    // A day before counts on the calendar, as it is written to the file.
    EXPECT_EQ(AlertTable::chosen({}, 0, 8).first().offsetDays, -1);
}

// settingEntries are the 11 entries without custom. A value not in the list maps to position 0,
// whose value is -1. A position past the end also reads as -1.
TEST(AlertTable, SettingsListEveryEntryButCustomAndShowNoneForUnknownValues)
{
    ASSERT_EQ(AlertTable::settingEntries().size(), 11u);
    EXPECT_EQ(AlertTable::settingEntries().back().label, QLatin1String("1W"));
    EXPECT_EQ(AlertTable::settingPositionOf(-1), 0);
    EXPECT_EQ(AlertTable::settingPositionOf(0), 1);
    EXPECT_EQ(AlertTable::settingPositionOf(-900), 4);
    EXPECT_EQ(AlertTable::settingPositionOf(-120), 0);
    EXPECT_EQ(AlertTable::settingValueAt(0), -1);
    EXPECT_EQ(AlertTable::settingValueAt(4), -900);
    EXPECT_EQ(AlertTable::settingValueAt(10), -604800);
    EXPECT_EQ(AlertTable::settingValueAt(11), -1);
}

} // namespace
