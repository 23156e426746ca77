/*
 * Maps a recurrence state to one entry of a fixed list of predefined choices, and an entry back to
 * a state. Position 0 is "never", the last position is "custom", and the positions between carry a
 * frequency and interval. currentPosition reads a state to find the entry it shows. chosen applies
 * an entry to a copy of the state and returns that copy.
 */
#include "event/RecurrenceChoices.h"

namespace RecurrenceChoices {

namespace {

using F = RecurrenceRule::Frequency;

// The array order is the picker's position. customPosition and the search in currentPosition rely
// on "never" being first and "custom" last, so any new plain entry belongs between them.
const RecurrenceMapping table[] = {
    { QStringLiteral("1"), std::nullopt, 0, QStringLiteral("REPEAT_NEVER") },
    { QStringLiteral("2"), F::Daily, 1, QStringLiteral("EVERY_DAY") },
    { QStringLiteral("3"), F::Daily, 2, QStringLiteral("EVERY_2_DAYS") },
    { QStringLiteral("4"), F::Weekly, 1, QStringLiteral("EVERY_WEEK") },
    { QStringLiteral("5"), F::Weekly, 2, QStringLiteral("EVERY_2_WEEKS") },
    { QStringLiteral("6"), F::Weekly, 4, QStringLiteral("EVERY_4_WEEKS") },
    { QStringLiteral("7"), F::Monthly, 1, QStringLiteral("EVERY_MONTH") },
    { QStringLiteral("8"), F::Monthly, 2, QStringLiteral("EVERY_2_MONTHS") },
    { QStringLiteral("9"), F::Yearly, 1, QStringLiteral("EVERY_YEAR") },
    { QStringLiteral("10"), std::nullopt, 0, QStringLiteral("CUSTOM") },
};

} // namespace

std::span<const RecurrenceMapping> mappings()
{
    return table;
}

int customPosition()
{
    // Ten entries give 9, the index of "custom".
    return int(std::size(table)) - 1;
}

int currentPosition(const RecurrenceState& state)
{
    if (!state.hasRecurrenceRules)
        return 0;
    // A rule whose isPlain() is false goes to custom even when its frequency and interval match an
    // entry.
    if (state.customSelected || !state.rule.isPlain())
        return customPosition();
    // Searches only the entries between never and custom. For example, Weekly with interval 2
    // stops at 5. A plain rule with no match, such as Daily every 3, falls through to custom.
    for (int i = 1; i < customPosition(); ++i)
        if (table[i].frequency == state.rule.frequency && table[i].interval == state.rule.interval)
            return i;
    return customPosition();
}

RecurrenceState chosen(const RecurrenceState& state, int position)
{
    RecurrenceState next = state;
    if (position == 0) {
        next.hasRecurrenceRules = false;
        next.customSelected = false;
    } else if (position == customPosition()) {
        next.hasRecurrenceRules = true;
        next.customSelected = true;
    } else if (position > 0 && position < customPosition() && table[position].frequency) {
        RecurrenceRule rule;
        rule.frequency = *table[position].frequency;
        rule.interval = table[position].interval;
        // Only an end date carries over to the fresh rule; every other setting of the old rule is
        // replaced.
        if (state.rule.recurrenceEnd && state.rule.recurrenceEnd->endDate.isValid())
            rule.recurrenceEnd.endDate = state.rule.recurrenceEnd->endDate;
        next.customSelected = false;
        next.hasRecurrenceRules = true;
        next.rule = DraftRecurrenceRule::fromRule(rule);
    }
    return next;
}

} // namespace RecurrenceChoices
