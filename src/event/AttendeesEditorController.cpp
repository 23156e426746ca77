/*
 * Ties one editor field to a DraftEvent's attendee list. Typed or picked text goes through the add
 * step, which validates it, builds a participant through Contacts and writes a new list back to
 * the draft. The draft is held by QPointer and its attendeesChanged signal is relayed. So
 * attendeeEmails refreshes whenever the draft's list changes, whether this controller or other
 * code changed it.
 */
#include "event/AttendeesEditorController.h"

#include "event/DraftEvent.h"
#include "places/Attendees.h"
#include "places/BasicContact.h"

#include <algorithm>

AttendeesEditorController::AttendeesEditorController(QObject* parent)
    : QObject(parent)
{
}

void AttendeesEditorController::setDraft(DraftEvent* draft)
{
    if (m_draft == draft)
        return;
    // Cuts the old draft's relay, so a replaced draft no longer fires attendeesChanged here.
    if (m_draft)
        disconnect(m_draft, nullptr, this, nullptr);
    m_draft = draft;
    if (m_draft)
        connect(m_draft, &DraftEvent::attendeesChanged, this, &AttendeesEditorController::attendeesChanged);
    emit draftChanged();
    // The list now comes from a different draft, so views must reread it even if it looks the
    // same.
    emit attendeesChanged();
}

void AttendeesEditorController::setEmailToAdd(const QString& text)
{
    if (text != m_emailToAdd) {
        m_emailToAdd = text;
        emit emailToAddChanged();
    }
    // Runs even when the text did not change, so any write to the field clears the red state.
    setEmailError(false);
}

QStringList AttendeesEditorController::attendeeEmails() const
{
    QStringList out;
    if (m_draft)
        for (const Participant& p : m_draft->attendees())
            out << Contacts::participantEmail(p).value_or(QString());
    return out;
}

void AttendeesEditorController::add()
{
    if (m_emailToAdd.isEmpty() || !m_draft)
        return;
    if (!Contacts::isValidEmail(m_emailToAdd)) {
        setEmailError(true);
        return;
    }
    const std::optional<Participant> attendee = Contacts::makeAttendee(m_emailToAdd);
    // If makeAttendee yields nothing for an address that passed validation, the text stays and no
    // error is shown.
    if (!attendee)
        return;
    QList<Participant> attendees = m_draft->attendees();
    // A second ATTENDEE line for the same address would invite the person twice and hide
    // the answer already given.
    const bool invited = std::any_of(attendees.begin(), attendees.end(), [&](const Participant& p) {
        return p.emailAddress.compare(attendee->emailAddress, Qt::CaseInsensitive) == 0;
    });
    if (!invited) {
        attendees << *attendee;
        m_draft->setAttendees(attendees);
    }
    // This and the clearing below also run when the address was already invited, so a duplicate
    // only empties the field.
    m_draft->setHasAttendees(true);
    m_emailToAdd.clear();
    emit emailToAddChanged();
}

void AttendeesEditorController::removeAt(int index)
{
    if (!m_draft)
        return;
    QList<Participant> attendees = m_draft->attendees();
    if (index < 0 || index >= attendees.size())
        return;
    attendees.removeAt(index);
    m_draft->setAttendees(attendees);
    // Removing the last attendee turns hasAttendees off again.
    m_draft->setHasAttendees(!attendees.isEmpty());
}

void AttendeesEditorController::pickerOpened()
{
    if (m_emailToAdd.isEmpty())
        return;
    m_emailToAdd.clear();
    emit emailToAddChanged();
}

void AttendeesEditorController::pickerClosed(const QString& selectedEmail)
{
    if (selectedEmail != m_emailToAdd) {
        m_emailToAdd = selectedEmail;
        emit emailToAddChanged();
    }
    // If the pick is invalid, add() leaves the text and sets the error. The block below still
    // empties the field, but the red state stays.
    add();
    if (!m_emailToAdd.isEmpty()) {
        m_emailToAdd.clear();
        emit emailToAddChanged();
    }
}

void AttendeesEditorController::setEmailError(bool on)
{
    if (on == m_emailError)
        return;
    m_emailError = on;
    emit emailErrorChanged();
}
