// Calculate and CAD Dump: both edges of a valid layout calculated, listed
// and drawn, in the road window or into the CAD window.

#include "cad/window/cad_window.h"
#include "intersections/intersection_command_steps.h"
#include "intersections/road_intersection.h"
#include "roads/intersections.h"
#include "shell/road_state.h"

void roadIntersectionCalculate() {
    CRoadIntersection* ri = IntersectionCommand(RoadOpening::Open);
    if (ri == nullptr)
        return;
    RoadBusyScope busy;
    if (IntersectionLayoutValid())
        ri->Calculate();
}

void roadIntersectionCadDump() {
    CRoadIntersection* ri = IntersectionCommand(RoadOpening::LeaveAlone);
    if (ri == nullptr || !IntersectionLayoutValid())
        return;
    CCadWindow* cad = roadState().cad;
    ri->cad = cad;
    ri->cadDump = 1;
    ri->Calculate();
    if (cad != nullptr)
        cad->gsRefresh();
    ri->cadDump = 0;
}
