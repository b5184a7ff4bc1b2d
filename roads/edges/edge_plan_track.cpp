// The horizontal alignment drawn into the CAD window while the edge view
// is open.

#include "cad/window/cad_window.h"
#include "edges/edge_control.h"
#include "edges/edge_view.h"
#include "horizontal/element_plan.h"
#include "shell/road_state.h"

void CEdgeControl::DrawAlignmentInPlan() {
    if (CCadWindow* cad = roadState().cad)
        roadDrawElementsInPlan(*cad, m_horList, roadState().defaultPen);
}

void DrawPlanTrack(_bsRECT*) {
    if (CEdgeControl* control = edgeState().current)
        control->DrawAlignmentInPlan();
}
