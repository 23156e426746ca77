#pragma once

#include "calendar/Event.h"
#include "calendar/EventStore.h"
#include "search/SearchConfiguration.h"

#include <QList>
#include <QString>

/// Which events a search keeps from a window, and in which order it lists them.
namespace SearchMatching {

/// A notes search: the notes contain the configured tag; a title search: the title contains
/// `text`. Containment ignores letter case but not diacritics ("é" is not "e"); an event
/// without notes, or without a title, never matches.
bool matches(const Event& event, const SearchConfiguration& configuration, const QString& text);

/// The same test for the store to make before it builds an event, so that a window's query
/// builds only the events that match.
EventTextTest storeTest(const SearchConfiguration& configuration, const QString& text);

/// Latest start first; events starting together by title, then by stored item, so the order
/// does not depend on how the store happened to hand them out.
void sortLatestFirst(QList<EventPtr>& events);

/// Whether the result at `index` opens a new day in the list and gets a day title bar: it is
/// the list's first, or follows an event that starts on another day.
bool isFirstOfDay(const QList<EventPtr>& results, qsizetype index);

/// One occurrence of one stored item: the same key for the copies two queries hand out.
QString occurrenceKey(const Event& event);

} // namespace SearchMatching
