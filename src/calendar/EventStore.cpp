/*
 * Indexes each calendar's loaded files for time-window queries and answers those queries with
 * Event objects. CalendarData keeps single events sorted by start, with spans over a week kept
 * apart, and keeps repeating series whose occurrences are expanded on demand into cached,
 * fixed-size time buckets. Private::reload builds a new StoreSnapshot from every backend, reusing
 * a calendar's previous CalendarData (and its caches) when its items are unchanged, then swaps the
 * snapshot under snapshotMutex; readers take the snapshot once and hold it. Built events are
 * cached per slot in BuiltEvents sets, keyed by the user's addresses. Access begins with
 * requestFullAccess, optionally after openAhead, which wires a folder watcher and timers to
 * refreshSourcesIfNecessary.
 */
#include "calendar/EventStore.h"

#include "calendar/EventStorePrivate.h"
#include "calendar/IcalConvert.h"
#include "calendar/birthdays/BirthdaySource.h"
#include "calendar/vdir/ItemCache.h"
#include "calendar/vdir/VdirSource.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QThreadPool>
#include <QUuid>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>
#include <malloc.h>

namespace {

// Singles spanning more than this go to longSingles and are scanned in full on every query, so
// maxSingleSpan, the back-off of the binary search in events(), stays at most a week.
constexpr qint64 weekSeconds = 7 * 86400;

// Division rounding toward minus infinity, for b > 0: floorDiv(-1, 10) = -((1 + 9) / 10) = -1,
// where C++ division gives 0. Times before the epoch then fall in the right bucket.
qint64 floorDiv(qint64 a, qint64 b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// Normalises addresses for matching: trimmed, lower-cased, a leading "mailto:" (7 characters)
// removed and empty results dropped; " MAILTO:X " becomes "x".
QStringList lowered(const QStringList& list)
{
    QStringList out;
    for (const QString& s : list) {
        const QString t = s.trimmed().toLower();
        if (!t.isEmpty())
            out << (t.startsWith(QLatin1String("mailto:")) ? t.mid(7) : t);
    }
    return out;
}

} // namespace

// ---- CalendarData ---------------------------------------------------------------------

void CalendarData::span(const IcalComponentData& c, const ZonePtr& floatingZone, qint64& start, qint64& end)
{
    // All-day spans run from the local midnight of the start date to the midnight durationDays
    // later, both converted with the start's zone or, for floating dates, the system zone; adding
    // days in local seconds keeps the end on midnight across a clock change.
    if (c.isAllDay) {
        const ZonePtr z = c.dtstart.zone ? c.dtstart.zone : TimeZones::local();
        start = z->toUtc(c.dtstart.local);
        end = z->toUtc(c.dtstart.local + qint64(c.durationDays) * 86400);
    } else {
        // Timed spans use the item's floating zone for floating starts; the duration is added with
        // both the UTC start and the local start plus its zone available.
        start = c.dtstart.utc(floatingZone);
        end = c.duration.addTo(start, c.dtstart.local, c.dtstart.zone ? *c.dtstart.zone : *floatingZone);
    }
}

std::shared_ptr<CalendarData> CalendarData::build(const CalendarContent& content, CalendarBackend* backend)
{
    auto data = std::make_shared<CalendarData>();
    data->calendar = content.calendar;
    data->backend = backend;
    // itemsByName is taken as already ordered by fileName when it has one entry per item;
    // otherwise the items are copied and sorted, since locate() binary-searches this vector by
    // fileName.
    if (content.itemsByName.size() == size_t(content.items.size())) {
        data->items = content.itemsByName;
    } else {
        data->items.reserve(size_t(content.items.size()));
        for (const IcalItemPtr& item : content.items)
            data->items.push_back(item);
        std::sort(data->items.begin(), data->items.end(), [](const IcalItemPtr& a, const IcalItemPtr& b) { return a->fileName < b->fileName; });
    }

    // Entries store the item index i and component index, not pointers, so they stay valid for the
    // life of this CalendarData.
    for (int i = 0; i < int(data->items.size()); ++i) {
        const IcalItem& item = *data->items[i];
        if (item.components.size() == 1) {
            // Most files hold one event: no master to look for.
            const IcalComponentData& comp = item.components.front();
            // A lone repeating component becomes a series; a lone cancelled override has no master
            // to remove an occurrence from and is dropped; anything else is a single.
            if (comp.isSeries()) {
                data->series.push_back({i, 0, {}, Recurrence::isDense(comp)});
            } else if (!(comp.hasRecurrenceId && comp.cancelled)) {
                data->addSingle(i, 0, comp, item.floatingZone);
            }
            continue;
        }
        // The first component without a RECURRENCE-ID per uid is its master; later duplicates of
        // that uid are not.
        QHash<QByteArray, int> masters;
        for (int c = 0; c < int(item.components.size()); ++c) {
            const IcalComponentData& comp = item.components[c];
            if (!comp.hasRecurrenceId && !masters.contains(comp.uid))
                masters.insert(comp.uid, c);
        }
        QHash<int, int> seriesOf; // component -> series index
        // Only a master that repeats gets a Series; seriesOf maps its component index to its index
        // in data->series for the override pass below.
        for (int c = 0; c < int(item.components.size()); ++c) {
            const IcalComponentData& comp = item.components[c];
            if (comp.isSeries() && masters.value(comp.uid, -1) == c) {
                seriesOf.insert(c, int(data->series.size()));
                data->series.push_back({i, c, {}, Recurrence::isDense(comp)});
            }
        }
        // Repeating components that are not masters (duplicate uids) and masters that do not
        // repeat fall through to addSingle and are listed as single events.
        for (int c = 0; c < int(item.components.size()); ++c) {
            const IcalComponentData& comp = item.components[c];
            if (comp.isSeries() && seriesOf.contains(c))
                continue;
            if (comp.hasRecurrenceId) {
                // An override's key goes into its master's overrideKeys so that expansion can
                // leave that occurrence out; the override itself is still listed as a single below
                // unless cancelled.
                const int m = masters.value(comp.uid, -1);
                if (m >= 0 && seriesOf.contains(m)) {
                    const IcalComponentData& master = item.components[m];
                    // The zone of the key must match the one build() uses for the same override
                    // and the one expansion uses, or the override and its occurrence would both be
                    // listed.
                    const ZonePtr keyZone = master.isAllDay ? TimeZones::local() : item.floatingZone;
                    data->series[seriesOf.value(m)].overrideKeys.insert(
                        IcalReader::occurrenceKey(comp.recurrenceId, master.isAllDay, keyZone));
                }
                if (comp.cancelled)
                    continue; // a cancelled override is a removed occurrence
            }
            data->addSingle(i, c, comp, item.floatingZone);
        }
    }
    // Singles are ordered by start for the lower_bound in events(). Slots then number singles in
    // that order and long singles after them: 3 singles and 2 long ones get slots 0–2 and 3–4, and
    // singleSlots is 5, the size of the calendar's BuiltEvents set.
    std::sort(data->singles.begin(), data->singles.end(), [](const Entry& a, const Entry& b) { return a.start < b.start; });
    int slot = 0;
    for (Entry& e : data->singles)
        e.slot = slot++;
    for (Entry& e : data->longSingles)
        e.slot = slot++;
    data->singleSlots = size_t(slot);
    return data;
}

void CalendarData::addSingle(int item, int component, const IcalComponentData& comp, const ZonePtr& floatingZone)
{
    Entry e;
    e.item = item;
    e.component = component;
    span(comp, floatingZone, e.start, e.end);
    // A span of exactly a week stays in singles and raises maxSingleSpan to a week.
    if (e.end - e.start > weekSeconds) {
        longSingles.push_back(e);
    } else {
        singles.push_back(e);
        maxSingleSpan = std::max(maxSingleSpan, e.end - e.start);
    }
}

// Looks the bucket up under the lock and, if missing, prepares it and looks again; the loop
// repeats because another thread may clear the cache between the insertion and the lookup. The
// lock is not held during expansion, so other queries are not blocked meanwhile.
std::shared_ptr<const CalendarData::Bucket> CalendarData::bucket(qint64 index) const
{
    for (;;) {
        {
            std::lock_guard lock(cacheMutex);
            auto it = buckets.find(index);
            if (it != buckets.end())
                return it->second;
        }
        prepareBuckets({{this, index}});
    }
}

void CalendarData::prepareBuckets(const std::vector<std::pair<const CalendarData*, qint64>>& wanted)
{
    // Expanding a repeating event takes microseconds (libical's iterator, made anew for each
    // expansion) and calendars hold hundreds. A bucket next to one already expanded means a
    // walk through the weeks (a search, paging): then each series is expanded once for a whole
    // group of buckets; a first query expands its own buckets only. The series of every
    // missing range are expanded in slices on the pool.
    struct Slice {
        // Each slice covers series [from, to) of one calendar over one range of buckets.
        const CalendarData* cal = nullptr;
        qint64 firstBucket = 0;
        qint64 bucketCount = 1;
        int from = 0;
        int to = 0;
        std::vector<std::vector<Occurrence>> found; ///< per bucket of the range
    };
    // With 100 series, parts = (100 + 23) / 24 = 5 and the slices are [0,20), [20,40), [40,60),
    // [60,80), [80,100).
    constexpr int seriesPerSlice = 24;
    std::vector<Slice> slices;
    struct Range {
        const CalendarData* cal;
        qint64 first;
        qint64 count;
    };
    std::vector<Range> ranges;
    // A wanted bucket is skipped when it lies in a range already chosen in this call or is already
    // cached.
    for (const auto& [cal, index] : wanted) {
        if (std::any_of(ranges.begin(), ranges.end(), [&](const Range& r) {
                return r.cal == cal && index >= r.first && index < r.first + r.count;
            }))
            continue;
        Range range{cal, index, 1};
        {
            std::lock_guard lock(cal->cacheMutex);
            if (cal->buckets.count(index))
                continue;
            // A cached neighbour widens the range to the whole aligned group: with a group size of
            // 4, index -3 gives first -4 and covers -4 to -1. Buckets of the group that are
            // already cached are expanded again, and their new copies are not stored over them.
            if (cal->buckets.count(index - 1) || cal->buckets.count(index + 1))
                range = {cal, floorDiv(index, bucketsPerGroup) * bucketsPerGroup, bucketsPerGroup};
        }
        ranges.push_back(range);
        const int count = int(cal->series.size());
        // At least one slice is made even for a calendar without series, so every wanted bucket
        // gets an entry, empty if need be; bucket() would otherwise never find it and loop for
        // ever.
        const int parts = std::max(1, (count + seriesPerSlice - 1) / seriesPerSlice);
        for (int i = 0; i < parts; ++i)
            slices.push_back({cal, range.first, range.count, int(qint64(count) * i / parts), int(qint64(count) * (i + 1) / parts), {}});
    }
    auto expandSlice = [](Slice& slice) {
        const CalendarData& cal = *slice.cal;
        const qint64 firstBucket = slice.firstBucket;
        const qint64 endBucket = firstBucket + slice.bucketCount;
        // found gets one list per bucket of the range, indexed by b - firstBucket.
        slice.found.resize(size_t(slice.bucketCount));
        // Each bucket lists every occurrence that overlaps it, as an expansion for the bucket
        // alone would.
        auto distribute = [&](const Recurrence::Instance& in, int s, qint64 from, qint64 to) {
            for (qint64 b = from; b < to; ++b) {
                if (Recurrence::overlaps(in.startUtc, in.endUtc, b * bucketSeconds, (b + 1) * bucketSeconds))
                    slice.found[size_t(b - firstBucket)].push_back({in.startUtc, in.endUtc, in.key, in.startLocal, s});
            }
        };
        for (int s = slice.from; s < slice.to; ++s) {
            const Series& se = cal.series[s];
            // Dense series are never cached; events() expands them for each query's window
            // instead.
            if (se.dense)
                continue;
            const IcalItem& item = *cal.items[se.item];
            const IcalComponentData& master = item.components[se.component];
            const std::vector<Recurrence::Instance> all = Recurrence::expand(master, item.floatingZone,
                firstBucket * bucketSeconds, endBucket * bucketSeconds, se.overrideKeys);
            // An expansion shorter than maxInstances is complete; one that reached the cap may
            // have been cut short, so a multi-bucket range is expanded again one bucket at a time.
            // A one-bucket range has no smaller expansion to fall back on.
            if (slice.bucketCount == 1 || all.size() < size_t(Recurrence::maxInstances)) {
                for (const Recurrence::Instance& in : all)
                    distribute(in, s, firstBucket, endBucket);
                continue;
            }
            // The range's expansion reached the cap: bucket by bucket, each within the cap.
            for (qint64 b = firstBucket; b < endBucket; ++b) {
                for (const Recurrence::Instance& in : Recurrence::expand(master, item.floatingZone, b * bucketSeconds,
                         (b + 1) * bucketSeconds, se.overrideKeys))
                    distribute(in, s, b, b + 1);
            }
        }
    };
    // A query from a pool thread (the search) expands on its own thread: waiting there for
    // work queued behind it on the same pool could wait for ever.
    if (slices.size() > 1 && !QThreadPool::globalInstance()->contains(QThread::currentThread()))
        QtConcurrent::blockingMap(slices, expandSlice);
    else
        std::for_each(slices.begin(), slices.end(), expandSlice);

    // Slices of one range are adjacent.
    for (size_t first = 0; first < slices.size();) {
        // Slices are matched to their range by calendar and first bucket; they were pushed
        // consecutively for each range.
        size_t last = first;
        while (last < slices.size() && slices[last].cal == slices[first].cal
               && slices[last].firstBucket == slices[first].firstBucket)
            ++last;
        const CalendarData& cal = *slices[first].cal;
        std::vector<std::pair<qint64, std::shared_ptr<Bucket>>> made;
        for (qint64 k = 0; k < slices[first].bucketCount; ++k) {
            auto b = std::make_shared<Bucket>();
            // Each bucket collects its occurrences from every slice of the range; maxSpan records
            // the longest one, for the back-off in events().
            for (size_t i = first; i < last; ++i) {
                for (const Occurrence& o : slices[i].found[size_t(k)]) {
                    b->occurrences.push_back(o);
                    b->maxSpan = std::max(b->maxSpan, o.end - o.start);
                }
            }
            // Occurrences are sorted by start for the lower_bound in events(); the index of an
            // occurrence in this order is its slot in the bucket's BuiltEvents set.
            std::sort(b->occurrences.begin(), b->occurrences.end(), [](const Occurrence& x, const Occurrence& y) { return x.start < y.start; });
            made.emplace_back(slices[first].firstBucket + k, std::move(b));
        }
        {
            std::lock_guard lock(cal.cacheMutex);
            // The cache is bounded by clearing it whole before it would exceed 256 buckets;
            // buckets already handed out stay alive through their shared pointers.
            if (cal.buckets.size() + made.size() > 256)
                cal.buckets.clear();
            for (auto& [index, b] : made)
                cal.buckets.emplace(index, std::move(b)); // another thread's equal bucket may be there already
        }
        first = last;
    }
}

// ---- Built events ----------------------------------------------------------------------

BuiltEvents::BuiltEvents(size_t count, const QStringList& userEmails)
    : m_userEmails(userEmails)
    , m_count(count)
    , m_slots(new std::atomic<const Event*>[count])
{
    // Every slot starts empty; an event is built into its slot only when first asked for.
    for (size_t i = 0; i < count; ++i)
        m_slots[i].store(nullptr, std::memory_order_relaxed);
}

BuiltEvents::~BuiltEvents()
{
    // The set owns every event built into its slots and deletes them with itself.
    for (size_t i = 0; i < m_count; ++i)
        delete m_slots[i].load(std::memory_order_relaxed);
}

std::shared_ptr<const BuiltEvents> BuiltEventsHolder::forAddresses(size_t count, const QStringList& userEmails) const
{
    // One set per holder: it is replaced when the addresses differ, so no event built for the old
    // addresses is reused; count matters only when a new set is made. Holders of the old set keep
    // it alive.
    std::lock_guard lock(m_mutex);
    // Lists copied from one snapshot share their data, so this is a pointer comparison
    // unless the addresses were changed.
    if (!m_set || m_set->userEmails() != userEmails)
        m_set = std::make_shared<const BuiltEvents>(count, userEmails);
    return m_set;
}

// ---- Private ---------------------------------------------------------------------------

void EventStore::Private::makeBackends(EventStore* q)
{
    // The local folder is always the first backend and stays the one referred to by localBackend;
    // its root falls back to the default when none is set.
    backends.clear();
    auto local = std::make_unique<VdirSource>(options.localRoot.isEmpty() ? EventStore::defaultLocalRoot() : options.localRoot,
                                              true, QStringLiteral("On this device"));
    local->setCacheFolder(options.cacheFolder);
    localBackend = local.get();
    backends.push_back(std::move(local));
    QStringList seen{static_cast<VdirSource*>(localBackend)->root()};
    // Blank roots are skipped, and a root already seen, including the local one, is not added
    // twice.
    for (const QString& r : options.extraVdirRoots) {
        if (r.trimmed().isEmpty())
            continue;
        auto src = std::make_unique<VdirSource>(r, false, QString());
        if (seen.contains(src->root()))
            continue;
        seen << src->root();
        src->setCacheFolder(options.cacheFolder);
        backends.push_back(std::move(src));
    }
    // Birthdays are read only when contact folders are configured.
    if (!options.contactFolders.isEmpty()) {
        std::function<void()> onChange;
        if (options.contactsInBackground) // called on the worker: the store reloads on its own thread
            onChange = [q] { QMetaObject::invokeMethod(q, &EventStore::refreshSourcesIfNecessary, Qt::QueuedConnection); };
        // A birthday scope is passed only without a change callback, that is, when contacts are
        // not read in the background.
        std::optional<BirthdayScope> scope = onChange ? std::nullopt : options.birthdayScope;
        backends.push_back(std::make_unique<BirthdaySource>(options.contactFolders, options.cacheFolder, std::move(onChange),
                                                            std::move(scope)));
    }
}

bool EventStore::Private::reload()
{
    // The old snapshot is held for the whole reload: its calendars, keyed by identifier, are
    // candidates for reuse and its contents are handed to each backend's load.
    StoreSnapshotPtr old = current();
    auto snap = std::make_shared<StoreSnapshot>();
    snap->userEmails = lowered(options.userEmailAddresses);
    QHash<QString, CalendarDataPtr> oldData;
    for (const CalendarDataPtr& c : old->calendars)
        oldData.insert(c->calendar->calendarIdentifier, c);

    bool changed = false;
    int count = 0;
    struct Build {
        size_t slot;
        CalendarContent content;
        CalendarBackend* backend;
    };
    std::vector<Build> toBuild;
    for (const auto& backend : backends) {
        snap->sources.append(backend->source());
        QString error;
        // Other backends are opened on each reload, and a failure leaves out only that backend's
        // calendars; the local backend was opened once by requestFullAccess or openAhead. A source
        // is listed even when its folder cannot be opened.
        if (backend.get() != localBackend && !backend->open(&error)) {
            qCWarning(lcStore).noquote() << "Calendar folder unavailable:" << error;
            continue;
        }
        const QHash<QString, CalendarContent> prevContents = old->contents.value(backend.get());
        QList<CalendarContent> contents = backend->load(prevContents);
        // Calendars are ordered by title, case-insensitively, and then by location, so the order
        // is the same on every reload.
        std::sort(contents.begin(), contents.end(), [](const CalendarContent& a, const CalendarContent& b) {
            const int c = a.calendar->title.compare(b.calendar->title, Qt::CaseInsensitive);
            return c != 0 ? c < 0 : a.location < b.location;
        });
        QHash<QString, CalendarContent>& byLocation = snap->contents[backend.get()];
        for (const CalendarContent& content : contents) {
            byLocation.insert(content.location, content);
            const CalendarDataPtr prev = oldData.value(content.calendar->calendarIdentifier);
            const CalendarContent prevContent = prevContents.value(content.location);
            // A calendar is unchanged when it is the same Calendar object with the same number of
            // items, each the same item object as before; its old CalendarData is then kept with
            // its bucket cache and built events.
            bool same = prev && prev->calendar == content.calendar && prevContent.items.size() == content.items.size();
            if (same) {
                for (auto it = content.items.constBegin(); same && it != content.items.constEnd(); ++it)
                    same = prevContent.items.value(it.key()) == it.value();
            }
            if (same) {
                snap->calendars.push_back(prev); // keeps its expansion cache
            } else {
                // A null placeholder keeps the calendar's place in the order; buildOne fills it
                // in. Each build writes a different element and the vector is not resized
                // meanwhile.
                snap->calendars.push_back(nullptr);
                toBuild.push_back({snap->calendars.size() - 1, content, backend.get()});
                changed = true;
            }
            ++count;
        }
    }
    // Calendars are indexed independently of each other.
    auto buildOne = [&snap](const Build& b) { snap->calendars[b.slot] = CalendarData::build(b.content, b.backend); };
    if (toBuild.size() > 1)
        QtConcurrent::blockingMap(toBuild, buildOne);
    else
        std::for_each(toBuild.begin(), toBuild.end(), buildOne);
    // A calendar or source that disappeared changes the counts, which the per-calendar checks
    // above cannot notice.
    if (int(old->calendars.size()) != count || old->sources.size() != snap->sources.size())
        changed = true;
    {
        // Only the swap is under the lock; queries holding the old snapshot go on using it.
        QMutexLocker lock(&snapshotMutex);
        snapshot = std::move(snap);
    }
    return changed;
}

// Brings the watcher in line with the backends' watch paths: watched directories no longer wanted
// are removed, and wanted paths are added only if they exist as directories.
void EventStore::Private::updateWatches()
{
    if (!watcher)
        return;
    QStringList wanted;
    for (const auto& b : backends)
        wanted << b->watchPaths();
    const QStringList have = watcher->directories();
    QStringList remove;
    for (const QString& p : have)
        if (!wanted.contains(p))
            remove << p;
    if (!remove.isEmpty())
        watcher->removePaths(remove);
    QStringList add;
    for (const QString& p : wanted)
        if (!have.contains(p) && QFileInfo(p).isDir())
            add << p;
    if (!add.isEmpty())
        watcher->addPaths(add);
}

EventPtr EventStore::Private::materialize(const CalendarData& cal, int itemIndex, int componentIndex,
                                          const Recurrence::Instance* instance, const QStringList& userEmails) const
{
    // Events for queries carry a store reference, so they can later be traced back to their file
    // and occurrence.
    return build(cal.calendar, cal.items[itemIndex], componentIndex, instance, userEmails, true);
}

Event EventStore::Private::asRead(const EventStoreRef& ref)
{
    // Built without a store reference; a copy of the event is returned.
    EventPtr e = build(ref.calendar, ref.item, ref.componentIndex, ref.hasInstance ? &ref.instance : nullptr, ref.userEmails, false);
    return *e;
}

EventPtr EventStore::Private::build(const CalendarPtr& calendar, const IcalItemPtr& item, int componentIndex,
                                    const Recurrence::Instance* instance, const QStringList& userEmails, bool withRef)
{
    const IcalComponentData& comp = item->components[componentIndex];
    // Both identifiers are the item's path; the event's fields come from the component's
    // prototype.
    auto event = std::make_shared<Event>(comp.prototype());
    event->calendar = calendar;
    event->calendarItemIdentifier = item->path;
    event->eventIdentifier = item->path;

    auto ref = std::make_shared<EventStoreRef>();
    ref->calendarIdentifier = calendar->calendarIdentifier;
    ref->calendar = calendar;
    ref->item = item;
    ref->componentIndex = componentIndex;
    ref->userEmails = userEmails;
    if (instance) {
        ref->hasInstance = true;
        ref->instance = *instance;
    }

    // The series master of this component, when there is one in the file.
    int master = -1;
    // The master is the first component of the same uid that repeats and has no RECURRENCE-ID; -1
    // when the file has none.
    for (int c = 0; c < int(item->components.size()); ++c) {
        const IcalComponentData& m = item->components[c];
        if (!m.hasRecurrenceId && m.uid == comp.uid && m.isSeries()) {
            master = c;
            break;
        }
    }
    ref->masterIndex = master;

    qint64 start = 0;
    qint64 end = 0;
    if (instance) {
        start = instance->startUtc;
        end = instance->endUtc;
    } else {
        CalendarData::span(comp, item->floatingZone, start, end);
    }
    // All-day events use local dates: the start date at 00:00 to 23:59:59 of its last day, with
    // durationDays below 1 counted as 1. A start on the 10th with durationDays 3 ends on the 12th.
    if (comp.isAllDay) {
        const qint64 startLocal = instance ? instance->startLocal : comp.dtstart.local;
        const QDate first = TimeZones::dateOfLocalSecs(startLocal);
        const QDate last = first.addDays(std::max(1, comp.durationDays) - 1);
        event->startDate = QDateTime(first, QTime(0, 0), Qt::LocalTime);
        event->endDate = QDateTime(last, QTime(23, 59, 59), Qt::LocalTime);
    } else {
        // Timed events show their UTC span in local time.
        event->startDate = QDateTime::fromSecsSinceEpoch(start, Qt::LocalTime);
        event->endDate = QDateTime::fromSecsSinceEpoch(end, Qt::LocalTime);
    }

    if (instance) {
        ref->isOccurrence = true;
        ref->occurrenceKey = instance->key;
        ref->originalStartUtc = instance->startUtc;
        ref->originalStartLocal = instance->startLocal;
        event->occurrenceDate = event->startDate; // an instance starts at its original start
    } else if (comp.hasRecurrenceId) {
        const bool allDaySeries = master >= 0 ? item->components[master].isAllDay : comp.recurrenceId.isDate;
        const ZonePtr keyZone = allDaySeries ? TimeZones::local() : item->floatingZone;
        ref->isOccurrence = master >= 0;
        ref->occurrenceKey = IcalReader::occurrenceKey(comp.recurrenceId, allDaySeries, keyZone);
        // Date keys are Julian day numbers, turned back into a local midnight; other keys are UTC
        // seconds of the original start.
        if (comp.recurrenceId.isDate || allDaySeries) {
            const QDate d = QDate::fromJulianDay(ref->occurrenceKey);
            ref->originalStartLocal = TimeZones::localSecs(d, 0);
            ref->originalStartUtc = keyZone->toUtc(ref->originalStartLocal);
            event->occurrenceDate = QDateTime(d, QTime(0, 0), Qt::LocalTime);
        } else {
            ref->originalStartUtc = ref->occurrenceKey;
            const ZonePtr z = master >= 0 ? Recurrence::seriesZone(item->components[master], item->floatingZone) : keyZone;
            ref->originalStartLocal = z->toLocal(ref->originalStartUtc);
            event->occurrenceDate = QDateTime::fromSecsSinceEpoch(ref->originalStartUtc, Qt::LocalTime);
        }
        // The override gets the repeat rules of its series for display.
        if (master >= 0) // an override shows the rules of its series
            event->recurrenceRules = item->components[master].prototype().recurrenceRules;
    } else {
        event->occurrenceDate = event->startDate;
        // The series asked for by identifier counts as its first occurrence, keyed by its start.
        if (comp.isSeries()) {
            // The series itself (asked by identifier): its first occurrence.
            ref->isOccurrence = true;
            ref->occurrenceKey = IcalReader::occurrenceKey(comp.dtstart, comp.isAllDay,
                                                           comp.isAllDay ? TimeZones::local() : item->floatingZone);
            ref->originalStartUtc = start;
            ref->originalStartLocal = comp.dtstart.local;
        }
    }

    // Written only where the answer differs from the prototype's, so the shared attendee list
    // is not copied for every occurrence.
    auto isUser = [&](const Participant& p) {
        return !userEmails.isEmpty() && !p.emailAddress.isEmpty() && userEmails.contains(p.emailAddress, Qt::CaseInsensitive);
    };
    for (qsizetype i = 0; i < event->attendees.size(); ++i) {
        const bool user = isUser(event->attendees.at(i));
        if (user != event->attendees.at(i).isCurrentUser)
            event->attendees[i].isCurrentUser = user;
    }
    // The organizer's flag is flipped only when it differs from the answer.
    if (event->organizer && isUser(*event->organizer) != event->organizer->isCurrentUser)
        event->organizer->isCurrentUser = !event->organizer->isCurrentUser;

    if (withRef)
        event->storeRef = std::move(ref);
    return event;
}

// Finds a calendar by identifier and binary-searches its items by file name, which relies on items
// being ordered by fileName; the outputs are written only on success.
bool EventStore::Private::locate(const StoreSnapshot& snap, const QString& calendarId, const QString& fileName,
                                 CalendarDataPtr* cal, int* item) const
{
    for (const CalendarDataPtr& c : snap.calendars) {
        if (c->calendar->calendarIdentifier != calendarId)
            continue;
        auto it = std::lower_bound(c->items.begin(), c->items.end(), fileName,
                                   [](const IcalItemPtr& a, const QString& n) { return a->fileName < n; });
        if (it != c->items.end() && (*it)->fileName == fileName) {
            *cal = c;
            *item = int(it - c->items.begin());
            return true;
        }
    }
    return false;
}

// ---- EventStore ------------------------------------------------------------------------

EventStore::EventStore(Options options, QObject* parent)
    : QObject(parent)
    , d(std::make_unique<Private>())
{
    IcalConvert::initLibical();
    // Each query makes and frees a few hundred kilobytes of event objects; with glibc's
    // default the freed top of the heap goes back to the system after every query and is
    // faulted in again by the next, which makes queries over twice as slow. Keep up to 16 MB.
    // Reading thousands of files grows the heap of each reading thread in small steps, each a
    // system call; growing it 16 MB at a time makes opening a large store markedly faster.
    static const bool heapTuned = [] {
        return mallopt(M_TRIM_THRESHOLD, 16 * 1024 * 1024) == 1 && mallopt(M_TOP_PAD, 16 * 1024 * 1024) == 1;
    }();
    Q_UNUSED(heapTuned);
    d->options = std::move(options);
    // Filled in so that later uses of the options, such as the personal calendar path, see the
    // same root.
    if (d->options.localRoot.isEmpty())
        d->options.localRoot = defaultLocalRoot();
}

EventStore::~EventStore() = default;

QString EventStore::defaultLocalRoot()
{
    // The XDG data directory, or ~/.local/share when the variable is unset or empty.
    QString data = qEnvironmentVariable("XDG_DATA_HOME");
    if (data.isEmpty())
        data = QDir::homePath() + QStringLiteral("/.local/share");
    return data + QStringLiteral("/quillora/calendars");
}

QString EventStore::defaultCacheFolder()
{
    return ItemCache::defaultFolder();
}

int EventStore::authorizationStatus() const
{
    return d->authorization;
}

void EventStore::openAhead()
{
    // Nothing is started when access is already granted, an opening thread exists or its result
    // has not been taken yet.
    if (d->authorization == FullAccess || d->opening.joinable() || d->openedAhead)
        return;
    // The backends are made on the calling thread; the worker only opens the local one and loads
    // the snapshot.
    d->makeBackends(this);
    // The worker writes openAheadError and openedAhead, which requestFullAccess reads only after
    // finishOpening.
    d->opening = std::thread([d = d.get()] {
        d->openAheadError.clear();
        const bool opened = d->localBackend->open(&d->openAheadError);
        if (opened)
            d->reload();
        d->openedAhead = opened;
    });
}

void EventStore::requestFullAccess(std::function<void(bool granted)> done)
{
    // Already granted: only the callback runs.
    if (d->authorization != FullAccess) {
        QString error;
        bool opened = false;
        d->finishOpening();
        // A finished open-ahead supplies the result and its error, which is taken once; without
        // one, the backends are made and opened here.
        if (d->openedAhead) {
            opened = *d->openedAhead;
            error = d->openAheadError;
            d->openedAhead.reset();
        } else {
            d->makeBackends(this);
            opened = d->localBackend->open(&error);
            if (opened)
                d->reload();
        }
        if (!opened) {
            qCWarning(lcStore).noquote() << "Calendar access denied:" << error;
            d->authorization = Denied;
        } else {
            d->authorization = FullAccess;
            d->watcher = new QFileSystemWatcher(this);
            d->debounce = new QTimer(this);
            d->debounce->setSingleShot(true);
            d->debounce->setInterval(300);
            d->poll = new QTimer(this);
            d->poll->setInterval(d->options.refreshIntervalMs); // in-place edits do not wake the folder watcher
            // Each change restarts the 300 ms single-shot timer, so a burst of changes leads to
            // one refresh after it ends.
            connect(d->watcher, &QFileSystemWatcher::directoryChanged, d->debounce, qOverload<>(&QTimer::start));
            connect(d->debounce, &QTimer::timeout, this, &EventStore::refreshSourcesIfNecessary);
            connect(d->poll, &QTimer::timeout, this, &EventStore::refreshSourcesIfNecessary);
            d->updateWatches();
            // An interval of 0 or less turns polling off.
            if (d->options.refreshIntervalMs > 0)
                d->poll->start();
        }
    }
    const bool granted = d->authorization == FullAccess;
    // The callback is queued and therefore runs after this method returns, even when access was
    // granted before.
    if (done)
        QMetaObject::invokeMethod(this, [done, granted] { done(granted); }, Qt::QueuedConnection);
}

QList<CalendarSourcePtr> EventStore::sources() const
{
    return d->current()->sources;
}

QList<CalendarPtr> EventStore::calendars() const
{
    QList<CalendarPtr> out;
    // Held here: a range-for over a member of the temporary would outlive the snapshot when
    // another thread swaps it meanwhile.
    const StoreSnapshotPtr snap = d->current();
    out.reserve(qsizetype(snap->calendars.size()));
    for (const CalendarDataPtr& c : snap->calendars)
        out.append(c->calendar);
    return out;
}

CalendarPtr EventStore::calendarWithIdentifier(const QString& calendarIdentifier) const
{
    const StoreSnapshotPtr snap = d->current();
    for (const CalendarDataPtr& c : snap->calendars)
        if (c->calendar->calendarIdentifier == calendarIdentifier)
            return c->calendar;
    return {};
}

// Preference among writable calendars: the "personal" folder under the local root, then the first
// local one, then the first of any backend; null when none is writable.
CalendarPtr EventStore::defaultCalendarForNewEvents() const
{
    const StoreSnapshotPtr snap = d->current();
    CalendarPtr firstLocal;
    CalendarPtr firstWritable;
    const QString personal = QDir::cleanPath(d->options.localRoot + QStringLiteral("/personal"));
    for (const CalendarDataPtr& c : snap->calendars) {
        const CalendarPtr& cal = c->calendar;
        if (!cal->allowsContentModifications)
            continue;
        if (cal->calendarIdentifier == personal)
            return cal;
        if (!firstLocal && c->backend == d->localBackend)
            firstLocal = cal;
        if (!firstWritable)
            firstWritable = cal;
    }
    return firstLocal ? firstLocal : firstWritable;
}

QList<EventPtr> EventStore::events(const QDateTime& start, const QDateTime& end, const QList<CalendarPtr>& calendars,
    const EventTextTest* test) const
{
    QList<EventPtr> out;
    // An invalid bound, no calendars or a window ending before it starts gives an empty list. The
    // window is [ws, we).
    if (!start.isValid() || !end.isValid() || calendars.isEmpty())
        return out;
    const qint64 ws = start.toSecsSinceEpoch();
    const qint64 we = end.toSecsSinceEpoch();
    if (we < ws)
        return out;
    const StoreSnapshotPtr snap = d->current();
    // A calendar is wanted when a requested one is the same object or has its identifier; null
    // entries match nothing.
    auto wanted = [&calendars](const CalendarPtr& cal) {
        return std::any_of(calendars.begin(), calendars.end(), [&cal](const CalendarPtr& c) {
            return c && (c == cal || c->calendarIdentifier == cal->calendarIdentifier);
        });
    };

    // Repeating events come from buckets of expanded occurrences; those not expanded yet are
    // expanded for all calendars together. Dense rules, and every rule for a very long window,
    // are expanded for the window alone instead of filling the cache.
    const qint64 firstBucket = floorDiv(ws, CalendarData::bucketSeconds);
    // The last bucket holds we - 1, since the window excludes we; an empty window uses we itself.
    // ws = 0 and we = bucketSeconds give buckets 0 to 0.
    const qint64 lastBucket = floorDiv(we > ws ? we - 1 : we, CalendarData::bucketSeconds);
    // 64 or more buckets: the cache is not used and every series is expanded for the window below.
    const bool longWindow = lastBucket - firstBucket >= 64;
    if (!longWindow) {
        std::vector<std::pair<const CalendarData*, qint64>> buckets;
        // All missing buckets of all wanted calendars are collected first so that one call expands
        // them together on the pool.
        for (const CalendarDataPtr& cdp : snap->calendars)
            if (!cdp->series.empty() && wanted(cdp->calendar))
                for (qint64 b = firstBucket; b <= lastBucket; ++b)
                    buckets.emplace_back(cdp.get(), b);
        CalendarData::prepareBuckets(buckets);
    }

    // Every calendar of the snapshot is visited once, so a calendar listed twice is asked once.
    for (const CalendarDataPtr& cdp : snap->calendars) {
        const CalendarData& cal = *cdp;
        if (!wanted(cal.calendar))
            continue;
        // The text test is applied to the component's fields, for occurrences the series master's;
        // without a test everything passes.
        auto passes = [&](int item, int component) {
            return !test || test->passes(cal.items[item]->components[component].fields->textField(test->field));
        };

        // Single events and overrides.
        auto first = std::lower_bound(cal.singles.begin(), cal.singles.end(), ws - cal.maxSingleSpan,
                                      [](const CalendarData::Entry& e, qint64 t) { return e.start < t; });
        // The built set is fetched only once something in this calendar matches.
        std::shared_ptr<const BuiltEvents> singles;
        auto single = [&](const CalendarData::Entry& e) {
            if (!singles)
                singles = cal.builtSingles.forAddresses(cal.singleSlots, snap->userEmails);
            const Event& built = singles->get(size_t(e.slot), [&] {
                return std::move(*d->materialize(cal, e.item, e.component, nullptr, snap->userEmails));
            });
            // Each result is a new copy of the cached event, so callers can change it without
            // changing the cache.
            out.append(std::make_shared<Event>(built));
        };
        // Singles are sorted by start, so the scan stops at the first one starting at or after we.
        for (auto it = first; it != cal.singles.end() && it->start < we; ++it)
            if (Recurrence::overlaps(it->start, it->end, ws, we) && passes(it->item, it->component))
                single(*it);
        for (const CalendarData::Entry& e : cal.longSingles)
            if (Recurrence::overlaps(e.start, e.end, ws, we) && passes(e.item, e.component))
                single(e);

        if (cal.series.empty())
            continue;
        for (qint64 b = firstBucket; !longWindow && b <= lastBucket; ++b) {
            const auto bucket = cal.bucket(b);
            // A bucket lists every occurrence overlapping it, so one that started in an earlier
            // bucket was listed there too: from the second bucket on, only those starting
            // inside the bucket are new.
            const qint64 from = b == firstBucket ? ws - bucket->maxSpan : std::max(ws, b * CalendarData::bucketSeconds);
            auto it = std::lower_bound(bucket->occurrences.begin(), bucket->occurrences.end(), from,
                                       [](const CalendarData::Occurrence& o, qint64 t) { return o.start < t; });
            std::shared_ptr<const BuiltEvents> built;
            for (; it != bucket->occurrences.end() && it->start < we; ++it) {
                if (!Recurrence::overlaps(it->start, it->end, ws, we)
                    || !passes(cal.series[it->series].item, cal.series[it->series].component))
                    continue;
                if (!built)
                    built = bucket->built.forAddresses(bucket->occurrences.size(), snap->userEmails);
                // The occurrence's index in the bucket is its slot; it is built the first time it
                // is asked for.
                const Event& event = built->get(size_t(it - bucket->occurrences.begin()), [&] {
                    const CalendarData::Series& se = cal.series[it->series];
                    const Recurrence::Instance in{it->key, it->start, it->end, it->startLocal};
                    return std::move(*d->materialize(cal, se.item, se.component, &in, snap->userEmails));
                });
                out.append(std::make_shared<Event>(event));
            }
        }
        // An expansion for the window alone lists each occurrence once.
        for (int s = 0; s < int(cal.series.size()); ++s) {
            const CalendarData::Series& se = cal.series[s];
            // Dense series always, and every series in a long window, are expanded here; their
            // events are built anew each query and not cached.
            if ((!se.dense && !longWindow) || !passes(se.item, se.component))
                continue;
            const IcalItem& item = *cal.items[se.item];
            for (const Recurrence::Instance& in :
                 Recurrence::expand(item.components[se.component], item.floatingZone, ws, we, se.overrideKeys))
                out.append(d->materialize(cal, se.item, se.component, &in, snap->userEmails));
        }
    }
    return out;
}

EventPtr EventStore::calendarItem(const QString& calendarItemIdentifier) const
{
    const StoreSnapshotPtr snap = d->current();
    // "<calendar identifier>/<item name>"; identifiers of folders are absolute paths, others
    // (the birthdays) are not paths at all.
    const qsizetype slash = calendarItemIdentifier.lastIndexOf(u'/');
    // No slash means no item name and no match.
    if (slash < 0)
        return {};
    QString calendarId = calendarItemIdentifier.left(slash);
    // Absolute calendar identifiers are cleaned so they compare equal to the stored, cleaned
    // folder paths.
    if (QDir::isAbsolutePath(calendarId))
        calendarId = QDir::cleanPath(calendarId);
    CalendarDataPtr cal;
    int item = -1;
    if (!d->locate(*snap, calendarId, calendarItemIdentifier.mid(slash + 1), &cal, &item))
        return {};
    const IcalItem& it = *cal->items[item];
    int chosen = -1;
    // The first component without a RECURRENCE-ID is chosen, else the first component; an item
    // without components gives null.
    for (int c = 0; c < int(it.components.size()) && chosen < 0; ++c)
        if (!it.components[c].hasRecurrenceId)
            chosen = c;
    if (chosen < 0 && !it.components.empty())
        chosen = 0;
    if (chosen < 0)
        return {};
    return d->materialize(*cal, item, chosen, nullptr, snap->userEmails);
}

EventPtr EventStore::newEvent() const
{
    auto e = std::make_shared<Event>();
    // The calendar is null when no calendar is writable.
    e->calendar = defaultCalendarForNewEvents();
    return e;
}

CalendarPtr EventStore::newCalendar() const
{
    auto c = std::make_shared<Calendar>();
    // The calendar is not saved here; saveCalendar writes it.
    c->source = d->localBackend ? d->localBackend->source() : CalendarSourcePtr();
    c->color = Rgba::fromBytes(0x3A, 0x7B, 0xD5);
    return c;
}

StoreResult EventStore::saveCalendar(const CalendarPtr& calendar)
{
    if (d->authorization != FullAccess)
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("no calendar access")};
    if (!calendar)
        return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("no calendar")};
    // The backend is the one the calendar's source belongs to.
    CalendarBackend* backend = d->backendFor(*calendar);
    if (!backend->isWritable())
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("the source cannot be changed")};
    const QString title = calendar->title.trimmed();
    if (title.isEmpty())
        return StoreError{StoreError::Kind::InvalidEvent, QStringLiteral("a calendar needs a name")};
    // Names must be unique per backend, ignoring case and surrounding spaces, among calendars
    // other than this one.
    for (const CalendarDataPtr& c : d->current()->calendars) {
        const Calendar& other = *c->calendar;
        if (c->backend == backend && other.calendarIdentifier != calendar->calendarIdentifier
            && other.title.trimmed().compare(title, Qt::CaseInsensitive) == 0)
            return StoreError{StoreError::Kind::Conflict, QStringLiteral("a calendar named %1 exists").arg(title)};
    }
    // The trimmed name is written back to the caller's calendar before saving.
    calendar->title = title;
    StoreResult r = backend->saveCalendar(*calendar);
    if (succeeded(r)) {
        d->reload();
        d->updateWatches();
        emit storeChanged();
    }
    return r;
}

