#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

/// A reminder of an event. Offsets are seconds relative to the event start (negative =
/// before). Alarms we cannot express that way (absolute triggers, relative to the end, other
/// actions) are still read and kept: `relativeOffset` is then absent and `absoluteDate` or
/// `relatedToEnd` (with `endOffset`) says what they are.
struct Alarm {
    std::optional<qint64> relativeOffset;
    bool relatedToEnd = false;
    QDateTime absoluteDate;
    QString action = QStringLiteral("DISPLAY");
    /// Hidden placeholder alarms some clients write (kept in the file, never shown).
    bool isPlaceholder = false;
    /// Of the offset (`relativeOffset`, or `endOffset`), the whole days that count on the
    /// calendar rather than in seconds: a day before 09:00 is 09:00 the day before, also across
    /// a change to or from summer time. A TRIGGER of -P1D has -1 here, one of -PT24H has 0.
    qint64 offsetDays = 0;
    /// Seconds relative to the event's end, for an alarm related to its end.
    std::optional<qint64> endOffset;
    /// How many more times the alarm fires after its trigger (REPEAT), `repeatInterval`
    /// seconds apart (DURATION); 0 when it fires once.
    int repeatCount = 0;
    qint64 repeatInterval = 0;

    static Alarm beforeStart(qint64 seconds) { return withOffset(-seconds); }
    /// An alarm at an offset from the start, its whole days counted on the calendar (as the
    /// offset is written to the file).
    static Alarm withOffset(qint64 offset)
    {
        Alarm a;
        a.relativeOffset = offset;
        a.offsetDays = offset / 86400;
        return a;
    }
    friend bool operator==(const Alarm&, const Alarm&) = default;
};
