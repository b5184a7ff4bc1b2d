// Coordinate: both edges of a calculated intersection listed at the
// coordination interval, and stored as the coordination dialog asks.

#include "intersections/intersection_command_steps.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "output/output_wnd.h"
#include "roads/intersections.h"
#include "runners/exchange_runners.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

void roadIntersectionCoordinate() {
    CRoadIntersection* ri = IntersectionCommand(RoadOpening::Open);
    if (ri == nullptr)
        return;
    RoadBusyScope busy;
    IntersectionValues& v = intersectionValues();
    if (!IntersectionLayoutValid() || v.calculated == 0 || !DisplayIntCoordDetailsDlg())
        return;
    roadState().output->Setup(1);
    if (v.includeLayoutPoints != 0)
        ri->StoreLayoutPoints();
    ri->CoordinateEdge("Left", "l", ri->leftEdge);
    if (v.escape == 0)
        ri->CoordinateEdge("Right", "r", ri->rightEdge);
}
