#pragma once
// The stretch of the main road's tie string between the ends of a join's
// two bell-mouths, recorded as the main road's gap.

#include "core/ui_list.h"
#include "horizontal/chained_points.h"

// Where each bell-mouth ends on the main road; an end of a bell-mouth that
// was not fitted says nothing.
struct BellMouthEnds {
    PlanPoint left;
    PlanPoint right;
    bool leftFitted = false;
    bool rightFitted = false;
};

// A gap of from = to = 0 when the tie string passes neither end.
struct InterGap {
    double from = 0.0;
    double to = 0.0;
};

// From the vertex after the first end met along the tie string to the
// vertex of the other end; a first end on the tie string's last vertex
// gives the gap of that vertex alone.
InterGap FindInterGap(const UI_LIST& tieString, const BellMouthEnds& ends);
