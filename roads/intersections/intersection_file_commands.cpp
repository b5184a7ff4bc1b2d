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
        // Without a current intersection the road is changed first; a refusal returns before one
        // is made.
        if (dbfRoadChangeOrExit() == 0)
            return;
        intersection = &makeCurrentIntersection();
    }
    RoadBusyScope busy;
    intersectionValues().escape = 0;
    // Asked before LoadFile, which overwrites the layout and curves in place; a false answer
    // leaves them untouched.
    if (!intersection->PromptSaveChanges())
        return;
    // A failed load stores 0 here, and SaveFile writes nothing while it is 0, so a half-read
    // layout cannot replace a file.
    intersectionValues().layoutValid = intersection->LoadFile();
}

void roadIntersectionSave() {
    CRoadIntersection* intersection = IntersectionCommand(RoadOpening::Open, true);
    if (intersection == nullptr)
        return;
    RoadBusyScope busy;
    // The result is not needed: a failed write has shown its message and left dataChanged as it
    // was.
    intersection->SaveFile();
}

void roadIntersectionReviewLayout() {
    CRoadIntersection* intersection = IntersectionCommand(RoadOpening::Open);
    if (intersection == nullptr)
        return;
    RoadBusyScope busy;
    if (IntersectionLayoutValid())
        intersection->ListLayout();
}
