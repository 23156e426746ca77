#pragma once

// One input through everything that reads an untrusted calendar file: the reader, the
// expansion of every repeating event over two windows (one far from the start), the cut
// used by "this and future" edits, and the editable document with its serialiser. Used by
// the libFuzzer target and by the corpus test. Where the quick reader takes a file, what it
// reads must equal what libical reads; `quickReaderDifference` says where it does not. The
// text given to libical may differ from the file only in the case of names and in inline
// binaries held out; `libicalTextProblem` says where it does otherwise.
#include "calendar/IcalConvert.h"
#include "calendar/IcalItem.h"
#include "calendar/IcalNames.h"
#include "calendar/IcalQuickReader.h"
#include "calendar/IcalWriter.h"
#include "calendar/InlineBinaries.h"
#include "calendar/Recurrence.h"

#include <QByteArray>
#include <QStringList>

inline QString describeTime(const IcalTimeValue& t)
{
    if (!t.valid)
        return QStringLiteral("invalid");
    return QStringLiteral("%1 date=%2 utc=%3 floating=%4 zone=%5 tzid=%6")
        .arg(t.local).arg(t.isDate).arg(t.isUtc).arg(t.isFloating)
        .arg(t.zone ? QString::fromUtf8(t.zone->id()) : QStringLiteral("-"), QString::fromUtf8(t.tzid));
}

/// Every field of a component that indexing, expansion or display reads, one line each.
inline QStringList describeComponent(const IcalComponentData& c)
{
    const Event& e = c.prototype();
    QStringList alarms, people;
    for (const Alarm& a : e.alarms)
        alarms << QStringLiteral("%1/%2/%3/%4/%5/%6/%7").arg(a.relativeOffset.value_or(-1)).arg(a.relatedToEnd)
                      .arg(a.absoluteDate.toString(Qt::ISODate), a.action).arg(a.isPlaceholder).arg(a.offsetDays).arg(a.endOffset.value_or(-1));
    for (const Participant& p : e.attendees)
        people << QStringLiteral("%1/%2/%3/%4").arg(p.name, p.emailAddress).arg(int(p.participantStatus)).arg(int(p.role));
    return {QStringLiteral("index %1 uid %2").arg(c.componentIndex).arg(QString::fromUtf8(c.uid)),
            QStringLiteral("start ") + describeTime(c.dtstart),
            QStringLiteral("length %1d+%2s %3d allday=%4 cancelled=%5").arg(c.duration.days).arg(c.duration.secs).arg(c.durationDays).arg(c.isAllDay).arg(c.cancelled),
            QStringLiteral("recurrence-id %1 ").arg(c.hasRecurrenceId) + describeTime(c.recurrenceId),
            QStringLiteral("rules %1 rdates %2 exdates %3").arg(c.rules.size()).arg(c.rdates.size()).arg(c.exdates.size()),
            QStringLiteral("title ") + e.title.value_or(QStringLiteral("<none>")),
            QStringLiteral("notes ") + e.notes.value_or(QStringLiteral("<none>")),
            QStringLiteral("location ") + e.location.value_or(QStringLiteral("<none>")),
            QStringLiteral("url %1 availability %2 status %3").arg(e.URL.toString()).arg(int(e.availability)).arg(int(e.status)),
            QStringLiteral("zone %1 allday=%2 detached=%3").arg(QString::fromUtf8(e.timeZone)).arg(e.isAllDay).arg(e.isDetached),
            QStringLiteral("created %1 modified %2").arg(e.creationDate.toString(Qt::ISODate), e.lastModifiedDate.toString(Qt::ISODate)),
            QStringLiteral("alarms ") + alarms.join(QLatin1Char(' ')),
            QStringLiteral("people ") + people.join(QLatin1Char(' ')),
            QStringLiteral("organizer ") + (e.organizer ? e.organizer->emailAddress : QStringLiteral("-")),
            QStringLiteral("rules in model %1").arg(e.recurrenceRules.size())};
}

/// Empty when the quick reader declines the bytes or reads them as libical does; otherwise
/// the first line where the two differ.
inline QString quickReaderDifference(const QByteArray& bytes)
{
    const IcalReader::Result full = IcalReader::parseWithLibical(QStringLiteral("/fuzz/input.ics"), FileStamp(), bytes);
    if (!full.problem.isEmpty() || !QByteArrayView(bytes).isValidUtf8())
        return QString(); // files with problems never reach the quick reader
    const IcalItemPtr quick = IcalQuickReader::read(QStringLiteral("/fuzz/input.ics"), FileStamp(), bytes);
    if (!quick)
        return QString();
    if (!full.item)
        return QStringLiteral("the quick reader took a file libical rejects");
    if (full.item->floatingZone != quick->floatingZone)
        return QStringLiteral("floating zone differs");
    if (full.item->components.size() != quick->components.size())
        return QStringLiteral("%1 events read by libical, %2 by the quick reader").arg(full.item->components.size()).arg(quick->components.size());
    for (size_t i = 0; i < quick->components.size(); ++i) {
        const QStringList a = describeComponent(full.item->components[i]);
        const QStringList b = describeComponent(quick->components[i]);
        for (qsizetype k = 0; k < a.size(); ++k)
            if (a[k] != b[k])
                return QStringLiteral("event %1: libical \"%2\", quick reader \"%3\"").arg(i).arg(a[k], b[k]);
    }
    return QString();
}

/// Empty when the text libical is given keeps everything but what it should change: names
/// in capitals change only letters of names, and held-out inline binaries come back byte for
/// byte. Otherwise what went wrong.
inline QString libicalTextProblem(const QByteArray& bytes)
{
    const QByteArray upper = IcalNames::inCapitals(bytes);
    if (upper.size() != bytes.size())
        return QStringLiteral("names in capitals changed the length");
    for (qsizetype i = 0; i < bytes.size(); ++i)
        if (upper[i] != bytes[i] && !(bytes[i] >= 'a' && bytes[i] <= 'z' && upper[i] == bytes[i] - 'a' + 'A'))
            return QStringLiteral("names in capitals changed byte %1").arg(i);
    if (IcalNames::inCapitals(upper) != upper)
        return QStringLiteral("names in capitals are not stable");
    InlineBinaries binaries;
    const QByteArray held = binaries.takeFrom(bytes);
    if (binaries.restore(held) != bytes)
        return QStringLiteral("inline binaries did not come back as they were");
    return QString();
}

/// Returns `quickReaderDifference` of the bytes, or `libicalTextProblem`.
inline QString exerciseIcalReader(const QByteArray& bytes)
{
    IcalConvert::initLibical();
    FileStamp stamp;
    stamp.size = bytes.size();
    const IcalReader::Result r = IcalReader::parse(QStringLiteral("/fuzz/input.ics"), stamp, bytes);
    if (r.item) {
        for (const IcalComponentData& c : r.item->components) {
            if (!c.isSeries())
                continue;
            const qint64 start = c.dtstart.utc(r.item->floatingZone);
            Recurrence::expand(c, r.item->floatingZone, start - 86400, start + 40 * 86400);
            Recurrence::expand(c, r.item->floatingZone, start + 400LL * 86400 * 365, start + 400LL * 86400 * 365 + 7 * 86400);
            Recurrence::prefixBefore(c, r.item->floatingZone, start + 3600);
        }
    }
    IcalDocument doc;
    QString error;
    if (doc.load(bytes, &error)) {
        if (doc.count() > 0)
            doc.touch(0);
        (void)doc.serialize();
    }
    const QString problem = libicalTextProblem(bytes);
    return problem.isEmpty() ? quickReaderDifference(bytes) : problem;
}
