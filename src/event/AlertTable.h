#pragma once

#include "calendar/Alarm.h"

#include <QList>
#include <QString>
#include <optional>
#include <span>

/// One choice of an alert picker: an offset in seconds from the event's start (negative:
/// before) and the localisation key of its text. "NONE" carries -1 as a marker that is never
/// an alarm's offset; "CUSTOM" carries no offset and names an alarm that came from elsewhere.
struct AlertMapping {
    std::optional<qint64> triggerInterval;
    QString label;
    friend bool operator==(const AlertMapping&, const AlertMapping&) = default;
};

/// The fixed table of alert choices shared by the editor's alert rows and the default-alert
/// settings, and the rules by which a row reads and edits a draft's list of alarms.
namespace AlertTable {

/// Positions of the two special entries.
constexpr int nonePosition = 0;
int customPosition();

/// The whole table: "NONE", "AT_TIME_OF_EVENT", 5, 10, 15, 30 minutes, 1 and 2 hours, 1 and 2
/// days and 1 week before, "CUSTOM".
std::span<const AlertMapping> entries();

/// The entry a row shows for the alarm at `alertIndex`: "NONE" past the end of the list, else
/// the first entry whose offset equals the alarm's, else "CUSTOM".
int shownPosition(const QList<Alarm>& alarms, int alertIndex);
/// The positions a row offers: every entry except "CUSTOM", which is offered only while shown.
QList<int> offeredPositions(const QList<Alarm>& alarms, int alertIndex);
/// The list after choosing entry `position` in the row at `alertIndex`: "NONE" removes that
/// alarm (later ones move up), "CUSTOM" changes nothing, an offset replaces the alarm or, past
/// the end of the list, is appended.
QList<Alarm> chosen(const QList<Alarm>& alarms, int alertIndex, int position);

/// The entries the default-alert settings list: the table without "CUSTOM".
std::span<const AlertMapping> settingEntries();
/// The settings entry shown for a stored offset: the first match, else "NONE".
int settingPositionOf(qint64 storedOffset);
/// The value a settings entry stores: its offset in whole seconds, -1 for "NONE".
qint64 settingValueAt(int position);

} // namespace AlertTable
