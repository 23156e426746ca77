#pragma once

#include <QList>
#include <QStringList>

/// The row removals and insertions that turn a list showing rows `before` into one showing
/// rows `after`, rows being told apart by a key. Rows present in both keep their views (and
/// the keyboard focus) instead of being rebuilt. When the kept rows change their order, or a
/// key appears twice, the plan asks for a full rebuild instead.
struct RowDiff {
    bool rebuild = false;
    QList<int> removed; ///< indexes into `before`, highest first (remove in this order)
    QList<int> inserted; ///< indexes into `after`, lowest first (insert in this order)

    static RowDiff between(const QStringList& before, const QStringList& after);
    bool isEmpty() const { return !rebuild && removed.isEmpty() && inserted.isEmpty(); }
};
