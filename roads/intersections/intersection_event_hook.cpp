/*
 * Redraws the current intersection whenever the road window repaints, provided its edges are
 * calculated; a null event or any other kind is ignored.
 */
#include "intersections/intersection_event_hook.h"

#include "database/roadwindow/road_event.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"

void IntersectionEventHook(EVENT* event) {
    if (event == nullptr || event->kind != kRoadPaint)
        return;
    CRoadIntersection* intersection = currentIntersection();
    if (intersection != nullptr && roadModules().intersection.calculated)
        intersection->Draw();
}
