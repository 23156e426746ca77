#include "search/SearchMatching.h"

#include "util/DateUtils.h"

#include <algorithm>

namespace SearchMatching {

bool matches(const Event& event, const SearchConfiguration& configuration, const QString& text)
{
    const std::optional<QString>& field = configuration.metaSearch ? event.notes : event.title;
    if (!field)
        return false;
    const QString& needle = configuration.metaSearch ? configuration.metaTagToSearch : text;
    return field->contains(needle, Qt::CaseInsensitive);
}

void sortLatestFirst(QList<EventPtr>& events)
{
    std::sort(events.begin(), events.end(), [](const EventPtr& a, const EventPtr& b) {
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
    const QDateTime when = event.occurrenceDate.isValid() ? event.occurrenceDate : event.startDate;
    return event.calendarItemIdentifier + QLatin1Char('\x1f')
        + QString::number(when.isValid() ? when.toMSecsSinceEpoch() : 0);
}

} // namespace SearchMatching
