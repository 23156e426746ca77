#include "pages/PageTurnGeometry.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace PageTurnGeometry;

namespace {
// Far enough that the perspective does not matter: the reach is then extent × cos(lift).
constexpr double farEye = 1e9;
constexpr double extent = 400;

// Where the leaf's free edge appears, measured from where it lay before the turn, for a
// finger that has travelled `travel` points.
double edgeTravel(Spine spine, Motion motion, double travel)
{
    const LeafPose p = pose(spine, motion, progressForTravel(spine, travel, extent));
    if (spine == Spine::Middle) {
        if (p.frontVisible())
            return extent - projectedReach(p.frontLift, extent, farEye);
        return extent + projectedReach(p.backLift, extent, farEye);
    }
    if (motion == Motion::Forward)
        return extent - projectedReach(p.frontLift, extent, farEye);
    return projectedReach(p.frontLift, extent, farEye); // the incoming leaf, out from the spine
}
} // namespace

TEST(PageTurnGeometry, SeenStraightOnTheLeafsFreeEdgeFollowsTheFinger)
{
    struct Case {
        Spine spine;
        Motion motion;
    };
    const Case cases[] = {
        { Spine::Middle, Motion::Forward },
        { Spine::Middle, Motion::Backward },
        { Spine::LeftEdge, Motion::Forward },
        { Spine::LeftEdge, Motion::Backward },
        { Spine::TopEdge, Motion::Forward },
        { Spine::TopEdge, Motion::Backward },
    };
    for (const Case& c : cases) {
        const double whole = fullTravel(c.spine, extent);
        for (double fraction : { 0.1, 0.3, 0.45, 0.55, 0.8, 0.95 }) {
            const double travel = fraction * whole;
            EXPECT_NEAR(edgeTravel(c.spine, c.motion, travel), travel, 1e-3)
                << "spine " << int(c.spine) << " motion " << int(c.motion) << " travel " << travel;
        }
    }
    // A spread's whole turn is twice the page; a single page's once.
    EXPECT_DOUBLE_EQ(progressForTravel(Spine::Middle, extent, extent), 0.5);
    EXPECT_DOUBLE_EQ(progressForTravel(Spine::TopEdge, extent, extent), 1);
    EXPECT_DOUBLE_EQ(progressForTravel(Spine::LeftEdge, -30, extent), 0);
    EXPECT_DOUBLE_EQ(progressForTravel(Spine::LeftEdge, 3 * extent, extent), 1);
    EXPECT_DOUBLE_EQ(progressForTravel(Spine::LeftEdge, 10, 0), 0);
}

TEST(PageTurnGeometry, PosesAtRestAndAtTheEnds)
{
    // At rest nothing is lifted, shaded or shadowed.
    for (Spine spine : { Spine::Middle, Spine::LeftEdge, Spine::TopEdge }) {
        const LeafPose rest = pose(spine, Motion::Forward, 0);
        EXPECT_EQ(rest.frontLift, 0);
        EXPECT_TRUE(rest.frontVisible());
        EXPECT_FALSE(rest.backVisible());
        EXPECT_EQ(rest.frontShade, 0);
        EXPECT_EQ(rest.castShadowOpacity, 0);
    }
    // A finished spread turn lays the back face flat on the other side, the front out of sight.
    const LeafPose spreadDone = pose(Spine::Middle, Motion::Backward, 1);
    EXPECT_FALSE(spreadDone.frontVisible());
    EXPECT_NEAR(spreadDone.backLift, 0, 1e-9);
    EXPECT_NEAR(spreadDone.castShadowOpacity, 0, 1e-9);
    // Half way the spread's leaf stands on its edge over the spine: neither face is drawn.
    const LeafPose upright = pose(Spine::Middle, Motion::Forward, 0.5);
    EXPECT_FALSE(upright.frontVisible());
    EXPECT_FALSE(upright.backVisible());
    // A page turned off its edge ends on edge; the page coming back starts on edge and ends flat.
    EXPECT_NEAR(pose(Spine::LeftEdge, Motion::Forward, 1).frontLift, 90, 1e-9);
    EXPECT_NEAR(pose(Spine::TopEdge, Motion::Backward, 0).frontLift, 90, 1e-9);
    EXPECT_NEAR(pose(Spine::TopEdge, Motion::Backward, 1).frontLift, 0, 1e-9);
}

