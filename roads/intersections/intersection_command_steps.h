#pragma once
// What the intersection commands share as they start and while they work.

#include "database/road/road_state.h"

class CRoadIntersection;

// Whether a command opens the road before it works.
enum class RoadOpening { Open, LeaveAlone };

// The start of every command but New and Load: the CAD function ended and
// its break cleared, nothing without a terrain, "No Intersection file
// Loaded" without an intersection (unless quiet), then the road opened as
// asked and the escape flag cleared. The intersection to work on, or none.
CRoadIntersection* IntersectionCommand(RoadOpening road, bool quiet = false);
// The CAD function ended and its break cleared; true when a terrain is open.
bool IntersectionCommandStarts();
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
