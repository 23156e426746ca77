#pragma once

#include "event/DraftEvent.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

/// The attendee section of the event editor over one draft: the typed address (red while it
/// is no valid address), the add step that turns it into an invitee, the address picked from
/// the contacts, and the removal of an attendee. Attendees already on the event keep their
/// answers; an address that is already invited is not invited twice.
class AttendeesEditorController : public QObject {
    Q_OBJECT
    Q_PROPERTY(DraftEvent* draft READ draft WRITE setDraft NOTIFY draftChanged)
    /// The address in the field. Setting it (typing) clears `emailError`.
    Q_PROPERTY(QString emailToAdd READ emailToAdd WRITE setEmailToAdd NOTIFY emailToAddChanged)
    /// The last add step found no valid address; stays until the user types again.
    Q_PROPERTY(bool emailError READ emailError NOTIFY emailErrorChanged)
    /// One label per attendee, in order: its address, or "" when it has none.
    Q_PROPERTY(QStringList attendeeEmails READ attendeeEmails NOTIFY attendeesChanged)

public:
    explicit AttendeesEditorController(QObject* parent = nullptr);

    DraftEvent* draft() const { return m_draft; }
    void setDraft(DraftEvent* draft);
    QString emailToAdd() const { return m_emailToAdd; }
    void setEmailToAdd(const QString& text);
    bool emailError() const { return m_emailError; }
    QStringList attendeeEmails() const;

    /// The add step (Return in the field): nothing for an empty field; a red field for an
    /// invalid address, whose text stays; otherwise the address becomes an attendee and the
    /// field empties.
    Q_INVOKABLE void add();
    /// Removes the attendee at `index`.
    Q_INVOKABLE void removeAt(int index);
    /// The contact picker opens: the field empties.
    Q_INVOKABLE void pickerOpened();
    /// The contact picker went away with `selectedEmail` ("" when nothing was picked): the
    /// add step runs on it, then the field empties (an invalid pick leaves it red).
    Q_INVOKABLE void pickerClosed(const QString& selectedEmail);

signals:
    void draftChanged();
    void emailToAddChanged();
    void emailErrorChanged();
    void attendeesChanged();

private:
    void setEmailError(bool on);

    QPointer<DraftEvent> m_draft;
    QString m_emailToAdd;
    bool m_emailError = false;
};
