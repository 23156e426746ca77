#pragma once

// One input through everything that reads an untrusted calendar file: the reader, the
// expansion of every repeating event over two windows (one far from the start), the cut
// used by "this and future" edits, and the editable document with its serialiser. Used by
// the libFuzzer target and by the corpus test.
#include "calendar/IcalConvert.h"
#include "calendar/IcalItem.h"
#include "calendar/IcalWriter.h"
#include "calendar/Recurrence.h"

#include <QByteArray>

inline void exerciseIcalReader(const QByteArray& bytes)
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
}
