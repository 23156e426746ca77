#pragma once

#include "calendar/Event.h"

class EventStore;

/// The check box of a task: flips its completion in the notes and saves it.
namespace TaskToggle {

/// Rewrites `event`'s notes with completion = !`checked` (the task and colour tags read from
/// the current notes, the body kept, tags moved to the front) and, on the next turn of the
/// event loop, saves it with span "this event". A failed save is ignored: the next fetch
/// shows what the store holds. Returns the new completion state.
bool toggle(EventStore* store, const EventPtr& event, bool checked);

} // namespace TaskToggle
