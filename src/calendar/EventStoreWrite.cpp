// Saving and removing events: the span rules for repeating events, new items, moves between
// calendars, and invitation answers. Every write goes through a backend that refuses to
// overwrite an item another program changed since we read it.
#include "calendar/EventStore.h"

#include "calendar/EventStorePrivate.h"
#include "calendar/IcalConvert.h"
#include "calendar/IcalWriter.h"
#include "calendar/vdir/VdirSource.h"

#include <QFileInfo>
#include <QTimer>

namespace {

StoreError error(StoreError::Kind kind, const QString& message)
{
    return StoreError{kind, message};
}

// Turns one RDATE or EXDATE time into the same occurrence key the series uses, so it can be
// compared with a cut key. A null time maps to the smallest qint64, below any cut, so it is never
// copied to a new series and never removed from the old one. TZID times are resolved, UTC is
// marked, and the rest is floating.
qint64 keyOfProperty(icalproperty* p, const IcalComponentData& master, const ZonePtr& floatingZone, icaltimetype t)
{
    IcalTimeValue v;
    if (icaltime_is_null_time(t))
        return std::numeric_limits<qint64>::min();
    const QDate date(t.year, t.month, t.day);
    v.isDate = t.is_date;
    v.local = TimeZones::localSecs(date, t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second);
    if (!t.is_date) {
        if (icaltime_is_utc(t)) {
            v.isUtc = true;
        } else if (icalparameter* tz = icalproperty_get_first_parameter(p, ICAL_TZID_PARAMETER)) {
            v.zone = TimeZones::resolve(QByteArray(icalparameter_get_tzid(tz)), nullptr);
        } else {
            v.isFloating = true;
        }
    }
    // Same zone rule as overrideKey in change: all-day series are keyed in the system zone, others
    // in the item's floating zone.
    const ZonePtr keyZone = master.isAllDay ? TimeZones::local() : floatingZone;
    return IcalReader::occurrenceKey(v, master.isAllDay, keyZone);
}

/// The start of an RDATE's instance (a PERIOD value starts it too).
icaltimetype rdateStart(icalproperty* rdate)
{
    const icaldatetimeperiodtype dp = icalproperty_get_rdate(rdate);
    return icaltime_is_null_time(dp.time) ? dp.period.start : dp.time;
}

void setUid(icalcomponent* c, const QByteArray& uid)
{
    // Every existing UID is removed first, so the component ends up with exactly one.
    IcalWriter::removeAll(c, ICAL_UID_PROPERTY);
    icalcomponent_add_property(c, icalproperty_new_uid(uid.constData()));
}

/// Index a component will have in the written file: live originals keep their order, added
/// ones follow.
int writtenIndex(const IcalDocument& doc, int entry)
{
    // Counts the entries before entry that are not removed; e.g. with entry 1 removed, entry 3 is
    // written as the third VEVENT, index 2. finishWrite uses this to find the component in the
    // file read back.
    int n = 0;
    for (int i = 0; i < entry; ++i)
        n += doc.isRemoved(i) ? 0 : 1;
    return n;
}

} // namespace

CalendarDataPtr EventStore::Private::calendarData(const QString& calendarId) const
{
    // Linear search by identifier in a fresh snapshot; a null pointer when no calendar matches.
    const StoreSnapshotPtr snap = current();
    for (const CalendarDataPtr& c : snap->calendars)
        if (c->calendar->calendarIdentifier == calendarId)
            return c;
    return {};
}

void EventStore::Private::finishWrite(EventStore* q, const EventPtr& event, const QString& calendarId, const QString& fileName,
                                      int component)
{
    // The snapshot is read again first, so the event below is rebuilt from the file as written
    // rather than from what was sent.
    reload();
    updateWatches();
    if (event && !fileName.isEmpty()) {
        const StoreSnapshotPtr snap = current();
        CalendarDataPtr cal;
        int item = -1;
        if (locate(*snap, calendarId, fileName, &cal, &item) && component >= 0
            && component < int(cal->items[item]->components.size())) {
            // Overwrites the caller's Event in place with the component as read back. When the
            // file or index cannot be found, the event is left as it was, but storeChanged is
            // still emitted.
            EventPtr fresh = materialize(*cal, item, component, nullptr, snap->userEmails);
            *event = *fresh;
        }
    }
    emit q->storeChanged();
}

