#include "pages/PageTurnGeometry.h"

#include <algorithm>
#include <cmath>

namespace PageTurnGeometry {

namespace {
constexpr double degrees = 180.0 / M_PI;
constexpr double radians = M_PI / 180.0;
// How dark a face gets as it turns edge-on to the light that falls from the reader's side.
constexpr double maxShade = 0.45;
constexpr double maxCastOpacity = 0.42;

double clamp01(double v)
{
    return std::clamp(v, 0.0, 1.0);
}
double acosDegrees(double c)
{
    return std::acos(std::clamp(c, -1.0, 1.0)) * degrees;
}
double shadeFor(double lift)
{
    return lift >= 90 ? 0.0 : maxShade * (1 - std::cos(lift * radians));
}
} // namespace

Spine spineOf(PagerRules::PagerKind kind)
{
    switch (kind) {
    case PagerRules::PagerKind::Week:
        return Spine::Middle;
    case PagerRules::PagerKind::Day:
        return Spine::LeftEdge;
    case PagerRules::PagerKind::Month:
    case PagerRules::PagerKind::Year:
        break;
    }
    return Spine::TopEdge;
}

double fullTravel(Spine spine, double extent)
{
    return spine == Spine::Middle ? 2 * extent : extent;
}

double progressForTravel(Spine spine, double travel, double extent)
{
    if (extent <= 0)
        return 0;
    return clamp01(travel / fullTravel(spine, extent));
}

LeafPose pose(Spine spine, Motion motion, double progress)
{
    const double p = clamp01(progress);
    LeafPose result;
    // Seen straight on, the free edge lies `extent × cos(lift)` from the spine; these angles
    // keep it under a finger that has moved `progress` of the whole travel. The perspective
    // then lets the lifted edge loom a little further out, as a real leaf does.
    if (spine == Spine::Middle) {
        const double turned = acosDegrees(1 - 2 * p); // 0 … 180 over the spine
        result.frontLift = std::min(turned, 90.0);
        result.backLift = std::min(180 - turned, 90.0);
    } else {
        result.frontLift = motion == Motion::Forward ? acosDegrees(1 - p) : acosDegrees(p);
    }
    result.frontShade = shadeFor(result.frontLift);
    result.backShade = shadeFor(result.backLift);

    // The leaf casts its shadow on the page it hangs over; broader and softer the higher it is.
    const double lift = result.frontVisible() ? result.frontLift : result.backLift;
    const double height = lift >= 90 ? 1.0 : std::sin(lift * radians);
    if (height > 0) {
        result.castShadowOpacity = maxCastOpacity * std::sqrt(height);
        result.castShadowWidth = 0.04 + 0.3 * height;
    }
    return result;
}

double projectedReach(double lift, double extent, double eyeDistance)
{
    const double a = lift * radians;
    const double depth = std::max(eyeDistance - extent * std::sin(a), 0.1 * eyeDistance);
    return extent * std::cos(a) * eyeDistance / depth;
}

bool completesOnRelease(double progress, double travelVelocity)
{
    if (travelVelocity >= flickVelocity)
        return progress > 0;
    if (travelVelocity <= -flickVelocity)
        return false;
    return progress >= 0.5;
}

int settleDuration(double from, double to, double fullTravel, double travelVelocity)
{
    constexpr double slowest = 1200; // points per second when the finger had stopped
    const double distance = std::abs(to - from) * fullTravel;
    const double towards = to >= from ? travelVelocity : -travelVelocity;
    const double speed = std::max(towards, slowest);
    return std::clamp(static_cast<int>(std::lround(1000 * distance / speed)), 120, 400);
}

void TravelVelocity::reset()
{
    m_samples.clear();
}

void TravelVelocity::add(qint64 timeMs, double travel)
{
    m_samples.append({ timeMs, travel });
    // Keep only what the window can still use.
    while (m_samples.size() > 2 && m_samples.constFirst().timeMs < timeMs - windowMs)
        m_samples.removeFirst();
}

double TravelVelocity::perSecond(qint64 nowMs) const
{
    const Sample* first = nullptr;
    const Sample* last = nullptr;
    for (const Sample& s : m_samples) {
        if (s.timeMs < nowMs - windowMs)
            continue;
        if (!first)
            first = &s;
        last = &s;
    }
    if (!first || first == last || last->timeMs <= first->timeMs)
        return 0;
    return (last->travel - first->travel) * 1000.0 / double(last->timeMs - first->timeMs);
}

} // namespace PageTurnGeometry
