#include "pages/MonthCellRows.h"

#include <gtest/gtest.h>

namespace {

// c 8, a 11, h 14, d -3; spacing 2 and padding 2: rows pitch 16, text from 2 + 8 + 2 + 8 = 20,
// 2 + 2 + 8 = 12 kept free on the trailing side.
const EventListLayout kLayout({8, 11, 14, -3}, 2, 2);

TEST(MonthCellRows, RowsStackByTheirLinesUntilTheCellCutsThem)
{
    struct Case {
        const char* name;
        qreal height;
        QList<int> lines; // of the day's rows, in order
        QList<qreal> tops; // of the rows laid out
    };
    const Case cases[] = {
        {"all fit", 100, {1, 1, 1}, {0, 16, 32}},
        {"wrapped titles take whole rulings", 100, {2, 1, 3}, {0, 32, 48}},
        {"a row cut by the edge is still drawn", 40, {1, 1, 1, 1}, {0, 16, 32}},
        {"a row starting on the edge is not", 32, {1, 1, 1}, {0, 16}},
        {"a tall row leaves no room after it", 50, {4, 1}, {0}},
        {"no height, no rows", 0, {1}, {}},
        {"no rows", 100, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MonthCellRows cell(kLayout, 100, c.height);
        QList<qreal> tops;
        for (int lines : c.lines) {
            if (!cell.hasRoom())
                break;
            tops << cell.place(lines);
        }
        EXPECT_EQ(tops, c.tops);
        EXPECT_EQ(cell.placed(), c.tops.size());
    }
}

TEST(MonthCellRows, RowsAreOnePointNarrowerAndTheirTextKeepsClearOfTheLeadAndTheEdge)
{
    const MonthCellRows cell(kLayout, 101, 50);
    EXPECT_EQ(MonthCellRows::rowX, 0.5);
    EXPECT_EQ(cell.rowWidth(), 100);
    EXPECT_EQ(cell.textWidth(), 100 - 20 - 12);
    // A cell narrower than the lead leaves the text no width rather than a negative one.
    EXPECT_EQ(MonthCellRows(kLayout, 10, 50).textWidth(), 0);
}

} // namespace