TEST(PageTurnGeometry, ShadeAndShadowGrowAsTheLeafRises)
{
    double lastShade = 0;
    double lastOpacity = 0;
    double lastWidth = 0;
    for (double p : { 0.05, 0.2, 0.4, 0.6, 0.8, 0.95 }) {
        const LeafPose leaf = pose(Spine::LeftEdge, Motion::Forward, p);
        EXPECT_GT(leaf.frontShade, lastShade) << p;
        EXPECT_GT(leaf.castShadowOpacity, lastOpacity) << p;
        EXPECT_GT(leaf.castShadowWidth, lastWidth) << p;
        EXPECT_LE(leaf.frontShade, 0.5);
        EXPECT_LE(leaf.castShadowOpacity, 0.5);
        lastShade = leaf.frontShade;
        lastOpacity = leaf.castShadowOpacity;
        lastWidth = leaf.castShadowWidth;
    }
}

TEST(PageTurnGeometry, PerspectiveMakesTheLiftedEdgeLoom)
{
    // Lifted towards the reader the free edge comes nearer, so it lies further out than its
    // flat projection; flat, it lies exactly a page out.
    const double eye = eyeDistanceFactor * extent;
    EXPECT_DOUBLE_EQ(projectedReach(0, extent, eye), extent);
    EXPECT_GT(projectedReach(40, extent, eye), extent * std::cos(40 * M_PI / 180));
    EXPECT_NEAR(projectedReach(90, extent, eye), 0, 1e-9);
    // Never through the eye, whatever the caller asks.
    EXPECT_TRUE(std::isfinite(projectedReach(80, extent, extent / 2)));
}

TEST(PageTurnGeometry, ReleaseSettlesByDistanceAndSpeed)
{
    struct Case {
        double progress;
        double velocity;
        bool completes;
    };
    const Case cases[] = {
        { 0.2, 0, false }, // let go early and slowly: springs back
        { 0.49, 300, false }, // not quite half way, not a flick
        { 0.5, 0, true }, // half way
        { 0.8, -300, true }, // past half way, drifting back slowly
        { 0.1, 900, true }, // a flick on
        { 0.9, -900, false }, // a flick back
        { 0, 900, false }, // nothing turned yet
    };
    for (const Case& c : cases)
        EXPECT_EQ(completesOnRelease(c.progress, c.velocity), c.completes) << c.progress << " at " << c.velocity;
}

TEST(PageTurnGeometry, SettleDurationIsShortAndFasterWithMomentum)
{
    const double whole = fullTravel(Spine::Middle, extent);
    const int still = settleDuration(0.2, 1, whole, 0);
    const int flicked = settleDuration(0.2, 1, whole, 3000);
    EXPECT_LT(flicked, still);
    EXPECT_GE(flicked, 120);
    EXPECT_LE(settleDuration(0, 1, 10 * whole, 0), 400);
    // Momentum away from the target does not speed the spring back up beyond a still release.
    EXPECT_EQ(settleDuration(0.3, 0, whole, 3000), settleDuration(0.3, 0, whole, 0));
}

TEST(PageTurnGeometry, VelocityFromRecentTravelOnly)
{
    TravelVelocity v;
    EXPECT_EQ(v.perSecond(0), 0);
    v.add(0, 0);
    EXPECT_EQ(v.perSecond(0), 0); // one sample says nothing
    v.add(16, 16);
    v.add(32, 32);
    v.add(48, 48);
    EXPECT_NEAR(v.perSecond(48), 1000, 1e-9);
    // The finger stopped for a while before letting go: no flick.
    EXPECT_EQ(v.perSecond(48 + TravelVelocity::windowMs + 50), 0);
    // Moving back.
    v.add(300, 40);
    v.add(320, 20);
    EXPECT_NEAR(v.perSecond(320), -1000, 1e-9);
    v.reset();
    EXPECT_EQ(v.perSecond(320), 0);
}
