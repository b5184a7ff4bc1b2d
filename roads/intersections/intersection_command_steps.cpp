/*
 * Gates an intersection command: the terrain check comes first, then the current intersection, and
 * only when both hold is the road opened on request and the escape flag reset.
 */
#include "intersections/intersection_command_steps.h"

#include "core/messages.h"
#include "database/road/road_opening.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"
#include "shell/road_list.h"

bool IntersectionCommandStarts() {
    return roadCommandHasTerrain();
}

CRoadIntersection* IntersectionCommand(RoadOpening road, bool quiet) {
    if (!IntersectionCommandStarts())
        return nullptr;
    CRoadIntersection* intersection = currentIntersection();
    if (intersection == nullptr) {
        if (!quiet)
            ErrorMessage("No Intersection file Loaded", intersectionOwner());
        return nullptr;
    }
    if (road == RoadOpening::Open)
        dbfRoadOpen();
    // Left set by an earlier command, the flag would make CoordinateEdge skip its parts.
    intersectionValues().escape = 0;
    return intersection;
}

int IntersectionLayoutValid() {
    return intersectionValues().layoutValid;
}