StoreResult EventStore::removeCalendar(const CalendarPtr& calendar)
{
    if (d->authorization != FullAccess)
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("no calendar access")};
    if (!calendar || !calendarWithIdentifier(calendar->calendarIdentifier))
        return StoreError{StoreError::Kind::NotFound, QStringLiteral("no such calendar")};
    CalendarBackend* backend = d->backendFor(*calendar);
    if (!backend->isWritable() || !calendar->allowsContentModifications)
        return StoreError{StoreError::Kind::ReadOnly, QStringLiteral("the source cannot be changed")};
    StoreResult r = backend->removeCalendar(*calendar);
    // Even a partly failed removal changed the folder: show what is left.
    d->reload();
    d->updateWatches();
    emit storeChanged();
    return r;
}

QString EventStore::localRoot() const
{
    return d->options.localRoot.isEmpty() ? defaultLocalRoot() : d->options.localRoot;
}

// Counts the calendar's files, not occurrences: a repeating event counts once.
int EventStore::eventCount(const CalendarPtr& calendar) const
{
    if (!calendar)
        return 0;
    for (const CalendarDataPtr& c : d->current()->calendars)
        if (c->calendar->calendarIdentifier == calendar->calendarIdentifier)
            return int(c->items.size());
    return 0;
}

void EventStore::refreshSourcesIfNecessary()
{
    if (d->authorization != FullAccess)
        return;
    // Watches and listeners are updated only when reload reports a change.
    if (d->reload()) {
        d->updateWatches();
        emit storeChanged();
    }
}

