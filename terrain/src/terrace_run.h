#pragma once
// The work a terrace pick starts: the marks of the last run cleared, then the
// terrace's perimeter work (top, ground, merge, volume) or its banks removed.

#include "database/points/survey_coord.h"

// record and ref: the picked point; the bank removal leaves ref on the
// terrace's leftmost point.
void terrainTerraceRun(SURVCOORD& record, unsigned& ref);

// The terrace marks cleared on every work-surface point; false when Escape
// stopped the pass.
bool terrainTerraceClearMarks();
