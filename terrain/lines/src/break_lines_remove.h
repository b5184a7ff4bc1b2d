#pragma once
// The break or feature line nearest to a click, taken away.

#include <functional>

struct SURVCOORD;

// 1 when the site display's filter is off or passes both ends, else 0.
int terrainLineEndsPassFilter(const SURVCOORD& p, const SURVCOORD& q);

// Takes away the line of the kind (feature 1) nearest to the pick (x across,
// y up) among those of the view and just outside it whose ends the filter
// passes, its quick contours wiped and drawn again round it; erase is told
// of the line once it is gone, before the contours come back.
void terrainRemoveNearestLine(
    int feature, double x, double y,
    const std::function<void(const SURVCOORD& p, const SURVCOORD& q, int feature)>& erase);
