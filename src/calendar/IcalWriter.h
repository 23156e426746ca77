#pragma once

#include "calendar/Event.h"
#include "calendar/IcalItem.h"
#include "calendar/InlineBinaries.h"

#include <QByteArray>
#include <QList>
#include <libical/ical.h>
#include <vector>

/// An item file opened for editing. Keeps the original bytes and re-serialises only the
/// VEVENTs that were changed; everything else (VTIMEZONEs, other components, unknown lines,
/// line endings, names in any case) is copied byte for byte, and so are inline attachments,
/// also inside a changed VEVENT.
class IcalDocument {
public:
    IcalDocument() = default;
    ~IcalDocument();
    IcalDocument(const IcalDocument&) = delete;
    IcalDocument& operator=(const IcalDocument&) = delete;

    /// Opens existing bytes; false with a reason when they cannot be edited safely.
    bool load(const QByteArray& bytes, QString* error);
    /// A new, empty calendar object.
    void create();

    int count() const { return int(m_entries.size()); }
    icalcomponent* vevent(int i) const { return m_entries[size_t(i)].comp; }
    bool isRemoved(int i) const { return m_entries[size_t(i)].removed; }
    /// Marks a VEVENT as changed (re-serialised on output).
    void touch(int i) { m_entries[size_t(i)].dirty = true; }
    void remove(int i) { m_entries[size_t(i)].removed = true; }
    /// Adds a VEVENT (the document takes ownership); returns its index.
    int append(icalcomponent* vevent);
    /// Adds the VTIMEZONE of a system zone unless the file has one of that TZID.
    void ensureTimezone(const QByteArray& tzid, int fromYear);
    /// Copies the VTIMEZONEs of another document (for a series split into a new file).
    void copyTimezonesFrom(const IcalDocument& other);
    /// Lets components cloned from another document keep their inline attachments here.
    void shareAttachmentsWith(const IcalDocument& other) { m_binaries.share(other.m_binaries); }
    /// Live VEVENTs left.
    int liveCount() const;
    QByteArray serialize() const;

private:
    struct Entry {
        icalcomponent* comp = nullptr; // owned by m_root when original, by us when added
        qsizetype begin = -1;
        qsizetype end = -1;
        bool dirty = false;
        bool removed = false;
        bool added = false;
    };
    QByteArray textOf(icalcomponent* c) const;

    icalcomponent* m_root = nullptr;
    QByteArray m_bytes;
    InlineBinaries m_binaries; ///< held out of the parsed text, restored when a VEVENT is written
    QByteArray m_eol = "\r\n";
    std::vector<Entry> m_entries;
    qsizetype m_insertAt = 0;   // start of the END:VCALENDAR line
    qsizetype m_tzInsertAt = 0; // before the first VEVENT
    QList<QByteArray> m_newTimezones;
    QList<QByteArray> m_timezoneIds;
};

/// What a save writes into a VEVENT.
struct ApplyOptions {
    bool writeTimes = false;    ///< write DTSTART/DTEND even when unchanged (new components)
    bool writeRules = true;     ///< false for overrides (they carry no rules)
    bool keepFloating = false;  ///< the component was floating: an empty zone stays floating
    QStringList userEmails;     ///< for the ORGANIZER of an event that gets its first attendees
};

namespace IcalWriter {
/// Writes every field of `now` that differs from `before` into `ev`, leaving every other
/// property and parameter as it is. Returns true when anything was written.
bool apply(icalcomponent* ev, const Event& now, const Event& before, IcalDocument& doc, const ApplyOptions& options);

/// A time property in the form of a series' DTSTART: DATE, floating, UTC or with its TZID.
icalproperty* timeProperty(icalproperty_kind kind, const IcalTimeValue& form, qint64 local, qint64 utc);

/// Removes every property of a kind.
void removeAll(icalcomponent* c, icalproperty_kind kind);
/// Stamps DTSTAMP and LAST-MODIFIED with the current time.
void stamp(icalcomponent* ev);
/// A fresh UID.
QByteArray newUid();
}
