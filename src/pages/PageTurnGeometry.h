#pragma once

#include "pages/PagerRules.h"

#include <QList>
#include <QtGlobal>

/// The arithmetic of a page turn as the pages view draws it: how far a turn has gone for the
/// finger's travel, how the turning leaf is posed for that progress, what shading and shadow
/// it gets, and whether a released turn settles or springs back. The leaf is a rigid sheet
/// hinged at the spine and lifted towards the reader; the view only applies these numbers.
namespace PageTurnGeometry {

/// Where the pages of a pager are bound.
enum class Spine {
    Middle, ///< a spread of two pages bound in the middle (week)
    LeftEdge, ///< one page bound at its left edge (day)
    TopEdge ///< one page bound at its top edge, turned upwards (month, year)
};

/// The physical direction of a turn. Forward: the leaf farthest from the spine's start (the
/// right page of a spread, the day page itself, the month page itself) lifts off towards the
/// spine, revealing the next page; the finger moves right to left, or upwards. Backward: the
/// reverse motion, a leaf coming back from the spine's side; left to right, or downwards.
/// Which dates lie in either direction is the pager rules' business (they mirror right to left).
enum class Motion { Forward, Backward };

Spine spineOf(PagerRules::PagerKind kind);

/// Progress (0 … 1) of a turn whose finger has travelled `travel` points in the turn's
/// direction over pages `extent` points wide (high for the top spine). The leaf's free edge
/// follows the finger: a spread needs twice the page width for a whole turn.
double progressForTravel(Spine spine, double travel, double extent);

/// How the turning leaf lies at `progress`. Lifts are in degrees off the page the face lies
/// on, towards the reader, about the spine: 0 flat, 90 on edge (not drawn).
struct LeafPose {
    /// The face that starts flat (Forward) or, for a one-page Backward turn, the incoming page.
    double frontLift = 0;
    /// A spread's other face, coming down on the other side of the spine; 90 while hidden.
    double backLift = 90;
    /// Darkening of each face as it turns away from the light (0 … 1).
    double frontShade = 0;
    double backShade = 0;
    /// The shadow the leaf casts on the page beneath it, next to its free edge: opacity (0 … 1)
    /// and width as a fraction of the page extent.
    double castShadowOpacity = 0;
    double castShadowWidth = 0;

    bool frontVisible() const { return frontLift < 90; }
    bool backVisible() const { return backLift < 90; }
};

LeafPose pose(Spine spine, Motion motion, double progress);

/// The reader's eye in front of the page, as a multiple of the leaf's length: near enough for
/// the lifted edge to loom, far enough never to reach the eye.
inline constexpr double eyeDistanceFactor = 4;

/// Distance on screen from the spine to the free edge of a leaf `extent` long lifted by
/// `lift` degrees, seen in perspective from `eyeDistance` in front of the page.
double projectedReach(double lift, double extent, double eyeDistance);

/// Whether a released turn goes on to the new pages (true) or springs back (false), from its
/// progress and the finger's speed in the turn's direction (points per second): a flick
/// decides on its own, a slow release by whether the leaf passed half way.
bool completesOnRelease(double progress, double travelVelocity);

/// Speed (points per second) from which a release counts as a flick.
inline constexpr double flickVelocity = 600;

/// The finger's travel for a whole turn over pages `extent` points wide (high for the top spine).
double fullTravel(Spine spine, double extent);

/// Milliseconds for the leaf to settle from `from` to `to` (progress) over a whole-turn travel
/// of `fullTravel` points, faster when the finger was still moving that way.
int settleDuration(double from, double to, double fullTravel, double travelVelocity);

/// Speed of the finger along the turn's axis from its recent positions; a pause before the
/// release reads as no speed.
class TravelVelocity {
public:
    void reset();
    void add(qint64 timeMs, double travel);
    /// Points per second over the last `windowMs` before `nowMs`; 0 with fewer than two samples.
    double perSecond(qint64 nowMs) const;

    static constexpr qint64 windowMs = 100;

private:
    struct Sample {
        qint64 timeMs;
        double travel;
    };
    QList<Sample> m_samples;
};

} // namespace PageTurnGeometry
