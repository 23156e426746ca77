#include "pages/EventListLayout.h"

#include <gtest/gtest.h>

namespace {

// Measures of Noto Sans at 17 px, rounded: c 12.2, a 18.2, h 23.2, d −5.0.
const ListFontMetrics kFont{12.0, 18.0, 23.0, -5.0};

TEST(EventListLayout, RuledLinesFollowTheRowPitchAndCountByLineHeight)
{
    struct Case {
        const char* name;
        qreal frame, h, s, d;
        QList<qreal> expected;
    };
    const Case cases[] = {
        // n = 100 / 20 = 5 lines, 25 apart, each 4 above the pitch (the descender).
        {"frame of five line heights", 100, 20, 5, -4, {21, 46, 71, 96, 121}},
        {"partial line height rounds down", 59.9, 20, 5, -4, {21, 46}},
        {"no spacing: one line per line height", 60, 20, 0, -4, {16, 36, 56}},
        {"frame lower than one line", 19.9, 20, 5, -4, {}},
        {"empty frame", 0, 20, 5, -4, {}},
        {"no font yet", 100, 0, 5, -4, {}},
        {"negative frame", -10, 20, 5, -4, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(EventListLayout::linePositions(c.frame, c.h, c.s, c.d), c.expected);
    }
}

TEST(EventListLayout, OneLineRowIsOneRulingAndStandsOnItsLine)
{
    const qreal s = 15;
    const qreal p = 12;
    const EventListLayout layout(kFont, s, p);
    EXPECT_EQ(layout.rowPitch(), 38);
    EXPECT_EQ(layout.rowHeight(1), 38);
    EXPECT_EQ(layout.rowHeight(3), 3 * 38); // wrapped titles keep the rows on the ruling
    EXPECT_EQ(layout.textHeight(2), 23 + 15 + 23);

    // The first line of the frame lies on the first row's baseline (text top s + ascent a,
    // when the font's line height is ascent plus descent).
    const QList<qreal> lines = layout.linePositions(400);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), layout.textTop() + kFont.ascent);
    EXPECT_EQ(lines.at(1), layout.rowPitch() + layout.textTop() + kFont.ascent);

    // The bullet: c square, s from the leading edge, its bottom on that baseline.
    EXPECT_EQ(layout.bulletRect(), QRectF(15, 15 + 18 - 12, 12, 12));
    EXPECT_EQ(layout.bulletRect().bottom(), lines.first());
    EXPECT_EQ(layout.bulletDotRect(), QRectF(16, 22, 10, 10)); // the dot keeps one point free
    // The check box: (c + s) square at a − c, moved down by s / 2.
    EXPECT_EQ(layout.checkboxRect(), QRectF(0, 18 - 12 + 7.5, 27, 27));
    // Both leads are s + c + p wide; the text follows after the standard gap.
    EXPECT_EQ(layout.leadWidth(), 15 + 12 + 12);
    EXPECT_EQ(layout.textX(), 39 + EventListLayout::leadTextGap);
    // The ruled lines keep s + c + p from both sides; rows keep s + p + c on their trailing side.
    EXPECT_EQ(layout.linesInset(), 39);
    EXPECT_EQ(layout.rowTrailingPadding(), 39);
    EXPECT_EQ(EventListLayout::rowWidth(300), 299);
}

TEST(EventListLayout, ColumnFillsTheListOrGrowsWithTheRows)
{
    const EventListLayout layout(kFont, 2, 2); // pitch 25
    EXPECT_EQ(layout.columnHeight(600, 0), 600);  // an empty day: ruled paper to the bottom
    EXPECT_EQ(layout.columnHeight(600, 24), 600); // 24 rows fit exactly
    EXPECT_EQ(layout.columnHeight(600, 30), 750); // more rows than fit: (h + s) per row
    // Titles that wrap need more than one ruling each; the column makes room for them all.
    EXPECT_EQ(layout.columnHeight(600, 30, 800), 800);
    EXPECT_EQ(layout.columnHeight(0, 0), 0);
}

} // namespace
