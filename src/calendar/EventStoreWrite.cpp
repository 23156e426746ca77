#include "calendar/EventStore.h"
#include "calendar/EventStorePrivate.h"

StoreResult EventStore::save(const EventPtr&, EventSpan) { return StoreError{StoreError::Kind::Io, {}}; }
StoreResult EventStore::remove(const EventPtr&, EventSpan) { return StoreError{StoreError::Kind::Io, {}}; }
StoreResult EventStore::respondToInvitation(const EventPtr&, Participant::Status, EventSpan)
{
    return StoreError{StoreError::Kind::Io, {}};
}
