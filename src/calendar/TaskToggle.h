#pragma once

#include "calendar/Event.h"
#include "calendar/EventStore.h"

#include <functional>

/// The check box of a task: flips its completion in the notes and saves it.
namespace TaskToggle {

/// Called with the outcome of the save that follows a toggle.
using SaveDone = std::function<void(const StoreResult& result)>;

/// Rewrites `event`'s notes with completion = !`checked` (the task and colour tags read from
/// the current notes, the body kept, tags moved to the front) and, on the next turn of the
/// event loop, saves it with span "this event". Returns the new completion state.
///
/// Toggles of one event made before its save runs share that save, which stores the latest
/// notes. When the store refuses the save (a read-only calendar or file, a change made by
/// another program, a full disk), the event's notes are put back to what they were before
/// the first of those toggles, so the event shows what the store holds; `done` then hears
/// why. Without a store nothing is saved and `done` is not called. Main thread only.
bool toggle(EventStore* store, const EventPtr& event, bool checked, SaveDone done = {});

} // namespace TaskToggle
