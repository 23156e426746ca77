/*
 * Turns the recurrence choice rules and texts into QML-ready lists and applies picker choices to
 * an event draft. Every list is built on each call, with texts translated through qtTrId at that
 * moment. The draft-based methods read the draft's recurrence flag, kept-stored flag and rule, and
 * hand them to RecurrenceChoices or EventSummaryText.
 */
#include "event/ui/RecurrenceOptions.h"

#include "event/EventSummaryText.h"
#include "event/RecurrenceChoices.h"
#include "event/RecurrenceText.h"

#include <QCoreApplication>

QVariantList RecurrenceOptions::recurrenceMappings()
{
    QVariantList out;
    for (const RecurrenceMapping& m : RecurrenceChoices::mappings())
        out << QVariantMap { { QStringLiteral("id"), m.id }, { QStringLiteral("label"), m.label },
            { QStringLiteral("text"), qtTrId(m.label.toUtf8().constData()) } };
    return out;
}

int RecurrenceOptions::currentPosition(DraftEvent* draft, bool customSelected)
{
    if (!draft)
        return 0;
    // A stored recurrence the draft keeps counts as a custom selection when finding the position
    // to show.
    return RecurrenceChoices::currentPosition({ draft->hasRecurrenceRules(),
        customSelected || draft->keepsStoredRecurrence(), draft->draftRecurrenceRule() });
}

bool RecurrenceOptions::choose(DraftEvent* draft, bool customSelected, int position)
{
    // Without a draft the caller's custom flag comes back unchanged.
    if (!draft)
        return customSelected;
    const RecurrenceState next = RecurrenceChoices::chosen(
        { draft->hasRecurrenceRules(), customSelected, draft->draftRecurrenceRule() }, position);
    // Both the chosen rule and the recurrence flag are written back to the draft; the custom flag
    // lives with the caller, which stores the returned value.
    draft->setDraftRecurrenceRule(next.rule);
    draft->setHasRecurrenceRules(next.hasRecurrenceRules);
    return next.customSelected;
}

QVariantList RecurrenceOptions::frequencyMappings()
{
    static const char* const labels[] = { "DAILY", "WEEKLY", "MONTHLY", "YEARLY" };
    QVariantList out;
    // The index f is also the frequency value passed on, so labels must stay in picker order, 0
    // daily to 3 yearly.
    for (int f = 0; f < 4; ++f)
        out << QVariantMap { { QStringLiteral("frequency"), f }, { QStringLiteral("text"), qtTrId(labels[f]) } };
    return out;
}

QStringList RecurrenceOptions::intervalOptions(int frequency)
{
    QStringList out;
    // Intervals 1 through 99, each phrased for the given frequency.
    for (int n = 1; n <= 99; ++n)
        out << RecurrenceText::intervalOption(RecurrenceRule::Frequency(frequency), n);
    return out;
}

QVariantList RecurrenceOptions::monthRecurrenceModeMappings()
{
    return {
        QVariantMap { { QStringLiteral("mode"), int(MonthRecurrenceMode::daysOfMonth) },
            { QStringLiteral("text"), qtTrId("EACH") } },
        QVariantMap { { QStringLiteral("mode"), int(MonthRecurrenceMode::daysOfWeek) },
            { QStringLiteral("text"), qtTrId("ON_THE...") } },
    };
}

QStringList RecurrenceOptions::weekdayLabels()
{
    QStringList out;
    // Weekday d from 1 to 7 lands at index d - 1.
    for (int d = 1; d <= 7; ++d)
        out << RecurrenceText::weekdayOption(d);
    return out;
}

QStringList RecurrenceOptions::monthLabels()
{
    QStringList out;
    for (int m = 1; m <= 12; ++m)
        out << RecurrenceText::monthOption(m);
    return out;
}

QString RecurrenceOptions::positionLabel(int position)
{
    return RecurrenceText::positionOption(position);
}

QString RecurrenceOptions::summary(DraftEvent* draft)
{
    if (!draft)
        return {};
    return EventSummaryText::recurrenceLine(
        draft->hasRecurrenceRules(), draft->draftRecurrenceRule(), draft->keepsStoredRecurrence());
}
