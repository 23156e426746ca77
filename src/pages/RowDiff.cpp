/*
 * Works out, from the old and new lists of row keys, which old indexes to remove and which new
 * indexes to insert, or sets the rebuild flag when a key repeats or the kept rows change their
 * relative order.
 */
#include "pages/RowDiff.h"

#include <QSet>

namespace {
// On false `set` holds every key, and the caller reuses it as that list's membership set.
bool hasRepeats(const QStringList& keys, QSet<QString>& set)
{
    set.reserve(keys.size());
    for (const QString& k : keys) {
        if (set.contains(k))
            return true;
        set.insert(k);
    }
    return false;
}
} // namespace

RowDiff RowDiff::between(const QStringList& before, const QStringList& after)
{
    RowDiff diff;
    if (before == after)
        return diff;
    QSet<QString> beforeSet;
    QSet<QString> afterSet;
    // If `before` repeats, `afterSet` is never filled, but the early return means it is never
    // read.
    if (hasRepeats(before, beforeSet) || hasRepeats(after, afterSet)) {
        diff.rebuild = true;
        return diff;
    }
    QStringList keptBefore;
    // Walks backwards so removed indexes come out highest first: before [a,b,c] and after [b] give
    // removed [2,0].
    for (qsizetype i = before.size() - 1; i >= 0; --i) {
        if (!afterSet.contains(before.at(i)))
            diff.removed.append(int(i));
    }
    for (const QString& k : before) {
        if (afterSet.contains(k))
            keptBefore.append(k);
    }
    QStringList keptAfter;
    for (qsizetype i = 0; i < after.size(); ++i) {
        if (beforeSet.contains(after.at(i)))
            keptAfter.append(after.at(i));
        else
            diff.inserted.append(int(i));
    }
    // Removals and insertions cannot reorder rows: [a,b] to [b,a] keeps both, so the partial plan
    // is dropped for a rebuild.
    if (keptBefore != keptAfter) {
        diff = RowDiff {};
        diff.rebuild = true;
    }
    return diff;
}
