// The PI method's walkers: the straight up to a curve, its entry
// transition, its arc and its exit transition, a point at every step and
// the curve's key points.

#include <cmath>

#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "database/road/chainage_names.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/walk_state.h"

namespace {

double Running(double shown) {
    return dbfChgEquation(shown);
}

// A clothoid point at s along from its start, turned through thetaS: the
// direction off the start tangent and the distance from the start.
void ClothoidChord(double s, double thetaS, double& angle, double& distance) {
    double x = 0.0;
    double y = 0.0;
    dbfQubicSpiraldata_half(s, thetaS, x, y);
    angle = std::atan2(y, x);
    distance = std::hypot(x, y);
}

}  // namespace

// Returns 0 only when the curve's first key point is refused, being behind the last point given
// out or beyond the stop chainage. Row i - 1 is read, so i must be at least 1.
int CHorAlignment::WalkToCurveStart(int i, int last) {
    HorWalkState& w = horWalk();
    const HorCurveRec& before = m_rows[static_cast<std::size_t>(i - 1)];
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(i)];
    // The running chainage at the PI before, along the back tangent.
    const double c0 = before.ecChainage + before.trOut - before.t2;
    const double b = pi.backBearing;
    w.walkBearing = b;
    while (!WalkStops() && !roadExceeds(Running(w.walkChainage), pi.btcChainage)) {
        // With ecChainage 500, trOut 40 and t2 90, c0 is 450, and a point at running 560 lies 110
        // from the PI before.
        OutputPolarPoint(before.y, before.x, b, Running(w.walkChainage) - c0, nullptr);
        if (!StepChainage())
            return 1;
    }
    // The last row is walked up to but starts no curve.
    if (i == last || horState().escape || w.walkEnded)
        return 1;
    // The name counts from StartIndex, while the key point's number stays the plain pi.number.
    const int n = pi.number + StartIndex();
    const bool entry = !roadIsZero(pi.trIn);
    const KeyPoint key{entry ? "BTC%d" : "BC%d",
                       n,
                       entry ? pi.btcY : pi.bcY,
                       entry ? pi.btcX : pi.bcX,
                       b,
                       entry ? pi.btcChainage : pi.bcChainage,
                       entry ? 1 : 2,
                       pi.number};
    if (!OutputKeyPoint(key, nullptr))
        return 0;
    // Sets the walk back onto the key point it may have overstepped, say from 210 to a BTC at
    // 203.4. With an interval of 10 the next step then goes to 213.4, or to 210 when rounding to
    // the interval.
    w.walkChainage = w.lastChainage;
    return 1;
}

void CHorAlignment::WalkEntryTransition(int i, WalkPointList* list) {
    HorWalkState& w = horWalk();
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(i)];
    const double b = pi.backBearing;
    const double d = pi.turn;
    const KeyPoint bc{"BC%d",
                      pi.number + StartIndex(),
                      pi.bcY,
                      pi.bcX,
                      b + d * pi.trIn / (2.0 * pi.radius),
                      pi.bcChainage,
                      2,
                      pi.number};
    while (roadExceeds(pi.bcChainage, Running(w.walkChainage))) {
        if (WalkStops()) {
            // A list still gets its closing BC when the walk has stopped, if KeyPointDue allows
            // it; Escape gives up without it.
            if (list && !horState().escape)
                OutputKeyPoint(bc, list);
            return;
        }
        const double s = Running(w.walkChainage) - pi.btcChainage;
        // At s = 0 the walk stands on BTC itself, which WalkToCurveStart gives out, so only the
        // step is taken.
        if (!roadIsZero(s)) {
            double angle = 0.0;
            double distance = 0.0;
            // For radius 300 and trIn 60, s = 30 gives 900 / 36000 = 0.025, and the full s = 60
            // gives 0.1, the same turn as in the bearing of bc.
            ClothoidChord(s, s * s / (2.0 * pi.radius * pi.trIn), angle, distance);
            w.walkBearing = b + d * s * s / (2.0 * pi.radius * pi.trIn);
            OutputPolarPoint(pi.btcY, pi.btcX, b + d * angle, distance, list);
        }
        if (!StepChainage())
            return;
    }
    if (OutputKeyPoint(bc, list))
        w.walkChainage = w.lastChainage;
}

void CHorAlignment::WalkArc(int i) {
    HorWalkState& w = horWalk();
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(i)];
    const double d = pi.turn;
    const double tangentAtBC = pi.backBearing + d * pi.entryAngle;
    // Without a radius there are no arc points and nothing is divided by it; EC is still offered
    // afterwards.
    if (!roadIsZero(pi.radius)) {
        while (roadExceeds(pi.ecChainage, Running(w.walkChainage))) {
            if (WalkStops())
                return;
            const double a = Running(w.walkChainage) - pi.bcChainage;
            if (!roadIsZero(a)) {
                const double phi = a / (2.0 * pi.radius);
                w.walkBearing = tangentAtBC + 2.0 * d * phi;
                OutputPolarPoint(pi.bcY, pi.bcX, tangentAtBC + d * phi,
                                 2.0 * pi.radius * std::fabs(std::sin(phi)), nullptr);
            }
            if (!StepChainage())
                return;
        }
    }
    const bool exit = !roadIsZero(pi.trOut);
    // An exit transition still has trOut / (2 * radius) to turn after EC, so the bearing there
    // falls short of forwardBearing by that much.
    const double bearing = exit ? pi.forwardBearing - d * pi.trOut / (2.0 * pi.radius) : pi.forwardBearing;
    const KeyPoint ec{"EC%d", pi.number + StartIndex(), pi.ecY, pi.ecX, bearing, pi.ecChainage, 3, pi.number};
    // Without an exit transition the next straight starts from EC, and OutputPolarPoint drops its
    // first point as a repeat of the key point. With one, the walk keeps its place for
    // WalkExitTransition.
    if (OutputKeyPoint(ec, nullptr) && !exit)
        w.walkChainage = w.lastChainage;
}

void CHorAlignment::WalkExitTransition(int i, WalkPointList* list) {
    HorWalkState& w = horWalk();
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(i)];
    const double f = pi.forwardBearing;
    const double d = pi.turn;
    const KeyPoint etc{"ETC%d", pi.number + StartIndex(), pi.etcY, pi.etcX, f, pi.etcChainage, 4, pi.number};
    while (roadExceeds(pi.etcChainage, Running(w.walkChainage))) {
        if (WalkStops()) {
            if (list && !horState().escape)
                OutputKeyPoint(etc, list);
            return;
        }
        const double s = pi.etcChainage - Running(w.walkChainage);
        if (!roadIsZero(s)) {
            double angle = 0.0;
            double distance = 0.0;
            // s counts back from ETC: 45 before it, with radius 300 and trOut 60, thetaS is 2025 /
            // 36000 = 0.05625.
            const double thetaS = s * s / (2.0 * pi.radius * pi.trOut);
            ClothoidChord(s, thetaS, angle, distance);
            w.walkBearing = f - d * thetaS;
            // Seen from ETC looking back, the curve bends to the other side, so the angle is
            // subtracted.
            OutputPolarPoint(pi.etcY, pi.etcX, f + M_PI - d * angle, distance, list);
        }
        if (!StepChainage())
            return;
    }
    if (OutputKeyPoint(etc, list))
        w.walkChainage = w.lastChainage;
}
