#pragma once

#include "calendar/Event.h"

#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

class EventStore;

/// One firing of one alarm: an alarm of an event (or of one occurrence of a series) at one
/// instant. A repeating alarm (REPEAT/DURATION) fires several times, each its own firing.
struct AlarmFiring {
    QDateTime fireDate; ///< UTC
    /// Names this firing across runs: the event, the occurrence and the instant. When the
    /// event's time changes, its alarms become new firings that fire again at the new time.
    QString key;
    EventPtr event;
};

/// Which alarms of the store fire when.
class AlarmPlan {
public:
    /// How far before its event's start an alarm is looked for: at first the usual reminders
    /// (up to two days, plus a day for all-day events), then up to two weeks.
    static constexpr qint64 nearLeadSecs = 3 * 86400;
    static constexpr qint64 longestLeadSecs = 15 * 86400;
    /// How long after its event has ended an alarm is looked for.
    static constexpr qint64 longestLagSecs = 2 * 86400;

    enum class Reach {
        Near, ///< alarms up to `nearLeadSecs` before their event's start or in it: a quick first look
        Full, ///< alarms up to `longestLeadSecs` before their event
    };

    /// The firings in [from, to) of every calendar's events, in time order (then by title).
    /// Cancelled events and hidden placeholder alarms are left out. An alarm without ACTION
    /// or TRIGGER is skipped and reported once per run on the standard error.
    QList<AlarmFiring> firings(const EventStore& store, const QDateTime& from, const QDateTime& to,
                               Reach reach = Reach::Full);

    /// `--list`: one line per firing in [from, to): the alarm's local time, the event's start
    /// as `quillora agenda` prints it, and the title, tab-separated.
    QStringList listLines(const EventStore& store, const QDateTime& from, const QDateTime& to);

    static QString keyOf(const Event& event, const QDateTime& fireDate);

private:
    bool usable(const Event& event, int alarmIndex);

    QSet<QString> m_reported;
};
