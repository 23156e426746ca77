#pragma once

#include <QString>

/// An attendee or organizer of an event.
struct Participant {
    enum class Status { Unknown, Pending, Accepted, Declined, Tentative, Delegated, Completed, InProcess };
    enum class Role { Unknown, Required, Optional, Chair, NonParticipant };

    QString name;          ///< CN, may be empty
    QString emailAddress;  ///< without "mailto:"
    QString uuid;          ///< identity of a participant added in this program (empty for read ones)
    Status participantStatus = Status::Pending;
    Role role = Role::Required;
    bool isCurrentUser = false;

    /// The address as written in iCalendar ("mailto:…").
    QString url() const { return emailAddress.isEmpty() ? QString() : QStringLiteral("mailto:") + emailAddress; }
    friend bool operator==(const Participant&, const Participant&) = default;
};
