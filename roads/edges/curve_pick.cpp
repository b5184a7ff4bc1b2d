// The curve nearest to a chainage the graphical editor picks, and the slave
// edit there: the curve dialog on that curve and its rows written again.

#include <climits>
#include <cmath>

#include "core/messages.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "spread/spread_frame.h"

namespace {

double PickTolerance(double v) {
    return std::fabs(v) * 1e-12 + 1e-12;
}

}  // namespace

int CEdgeControl::CurveNear(double chainage) {
    auto* first = static_cast<HorElement*>(m_horList.First());
    if (!first)
        return 0;
    NoteAlignmentEnds();
    const EdgeEditState& state = edgeState();
    // The walk starts from the nearer end and goes on while each curve's
    // middle comes nearer.
    const bool fromEnd = std::fabs(state.haEnd - chainage) - PickTolerance(state.haEnd - chainage) <=
                         std::fabs(chainage - state.haStart);
    auto step = [fromEnd](const HorElement* c) {
        return fromEnd ? HorElement::PreviousCurve(c) : HorElement::NextCurve(c);
    };
    HorElement* c = fromEnd ? HorElement::PreviousCurve(static_cast<HorElement*>(m_horList.Last()))
                            : (first->type == 'c' ? first : HorElement::NextCurve(first));
    HorElement* candidate = c;
    double best = INT_MAX;
    double previousBest = 0.0;
    for (; c; c = step(c)) {
        const auto* next = static_cast<const HorElement*>(c->Next());
        if (!next)
            continue;
        const double distance = std::fabs((c->startChainage + next->startChainage) / 2.0 - chainage);
        if (best - PickTolerance(best) > distance) {
            best = distance;
            candidate = c;
        }
        if (best == previousBest)
            break;
        previousBest = best;
    }
    return candidate ? candidate->number : 0;
}

void CEdgeControl::SlaveEditAt(double chainage) {
    if (m_horList.Count() == 0)
        return;
    const int curve = CurveNear(chainage);
    if (curve == 0) {
        ErrorMessage("No curve found at this position.");
        return;
    }
    ReadCurveSuper();
    int all = 0;
    if (DisplayEdgeSlaveDetailsDlg(&m_horList, curve, &all, &m_warnings))
        RedevelopCurves(all);
    if (m_pSpread) {
        ShowCrossfalls();
        m_pSpread->UpdateData();
    }
    dbfRoadSetFocus();
    dbfRoadRedraw();
}
