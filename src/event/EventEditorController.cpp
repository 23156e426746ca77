/*
 * Turns the editor view's row actions into changes on one DraftEvent, held through a QPointer so
 * that a deleted draft reads as none; every method then does nothing or returns a default.
 * setDraft connects the draft's date and recurrence signals to datesChanged and recurrenceChanged,
 * so properties such as durationMinutes, recurrenceChoice and recurrenceEndShown are read again
 * after any change to the draft. Two pieces of state live only here. One records whether the user
 * has picked an availability, which stops setIsTask from overriding it. The other records whether
 * the custom recurrence choice is selected, which RecurrenceChoices needs alongside the draft's
 * rule to place a choice and to apply one.
 */
#include "event/EventEditorController.h"

#include "calendar/EventStoreSingleton.h"
#include "event/DraftEvent.h"
#include "event/RecurrenceChoices.h"
#include "event/StdoutLine.h"


EventEditorController::EventEditorController(QObject* parent)
    : QObject(parent)
{
}

void EventEditorController::setDraft(DraftEvent* draft)
{
    // Setting the same draft again returns early, so the custom selection is not reset and no
    // signals fire.
    if (draft == m_draft)
        return;
    // Dropping every connection from the old draft to this controller stops its later changes from
    // firing this controller's signals.
    if (m_draft)
        disconnect(m_draft, nullptr, this, nullptr);
    m_draft = draft;
    // The custom selection starts over from the new draft, but m_availabilityIsSet carries across
    // drafts.
    m_customRecurrenceSelected = m_draft && m_draft->hasCustomRecurrence();
    if (m_draft) {
        connect(m_draft, &DraftEvent::startDateChanged, this, &EventEditorController::datesChanged);
        connect(m_draft, &DraftEvent::endDateChanged, this, &EventEditorController::datesChanged);
        // A change to the end date also notifies recurrence, because recurrenceEndShown falls back
        // to the event's end.
        connect(m_draft, &DraftEvent::endDateChanged, this, &EventEditorController::recurrenceChanged);
        connect(m_draft, &DraftEvent::hasRecurrenceRulesChanged, this, &EventEditorController::recurrenceChanged);
        connect(m_draft, &DraftEvent::draftRecurrenceRuleChanged, this, &EventEditorController::recurrenceChanged);
    }
    // All three signals fire even when the new draft is null, so bindings drop the old values.
    emit draftChanged();
    emit datesChanged();
    emit recurrenceChanged();
}

int EventEditorController::durationMinutes() const
{
    if (!m_draft || !m_draft->startDate().isValid() || !m_draft->endDate().isValid())
        return 0;
    // Dividing secsTo by 60 truncates toward zero: 90 s gives 1, and an end 90 s before the start
    // gives -1.
    return int(m_draft->startDate().secsTo(m_draft->endDate()) / 60);
}

bool EventEditorController::endBeforeStart() const
{
    return m_draft && m_draft->endDate().isValid() && m_draft->startDate().isValid()
        && m_draft->endDate() < m_draft->startDate();
}

QString EventEditorController::durationLabel(int minutes)
{
    // Whole hours print as hours and anything else as minutes: 120 gives "2h", 90 gives "90m", and
    // 0 gives "0h".
    return minutes % 60 == 0 ? QString::number(minutes / 60) + QLatin1Char('h')
                             : QString::number(minutes) + QLatin1Char('m');
}

void EventEditorController::applyDuration(int minutes)
{
    // Nothing changes without a valid start; the qint64 cast keeps minutes * 60 from overflowing
    // int.
    if (m_draft && m_draft->startDate().isValid())
        m_draft->setEndDate(m_draft->startDate().addSecs(qint64(minutes) * 60));
}

void EventEditorController::moveStart(const QDateTime& start)
{
    if (!m_draft || !start.isValid())
        return;
    // The old start is read before it is replaced, because the shift is measured from it: moving a
    // 09:00 start to 10:30 turns a 10:00 end into 11:30.
    const QDateTime old = m_draft->startDate();
    // Unless both old dates are valid, only the start moves.
    if (old.isValid() && m_draft->endDate().isValid())
        m_draft->setEndDate(m_draft->endDate().addSecs(old.secsTo(start)));
    m_draft->setStartDate(start);
}

void EventEditorController::setIsTask(bool task)
{
    if (!m_draft)
        return;
    m_draft->setIsReminder(task);
    // Once chooseAvailability has run, the task switch only flips the reminder flag.
    if (!m_availabilityIsSet)
        m_draft->setAvailability(int(task ? Event::Availability::Free : Event::Availability::Busy));
}

void EventEditorController::chooseAvailability(int availability)
{
    if (!m_draft)
        return;
    m_draft->setAvailability(availability);
    // Nothing in this class clears the flag, so its signal fires only on the first choice.
    if (!m_availabilityIsSet) {
        m_availabilityIsSet = true;
        emit availabilityIsSetChanged();
    }
}

void EventEditorController::chooseCalendar(const QString& id)
{
    if (!m_draft || !m_draft->store())
        return;
    EventStore* store = m_draft->store()->eventStore();
    const CalendarPtr calendar = store->calendarWithIdentifier(id);
    // An id the store does not know leaves the draft untouched.
    if (!calendar)
        return;
    // What an event in that calendar reports; never saved.
    EventPtr probe = store->newEvent();
    probe->calendar = calendar;
    // A new, unsaved event placed in the calendar reports NotSupported when that calendar has no
    // availability, and the draft then takes NotSupported. A draft coming from NotSupported into a
    // calendar that has availability becomes Busy, and any other value is kept.
    const bool supported = probe->availability != Event::Availability::NotSupported;
    if (!supported)
        m_draft->setAvailability(int(Event::Availability::NotSupported));
    else if (m_draft->availability() == int(Event::Availability::NotSupported))
        m_draft->setAvailability(int(Event::Availability::Busy));
    m_draft->setCalendar(calendar);
}

