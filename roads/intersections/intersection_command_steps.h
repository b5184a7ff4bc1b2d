#pragma once
// What the intersection commands share as they start and while they work.

#include "database/road/road_state.h"

class CRoadIntersection;

// The CAD function ended and its break cleared; true when a terrain is open.
bool IntersectionCommandStarts();
// The current intersection for a command that needs one; none, after
// "No Intersection file Loaded" unless quiet, when there is none.
CRoadIntersection* IntersectionToWorkOn(bool quiet = false);
// The escape flag cleared for the command's own run.
void ClearIntersectionEscape();
// 1 while the layout is valid.
int IntersectionLayoutValid();

// The road busy while the command works.
class RoadBusyScope {
public:
    RoadBusyScope() { dbfRoadSetBusyFlag(1); }
    ~RoadBusyScope() { dbfRoadSetBusyFlag(0); }
    RoadBusyScope(const RoadBusyScope&) = delete;
    RoadBusyScope& operator=(const RoadBusyScope&) = delete;
};
