// The pieces of the PI alignment painted on the CAD window: the straights
// between PIs, the arcs and the transitions, on the screen only.

#include <algorithm>
#include <cmath>
#include <vector>

#include "cad/window/cad_window.h"
#include "core/survey_functions.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/transition_points.h"
#include "shell/road_state.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
// The chainage query draws the leg it starts from in the next pen.
constexpr int kChainageQuery = 15;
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

void Tick(CCadWindow& cad, const PlanPoint& at, double across, int pen) {
    PlanPoint a;
    PlanPoint b;
    coreSurvPolar(at.y, at.x, across, kTickHalf, a.y, a.x);
    coreSurvPolar(at.y, at.x, across + kPi, kTickHalf, b.y, b.x);
    PaintLine(cad, a, b, pen, kSolidLine);
}

}  // namespace

void PaintLine(CCadWindow& cad, const PlanPoint& from, const PlanPoint& to, int pen, int lineType,
               float width) {
    // Y runs across the window, X up it.
    cad.gsDisplayLine(from.y, from.x, to.y, to.x, pen, static_cast<short>(lineType), width, nullptr);
}

void PaintPolyline(CCadWindow& cad, const std::vector<ChainedPoint>& points, int pen) {
    // One figure for the whole run: the window's cost is per figure. A run
    // longer than a figure holds goes in pieces that share their ends.
    constexpr std::size_t kMostVertices = 16000;
    static std::vector<double> across;
    for (std::size_t first = 0; first + 1 < points.size(); first += kMostVertices - 1) {
        const std::size_t count = std::min(kMostVertices, points.size() - first);
        across.clear();
        for (std::size_t i = first; i < first + count; ++i)
            across.insert(across.end(), {points[i].y, points[i].x});
        cad.gsDisplayPolyline(static_cast<short>(count), across.data(), pen, kSolidLine, nullptr);
    }
}

void CHorAlignment::DrawLeg(int e, int pen) {
    CCadWindow* cad = roadState().cad;
    const int count = horState().piCount;
    if (!cad || e < 0 || e + 1 >= count)
        return;
    const HorCurveRec& from = m_rows[static_cast<std::size_t>(e)];
    const HorCurveRec& to = m_rows[static_cast<std::size_t>(e + 1)];
    const PlanPoint start = LegEnd(from, true, e == 0);
    const PlanPoint end = LegEnd(to, false, e + 1 == count - 1);
    PaintLine(*cad, {from.y, from.x}, start, pen, kDashedLine);
    PaintLine(*cad, start, end, pen, kSolidLine);
    PaintLine(*cad, end, {to.y, to.x}, pen, kDashedLine);
    const double across = coreSurvDirection(start.y, start.x, end.y, end.x) + kPi / 2.0;
    Tick(*cad, start, across, pen);
    Tick(*cad, end, across, pen);
}

int CHorAlignment::LegPen(int row, int pen) const {
    const HorizontalState& state = horState();
    if (state.operation == kChainageQuery && row == state.currentPI)
        return pen >= 255 ? 1 : pen + 1;
    return pen;
}

void CHorAlignment::DrawTangents(int row, int pen) {
    const int e = row - 1;
    if (e < 0 || e >= horState().piCount)
        return;
    if (row != 1)
        DrawLeg(e - 1, pen);
    DrawLeg(e, LegPen(row, pen));
}

void CHorAlignment::DrawCurveArc(int row, int pen) {
    CCadWindow* cad = roadState().cad;
    const int e = row - 1;
    if (!cad || row == 1 || e < 1 || e + 1 >= horState().piCount)
        return;
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(e)];
    const double toBC = coreSurvDirection(pi.centreY, pi.centreX, pi.bcY, pi.bcX);
    const double toEC = coreSurvDirection(pi.centreY, pi.centreX, pi.ecY, pi.ecX);
    const double sweep = toEC - toBC;
    if (std::fabs(sweep) > 1e-12) {
        // Bearings turn clockwise: a growing bearing runs clockwise, unless
        // it came the long way round through north.
        const bool clockwise = (sweep > 0.0) != (std::fabs(sweep) > kPi);
        cad->gsDisplayArc(pi.bcY, pi.bcX, pi.centreY, pi.centreX, pi.ecY, pi.ecX, clockwise ? 1 : 0, pen,
                          kSolidLine, 0.0f, nullptr);
    }
    DrawTransitions(e, pen);
}

void CHorAlignment::DrawTransitions(int e, int pen) {
    CCadWindow* cad = roadState().cad;
    if (!cad || e < 1 || e + 1 >= horState().piCount)
        return;
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(e)];
    std::vector<ChainedPoint>& points = m_paintPoints;
    for (const bool exit : {false, true}) {
        SpiralEnd start;
        SpiralEnd end;
        if (!TransitionEnds(pi, exit, start, end))
            continue;
        const PlanPoint& arcEnd = exit ? start.point : end.point;
        Tick(*cad, arcEnd, coreSurvDirection(arcEnd.y, arcEnd.x, pi.centreY, pi.centreX), pen);
        points.clear();
        SpiralPoints(start, end, points, kTransitionStep);
        PaintPolyline(*cad, points, pen);
    }
}
