#pragma once

#include "calendar/CalendarBackend.h"
#include "calendar/EventStore.h"
#include "calendar/EventStoreRef.h"
#include "calendar/Recurrence.h"

#include <QFileSystemWatcher>
#include <QHash>
#include <QMutex>
#include <QTimer>
#include <atomic>
#include <mutex>
#include <optional>
#include <thread>
#include <unordered_map>
#include <vector>

/// Events as handed out, built at first use, for one list of user addresses (the attendee
/// marks depend on it): every fetch gets its own copy of a built event, so a caller's unsaved
/// change never reaches another fetch. A slot is filled once and never replaced, so readers
/// holding the set read it without a lock; other addresses get a new set.
class BuiltEvents {
public:
    BuiltEvents(size_t count, const QStringList& userEmails);
    ~BuiltEvents();
    BuiltEvents(const BuiltEvents&) = delete;
    BuiltEvents& operator=(const BuiltEvents&) = delete;

    const QStringList& userEmails() const { return m_userEmails; }
    /// The event in `slot`, made by `make` when the slot is empty (racing builders keep the first).
    template <typename Make>
    const Event& get(size_t slot, Make&& make) const
    {
        const Event* e = m_slots[slot].load(std::memory_order_acquire);
        if (!e) {
            const Event* fresh = new Event(make());
            if (m_slots[slot].compare_exchange_strong(e, fresh, std::memory_order_acq_rel))
                e = fresh;
            else
                delete fresh; // another thread filled it first; `e` is its event
        }
        return *e;
    }

private:
    QStringList m_userEmails;
    size_t m_count = 0;
    std::unique_ptr<std::atomic<const Event*>[]> m_slots;
};

/// Where a calendar keeps the built events of one list of entries (guarded by its own lock).
class BuiltEventsHolder {
public:
    /// The set for `userEmails`, made (empty) when there is none yet or it was for other addresses.
    std::shared_ptr<const BuiltEvents> forAddresses(size_t count, const QStringList& userEmails) const;

private:
    mutable std::mutex m_mutex;
    mutable std::shared_ptr<const BuiltEvents> m_set;
};

/// One calendar's items and the index the window queries use. Immutable once built except
/// for the caches of expanded repeating events and of built events, each with its own lock
/// (worker threads query).
struct CalendarData {
    CalendarPtr calendar;
    CalendarBackend* backend = nullptr;
    std::vector<IcalItemPtr> items; // by file name

    struct Entry {
        qint64 start = 0;
        qint64 end = 0;
        int item = 0;
        int component = 0;
        int slot = 0; ///< index into `builtSingles`' sets
    };
    std::vector<Entry> singles;     ///< single events and overrides, by start
    qint64 maxSingleSpan = 0;
    std::vector<Entry> longSingles; ///< singles longer than a week (scanned linearly)

    struct Series {
        int item = 0;
        int component = 0;
        QSet<qint64> overrideKeys;
        bool dense = false;
    };
    std::vector<Series> series;

    struct Occurrence {
        qint64 start = 0;
        qint64 end = 0;
        qint64 key = 0;
        qint64 startLocal = 0;
        int series = 0;
    };
    struct Bucket {
        std::vector<Occurrence> occurrences; ///< by start
        qint64 maxSpan = 0;
        BuiltEventsHolder built; ///< the event of each occurrence (same index)
    };
    static constexpr qint64 bucketSeconds = qint64(1) << 19; // about 6 days: a day's query sorts few occurrences
    /// Buckets expanded together (about three months) when queries walk from bucket to
    /// bucket: a series costs mostly the making of its iterator.
    static constexpr qint64 bucketsPerGroup = 16;
    mutable std::mutex cacheMutex;
    mutable std::unordered_map<qint64, std::shared_ptr<const Bucket>> buckets;

    BuiltEventsHolder builtSingles; ///< the event of each single, by Entry::slot
    size_t singleSlots = 0;

