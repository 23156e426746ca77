/*
 * Checks the outlines that RoundedCorners and InsettableRectangle build as ShapePath element
 * lists, and the SVG path text they write. Corner radii are given as top-left, top-right,
 * bottom-left, bottom-right, as the expected arcs show; insets as top, leading, bottom, trailing.
 * Each case compares the exact element list, so a change in element order or in degenerate
 * segments fails the test.
 */
#include "pages/InsettableRectangle.h"
#include "pages/RoundedCorners.h"

#include <gtest/gtest.h>

namespace {

using Kind = ShapePath::Element::Kind;

// Every non-arc element carries radius 0, so the expected lists compare element by element with
// the built ones.
ShapePath::Element move(double x, double y) { return {Kind::MoveTo, {x, y}, 0}; }
ShapePath::Element line(double x, double y) { return {Kind::LineTo, {x, y}, 0}; }
ShapePath::Element arc(double x, double y, double r) { return {Kind::ArcTo, {x, y}, r}; }
ShapePath::Element close() { return {Kind::Close, {}, 0}; }

// The SVG form goes into failure messages.
std::string describe(const ShapePath& p) { return p.toSvg().toStdString(); }

struct RoundedCase {
    const char* name;
    RoundedCorners corners;
    double width;
    double height;
    QList<ShapePath::Element> expected;
};

// Each radius is cut to half the width and half the height: 50 on a 300 × 30 bar becomes 15. The
// straight segment between two arcs is still written when it has zero length, as line(300, 15)
// shows.
TEST(RoundedCorners, BuildsTheOutlineClockwiseWithEachRadiusLimitedToHalfTheSides)
{
    const RoundedCase cases[] = {
        {"top-left and bottom-right rounded, the others square",
         {10, 0, 0, 10},
         200,
         40,
         {move(10, 0), line(200, 0), line(200, 30), arc(190, 40, 10), line(0, 40), line(0, 10), arc(10, 0, 10),
          close()}},
        {"radii 50 on a bar 30 high become half circles",
         {50, 50, 50, 50},
         300,
         30,
         {move(15, 0), line(285, 0), arc(300, 15, 15), line(300, 15), arc(285, 30, 15), line(15, 30),
          arc(0, 15, 15), line(0, 15), arc(15, 0, 15), close()}},
        {"radii 50 on a narrow tall shape are limited by its width",
         {50, 50, 50, 50},
         60,
         200,
         {move(30, 0), line(30, 0), arc(60, 30, 30), line(60, 170), arc(30, 200, 30), line(30, 200),
          arc(0, 170, 30), line(0, 30), arc(30, 0, 30), close()}},
        {"radii below the limits are kept as they are",
         {4, 6, 8, 12},
         100,
         50,
         {move(4, 0), line(94, 0), arc(100, 6, 6), line(100, 38), arc(88, 50, 12), line(8, 50), arc(0, 42, 8),
          line(0, 4), arc(4, 0, 4), close()}},
        {"negative radii count as square corners",
         {-5, 0, 0, 0},
         20,
         10,
         {move(0, 0), line(20, 0), line(20, 10), line(0, 10), line(0, 0), close()}},
    };
    for (const RoundedCase& c : cases) {
        const ShapePath p = c.corners.path(c.width, c.height);
        EXPECT_EQ(p.elements, c.expected) << c.name << ": " << describe(p);
    }
}

TEST(RoundedCorners, WritesSvgPathDataInTheCLocale)
{
    const RoundedCorners corners{10, 0, 0, 10};
    // Numbers use a point as the decimal sign whatever the locale; 1/3 appears as 0.333 in the
    // expected text.
    EXPECT_EQ(corners.path(200.5, 40).toSvg(),
              QStringLiteral("M 10 0 L 200.5 0 L 200.5 30 A 10 10 0 0 1 190.5 40 L 0 40 L 0 10 A 10 10 0 0 1 10 0 Z"));
    EXPECT_EQ(RoundedCorners().path(1.0 / 3, 2).toSvg(), QStringLiteral("M 0 0 L 0.333 0 L 0.333 2 L 0 2 L 0 0 Z"));
}

// Insets {0, 0, 10, 0} cut the bottom 10 points; {5, 10, 15, 20} on (100, 200, 300, 100) give x
// from 110 to 380 and y from 205 to 285.
TEST(InsettableRectangle, OutlineAndHitAreaLeaveOutTheInsetStrips)
{
    // The day title bar's hit area: everything but the bottom 10 points.
    const InsettableRectangle titleBar{{0, 0, 10, 0}};
    const QRectF bar(0, 0, 300, 30);
    EXPECT_EQ(titleBar.path(bar).elements,
              (QList<ShapePath::Element>{move(0, 0), line(300, 0), line(300, 20), line(0, 20), close()}));

    const InsettableRectangle all{{5, 10, 15, 20}};
    const QRectF rect(100, 200, 300, 100);
    EXPECT_EQ(all.path(rect).elements,
              (QList<ShapePath::Element>{move(110, 205), line(380, 205), line(380, 285), line(110, 285), close()}));

    struct Hit {
        // Held by reference; both shapes outlive the table.
        const InsettableRectangle& shape;
        QRectF rect;
        QPointF point;
        bool inside;
    };
    // Points on the outline count as inside, e.g. (0, 0) and x = 110; the tests just past each
    // edge check that every strip is left out.
    const Hit hits[] = {
        {titleBar, bar, {150, 5}, true},
        {titleBar, bar, {150, 19.5}, true},
        {titleBar, bar, {150, 20.5}, false}, // in the bottom strip
        {titleBar, bar, {150, 29}, false},
        {titleBar, bar, {0, 0}, true},
        {titleBar, bar, {-1, 5}, false},
        {titleBar, bar, {301, 5}, false},
        {all, rect, {109, 250}, false}, // leading strip
        {all, rect, {110, 250}, true},
        {all, rect, {381, 250}, false}, // trailing strip
        {all, rect, {200, 204}, false}, // top strip
        {all, rect, {200, 286}, false}, // bottom strip
        {all, rect, {379, 284}, true},
    };
    for (const Hit& h : hits)
        EXPECT_EQ(h.shape.contains(h.rect, h.point), h.inside) << h.point.x() << "," << h.point.y();
}

} // namespace
