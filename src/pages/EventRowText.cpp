/*
 * Builds an event's row text by joining an optional start time, an optional end time, a separator
 * and the title. Each time appears only when its date falls on the listed day.
 */
#include "pages/EventRowText.h"

#include "calendar/EventTags.h"
#include "util/DateUtils.h"

namespace EventRowText {

QString text(const Event& event, const QDateTime& dateOfDay, bool useTime, bool showEndTimes)
{
    // A missing title reads as empty.
    const QString title = event.title.value_or(QString());
    if (!useTime || event.isAllDay)
        return title;

    QString start;
    if (event.startDate.isValid() && DateUtils::isSameDay(event.startDate, dateOfDay))
        start = DateUtils::shortTimeText(event.startDate);

    // A task has a due time, not a span: its end is never shown.
    const bool endTimesApply = showEndTimes && !EventTags::isTask(event);
    QString end;
    if (endTimesApply && event.endDate.isValid() && DateUtils::isSameDay(event.endDate, dateOfDay))
        end = QStringLiteral("- ") + DateUtils::shortTimeText(event.endDate);

    // An event with end times on that ends on another day and started earlier gets only " " before
    // its title.
    const QString separator = (!start.isEmpty() || endTimesApply) ? QStringLiteral(" ") : QString();
    return start + end + separator + title;
}

} // namespace EventRowText
