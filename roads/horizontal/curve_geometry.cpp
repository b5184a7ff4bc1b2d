// The curve joining a PI's back and forward tangents: a circular arc, with a
// clothoid transition at either end when the PI has one. Chainages run on
// from the previous curve, so the curves are computed in order.

#include <cmath>

#include "core/geometry_numeric.h"
#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Keeps a zero radius or a zero spiral length from dividing by zero.
constexpr double kDivisorGuard = 1e-21;

struct Point {
    double y = 0.0;
    double x = 0.0;
};

Point Polar(const Point& from, double bearing, double distance) {
    Point to;
    coreSurvPolar(from.y, from.x, bearing, distance, to.y, to.x);
    return to;
}

// The join's distance without its bearing, which costs an arc tangent.
double Distance(const Point& from, const Point& to) {
    return std::hypot(from.y - to.y, from.x - to.x);
}

// The straight from one PI to the next.
void JoinPIs(const HorCurveRec& from, const HorCurveRec& to, double& length, double& bearing) {
    coreSurvJoin(from.y, from.x, to.y, to.x, length, bearing);
}

// One transition of length on a circle of radius: its angle at the circle,
// the clothoid's shift, k and end, and the chord to that end.
struct Transition {
    double angle = 0.0;
    double shift = 0.0;
    double k = 0.0;
    double x = 0.0;
    double y = 0.0;
    double chordAngle = 0.0;
    double chord = 0.0;
};

Transition MakeTransition(double length, double radius) {
    Transition t;
    // No radius to lay it on: the transition keeps its length in the
    // chainages but none of the ground, and the checks call the curve impossible.
    if (roadIsZero(radius))
        return t;
    t.angle = length / (2.0 * radius + kDivisorGuard);
    dbfQubicSpiraldata_all(length, t.angle, t.shift, t.k, t.x, t.y);
    if (!roadIsZero(length))
        t.chordAngle = std::atan(t.y / (t.x + kDivisorGuard));
    t.chord = std::hypot(t.x, t.y);
    return t;
}

// The centre lies to the right of the tangent on a right-hand curve.
double ToCentre(double tangentBearing, int direction) {
    return tangentBearing + (direction > 0 ? kPi / 2.0 : 3.0 * kPi / 2.0);
}

}  // namespace

double CHorAlignment::RoundChainage(double value) {
    double v = value * 1000.0;
    // A whole millimetre a hair off in binary stays that millimetre; else a
    // negative chainage would lose one at every recomputation.
    const double whole = std::round(v);
    if (roadIsZero(v - whole, whole))
        v = whole;
    // v less its whole part is exact, as fmod(v, 1) is, at a fraction of its cost.
    const double fraction = v - std::trunc(v);
    return (fraction >= 0.5 - 1.5e-12 ? std::ceil(v) : std::floor(v)) / 1000.0;
}

void CHorAlignment::ComputeCurve(int i, double& nextChainage) {
    double length = 0.0, bearing = 0.0;
    JoinPIs(m_rows[i - 1], m_rows[i], length, bearing);
    ComputeCurveFrom(i, length, bearing, nextChainage);
}

// Each straight is joined once, for the curves at both its ends.
void CHorAlignment::ComputeInteriorCurves(int last, double& endChainage) {
    double length = 0.0, bearing = 0.0;
    JoinPIs(m_rows[0], m_rows[1], length, bearing);
    for (int i = 1; i < last; ++i)
        ComputeCurveFrom(i, length, bearing, endChainage);
}