StoreResult EventStore::Private::saveNew(EventStore* q, const EventPtr& event)
{
    CalendarDataPtr cal = event->calendar ? calendarData(event->calendar->calendarIdentifier) : CalendarDataPtr();
    // An event naming a calendar the store does not know is refused; only an event with no
    // calendar at all falls back to the store's default calendar for new events.
    if (!cal) {
        if (event->calendar)
            return error(StoreError::Kind::NotFound, QStringLiteral("the calendar %1 does not exist").arg(event->calendar->title));
        CalendarPtr def = q->defaultCalendarForNewEvents();
        cal = def ? calendarData(def->calendarIdentifier) : CalendarDataPtr();
        if (!cal)
            return error(StoreError::Kind::NotFound, QStringLiteral("there is no calendar to save the event in"));
    }
    if (!cal->calendar->allowsContentModifications)
        return error(StoreError::Kind::ReadOnly, QStringLiteral("the calendar %1 is read-only").arg(cal->calendar->title));

    IcalDocument doc;
    doc.create();
    icalcomponent* ev = icalcomponent_new(ICAL_VEVENT_COMPONENT);
    const QByteArray uid = IcalWriter::newUid();
    setUid(ev, uid);
    // CREATED is the current time in UTC.
    const icaltimetype now = icaltime_from_timet_with_zone(static_cast<time_t>(QDateTime::currentSecsSinceEpoch()), 0,
                                                           icaltimezone_get_utc_timezone());
    icalcomponent_add_property(ev, icalproperty_new_created(now));
    ApplyOptions opt;
    opt.writeTimes = true;
    opt.userEmails = options.userEmailAddresses;
    Event blank;
    // A blank Event as the before state makes every set field count as changed, and writeTimes
    // forces the times, so the whole event is written.
    IcalWriter::apply(ev, *event, blank, doc, opt);
    IcalWriter::stamp(ev);
    doc.append(ev);

    const QString name = cal->backend->newItemName(*cal->calendar, uid);
    StoreResult r = cal->backend->writeItem(*cal->calendar, name, doc.serialize(), FileStamp{}, nullptr);
    if (!succeeded(r))
        return r;
    // Index 0, because the new document holds exactly one VEVENT.
    finishWrite(q, event, cal->calendar->calendarIdentifier, name, 0);
    return {};
}

