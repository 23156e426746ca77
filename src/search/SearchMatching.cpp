/*
 * Decides which events a search matches, in memory through matches or in a store through the field
 * and predicate from storeTest, both with the same case-insensitive test, then orders results and
 * derives per-result facts.
 */
#include "search/SearchMatching.h"

#include "util/DateUtils.h"

#include <algorithm>

namespace SearchMatching {

namespace {
bool contains(const std::optional<QString>& field, const QString& needle)
{
    // An event without the field never matches.
    return field && field->contains(needle, Qt::CaseInsensitive);
}
} // namespace

bool matches(const Event& event, const SearchConfiguration& configuration, const QString& text)
{
    return configuration.metaSearch ? contains(event.notes, configuration.metaTagToSearch) : contains(event.title, text);
}

EventTextTest storeTest(const SearchConfiguration& configuration, const QString& text)
{
    EventTextTest test;
    test.field = configuration.metaSearch ? EventTextField::Notes : EventTextField::Title;
    // The needle is copied into the lambda, so the test outlives configuration and text.
    test.passes = [needle = configuration.metaSearch ? configuration.metaTagToSearch : text](
                      const std::optional<QString>& value) { return contains(value, needle); };
    return test;
}

void sortLatestFirst(QList<EventPtr>& events)
{
    std::sort(events.begin(), events.end(), [](const EventPtr& a, const EventPtr& b) {
        // Ties on start go to title, a missing one as empty, then identifier, so equal starts sort
        // the same way each time.
        if (a->startDate != b->startDate)
            return a->startDate > b->startDate;
        const QString& ta = a->title ? *a->title : QString();
        const QString& tb = b->title ? *b->title : QString();
        if (ta != tb)
            return ta < tb;
        return a->calendarItemIdentifier < b->calendarItemIdentifier;
    });
}

bool isFirstOfDay(const QList<EventPtr>& results, qsizetype index)
{
    // The engine lists each occurrence once, so an entry is its event's first.
    return index <= 0 || !DateUtils::isSameDay(results.at(index - 1)->startDate, results.at(index)->startDate);
}

QString occurrenceKey(const Event& event)
{
    // Prefers the occurrence date, then the start date, else 0: identifier "abc" at 1000 ms gives
    // "abc", the separator, then "1000".
    const QDateTime when = event.occurrenceDate.isValid() ? event.occurrenceDate : event.startDate;
    return event.calendarItemIdentifier + QLatin1Char('\x1f')
        + QString::number(when.isValid() ? when.toMSecsSinceEpoch() : 0);
}

} // namespace SearchMatching
