#pragma once

#include "calendar/IcalItem.h"

#include <QSet>
#include <vector>

/// Expansion of a repeating event (RRULE, RDATE, EXDATE): common rules stepped through with
/// date arithmetic (`PlainRule`), the rest on libical's rule iterator, with our own handling
/// of zones, all-day dates, UNTIL values and limits.
namespace Recurrence {

struct Instance {
    qint64 key = 0;       ///< occurrence key (see IcalReader::occurrenceKey)
    qint64 startUtc = 0;
    qint64 endUtc = 0;
    qint64 startLocal = 0; ///< wall clock in the series' zone (the date's midnight for all-day)
};

/// Most instances one expansion hands out; a rule that would give more (FREQ=SECONDLY over
/// a long window) is cut there.
constexpr int maxInstances = 20000;

/// How rules are stepped through: with date arithmetic wherever a rule is simple enough
/// (`PlainRule`), or with libical's iterator for every rule. Both give the same instances;
/// the second is there to check that.
enum class Stepping { Fastest, LibicalOnly };

/// The zone a series' wall-clock times are read in.
ZonePtr seriesZone(const IcalComponentData& master, const ZonePtr& floatingZone);

/// True when some rule repeats more often than daily (those are expanded per query, never cached).
bool isDense(const IcalComponentData& master);

/// Instances overlapping [windowStart, windowEnd) (UTC seconds), sorted by start, without
/// EXDATEs and without the keys in `skipKeys` (instances replaced by overrides).
std::vector<Instance> expand(const IcalComponentData& master, const ZonePtr& floatingZone, qint64 windowStart,
                             qint64 windowEnd, const QSet<qint64>& skipKeys = {}, Stepping stepping = Stepping::Fastest);

/// Instance times of the rules alone (DTSTART included, EXDATEs not applied) that start
/// before `beforeUtc`: how many there are and the start of the last one. Used to cut a series.
struct Prefix {
    int count = 0;
    bool hasLast = false;
    Instance last;
    bool complete = true; ///< false when the iteration limit stopped the count
};
Prefix prefixBefore(const IcalComponentData& master, const ZonePtr& floatingZone, qint64 beforeUtc,
    Stepping stepping = Stepping::Fastest);

inline bool overlaps(qint64 s, qint64 e, qint64 ws, qint64 we)
{
    return s < we && (e > ws || (e <= s && s >= ws));
}
}
