// The commands on the intersection file and its listing: Load, Save and
// Review.

#include "database/road/road_opening.h"
#include "intersections/intersection_command_steps.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "roads/intersections.h"
#include "shell/module_values.h"

void roadIntersectionLoad() {
    if (!IntersectionCommandStarts())
        return;
    CRoadIntersection* intersection = currentIntersection();
    if (intersection != nullptr) {
        dbfRoadOpen();
    } else {
        if (dbfRoadChangeOrExit() == 0)
            return;
        intersection = &makeCurrentIntersection();
    }
    RoadBusyScope busy;
    ClearIntersectionEscape();
    intersection->PromptSaveChanges();
    intersectionValues().layoutValid = intersection->LoadFile();
}

void roadIntersectionSave() {
    if (!IntersectionCommandStarts())
        return;
    CRoadIntersection* intersection = IntersectionToWorkOn(true);
    if (intersection == nullptr)
        return;
    dbfRoadOpen();
    RoadBusyScope busy;
    ClearIntersectionEscape();
    intersection->SaveFile();
}

void roadIntersectionReviewLayout() {
    if (!IntersectionCommandStarts())
        return;
    CRoadIntersection* intersection = IntersectionToWorkOn();
    if (intersection == nullptr)
        return;
    dbfRoadOpen();
    RoadBusyScope busy;
    ClearIntersectionEscape();
    if (IntersectionLayoutValid())
        intersection->ListLayout();
}