void EventStore::setUserEmailAddresses(const QStringList& addresses)
{
    // The open-ahead thread must finish before the options and snapshot change under it.
    d->finishOpening();
    d->options.userEmailAddresses = addresses;
    QMutexLocker lock(&d->snapshotMutex);
    // Only the addresses change; calendars are shared with the old snapshot, and their built
    // events are remade for the new addresses when next asked for, since each BuiltEventsHolder
    // compares them.
    auto snap = std::make_shared<StoreSnapshot>(*d->snapshot);
    snap->userEmails = lowered(addresses);
    d->snapshot = std::move(snap);
    lock.unlock();
    if (d->authorization == FullAccess)
        emit storeChanged();
}

void EventStore::setExtraVdirRoots(const QStringList& roots)
{
    d->finishOpening();
    // The same roots change nothing; otherwise any unclaimed open-ahead result is dropped, since
    // it was opened with the old backends.
    if (d->options.extraVdirRoots == roots)
        return;
    d->dropOpenAhead();
    d->options.extraVdirRoots = roots;
    d->remakeBackends(this);
}

void EventStore::setContactFolders(const QStringList& folders)
{
    d->finishOpening();
    if (d->options.contactFolders == folders)
        return;
    d->dropOpenAhead();
    d->options.contactFolders = folders;
    d->remakeBackends(this);
}

void EventStore::Private::remakeBackends(EventStore* q)
{
    // Without full access only the options change; requestFullAccess makes the backends from them
    // later.
    if (authorization != FullAccess)
        return;
    makeBackends(q);
    {
        QMutexLocker lock(&snapshotMutex);
        auto snap = std::make_shared<StoreSnapshot>(*snapshot);
        // Contents are keyed by backend pointer; the old backends are gone, so reload must not
        // look up their contents.
        snap->contents.clear(); // the backends are new objects
        snapshot = std::move(snap);
    }
    reload();
    updateWatches();
    emit q->storeChanged();
}
