/*
 * Tests AttendeesEditorController acting on a DraftEvent of a new event. It covers adding a typed
 * address, refusing an address already present, removing by index, and adding what a contact
 * picker returns. The controller reads and writes the draft's attendee list and its hasAttendees
 * flag. It keeps its own typed text and error flag.
 */
#include "DraftFixture.h"

#include "event/AttendeesEditorController.h"

#include <QUuid>

namespace {

using AttendeesEditorTest = DraftFixture;

/// A draft of a new event with the attendee section's rules over it.
struct Section {
    // This member is declared before rules, so it is built first and destroyed last. rules holds a
    // pointer to it.
    DraftEvent draft;
    AttendeesEditorController rules;
    explicit Section(EventStoreSingleton* store)
        : draft(store)
    {
        draft.initForNewEvent(QDateTime(QDate(2026, 12, 20), QTime(0, 0)));
        rules.setDraft(&draft);
    }
};

// add() checks the typed text. Empty text does nothing. An invalid address sets emailError and
// keeps the text. A valid address becomes a pending, required attendee with a fresh UUID, and the
// field is cleared.
TEST_F(AttendeesEditorTest, TypedAddressIsAddedOrTurnsTheFieldRed)
{
    Section s(connection.get());
    s.rules.add(); // an empty field does nothing
    EXPECT_FALSE(s.rules.emailError());
    EXPECT_TRUE(s.draft.attendees().isEmpty());

    s.rules.setEmailToAdd(QStringLiteral("ann@example"));
    s.rules.add();
    EXPECT_TRUE(s.rules.emailError());
    EXPECT_EQ(s.rules.emailToAdd(), QStringLiteral("ann@example")); // the text stays to be fixed
    EXPECT_TRUE(s.draft.attendees().isEmpty());
    EXPECT_FALSE(s.draft.hasAttendees());

    s.rules.setEmailToAdd(QStringLiteral("ann@example.org")); // typing clears the red
    EXPECT_FALSE(s.rules.emailError());
    s.rules.add();
    ASSERT_EQ(s.draft.attendees().size(), 1);
    const Participant ann = s.draft.attendees()[0];
    EXPECT_EQ(ann.emailAddress, QStringLiteral("ann@example.org"));
    EXPECT_EQ(ann.participantStatus, Participant::Status::Pending);
    EXPECT_EQ(ann.role, Participant::Role::Required);
    // uuid must parse as a non-null UUID.
    EXPECT_EQ(QUuid::fromString(ann.uuid).isNull(), false);
    EXPECT_TRUE(s.draft.hasAttendees());
    EXPECT_TRUE(s.rules.emailToAdd().isEmpty());
    EXPECT_EQ(s.rules.attendeeEmails(), QStringList{QStringLiteral("ann@example.org")});
}

// Addresses match regardless of case, so a known address is not added again and keeps its accepted
// status. removeAt ignores out-of-range indexes. Removing the last attendee clears hasAttendees.
TEST_F(AttendeesEditorTest, KnownAddressKeepsItsAnswerAndIsNotInvitedTwice)
{
    Section s(connection.get());
    Participant bob;
    bob.emailAddress = QStringLiteral("bob@example.org");
    bob.name = QStringLiteral("Bob");
    bob.participantStatus = Participant::Status::Accepted;
    Participant room; // a participant without an address is listed as unknown
    s.draft.setAttendees({bob, room});
    s.draft.setHasAttendees(true);
    // An attendee without an address is listed as an empty string, so list indexes match the
    // draft's indexes for removeAt.
    EXPECT_EQ(s.rules.attendeeEmails(), (QStringList{QStringLiteral("bob@example.org"), QString()}));

    s.rules.setEmailToAdd(QStringLiteral("Bob@Example.org"));
    s.rules.add();
    EXPECT_EQ(s.draft.attendees(), (QList<Participant>{bob, room}));
    EXPECT_TRUE(s.rules.emailToAdd().isEmpty());

    s.rules.removeAt(1);
    EXPECT_EQ(s.draft.attendees(), QList<Participant>{bob});
    s.rules.removeAt(5); // out of range: nothing
    s.rules.removeAt(0);
    EXPECT_TRUE(s.draft.attendees().isEmpty());
    EXPECT_FALSE(s.draft.hasAttendees());
}

// Opening the picker clears the typed text, and closing it with an empty result adds nothing. A
// picked value that is not a valid address leaves the field empty but red, unlike typed text,
// which stays.
TEST_F(AttendeesEditorTest, PickedAddressIsAddedWhenThePickerCloses)
{
    Section s(connection.get());
    s.rules.setEmailToAdd(QStringLiteral("half-typed"));
    s.rules.pickerOpened();
    EXPECT_TRUE(s.rules.emailToAdd().isEmpty());

    s.rules.pickerClosed(QString()); // closed without a pick
    EXPECT_TRUE(s.draft.attendees().isEmpty());
    EXPECT_FALSE(s.rules.emailError());

    s.rules.pickerClosed(QStringLiteral("maja@nordlicht.se"));
    ASSERT_EQ(s.rules.attendeeEmails(), QStringList{QStringLiteral("maja@nordlicht.se")});

    // A contact whose address is no valid address: the field ends empty and red.
    s.rules.pickerClosed(QStringLiteral("Office (no mail)"));
    EXPECT_TRUE(s.rules.emailToAdd().isEmpty());
    EXPECT_TRUE(s.rules.emailError());
    EXPECT_EQ(s.draft.attendees().size(), 1);
}

} // namespace
