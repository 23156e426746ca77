#pragma once

#include <QDateTime>
#include <QString>
#include <optional>

/// A reminder of an event. Offsets are seconds relative to the event start (negative =
/// before). Alarms we cannot express that way (absolute triggers, relative to the end, other
/// actions) are still read and kept: `relativeOffset` is then absent and `absoluteDate` or
/// `relatedToEnd` says what they are.
struct Alarm {
    std::optional<qint64> relativeOffset;
    bool relatedToEnd = false;
    QDateTime absoluteDate;
    QString action = QStringLiteral("DISPLAY");
    /// Hidden placeholder alarms some clients write (kept in the file, never shown).
    bool isPlaceholder = false;

    static Alarm beforeStart(qint64 seconds) { return Alarm{-seconds, false, {}, QStringLiteral("DISPLAY"), false}; }
    static Alarm withOffset(qint64 offset) { return Alarm{offset, false, {}, QStringLiteral("DISPLAY"), false}; }
    friend bool operator==(const Alarm&, const Alarm&) = default;
};
