#pragma once

#include "calendar/IcalItem.h"

#include <QByteArrayView>

/// Reads the plain files most programs write (events with a start and an end or duration,
/// in system zones, floating or UTC, with no repetition) without libical: opening thousands
/// of such files is mostly parsing, and what placing an event in time needs is a handful of
/// lines. The other fields of each event stay as text and are decoded by libical when first
/// asked for.
namespace IcalQuickReader {

/// The item, or null when the file holds anything this reader does not read exactly as
/// libical does (repeating events and their exceptions, custom zones, unusual date lines,
/// folded structure lines, other components, ...) or leaves to the libical reading for other
/// reasons (inline attachments). Names are read in any case. `bytes` has passed the reader's checks for
/// size, NUL bytes, UTF-8 and the VCALENDAR frame.
IcalItemPtr read(const QString& path, const FileStamp& stamp, QByteArrayView bytes);

/// The fields of one VEVENT block that `read` kept as text.
Event decodeFields(QByteArrayView vevent);
/// One text field of such a block, as `decodeFields` would give it, read without libical;
/// nullopt where the text holds anything this reading might not take exactly as libical does
/// (quoted parameters, unusual escapes, an empty value).
std::optional<std::optional<QString>> probeField(QByteArrayView vevent, EventTextField field);

} // namespace IcalQuickReader