void CHorAlignment::ComputeCurveFrom(int i, double& legLength, double& legBearing, double& nextChainage) {
    HorCurveRec& pi = m_rows[i];
    const HorCurveRec& previous = m_rows[i - 1];
    const HorCurveRec& next = m_rows[i + 1];
    const Point at{pi.y, pi.x};
    const Point nextAt{next.y, next.x};

    const double c0 = i == 1 ? previous.radius : previous.ecChainage + previous.trOut - previous.t2;
    const double distance = legLength;
    pi.backBearing = legBearing;
    JoinPIs(pi, next, legLength, legBearing);
    pi.forwardBearing = legBearing;

    const double turn = pi.forwardBearing - pi.backBearing;
    int direction = turn < 0.0 ? -1 : 1;
    double deflection = std::fabs(turn);
    if (!(deflection < kPi - coreTolerance(kPi))) {
        direction = -direction;
        deflection = 2.0 * kPi - deflection;
    }
    pi.turn = static_cast<short>(direction);
    pi.deflection = deflection;

    if (roadIsZero(pi.trIn) && roadIsZero(pi.trOut)) {
        const double radius = pi.radius;
        const double tangent = radius * std::tan(deflection / 2.0);
        pi.shiftIn = pi.shiftOut = 0.0;
        pi.t1 = pi.t2 = tangent;
        pi.bcChainage = RoundChainage(c0 + distance - tangent);
        pi.ecChainage = RoundChainage(pi.bcChainage + radius * deflection);
        pi.btcChainage = pi.bcChainage;
        pi.etcChainage = pi.ecChainage;
        const Point bc = Polar(at, pi.backBearing + kPi, tangent);
        const Point ec = Polar(at, pi.forwardBearing, tangent);
        const Point centre = Polar(bc, ToCentre(pi.backBearing, direction), radius);
        pi.bcY = bc.y, pi.bcX = bc.x;
        pi.ecY = ec.y, pi.ecX = ec.x;
        pi.centreY = centre.y, pi.centreX = centre.x;
        pi.entryAngle = 0.0;
        nextChainage = RoundChainage(pi.ecChainage + Distance(ec, nextAt));
        return;
    }

    const bool equalTransitions = roadIsZero(pi.trIn - pi.trOut, pi.trOut);
    // Two transitions back to back: the radius at which they meet. A PI on a
    // straight has no such radius.
    if (equalTransitions && roadIsZero(pi.radius) && !roadIsZero(deflection))
        pi.radius = pi.trIn / deflection;
    const double radius = pi.radius;
    const Transition entry = MakeTransition(pi.trIn, radius);
    const Transition exit = MakeTransition(pi.trOut, radius);
    pi.shiftIn = entry.shift;
    pi.shiftOut = exit.shift;
    const double arcAngle = deflection - entry.angle - exit.angle;
    const double arcTangent = radius * std::tan(arcAngle / 2.0);
    const double arcLength = radius * arcAngle;
    if (equalTransitions) {
        const double halfTan = std::tan(deflection / 2.0);
        pi.t1 = halfTan * (radius + entry.shift) + entry.k;
        pi.t2 = halfTan * (radius + exit.shift) + exit.k;
    } else {
        const double q = kPi / 2.0 - deflection;
        const double secant = 1.0 / (std::cos(q) + kDivisorGuard);
        const double tanQ = std::tan(q);
        pi.t1 = (radius + exit.shift) * secant + entry.k - tanQ * (radius + entry.shift);
        pi.t2 = (radius + entry.shift) * secant + exit.k - tanQ * (radius + exit.shift);
    }

    pi.btcChainage = RoundChainage(c0 + distance - pi.t1);
    pi.etcChainage = RoundChainage(pi.btcChainage + pi.trIn + arcLength + pi.trOut);
    pi.bcChainage = RoundChainage(pi.btcChainage + pi.trIn);
    pi.ecChainage = RoundChainage(pi.etcChainage - pi.trOut);

    const Point btc = Polar(at, pi.backBearing + kPi, pi.t1);
    const Point bc = Polar(btc, pi.backBearing + direction * entry.chordAngle, entry.chord);
    const double bcTangent = pi.backBearing + direction * entry.angle;
    const Point centre = Polar(bc, ToCentre(bcTangent, direction), radius);
    const Point arcPI = Polar(bc, bcTangent, arcTangent);
    const double ecTangent = bcTangent + direction * arcAngle;
    const Point ec = Polar(arcPI, ecTangent, arcTangent);
    const Point etc = Polar(ec, ecTangent + direction * (exit.angle - exit.chordAngle), exit.chord);
    pi.btcY = btc.y, pi.btcX = btc.x;
    pi.bcY = bc.y, pi.bcX = bc.x;
    pi.ecY = ec.y, pi.ecX = ec.x;
    pi.etcY = etc.y, pi.etcX = etc.x;
    pi.centreY = centre.y, pi.centreX = centre.x;
    pi.entryAngle = entry.angle;
    nextChainage = RoundChainage(pi.etcChainage + Distance(etc, nextAt));
}

void CHorAlignment::ComputeTwoPointAlignment(double& endChainage) {
    HorCurveRec& first = m_rows[0];
    HorCurveRec& second = m_rows[1];
    double distance = 0.0;
    double bearing = 0.0;
    coreSurvJoin(first.y, first.x, second.y, second.x, distance, bearing);
    second.backBearing = bearing;
    first.forwardBearing = bearing;
    second.bcY = second.y;
    second.bcX = second.x;
    endChainage = RoundChainage(first.radius + distance);
}
