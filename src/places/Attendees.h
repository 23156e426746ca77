#pragma once

#include "calendar/Participant.h"

#include <QString>
#include <optional>

namespace Contacts {

/// A new invitee for `email`: a participant with that address and a fresh UUID, required,
/// not yet answered. Nothing for an empty address.
std::optional<Participant> makeAttendee(const QString& email);

/// The address that labels a participant in lists; nothing when it has none.
std::optional<QString> participantEmail(const Participant& participant);

} // namespace Contacts