    std::shared_ptr<const Bucket> bucket(qint64 index) const;
    /// Expands the buckets that are not cached yet, of several calendars at once and in
    /// parallel (the first query after opening needs one per calendar).
    static void prepareBuckets(const std::vector<std::pair<const CalendarData*, qint64>>& wanted);
    static std::shared_ptr<CalendarData> build(const CalendarContent& content, CalendarBackend* backend);
    void addSingle(int item, int component, const IcalComponentData& comp, const ZonePtr& floatingZone);
    /// Start and end (UTC) of a non-repeating component.
    static void span(const IcalComponentData& c, const ZonePtr& floatingZone, qint64& start, qint64& end);
};
using CalendarDataPtr = std::shared_ptr<const CalendarData>;

/// Everything a query needs, swapped as a whole after each load or write.
struct StoreSnapshot {
    QList<CalendarSourcePtr> sources;
    std::vector<CalendarDataPtr> calendars;                // in the store's order
    QHash<CalendarBackend*, QHash<QString, CalendarContent>> contents; // for the next load
    QStringList userEmails;                                // lower case
};
using StoreSnapshotPtr = std::shared_ptr<const StoreSnapshot>;

struct EventStore::Private {
    Options options;
    int authorization = EventStore::NotDetermined;
    std::vector<std::unique_ptr<CalendarBackend>> backends;
    CalendarBackend* localBackend = nullptr;

    mutable QMutex snapshotMutex;
    StoreSnapshotPtr snapshot = std::make_shared<StoreSnapshot>();

    QFileSystemWatcher* watcher = nullptr;
    QTimer* debounce = nullptr;
    QTimer* poll = nullptr;

    /// The sources being opened ahead of the request for access, and what that gave.
    std::thread opening;
    std::optional<bool> openedAhead;
    QString openAheadError;
    /// Waits for an open started ahead; everything that reads the options or the backends
    /// calls it first.
    void finishOpening()
    {
        if (opening.joinable())
            opening.join();
    }
    /// Waits for an open started ahead and forgets it: the sources changed meanwhile.
    void dropOpenAhead()
    {
        finishOpening();
        if (!openedAhead)
            return;
        openedAhead.reset();
        QMutexLocker lock(&snapshotMutex);
        snapshot = std::make_shared<StoreSnapshot>();
    }
    ~Private() { finishOpening(); }

    /// The backend that holds `calendar` (the local one for a calendar without a source).
    CalendarBackend* backendFor(const Calendar& calendar) const
    {
        for (const auto& b : backends)
            if (calendar.source && b->source()->sourceIdentifier == calendar.source->sourceIdentifier)
                return b.get();
        return localBackend;
    }

    StoreSnapshotPtr current() const
    {
        QMutexLocker lock(&snapshotMutex);
        return snapshot;
    }
    void makeBackends(EventStore* q);
    /// Makes the backends again after the list of sources changed, and reloads.
    void remakeBackends(EventStore* q);
    /// Re-reads every source; true when anything changed.
    bool reload();
    void updateWatches();

    EventPtr materialize(const CalendarData& cal, int item, int component, const Recurrence::Instance* instance,
                         const QStringList& userEmails) const;
    /// The event object for a component (and occurrence); `withRef` adds the store's bookkeeping.
    static EventPtr build(const CalendarPtr& calendar, const IcalItemPtr& item, int component, const Recurrence::Instance* instance,
                          const QStringList& userEmails, bool withRef);
    /// The fields of an event exactly as they were handed out.
    static Event asRead(const EventStoreRef& ref);
    StoreResult saveNew(EventStore* q, const EventPtr& event);
    StoreResult change(EventStore* q, const EventPtr& event, EventSpan span, bool removing);
    /// After a write: re-read, tell observers, and point `event` at what is now on disk.
    void finishWrite(EventStore* q, const EventPtr& event, const QString& calendarId, const QString& fileName, int component);
    CalendarDataPtr calendarData(const QString& calendarId) const;

    /// The calendar data and item indices of an item path in a snapshot.
    bool locate(const StoreSnapshot& snap, const QString& calendarId, const QString& fileName, CalendarDataPtr* cal,
                int* item) const;
};
