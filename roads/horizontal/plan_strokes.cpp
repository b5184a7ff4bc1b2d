/*
 * Lays out a computed PI alignment as straights, ticks, arcs and transition points, then paints
 * them. AlignmentStrokes::Hold fills its lists through LegStrokesOf and CurveStrokesOf, and the
 * Paint functions draw from the result without laying it out again. The transitions of all curves
 * share one flat list of points in which each knows only its own stretch, so a curve must be
 * painted with the list it was made into.
 */
#include "horizontal/plan_strokes.h"

#include <cmath>

#include "cad/window/cad_window.h"
#include "core/survey_functions.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/transition_points.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// Ticks mark the ends of straights and arcs, 1 to either side.
constexpr double kTickHalf = 1.0;
constexpr double kTransitionStep = 1.0;

bool Unset(double y, double x) {
    return y == 0.0 && x == 0.0;
}

// Where the straight leaving (or reaching) the PI begins: the transition's
// end, else the arc's, else the PI itself.
PlanPoint LegEnd(const HorCurveRec& pi, bool leaving, bool endPoint) {
    const PlanPoint own{pi.y, pi.x};
    // The end entries count as having no curve, so their curve fields are not read.
    if (endPoint)
        return own;
    if (leaving) {
        if (!roadIsZero(pi.trOut))
            return {pi.etcY, pi.etcX};
        return Unset(pi.ecY, pi.ecX) ? own : PlanPoint{pi.ecY, pi.ecX};
    }
    if (!roadIsZero(pi.trIn))
        return {pi.btcY, pi.btcX};
    return Unset(pi.bcY, pi.bcX) ? own : PlanPoint{pi.bcY, pi.bcX};
}

// The tick across at, given the headings of its two halves.
TickStroke TickAt(const PlanPoint& at, const tSurvHeading& one, const tSurvHeading& other) {
    TickStroke tick;
    coreSurvPolar(at.y, at.x, one, kTickHalf, tick.a.y, tick.a.x);
    coreSurvPolar(at.y, at.x, other, kTickHalf, tick.b.y, tick.b.x);
    return tick;
}

TickStroke TickAt(const PlanPoint& at, double across) {
    return TickAt(at, coreSurvHeading(across), coreSurvHeading(across + kPi));
}

void PaintTick(CCadWindow& cad, const TickStroke& tick, int pen) {
    PaintLine(cad, tick.a, tick.b, pen, kSolidLine);
}

}  // namespace

LegStrokes LegStrokesOf(const HorCurveRec* rows, int e, int count) {
    const HorCurveRec& from = rows[e];
    const HorCurveRec& to = rows[e + 1];
    LegStrokes leg;
    leg.from = {from.y, from.x};
    leg.start = LegEnd(from, true, e == 0);
    leg.end = LegEnd(to, false, e + 1 == count - 1);
    leg.to = {to.y, to.x};
    // Both ticks lie square to the same straight.
    const double across = coreSurvDirection(leg.start.y, leg.start.x, leg.end.y, leg.end.x) + kPi / 2.0;
    const tSurvHeading one = coreSurvHeading(across);
    const tSurvHeading other = coreSurvHeading(across + kPi);
    leg.ticks[0] = TickAt(leg.start, one, other);
    leg.ticks[1] = TickAt(leg.end, one, other);
    return leg;
}

CurveStrokes CurveStrokesOf(const HorCurveRec& pi, std::vector<double>& points,
                            std::vector<ChainedPoint>& scratch) {
    CurveStrokes curve;
    const double toBC = coreSurvDirection(pi.centreY, pi.centreX, pi.bcY, pi.bcX);
    const double toEC = coreSurvDirection(pi.centreY, pi.centreX, pi.ecY, pi.ecX);
    // With the BC at bearing 350 degrees and the EC at 10, the sweep is -340: negative but over
    // half a turn, so the arc runs clockwise by 20. The test holds only for arcs of less than half
    // a turn.
    const double sweep = toEC - toBC;
    curve.arc = std::fabs(sweep) > 1e-12;
    // Bearings turn clockwise: a growing bearing runs clockwise, unless it
    // came the long way round through north.
    curve.clockwise = (sweep > 0.0) != (std::fabs(sweep) > kPi);
    for (const bool exit : {false, true}) {
        SpiralEnd start;
        SpiralEnd end;
        // A missing entry transition takes no slot, so an exit transition alone sits at index 0.
        if (!TransitionEnds(pi, exit, start, end))
            continue;
        TransitionStrokes& transition = curve.transitions[curve.transitionCount++];
        // An entry spiral ends on the arc and an exit spiral starts on it. The tick there points
        // at the centre, which makes it square to the curve.
        const PlanPoint& arcEnd = exit ? start.point : end.point;
        transition.tick = TickAt(arcEnd, coreSurvDirection(arcEnd.y, arcEnd.x, pi.centreY, pi.centreX));
        scratch.clear();
        SpiralPoints(start, end, scratch, kTransitionStep);
        // Counted in points, not doubles, and taken before the new ones go in: with 6 doubles
        // held, first is 3 and painting starts at double 6. An index also stays good when the list
        // grows and moves.
        transition.first = points.size() / 2;
        transition.count = scratch.size();
        for (const ChainedPoint& p : scratch)
            points.insert(points.end(), {p.y, p.x});
    }
    return curve;
}

void PaintLeg(CCadWindow& cad, const LegStrokes& leg, int pen) {
    PaintLine(cad, leg.from, leg.start, pen, kDashedLine);
    PaintLine(cad, leg.start, leg.end, pen, kSolidLine);
    PaintLine(cad, leg.end, leg.to, pen, kDashedLine);
    PaintTick(cad, leg.ticks[0], pen);
    PaintTick(cad, leg.ticks[1], pen);
}

void PaintArc(CCadWindow& cad, const CurveStrokes& curve, const HorCurveRec& pi, int pen) {
    if (curve.arc)
        cad.gsDisplayArc(pi.bcY, pi.bcX, pi.centreY, pi.centreX, pi.ecY, pi.ecX, curve.clockwise ? 1 : 0, pen,
                         kSolidLine, 0.0f, nullptr);
}

void PaintTransitions(CCadWindow& cad, const CurveStrokes& curve, const std::vector<double>& points,
                      int pen) {
    for (int t = 0; t < curve.transitionCount; ++t) {
        const TransitionStrokes& transition = curve.transitions[t];
        PaintTick(cad, transition.tick, pen);
        PaintPolyline(cad, points.data() + 2 * transition.first, transition.count, pen);
    }
}

void AlignmentStrokes::Hold(const HorCurveRec* rows, int count, std::uint64_t computation) {
    // The rows themselves are not compared, so a caller that changes them must pass a new
    // computation number. Without m_made, a first call with count 0 and computation 0 would pass
    // for work already done.
    if (m_made && m_count == count && m_computation == computation)
        return;
    m_made = true;
    m_count = count;
    m_computation = computation;
    m_legs.clear();
    // One slot for each entry lets Curve take the PI's own index. Of 4 rows, slots 1 and 2 are
    // filled below; slots 0 and 3 keep their defaults and paint nothing.
    m_curves.assign(count > 0 ? static_cast<std::size_t>(count) : 0, CurveStrokes{});
    m_points.clear();
    for (int e = 0; e + 1 < count; ++e)
        m_legs.push_back(LegStrokesOf(rows, e, count));
    for (int e = 1; e + 1 < count; ++e)
        m_curves[static_cast<std::size_t>(e)] = CurveStrokesOf(rows[e], m_points, m_scratch);
}