QStringList EventEditorController::recurrenceChoices()
{
    QStringList keys;
    // Labels come in mapping order, so a list index is the same index that chooseRecurrence and
    // recurrenceChoice use.
    for (const RecurrenceMapping& m : RecurrenceChoices::mappings())
        keys << m.label;
    return keys;
}

int EventEditorController::recurrenceChoice() const
{
    if (!m_draft)
        return 0;
    // The draft's recurrence flag and rule, together with the controller's custom flag, decide the
    // index; without a draft, choice 0 is reported.
    return RecurrenceChoices::currentPosition(
        { m_draft->hasRecurrenceRules(), m_customRecurrenceSelected, m_draft->draftRecurrenceRule() });
}

void EventEditorController::setCustomRecurrenceSelected(bool on)
{
    if (on == m_customRecurrenceSelected)
        return;
    m_customRecurrenceSelected = on;
    emit recurrenceChanged();
}

void EventEditorController::chooseRecurrence(int index)
{
    // Indexes below 0 or past customPosition, the last valid one, are ignored.
    if (!m_draft || index < 0 || index > RecurrenceChoices::customPosition())
        return;
    const RecurrenceState after = RecurrenceChoices::chosen(
        { m_draft->hasRecurrenceRules(), m_customRecurrenceSelected, m_draft->draftRecurrenceRule() }, index);
    m_draft->setDraftRecurrenceRule(after.rule);
    m_draft->setHasRecurrenceRules(after.hasRecurrenceRules);
    // Only an actual change of the custom flag emits recurrenceChanged here.
    setCustomRecurrenceSelected(after.customSelected);
}

QDateTime EventEditorController::recurrenceEndShown() const
{
    if (!m_draft)
        return {};
    const DraftRecurrenceRule rule = m_draft->draftRecurrenceRule();
    // Only a repeating draft whose rule has a valid end date shows that date; otherwise the
    // event's end is shown.
    if (m_draft->hasRecurrenceRules() && rule.recurrenceEnd && rule.recurrenceEnd->endDate.isValid())
        return rule.recurrenceEnd->endDate;
    return m_draft->endDate();
}

void EventEditorController::setRecurrenceEndOn(bool on)
{
    if (!m_draft)
        return;
    DraftRecurrenceRule rule = m_draft->draftRecurrenceRule();
    // recurrenceEndShown reads the draft's rule, which is still unchanged here, so switching on
    // keeps an existing dated end or else takes the event's end. The End's second field is written
    // as 0.
    if (on)
        rule.recurrenceEnd = RecurrenceRule::End { recurrenceEndShown(), 0 };
    else
        rule.recurrenceEnd.reset();
    m_draft->setHasRecurrenceEndToggle(on);
    m_draft->setDraftRecurrenceRule(rule);
}

void EventEditorController::setRecurrenceEndDate(const QDateTime& date)
{
    // Dates are taken only for a repeating draft, and invalid dates are ignored; each valid date
    // replaces the whole end, with 0 as its second field.
    if (!m_draft || !m_draft->hasRecurrenceRules() || !date.isValid())
        return;
    DraftRecurrenceRule rule = m_draft->draftRecurrenceRule();
    rule.recurrenceEnd = RecurrenceRule::End { date, 0 };
    m_draft->setDraftRecurrenceRule(rule);
}

void EventEditorController::setUrlText(const QString& text)
{
    if (!m_draft)
        return;
    const QUrl url(text.trimmed(), QUrl::StrictMode);
    // The trimmed text is parsed strictly; text that does not parse, or is empty, clears the URL
    // rather than keeping the previous one.
    m_draft->setUrl(url.isValid() && !url.isEmpty() ? url : QUrl());
}

void EventEditorController::fixEndBeforeStart()
{
    // endBeforeStart already checks the draft and both dates, so m_draft is non-null here.
    if (endBeforeStart())
        m_draft->setEndDate(m_draft->startDate());
}

int EventEditorController::spanQuestion(const QVariant& originalEvent) const
{
    const EventPtr event = originalEvent.value<EventPtr>();
    // A QVariant holding no EventPtr gives an empty one, which is treated like a non-repeating
    // event: no question.
    if (!m_draft || !event || !event->hasRecurrenceRules())
        return NoQuestion;
    // A draft whose recurrence changed gets ChangeWithRecurrenceOnlyAll; any other edit of a
    // repeating event gets ChangeWithRecurrence.
    return m_draft->isRecurrenceChanged() ? ChangeWithRecurrenceOnlyAll : ChangeWithRecurrence;
}

void EventEditorController::noteDismissAttempt()
{
    writeStdoutLine(QStringLiteral("Attempted to dismiss"));
}

// Scale 1.0 gives 17, which means compact pickers; the threshold is 18 / 17 ≈ 1.059, so 1.1 gives
// 18.7 and inline rows.
bool EventEditorController::inlineDateRows(qreal textScale)
{
    // Body text is 17 points at the large (default) size and 19 at extra large: any scale
    // past the midpoint counts as extra large.
    return textScale * 17 >= 18;
}
