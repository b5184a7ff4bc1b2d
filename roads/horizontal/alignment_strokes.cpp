// The pieces of the PI alignment painted on the CAD window: the straights
// between PIs, the arcs and the transitions, on the screen only.

#include <algorithm>
#include <vector>

#include "cad/window/cad_window.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/plan_strokes.h"
#include "shell/road_state.h"

namespace {

// The chainage query draws the leg it starts from in the next pen.
constexpr int kChainageQuery = 15;

}  // namespace

void PaintLine(CCadWindow& cad, const PlanPoint& from, const PlanPoint& to, int pen, int lineType,
               float width) {
    // Y runs across the window, X up it.
    cad.gsDisplayLine(from.y, from.x, to.y, to.x, pen, static_cast<short>(lineType), width, nullptr);
}

void PaintPolyline(CCadWindow& cad, const double* yx, std::size_t count, int pen) {
    // One figure for the whole run: the window's cost is per figure. A run
    // longer than a figure holds goes in pieces that share their ends.
    constexpr std::size_t kMostVertices = 16000;
    for (std::size_t first = 0; first + 1 < count; first += kMostVertices - 1)
        cad.gsDisplayPolyline(static_cast<short>(std::min(kMostVertices, count - first)), yx + 2 * first, pen,
                              kSolidLine, nullptr);
}

void CHorAlignment::DrawLeg(int e, int pen) {
    CCadWindow* cad = roadState().cad;
    const int count = horState().piCount;
    if (!cad || e < 0 || e + 1 >= count)
        return;
    PaintLeg(*cad, LegStrokesOf(m_rows.get(), e, count), pen);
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
    m_paintPoints.clear();
    PaintArc(*cad, CurveStrokesOf(pi, m_paintPoints, m_paintScratch), pi, pen);
    DrawTransitions(e, pen);
}

void CHorAlignment::DrawTransitions(int e, int pen) {
    CCadWindow* cad = roadState().cad;
    if (!cad || e < 1 || e + 1 >= horState().piCount)
        return;
    m_paintPoints.clear();
    const CurveStrokes curve =
        CurveStrokesOf(m_rows[static_cast<std::size_t>(e)], m_paintPoints, m_paintScratch);
    PaintTransitions(*cad, curve, m_paintPoints, pen);
}
