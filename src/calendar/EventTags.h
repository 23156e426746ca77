#pragma once

#include "calendar/Event.h"
#include "calendar/MarkerColorEnum.h"

#include <QString>
#include <optional>

/// Tasks and colour markers kept as tags at the head of an event's notes. The format is
/// stored in the user's calendars and read by other programs:
///
///     @task:unfinished   or   @task:completed     (tasks only), then a line feed
///     @color:<blue|green|yellow|orange|pink>      (not for clear), then a line feed
///     the user's text, unchanged
///
/// Tags are recognised only in the head of the notes: the first 50 user-perceived
/// characters, and only when the notes begin with "@".
namespace EventTags {

inline constexpr int headLength = 50;

/// The head of `notes`: empty unless they begin with "@"; else their first 50 user-perceived
/// characters (grapheme clusters), or all of them.
QString head(const QString& notes);

bool isTask(const Event& event);
/// The head holds the completed tag (whatever else it holds).
bool isCompleted(const Event& event);
/// The colour tagged in the head; nothing when there is none (callers read it as clear).
std::optional<MarkerColorEnum::Value> markerColor(const Event& event);
/// `notes` without any task or colour tag, wherever they stand: the body the user sees.
QString stripTags(const QString& notes);
/// Sets the notes to the tag lines built from these values followed by `body`. Does not save.
void writeNotes(Event& event, const QString& body, bool isTask, bool isCompleted, MarkerColorEnum::Value color);
/// The notes text `writeNotes` would store.
QString composeNotes(const QString& body, bool isTask, bool isCompleted, MarkerColorEnum::Value color);
/// The identity of an event's row in a list: identifier, title, head of the notes and the
/// short date of its start.
QString listIdentity(const Event& event);

} // namespace EventTags