StoreResult EventStore::Private::change(EventStore* q, const EventPtr& event, EventSpan span, bool removing)
{
    const std::shared_ptr<const EventStoreRef> ref = event->storeRef;
    // The event as it was handed out, rebuilt from the ref; apply compares against it so that only
    // the caller's changes are rewritten.
    const Event before = asRead(*ref);
    const StoreSnapshotPtr snap = current();
    CalendarDataPtr cal;
    int itemIndex = -1;
    if (!locate(*snap, ref->calendarIdentifier, ref->item->fileName, &cal, &itemIndex)) {
        // The refresh is queued to run after this call returns, not inside it.
        QTimer::singleShot(0, q, &EventStore::refreshSourcesIfNecessary);
        return error(StoreError::Kind::NotFound, QStringLiteral("%1 no longer exists").arg(ref->item->path));
    }
    const IcalItem& item = *ref->item;
    // A read-only calendar refuses before its items are looked at: some are not files at all.
    if (!cal->calendar->allowsContentModifications)
        return error(StoreError::Kind::ReadOnly, QStringLiteral("the calendar %1 is read-only").arg(cal->calendar->title));
    // Both the snapshot's stamp and the file's stamp on disk must still equal the stamp the event
    // was read with.
    if (cal->items[itemIndex]->stamp != item.stamp || VdirSource::stampOf(item.path) != item.stamp) {
        QTimer::singleShot(0, q, &EventStore::refreshSourcesIfNecessary);
        return error(StoreError::Kind::Conflict, QStringLiteral("%1 was changed by another program; it has been read again").arg(item.path));
    }
    if (item.readOnly)
        return error(StoreError::Kind::ReadOnly, QStringLiteral("%1 holds content that cannot be written back intact").arg(item.path));

    // The edit starts from the file, which must still be the version the event came from.
    QByteArray bytes;
    if (!VdirSource::readCurrent(item.path, item.stamp, &bytes)) {
        QTimer::singleShot(0, q, &EventStore::refreshSourcesIfNecessary);
        return error(StoreError::Kind::Conflict, QStringLiteral("%1 was changed by another program; it has been read again").arg(item.path));
    }
    IcalDocument doc;
    QString why;
    if (!doc.load(bytes, &why))
        return error(StoreError::Kind::ReadOnly, QStringLiteral("%1: %2").arg(item.path, why));
    // The file is rewritten as a whole, so one VEVENT that cannot be written back refuses the edit
    // to any of them.
    for (int i = 0; i < doc.count(); ++i)
        if (IcalReader::cannotWriteBack(doc.vevent(i)))
            return error(StoreError::Kind::ReadOnly, QStringLiteral("%1 holds content that cannot be written back intact").arg(item.path));

    const int comp = ref->componentIndex;
    const int master = ref->masterIndex;
    if (comp < 0 || comp >= doc.count())
        return error(StoreError::Kind::NotFound, QStringLiteral("the event is no longer in %1").arg(item.path));
    const IcalComponentData& compData = item.components[size_t(comp)];
    const IcalComponentData* masterData = master >= 0 ? &item.components[size_t(master)] : nullptr;
    const QByteArray uid = compData.uid;

    CalendarDataPtr target = cal;
    // A move is checked only when saving to a different calendar. A single occurrence cannot move
    // alone, and the file must hold only this event's UID, since the whole file moves.
    if (!removing && event->calendar && event->calendar->calendarIdentifier != cal->calendar->calendarIdentifier) {
        target = calendarData(event->calendar->calendarIdentifier);
        if (!target)
            return error(StoreError::Kind::NotFound, QStringLiteral("the calendar %1 does not exist").arg(event->calendar->title));
        if (!target->calendar->allowsContentModifications)
            return error(StoreError::Kind::ReadOnly, QStringLiteral("the calendar %1 is read-only").arg(target->calendar->title));
        if (ref->isOccurrence && masterData && span == EventSpan::ThisEvent)
            return error(StoreError::Kind::InvalidEvent, QStringLiteral("a single occurrence cannot move to another calendar"));
        for (const IcalComponentData& c : item.components)
            if (c.uid != uid)
                return error(StoreError::Kind::InvalidEvent, QStringLiteral("%1 holds several events and cannot be moved").arg(item.path));
    }

    ApplyOptions opt;
    opt.userEmails = options.userEmailAddresses;
    opt.keepFloating = compData.dtstart.isFloating;

    // Every component of this event (same UID), and the overrides of the series by key.
    auto sameUid = [&](int i) { return item.components[size_t(i)].uid == uid; };
    // Keys an override's RECURRENCE-ID with the master's all-day zone rule; without a master the
    // item's floating zone is used.
    auto overrideKey = [&](int i) {
        const IcalComponentData& c = item.components[size_t(i)];
        const ZonePtr keyZone = masterData && masterData->isAllDay ? TimeZones::local() : item.floatingZone;
        return IcalReader::occurrenceKey(c.recurrenceId, masterData && masterData->isAllDay, keyZone);
    };

    std::unique_ptr<IcalDocument> tail;
    QByteArray tailUid;
    // The document entry the caller's event maps to after the write; -1 when it maps to none of
    // the rewritten item's entries.
    int resultEntry = comp;
    // An occurrence whose master is missing from the file is edited as a standalone component.
    const bool occurrence = ref->isOccurrence && masterData;

    if (!occurrence) {
        if (removing) {
            // Removing a master (no RECURRENCE-ID) also removes every override with its UID;
            // removing an override removes only that component.
            for (int i = 0; i < doc.count(); ++i)
                if (i == comp || (!compData.hasRecurrenceId && sameUid(i)))
                    doc.remove(i);
        } else {
            opt.writeRules = !compData.hasRecurrenceId;
            if (IcalWriter::apply(doc.vevent(comp), *event, before, doc, opt))
                doc.touch(comp);
        }
    } else {
        const ZonePtr keyZone = masterData->isAllDay ? TimeZones::local() : item.floatingZone;
        const qint64 firstKey = IcalReader::occurrenceKey(masterData->dtstart, masterData->isAllDay, keyZone);
        const bool isFirst = ref->occurrenceKey == firstKey;
        icalcomponent* mev = doc.vevent(master);

        if (span == EventSpan::ThisEvent) {
            if (removing) {
                // Excludes this occurrence through an EXDATE at its original start, written in the
                // form of the master's DTSTART. Any override with the same key is removed too, so
                // the occurrence cannot come back through it.
                icalcomponent_add_property(mev, IcalWriter::timeProperty(ICAL_EXDATE_PROPERTY, masterData->dtstart,
                                                                         ref->originalStartLocal, ref->originalStartUtc));
                IcalWriter::stamp(mev);
                doc.touch(master);
                for (int i = 0; i < doc.count(); ++i)
                    if (i != master && sameUid(i) && item.components[size_t(i)].hasRecurrenceId && overrideKey(i) == ref->occurrenceKey)
                        doc.remove(i);
            } else if (comp != master) {
                // An existing override is edited directly; its rules are never written.
                opt.writeRules = false;
                if (IcalWriter::apply(doc.vevent(comp), *event, before, doc, opt))
                    doc.touch(comp);
            } else {
                // A new override: the series' fields, this occurrence's times, then the edit.
                icalcomponent* ov = icalcomponent_new_clone(mev);
                // The clone drops the recurrence properties and CREATED, since it describes one
                // instance. writeTimes is needed because the clone carries the series' first
                // start, while before holds this occurrence's times, so unchanged times would
                // otherwise not be written.
                for (icalproperty_kind k : {ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY, ICAL_RECURRENCEID_PROPERTY,
                                            ICAL_CREATED_PROPERTY})
                    IcalWriter::removeAll(ov, k);
                icalcomponent_add_property(ov, IcalWriter::timeProperty(ICAL_RECURRENCEID_PROPERTY, masterData->dtstart,
                                                                        ref->originalStartLocal, ref->originalStartUtc));
                opt.writeRules = false;
                opt.writeTimes = true;
                IcalWriter::apply(ov, *event, before, doc, opt);
                IcalWriter::stamp(ov);
                resultEntry = doc.append(ov);
            }
        } else if (isFirst) {
            // This and future from the first occurrence: the whole series.
            if (removing) {
                for (int i = 0; i < doc.count(); ++i)
                    if (sameUid(i))
                        doc.remove(i);
            } else {
                opt.writeRules = true;
                opt.keepFloating = masterData->dtstart.isFloating;
                // True only when the edit clears recurrence rules that were set before.
                const bool rulesOff = !event->recurrenceRules.isEmpty() ? false : !before.recurrenceRules.isEmpty();
                if (IcalWriter::apply(mev, *event, before, doc, opt))
                    doc.touch(master);
                for (int i = 0; i < doc.count(); ++i) {
                    if (i == master || !sameUid(i) || !item.components[size_t(i)].hasRecurrenceId)
                        continue;
                    // The edited first occurrence's own override would hide the edit; with the
                    // recurrence switched off no override belongs to anything any more.
                    if (rulesOff || (i == comp) || overrideKey(i) == ref->occurrenceKey)
                        doc.remove(i);
                }
                // A series moved in time takes its exclusions and changed occurrences along,
                // so they keep naming the same occurrences.
                if (!rulesOff && event->isAllDay == before.isAllDay && event->timeZone == before.timeZone
                    && event->startDate != before.startDate) {
                    const ZonePtr zone = Recurrence::seriesZone(*masterData, item.floatingZone);
                    const qint64 oldUtc = before.startDate.toSecsSinceEpoch();
                    const qint64 newUtc = event->startDate.toSecsSinceEpoch();
                    const qint64 deltaUtc = newUtc - oldUtc;
                    // deltaWall is the change in wall-clock seconds in the series' zone (whole
                    // days times 86400 for all-day series), so DST differences do not leak in.
                    // deltaUtc shifts UTC values.
                    const qint64 deltaWall = before.isAllDay
                        ? qint64(before.startDate.date().daysTo(event->startDate.date())) * 86400
                        : zone->toLocal(newUtc) - zone->toLocal(oldUtc);
                    auto shifted = [&](icaltimetype t) {
                        if (icaltime_is_utc(t))
                            return icaltime_from_timet_with_zone(static_cast<time_t>(icaltime_as_timet(t) + deltaUtc), 0,
                                                                 icaltimezone_get_utc_timezone());
                        const qint64 wall = TimeZones::localSecs(QDate(t.year, t.month, t.day),
                                                                 t.is_date ? 0 : t.hour * 3600 + t.minute * 60 + t.second);
                        // Date-only values take only whole days of deltaWall: 90000 becomes 86400.
                        // C++ % truncates toward zero, so -90000 becomes -86400.
                        return IcalConvert::wallTime(wall + (t.is_date ? deltaWall - deltaWall % 86400 : deltaWall), t.is_date);
                    };
                    for (icalproperty* p = icalcomponent_get_first_property(mev, ICAL_EXDATE_PROPERTY); p;
                         p = icalcomponent_get_next_property(mev, ICAL_EXDATE_PROPERTY))
                        icalproperty_set_exdate(p, shifted(icalproperty_get_exdate(p)));
                    doc.touch(master);
                    for (int i = 0; i < doc.count(); ++i) {
                        // Overrides already removed above are skipped; the rest get their
                        // RECURRENCE-ID shifted the same way as the exclusions.
                        if (i == master || doc.isRemoved(i) || !sameUid(i) || !item.components[size_t(i)].hasRecurrenceId)
                            continue;
                        if (icalproperty* rid = icalcomponent_get_first_property(doc.vevent(i), ICAL_RECURRENCEID_PROPERTY)) {
                            icalproperty_set_recurrenceid(rid, shifted(icalproperty_get_recurrenceid(rid)));
                            doc.touch(i);
                        }
                    }
                }
                resultEntry = master;
            }
        } else {
            // Cut the series before this occurrence; when saving, the rest becomes a new series.
            const Recurrence::Prefix prefix = Recurrence::prefixBefore(*masterData, item.floatingZone, ref->originalStartUtc);
            // Refused unless the occurrences before the cut could all be counted and include a
            // last one, which the new COUNT or UNTIL needs.
            if (!prefix.complete || !prefix.hasLast)
                return error(StoreError::Kind::InvalidEvent, QStringLiteral("the series is too long to be split"));
            const qint64 cutKey = ref->occurrenceKey;

            if (!removing) {
                // The new series gets the old file's timezone definitions, shared attachments, a
                // fresh UID, and a clone of the master without rules, RDATE, EXDATE or CREATED.
                tail = std::make_unique<IcalDocument>();
                tail->create();
                tail->copyTimezonesFrom(doc);
                tail->shareAttachmentsWith(doc);
                tailUid = IcalWriter::newUid();
                icalcomponent* t = icalcomponent_new_clone(mev);
                setUid(t, tailUid);
                for (icalproperty_kind k : {ICAL_RRULE_PROPERTY, ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY, ICAL_CREATED_PROPERTY})
                    IcalWriter::removeAll(t, k);
                for (icalproperty* r = icalcomponent_get_first_property(mev, ICAL_RRULE_PROPERTY); r;
                     r = icalcomponent_get_next_property(mev, ICAL_RRULE_PROPERTY)) {
                    icalrecurrencetype rt = icalproperty_get_rrule(r);
                    // COUNT rules keep what is left after the prefix, at least 1: COUNT=10 with 4
                    // occurrences before the cut gives COUNT=6. UNTIL rules are copied unchanged.
                    if (rt.count > 0)
                        rt.count = std::max(1, rt.count - prefix.count);
                    icalcomponent_add_property(t, icalproperty_new_rrule(rt));
                }
                for (icalproperty_kind k : {ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY}) {
                    for (icalproperty* p = icalcomponent_get_first_property(mev, k); p; p = icalcomponent_get_next_property(mev, k)) {
                        const icaltimetype tt = k == ICAL_RDATE_PROPERTY ? rdateStart(p) : icalproperty_get_exdate(p);
                        // Only RDATE and EXDATE values strictly after the cut key go to the new
                        // series.
                        if (keyOfProperty(p, *masterData, item.floatingZone, tt) > cutKey)
                            icalcomponent_add_property(t, icalproperty_new_clone(p));
                    }
                }
                const icaltimetype nowT = icaltime_from_timet_with_zone(static_cast<time_t>(QDateTime::currentSecsSinceEpoch()), 0,
                                                                        icaltimezone_get_utc_timezone());
                icalcomponent_add_property(t, icalproperty_new_created(nowT));
                opt.writeRules = true;
                opt.writeTimes = true;
                opt.keepFloating = masterData->dtstart.isFloating;
                // writeTimes makes the edited occurrence's start the new series' DTSTART.
                IcalWriter::apply(t, *event, before, *tail, opt);
                IcalWriter::stamp(t);
                tail->append(t);
            }
            // Overrides from the cut on move to the new series (or go with the removed part).
            for (int i = 0; i < doc.count(); ++i) {
                const IcalComponentData& c = item.components[size_t(i)];
                // Overrides at or after the cut leave this file. Those after it are cloned into
                // the new series under its UID. The one at the cut is dropped, because the edited
                // event becomes the new series' first instance. When removing there is no tail, so
                // all of them are dropped.
                if (i == master || !sameUid(i) || !c.hasRecurrenceId || overrideKey(i) < cutKey)
                    continue;
                if (tail && overrideKey(i) != cutKey) {
                    icalcomponent* moved = icalcomponent_new_clone(doc.vevent(i));
                    setUid(moved, tailUid);
                    tail->append(moved);
                }
                doc.remove(i);
            }
            // The series now ends with the last occurrence before the cut.
            std::vector<icalproperty*> rules;
            // The rules are collected before any is changed, so the property iteration is not
            // disturbed.
            for (icalproperty* r = icalcomponent_get_first_property(mev, ICAL_RRULE_PROPERTY); r;
                 r = icalcomponent_get_next_property(mev, ICAL_RRULE_PROPERTY))
                rules.push_back(r);
            for (icalproperty* r : rules) {
                icalrecurrencetype rt = icalproperty_get_rrule(r);
                // COUNT becomes the prefix count. Otherwise UNTIL is set to the last earlier
                // occurrence: as a date for all-day series, as a wall time for floating ones, and
                // in UTC for the rest.
                if (rt.count > 0) {
                    rt.count = prefix.count;
                } else if (masterData->dtstart.isDate) {
                    rt.until = IcalConvert::wallTime(prefix.last.startLocal, true);
                } else if (masterData->dtstart.isFloating) {
                    rt.until = IcalConvert::wallTime(prefix.last.startLocal, false);
                } else {
                    rt.until = icaltime_from_timet_with_zone(static_cast<time_t>(prefix.last.startUtc), 0, icaltimezone_get_utc_timezone());
                }
                icalproperty_set_rrule(r, rt);
            }
            for (icalproperty_kind k : {ICAL_RDATE_PROPERTY, ICAL_EXDATE_PROPERTY}) {
                // Collected first, because removing a property while iterating over the
                // component's properties would break the iteration.
                std::vector<icalproperty*> gone;
                for (icalproperty* p = icalcomponent_get_first_property(mev, k); p; p = icalcomponent_get_next_property(mev, k)) {
                    const icaltimetype tt = k == ICAL_RDATE_PROPERTY ? rdateStart(p) : icalproperty_get_exdate(p);
                    if (keyOfProperty(p, *masterData, item.floatingZone, tt) >= cutKey)
                        gone.push_back(p);
                }
                for (icalproperty* p : gone) {
                    icalcomponent_remove_property(mev, p);
                    icalproperty_free(p);
                }
            }
            IcalWriter::stamp(mev);
            doc.touch(master);
            // The caller's event is either removed or now lives in the new series, so it maps to
            // no entry here.
            resultEntry = -1;
        }
    }

    // Write: the new series first (so a failure leaves the old one whole), then the item.
    CalendarBackend* backend = cal->backend;
    QString tailName;
    if (tail) {
        tailName = target->backend->newItemName(*target->calendar, tailUid);
        StoreResult r = target->backend->writeItem(*target->calendar, tailName, tail->serialize(), FileStamp{}, nullptr);
        if (!succeeded(r))
            return r;
    }
    // Takes back the already written new series when the old item cannot be written, using the new
    // file's current stamp.
    auto rollbackTail = [&] {
        if (tail)
            target->backend->removeItem(*target->calendar, tailName, VdirSource::stampOf(target->calendar->calendarIdentifier + QLatin1Char('/') + tailName));
    };

    QString resultCalendar = cal->calendar->calendarIdentifier;
    QString resultName = item.fileName;
    StoreResult r;
    // When no component is left, the file is deleted, still checked against the stamp it was read
    // with.
    if (doc.liveCount() == 0) {
        r = backend->removeItem(*cal->calendar, item.fileName, item.stamp);
        resultName.clear();
    } else if (target != cal && !tail) {
        // A move: the item goes to the other calendar's folder, then leaves this one.
        const QString name = target->backend->newItemName(*target->calendar, QFileInfo(item.fileName).completeBaseName().toUtf8());
        r = target->backend->writeItem(*target->calendar, name, doc.serialize(), FileStamp{}, nullptr);
        if (succeeded(r)) {
            StoreResult gone = backend->removeItem(*cal->calendar, item.fileName, item.stamp);
            if (!succeeded(gone)) {
                target->backend->removeItem(*target->calendar, name,
                                            VdirSource::stampOf(target->calendar->calendarIdentifier + QLatin1Char('/') + name));
                r = gone;
            }
        }
        resultCalendar = target->calendar->calendarIdentifier;
        resultName = name;
    } else {
        // Rewritten in place; the stamp check refuses it if the file changed since it was read.
        r = backend->writeItem(*cal->calendar, item.fileName, doc.serialize(), item.stamp, nullptr);
    }
    if (!succeeded(r)) {
        rollbackTail();
        if (std::get<StoreError>(r).kind == StoreError::Kind::Conflict)
            QTimer::singleShot(0, q, &EventStore::refreshSourcesIfNecessary);
        return r;
    }

    // After removal there is no event to refresh. With a new series, the event maps to its master,
    // which was appended first and so sits at index 0.
    if (removing) {
        finishWrite(q, nullptr, {}, {}, -1);
    } else if (tail) {
        finishWrite(q, event, target->calendar->calendarIdentifier, tailName, 0);
    } else {
        finishWrite(q, event, resultCalendar, resultName, resultEntry >= 0 ? writtenIndex(doc, resultEntry) : -1);
    }
    return {};
}

