// Chainages along an element and the polyline of a transition.

#include <algorithm>
#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/crossings/pipe_crossing.h"
#include "database/road/alignment_geometry.h"
#include "database/road/chainage_names.h"
#include "element_geometry.h"

namespace {

constexpr double kTransitionStep = 5.0;
// The longest transition walked: 1,000 km.
constexpr double kLongestTransition = 1e6;

double Sign(double radius) {
    return radius < 0 ? -1.0 : 1.0;
}

// The spiral point l along a transition of length span onto a circle of the
// radius, as (distance from the tangent point, turn off the tangent).
void SpiralPoint(double l, double span, double radius, double& distance, double& turn) {
    const double theta = span / (2 * std::fabs(radius)) * l * l / (span * span);
    double a = 0, b = 0;
    dbfQubicSpiraldata_half(l, theta, a, b);
    distance = std::hypot(a, b);
    turn = std::atan(b / a);
}

}  // namespace

double CPipeCrossing::OffsetOnElement(char type, const horele& element, const horele& next, double pointX,
                                      double pointY) {
    const double dx = pointX - element.x, dy = pointY - element.y;
    const double d = std::hypot(dx, dy);
    if (type == 's') {
        const double ax = next.x - element.x, ay = next.y - element.y;
        const double lengths = std::hypot(ax, ay) * d;
        const bool behind = lengths > 0 && (ax * dx + ay * dy) / lengths < -1e-12;
        return element.chainage + (behind ? -d : d);
    }
    if (type == 'c' && std::fabs(element.radius) > 1e-12) {
        // A chord can exceed the diameter only on damaged curves.
        const double half = std::clamp(0.5 * d / element.radius, -1.0, 1.0);
        double turned = 2 * std::asin(half);
        // Past a half circle the chord shortens again (a loop), and the
        // point lies behind the start's tangent.
        const double bearing = coreDmsRad(element.direction);
        if (dx * std::cos(bearing) + dy * std::sin(bearing) < 0)
            turned = std::copysign(2 * std::numbers::pi, element.radius) - turned;
        return element.chainage + turned * element.radius;
    }
    return element.chainage;
}

int CPipeCrossing::TransitionPoints(const horele& e, const horele& n, UI_LIST* points) {
    const double span = n.chainage - e.chainage;
    if (points == nullptr || !std::isfinite(span) || std::fabs(span) > kLongestTransition ||
        !std::isfinite(e.chainage))
        return 0;
    points->Add(new CoordPnt(e.chainage, e.y, e.x));
    const bool entering = n.type == 'c', leaving = n.type == 's';
    const double radius = entering ? n.radius : e.radius;
    if ((entering || leaving) && std::fabs(radius) > 1e-12 && span > 0) {
        // By count, so a chainage too large to grow by a step still ends.
        const long steps = static_cast<long>(std::ceil(span / kTransitionStep)) + 1;
        const double limit = n.chainage - coreTolerance(n.chainage);
        for (long k = 0; k < steps; ++k) {
            const double c = e.chainage + kTransitionStep * static_cast<double>(k);
            const double equated = dbfChgEquation(c);
            if (!(equated < limit))
                break;
            const double l = entering ? equated - e.chainage : n.chainage - equated;
            if (std::fabs(l) <= 1e-12)
                continue;
            double distance = 0, turn = 0;
            SpiralPoint(l, span, radius, distance, turn);
            double y = 0, x = 0;
            if (entering)
                coreSurvPolar(e.y, e.x, coreDmsRad(e.direction) + turn * Sign(radius), distance, y, x);
            else
                coreSurvPolar(n.y, n.x, coreDmsRad(n.direction) + std::numbers::pi - turn * Sign(radius),
                              distance, y, x);
            points->Add(new CoordPnt(c, y, x));
        }
    }
    points->Add(new CoordPnt(n.chainage, n.y, n.x));
    return 1;
}
