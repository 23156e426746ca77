#pragma once

#include "event/DraftRecurrenceRule.h"

#include <QString>
#include <optional>
#include <span>

/// One predefined recurrence choice: a frequency and interval (none for "never" and
/// "custom") and the localisation key of its text. Equal when all four fields are equal.
struct RecurrenceMapping {
    QString id;
    std::optional<RecurrenceRule::Frequency> frequency;
    int interval = 0;
    QString label;
    friend bool operator==(const RecurrenceMapping&, const RecurrenceMapping&) = default;
};

/// The recurrence row's state as the predefined list changes it: whether the event repeats,
/// whether the full editor's rule is shown as custom, and the rule draft.
struct RecurrenceState {
    bool hasRecurrenceRules = false;
    bool customSelected = false;
    DraftRecurrenceRule rule;
    friend bool operator==(const RecurrenceState&, const RecurrenceState&) = default;
};

/// The predefined recurrence choices and how they read and change a recurrence.
namespace RecurrenceChoices {

/// "Never", every day, every 2 days, every week, every 2 and 4 weeks, every month, every 2
/// months, every year, "custom". The first and the last are told by position.
std::span<const RecurrenceMapping> mappings();
int customPosition();

/// The entry a recurrence shows: "never" when it does not repeat, "custom" while the custom
/// flag is on, else the plain rule's frequency and interval when an entry has them, else
/// "custom".
int currentPosition(const RecurrenceState& state);

/// The state after choosing entry `position`. "Never" switches recurrence off and keeps the
/// rule; an entry with a frequency makes a fresh rule of it that keeps an end date (an end
/// after a count is dropped); "custom" switches recurrence and the custom flag on and keeps
/// the rule. Anything else changes nothing.
RecurrenceState chosen(const RecurrenceState& state, int position);

} // namespace RecurrenceChoices
