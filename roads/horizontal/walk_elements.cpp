// The element method's walkers: one element of the element list up to the
// next, each walker acting only on its kind of element.

#include <cmath>

#include "core/survey_functions.h"
#include "database/road/alignment_geometry.h"
#include "database/road/chainage_names.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/road_elements.h"
#include "horizontal/walk_state.h"

namespace {

// walkChainage is kept as shown on the road, while the elements carry running chainages, so
// comparisons and distances go through this conversion first.
double RunningWalk() {
    return dbfChgEquation(horWalk().walkChainage);
}

// The element lies wholly before or after the walk's next point.
bool OutsideWalk(const HorElementRow& e, const HorElementRow& next) {
    const double walk = RunningWalk();
    // A walk standing exactly on either end is not outside, so an element is still entered at its
    // very end and an arc can give its EC there.
    return roadExceeds(e.chainage, walk) || roadExceeds(walk, next.chainage);
}

double Direction(const HorElementRow& from, const HorElementRow& to) {
    return coreSurvDirection(from.y, from.x, to.y, to.x);
}

double SignOf(double radius) {
    return radius < 0.0 ? -1.0 : 1.0;
}

// The clothoid point s along a transition of length L turning through
// theta: the direction off its start tangent and the distance from it.
void TransitionChord(double s, double length, double theta, double& angle, double& distance) {
    double x = 0.0;
    double y = 0.0;
    // The angle turned grows with the square of the distance: with length 60 and theta 0.1, s = 30
    // has turned 900 / 3600 * 0.1 = 0.025.
    dbfQubicSpiraldata_half(s, s * s / (length * length) * theta, x, y);
    angle = std::atan2(y, x);
    distance = std::hypot(x, y);
}

// A transition element from e to next laid on the radius: its length, the
// angle it turns through, its side and the angle of its chord off its
// start tangent.
struct Transition {
    double length = 0.0;
    double theta = 0.0;
    // The side: 1 for a positive radius, -1 for a negative one. The other members are unsigned.
    double d = 1.0;
    double chordAngle = 0.0;
};

Transition TransitionOf(const HorElementRow& e, const HorElementRow& next, double radius) {
    Transition t;
    t.length = next.chainage - e.chainage;
    // Half of what an arc of the same length turns: 60 long on radius 300 gives 60 / 600 = 0.1
    // radians. The radius must not be zero, which both callers test first.
    t.theta = t.length / (2.0 * std::fabs(radius));
    t.d = SignOf(radius);
    double chord = 0.0;
    TransitionChord(t.length, t.length, t.theta, t.chordAngle, chord);
    return t;
}

}  // namespace

void CHorAlignment::WalkStraightElement(HorElementRow& e, const HorElementRow& next) {
    if (e.type != 's' || OutsideWalk(e, next))
        return;
    HorWalkState& w = horWalk();
    // A bearing of zero stands for not yet known. The computed one is written back into the
    // element, so later walks use it directly.
    if (e.bearing == 0.0)
        e.bearing = Direction(e, next);
    w.walkBearing = e.bearing;
    // A point on the end chainage is included here, while the loops of the curved elements stop
    // short and leave the end to a key point.
    while (!WalkStops() && !roadExceeds(RunningWalk(), next.chainage)) {
        OutputPolarPoint(e.y, e.x, e.bearing, RunningWalk() - e.chainage, nullptr);
        if (!StepChainage())
            return;
    }
}

