/*
 * Keeps one static table of twelve alert choices and answers every question about it by position.
 * The editor's rows turn an alarm list into a shown position and turn a chosen position back into
 * a new list. The settings use the same table without its last entry, so both share positions 0 to
 * 10. Every lookup goes through one first-match search. "NONE" is at position 0 and "CUSTOM" at
 * 11, so the positions between them are fixed offsets in seconds.
 */
#include "event/AlertTable.h"

#include <array>

namespace AlertTable {
namespace {

const std::array<AlertMapping, 12>& table()
{
    static const std::array<AlertMapping, 12> t{{
        {-1, QStringLiteral("NONE")},
        {0, QStringLiteral("AT_TIME_OF_EVENT")},
        {-300, QStringLiteral("5M")},
        {-600, QStringLiteral("10M")},
        {-900, QStringLiteral("15M")},
        {-1800, QStringLiteral("30M")},
        {-3600, QStringLiteral("1H")},
        {-7200, QStringLiteral("2H")},
        {-86400, QStringLiteral("1D")},
        {-172800, QStringLiteral("2D")},
        {-604800, QStringLiteral("1W")},
        {std::nullopt, QStringLiteral("CUSTOM")},
    }};
    return t;
}

// The first entry (in table order, "NONE" included) whose offset is `offset`.
std::optional<int> positionOf(const std::optional<qint64>& offset, std::span<const AlertMapping> in)
{
    // Returning early stops an empty offset from matching "CUSTOM", whose offset is also empty. An
    // alarm with no offset therefore falls through to the caller's fallback.
    if (!offset)
        return std::nullopt;
    for (size_t i = 0; i < in.size(); ++i)
        if (in[i].triggerInterval == offset)
            return int(i);
    return std::nullopt;
}

} // namespace

int customPosition()
{
    // With twelve entries this is 11, the last index.
    return int(table().size()) - 1;
}

std::span<const AlertMapping> entries()
{
    return table();
}

std::span<const AlertMapping> settingEntries()
{
    // first(11) drops only "CUSTOM", so each settings position names the same entry as in
    // `entries()`.
    return entries().first(table().size() - 1);
}

int shownPosition(const QList<Alarm>& alarms, int alertIndex)
{
    if (alertIndex < 0 || alertIndex >= alarms.size())
        return nonePosition;
    // An alarm at an absolute time or relative to the end has no offset from the start: it
    // is one the table cannot name.
    const Alarm& alarm = alarms[alertIndex];
    const std::optional<qint64> offset = alarm.relatedToEnd ? std::nullopt : alarm.relativeOffset;
    // For example, an offset of -900 matches "15M" at position 4, while -1200 matches nothing and
    // shows as 11.
    return positionOf(offset, entries()).value_or(customPosition());
}

QList<int> offeredPositions(const QList<Alarm>& alarms, int alertIndex)
{
    QList<int> out;
    for (int i = 0; i < customPosition(); ++i)
        out << i;
    // The result is always positions 0 to 10, plus 11 only when the row already shows a custom
    // alarm. "CUSTOM" can be kept but never picked afresh.
    if (shownPosition(alarms, alertIndex) == customPosition())
        out << customPosition();
    return out;
}

QList<Alarm> chosen(const QList<Alarm>& alarms, int alertIndex, int position)
{
    // A negative row or a position outside 0 to 11 returns the list unchanged.
    if (alertIndex < 0 || position < 0 || position >= int(table().size()))
        return alarms;
    QList<Alarm> out = alarms;
    if (position == nonePosition) {
        // Choosing "NONE" on a row past the end of the list has nothing to remove.
        if (alertIndex < out.size())
            out.removeAt(alertIndex);
        return out;
    }
    const std::optional<qint64> offset = table()[size_t(position)].triggerInterval;
    if (!offset)
        return out;
    const Alarm alarm = Alarm::withOffset(*offset);
    // For example, with one alarm, row 1 and position 6 append an alarm at -3600.
    if (alertIndex < out.size())
        out[alertIndex] = alarm;
    else
        out << alarm;
    return out;
}

int settingPositionOf(qint64 storedOffset)
{
    // A stored -1 matches "NONE". Any offset not in the table also falls back to position 0.
    return positionOf(storedOffset, settingEntries()).value_or(nonePosition);
}

qint64 settingValueAt(int position)
{
    const auto in = settingEntries();
    // Every settings entry has an offset, so the dereference below holds. Out of range gives -1,
    // the same value "NONE" stores.
    if (position < 0 || position >= int(in.size()))
        return -1;
    return *in[size_t(position)].triggerInterval;
}

} // namespace AlertTable
