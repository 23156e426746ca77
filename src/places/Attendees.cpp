/*
 * Makes a new invitee from an address, or reads a participant's address. Both give nothing when
 * the address is empty.
 */
#include "places/Attendees.h"

#include <QUuid>

namespace Contacts {

std::optional<Participant> makeAttendee(const QString& email)
{
    if (email.isEmpty())
        return std::nullopt;
    Participant p;
    p.emailAddress = email;
    // Each call gives a new UUID, written without braces and upper-cased.
    p.uuid = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    p.role = Participant::Role::Required;
    p.participantStatus = Participant::Status::Pending;
    return p;
}

std::optional<QString> participantEmail(const Participant& participant)
{
    if (participant.emailAddress.isEmpty())
        return std::nullopt;
    return participant.emailAddress;
}

} // namespace Contacts
