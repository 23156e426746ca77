/*
 * Works out which alarms of the store's events fire in a time window, and under what key. firings
 * asks the store for the events in a widened window and skips cancelled events and alarms that
 * usable rejects. It turns each remaining alarm into fire dates through AlarmTime, keeps those in
 * [from, to), drops repeats of one key within an event, and sorts the result. listLines formats
 * that list for printing. m_reported lives as long as the AlarmPlan, so each broken alarm is
 * logged at most once per plan object.
 */
#include "notifier/AlarmPlan.h"

#include "calendar/AgendaFields.h"
#include "calendar/AlarmTime.h"
#include "calendar/EventStore.h"

#include <algorithm>
#include <cstdio>

QString AlarmPlan::keyOf(const Event& event, const QDateTime& fireDate)
{
    // The occurrence date, when set, gives each occurrence of a series its own key; a single event
    // falls back to its start.
    const QDateTime occurrence = event.occurrenceDate.isValid() ? event.occurrenceDate : event.startDate;
    // A floating or all-day event happens at a wall-clock time wherever the user is, so its
    // alarm keeps its name when the time zone changes and is not shown again there.
    const bool wallClock = event.timeZone.isEmpty();
    // Wall-clock stamps are local with no zone suffix, so the same local time gives the same key
    // in any zone; zoned events are stamped in UTC.
    auto stamp = [wallClock](const QDateTime& t) {
        return wallClock ? t.toLocalTime().toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss")) : t.toUTC().toString(Qt::ISODate);
    };
    return event.eventIdentifier + QLatin1Char(' ') + stamp(occurrence) + QLatin1Char(' ') + stamp(fireDate);
}

bool AlarmPlan::usable(const Event& event, int alarmIndex)
{
    const Alarm& alarm = event.alarms[alarmIndex];
    if (alarm.isPlaceholder || alarm.action == QLatin1String("NONE"))
        return false;
    // An alarm has a trigger when it has an absolute date or one of its two offsets is set.
    const bool hasTrigger = alarm.absoluteDate.isValid() || alarm.relativeOffset || alarm.endOffset;
    if (!alarm.action.isEmpty() && hasTrigger)
        return true;
    // Names what is missing: ACTION when the action is empty, otherwise the trigger.
    const QString what = alarm.action.isEmpty() ? QStringLiteral("ACTION") : QStringLiteral("TRIGGER");
    const QString report = event.calendarItemIdentifier + QLatin1Char(' ') + QString::number(alarmIndex);
    // Reports are keyed by item and alarm index, so a plan object that is asked again logs each
    // broken alarm only once.
    if (!m_reported.contains(report)) {
        m_reported.insert(report);
        std::fprintf(stderr, "quillora-notifier: skipping an alarm without %s in %s\n", qPrintable(what),
                     qPrintable(event.calendarItemIdentifier));
    }
    return false;
}

QList<AlarmFiring> AlarmPlan::firings(const EventStore& store, const QDateTime& from, const QDateTime& to, Reach reach)
{
    // The cost is in the events of the window, so the first look at start-up stays short.
    const qint64 lead = reach == Reach::Near ? nearLeadSecs : longestLeadSecs;
    // Near looks only nearLeadSecs ahead and never back before `from`. Full also reaches back
    // longestLagSecs to catch alarms after an event's end. For example, with Full and to = from +
    // 1 day, the store is asked for events from from − 2 days to from + 16 days.
    const qint64 lag = reach == Reach::Near ? 0 : longestLagSecs;
    const QList<EventPtr> events = store.events(from.addSecs(-lag), to.addSecs(lead), store.calendars());
    QList<AlarmFiring> out;
    for (const EventPtr& event : events) {
        // Null entries and cancelled events produce no firing.
        if (!event || event->status == Event::Status::Canceled)
            continue;
        QSet<QString> seen; // two alarms at one instant make one notification
        for (int i = 0; i < event->alarms.size(); ++i) {
            if (!usable(*event, i))
                continue;
            const QList<QDateTime> dates = AlarmTime::fireDates(event->alarms[i], *event);
            for (const QDateTime& date : dates) {
                // The window is half-open, so a firing exactly at `to` belongs to the next window.
                if (date < from || date >= to)
                    continue;
                const QString key = keyOf(*event, date);
                if (seen.contains(key))
                    continue;
                seen.insert(key);
                out.append({date, key, event});
            }
        }
    }
    // Equal fire dates are ordered by event start and then by title, so the list has a fixed order
    // unless all three are equal.
    std::sort(out.begin(), out.end(), [](const AlarmFiring& a, const AlarmFiring& b) {
        if (a.fireDate != b.fireDate)
            return a.fireDate < b.fireDate;
        if (a.event->startDate != b.event->startDate)
            return a.event->startDate < b.event->startDate;
        return a.event->title.value_or(QString()) < b.event->title.value_or(QString());
    });
    return out;
}

QStringList AlarmPlan::listLines(const EventStore& store, const QDateTime& from, const QDateTime& to)
{
    QStringList lines;
    // Uses the default Full reach.
    for (const AlarmFiring& f : firings(store, from, to)) {
        lines << QStringList{f.fireDate.toLocalTime().toString(QStringLiteral("yyyy-MM-dd HH:mm")),
                             AgendaFields::startText(*f.event),
                             AgendaFields::oneLine(f.event->title.value_or(QString()))}
                     .join(QLatin1Char('\t'));
    }
    return lines;
}