StoreResult EventStore::save(const EventPtr& event, EventSpan span)
{
    // Full access is required. An end before the start is accepted only when both times equal what
    // was read from the file.
    if (d->authorization != FullAccess)
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("no calendar access")};
    if (!event || !event->startDate.isValid())
        return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("the event has no start date")};
    if (event->endDate.isValid() && event->endDate < event->startDate) {
        // Times read that way from another program's file are left alone; new ones are refused.
        const bool asRead = event->storeRef && [&] {
            const Event before = Private::asRead(*event->storeRef);
            return before.startDate == event->startDate && before.endDate == event->endDate;
        }();
        if (!asRead)
            return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("the event ends before it starts")};
    }
    // A span has no meaning for an event never saved, so saveNew ignores it.
    if (!event->storeRef)
        return d->saveNew(this, event);
    return d->change(this, event, span, false);
}

bool EventStore::isReadOnly(const Event& event)
{
    // An event is read-only when its calendar refuses changes, when its item cannot be written
    // back, or when it has an organizer other than the current user; an event without an organizer
    // can be written.
    if (event.calendar && !event.calendar->allowsContentModifications)
        return true;
    if (event.storeRef && event.storeRef->item && event.storeRef->item->readOnly)
        return true;
    return event.organizer.has_value() && !event.organizer->isCurrentUser;
}

