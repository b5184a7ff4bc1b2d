// The horizontal alignment drawn into the CAD window while the edge view
// is open.

#include "cad/window/cad_window.h"
#include "edges/edge_control.h"
#include "edges/edge_view.h"
#include "horizontal/element_plan.h"
#include "shell/road_state.h"

void DrawPlanTrack(_bsRECT*) {
    CEdgeControl* control = edgeState().current;
    CCadWindow* cad = roadState().cad;
    if (control && cad)
        roadDrawElementsInPlan(*cad, control->HorizontalElements(), roadState().defaultPen);
}
