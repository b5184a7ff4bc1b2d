// The bend at an alignment element, worked out from the PIs around it.

#include "site_road_details_geometry.h"

#include <cmath>
#include <numbers>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/site/site_road_details.h"

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTurn = 2 * kPi;

// The angle less whole turns, in [-1e-12, 2 pi): a loop stepping a turn at a
// time would never end for a bearing far from zero.
double InOneTurn(double angle) {
    if (angle >= kTurn)
        return std::fmod(angle, kTurn);
    if (angle >= -1e-12)
        return angle;
    angle += std::ceil((-1e-12 - angle) / kTurn) * kTurn;
    return angle < -1e-12 ? angle + kTurn : angle;
}

}  // namespace

double dbfDeflectionAngle(double bearingIn, double bearingOut) {
    const double a = InOneTurn(bearingIn);
    const double b = InOneTurn(bearingOut);
    double d = a > b ? a - b : b - a;
    if (d > kPi + coreTolerance(kPi))
        d = kTurn - d;
    return d;
}

SiteRoadBend SiteRoadElementBend(RoadHorEle& e) {
    const RoadHorEle* previous = e.PreviousElement();
    const RoadHorEle* next = e.NextElement();
    if (previous == nullptr || next == nullptr)
        return {};
    double tangent = 0, unused = 0, bearingIn = 0, bearingOut = 0;
    coreSurvJoin(e.startY, e.startX, e.piY, e.piX, tangent, unused);
    coreSurvJoin(previous->piY, previous->piX, e.piY, e.piX, unused, bearingIn);
    coreSurvJoin(e.piY, e.piX, next->piY, next->piX, unused, bearingOut);
    e.deflection = dbfDeflectionAngle(bearingIn, bearingOut);
    const bool right = e.radius > 1e-12;
    coreSurvPolar(e.startY, e.startX, bearingIn + (right ? kPi / 2 : 3 * kPi / 2), std::fabs(e.radius),
                  e.centreY, e.centreX);
    SiteRoadBend bend;
    bend.external = std::tan(e.deflection / 4) * tangent;
    const double half = (kPi - e.deflection) / 2;
    bend.bisector = bearingIn + kPi + (right ? -half : half);
    return bend;
}
