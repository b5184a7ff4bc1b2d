#pragma once
// Manual optimisation: the current section's design moved by hand in the
// road window, its batters applied again after every move.

#include "core/geometry_records.h"
#include "database/roadwindow/road_event.h"
#include "database/strings/xsection.h"

struct ManualOptimiseState {
    // The last event's position (offset, elevation) and the last shift.
    PNT_2D_record anchor{0, 0};
    double shift = 0;
};
ManualOptimiseState& manualOptimise();

// The road window's hook while a section is being optimised by hand.
void ManualOptimiseHook(EVENT* event);

// The section's point nearest to the position; a later point wins only
// when nearer by more than 1e-12. An empty section gives the position.
PNT_2D_record NearestSectionPoint(double offset, double elevation, const XSECTION& section);

// The road reserve's left (x) and right (y) offsets at the chainage: the
// start values before its start, the stop values after its stop, linear
// between.
PNT_2D_record RoadReserveAt(double chainage);
