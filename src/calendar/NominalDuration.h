#pragma once

#include "calendar/TimeZones.h"

/// A length as iCalendar writes it (DURATION, a relative TRIGGER): whole days, which count on
/// the calendar, then exact seconds. One day from 12:00 ends at 12:00 the next day, also
/// across a change to or from summer time; 24 hours is always 86,400 seconds. Both parts
/// have the sign of the whole.
struct NominalDuration {
    qint64 days = 0;
    qint64 secs = 0;

    /// The length with every day counted as 86,400 seconds.
    qint64 totalSecs() const { return days * 86400 + secs; }
    bool isNegative() const { return days < 0 || secs < 0; }

    /// The instant this length after (or, when negative, before) a start given both as a UTC
    /// instant and as wall-clock seconds in `zone`: the days on that wall clock, then the
    /// seconds exactly.
    qint64 addTo(qint64 startUtc, qint64 startLocal, const Zone& zone) const
    {
        if (days == 0)
            return startUtc + secs;
        return zone.toUtc(startLocal + days * 86400) + secs;
    }

    /// Splits seconds as a length is written back: whole days, then the rest.
    static NominalDuration fromSecs(qint64 s) { return {s / 86400, s % 86400}; }

    friend bool operator==(const NominalDuration&, const NominalDuration&) = default;
};
