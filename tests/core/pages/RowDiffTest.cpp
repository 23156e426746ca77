/*
 * Checks RowDiff::between on row lists written as space-separated keys. Each case compares the
 * rebuild flag and the removed and inserted index lists. It then replays them with applied to
 * prove they turn the old rows into the new ones.
 */
#include "pages/RowDiff.h"

#include <gtest/gtest.h>

namespace {

// Splits on single spaces and skips empty parts, so an empty string gives no rows.
QStringList keys(const char* spaced)
{
    return QString::fromLatin1(spaced).split(QLatin1Char(' '), Qt::SkipEmptyParts);
}

/// Applies the plan the way a list model does, so every case checks that it really leads
/// from `before` to `after`.
QStringList applied(QStringList rows, const RowDiff& diff, const QStringList& after)
{
    // A rebuild replaces every row, so the index lists are not replayed.
    if (diff.rebuild)
        return after;
    // Removals run in listed order. The expected lists go from the highest index down, so with {3,
    // 1} removing index 3 first leaves index 1 where it was.
    for (int i : diff.removed)
        rows.removeAt(i);
    // Insert indices point into after and ascend, so each row lands at its final place: "a c" with
    // 1 inserted takes after.at(1) = b and gives "a b c".
    for (int i : diff.inserted)
        rows.insert(i, after.at(i));
    return rows;
}

TEST(RowDiff, KeepsRowsThatStayAndRebuildsWhenTheyMove)
{
    struct Case {
        const char* name;
        const char* before;
        const char* after;
        bool rebuild;
        QList<int> removed;
        QList<int> inserted;
    };
    const Case cases[] = {
        {"unchanged", "a b c", "a b c", false, {}, {}},
        {"first fetch", "", "a b c", false, {}, {0, 1, 2}},
        {"emptied", "a b c", "", false, {2, 1, 0}, {}},
        {"one added in the middle", "a c", "a b c", false, {}, {1}},
        {"one removed, one added", "a b c d", "a c x d", false, {1}, {2}},
        {"filter hides events", "t1 e1 t2 e2", "t1 t2", false, {3, 1}, {}},
        {"kept rows change order", "a b c", "c a b", true, {}, {}},
        {"a key appears twice", "a b", "a a b", true, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RowDiff diff = RowDiff::between(keys(c.before), keys(c.after));
        EXPECT_EQ(diff.rebuild, c.rebuild);
        EXPECT_EQ(diff.removed, c.removed);
        EXPECT_EQ(diff.inserted, c.inserted);
        EXPECT_EQ(applied(keys(c.before), diff, keys(c.after)), keys(c.after));
    }
}

} // namespace