void CHorAlignment::WalkEntryTransitionElement(HorElementRow& e, const HorElementRow& next) {
    if (e.type != 't' || e.radius != 0.0 || next.radius == 0.0 || OutsideWalk(e, next))
        return;
    // The clothoid formulas divide by the length squared.
    if (roadIsZero(next.chainage - e.chainage))
        return;
    HorWalkState& w = horWalk();
    const auto [length, theta, d, chordAngle] = TransitionOf(e, next, next.radius);
    if (e.bearing == 0.0)
        e.bearing = Direction(e, next) - d * chordAngle;
    OutputKeyPoint({"BTC%d", e.number, e.y, e.x, e.bearing, e.chainage, 1, e.number}, nullptr);
    while (roadExceeds(next.chainage, RunningWalk()) && !WalkStops()) {
        const double s = RunningWalk() - e.chainage;
        double angle = 0.0;
        double distance = 0.0;
        TransitionChord(s, length, theta, angle, distance);
        // Set before the point goes out, because offset points and the tangent listing read
        // walkBearing.
        w.walkBearing = e.bearing + d * s * s / (length * length) * theta;
        OutputPolarPoint(e.y, e.x, e.bearing + d * angle, distance, nullptr);
        if (!StepChainage())
            return;
    }
}

void CHorAlignment::WalkArcElement(HorElementRow& e, const HorElementRow& next) {
    if (e.type != 'c' || e.radius == 0.0 || OutsideWalk(e, next))
        return;
    HorWalkState& w = horWalk();
    const double d = SignOf(e.radius);
    const double r = std::fabs(e.radius);
    const double length = next.chainage - e.chainage;
    if (e.bearing == 0.0)
        e.bearing = Direction(e, next) - d * length / (2.0 * r);
    OutputKeyPoint({"BC%d", e.number, e.y, e.x, e.bearing, e.chainage, 2, e.number}, nullptr);
    while (roadExceeds(next.chainage, RunningWalk()) && !WalkStops()) {
        // phi is half the angle turned, which is also the angle between tangent and chord. At 100
        // along radius 500, phi is 0.1, the bearing has turned 0.2 and the chord is 1000 * sin 0.1
        // = 99.833.
        const double phi = (RunningWalk() - e.chainage) / (2.0 * r);
        w.walkBearing = e.bearing + 2.0 * d * phi;
        OutputPolarPoint(e.y, e.x, e.bearing + d * phi, 2.0 * r * std::fabs(std::sin(phi)), nullptr);
        if (!StepChainage())
            return;
    }
    // A walk that only ran past the stop chainage goes on to the key point, where KeyPointDue
    // decides whether EC is within range.
    if (horState().escape || w.walkEnded)
        return;
    OutputKeyPoint({"EC%d", e.number, next.y, next.x, e.bearing + 2.0 * d * length / (2.0 * r), next.chainage,
                    3, e.number},
                   nullptr);
}

void CHorAlignment::WalkExitTransitionElement(HorElementRow& e, const HorElementRow& next) {
    if (e.type != 't' || e.radius == 0.0 || OutsideWalk(e, next))
        return;
    if (roadIsZero(next.chainage - e.chainage))
        return;
    HorWalkState& w = horWalk();
    const auto [length, theta, d, chordAngle] = TransitionOf(e, next, e.radius);
    // The bearing at the transition's end, looking back along it.
    if (e.bearing == 0.0)
        e.bearing = Direction(next, e) + d * chordAngle;
    while (roadExceeds(next.chainage, RunningWalk()) && !WalkStops()) {
        // Counted back from the end that meets the straight, since the clothoid formulas start
        // where there is no curvature.
        const double s = next.chainage - RunningWalk();
        double angle = 0.0;
        double distance = 0.0;
        TransitionChord(s, length, theta, angle, distance);
        // e.bearing looks back along the transition, so M_PI turns it into the walking direction,
        // and the turn still to come is taken off.
        w.walkBearing = e.bearing + M_PI - d * s * s / (length * length) * theta;
        OutputPolarPoint(next.y, next.x, e.bearing - d * angle, distance, nullptr);
        if (!StepChainage())
            return;
    }
    if (horState().escape || w.walkEnded)
        return;
    OutputKeyPoint({"ETC%d", e.number, next.y, next.x, e.bearing + M_PI, next.chainage, 4, e.number},
                   nullptr);
}
