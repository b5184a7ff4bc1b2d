#include "intersections/intersection_command_steps.h"

#include "core/messages.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"
#include "shell/road_list.h"

bool IntersectionCommandStarts() {
    return roadCommandHasTerrain();
}

CRoadIntersection* IntersectionToWorkOn(bool quiet) {
    CRoadIntersection* intersection = currentIntersection();
    if (intersection == nullptr && !quiet)
        ErrorMessage("No Intersection file Loaded", intersectionOwner());
    return intersection;
}

void ClearIntersectionEscape() {
    intersectionValues().escape = 0;
}

int IntersectionLayoutValid() {
    return intersectionValues().layoutValid;
}