bool EventStore::isSameStoredVersion(const Event& a, const Event& b)
{
    // Same path and same stamp; false if either event lacks a ref or item.
    if (!a.storeRef || !b.storeRef || !a.storeRef->item || !b.storeRef->item)
        return false;
    const IcalItem& x = *a.storeRef->item;
    const IcalItem& y = *b.storeRef->item;
    return x.path == y.path && x.stamp == y.stamp;
}

StoreResult EventStore::remove(const EventPtr& event, EventSpan span)
{
    if (d->authorization != FullAccess)
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("no calendar access")};
    if (!event || !event->storeRef)
        return StoreError{StoreError::Kind::NotFound, QStringLiteral("the event was never saved")};
    return d->change(this, event, span, true);
}

StoreResult EventStore::respondToInvitation(const EventPtr& event, Participant::Status status, EventSpan span)
{
    if (!event)
        return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("no event")};
    // The configured addresses pass through addressOf and are lower-cased, so matching ignores
    // case and any extra text around the address.
    const QStringList mine = [&] {
        QStringList l;
        for (const QString& a : d->options.userEmailAddresses)
            l << IcalConvert::addressOf(a).toLower();
        return l;
    }();
    Participant* me = nullptr;
    for (Participant& p : event->attendees)
        if (p.isCurrentUser || (!p.emailAddress.isEmpty() && mine.contains(p.emailAddress.toLower()))) {
            me = &p;
            break;
        }
    if (!me)
        return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("you are not among the attendees of this event")};
    // The status is set on the caller's event before saving, and it stays set even when save
    // refuses. The answer then goes through save with all of its checks, like any other edit.
    me->participantStatus = status;
    return save(event, span);
}
