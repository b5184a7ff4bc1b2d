#pragma once
// The work a terrace pick starts: the marks of the last run cleared, then
// either the terrace's perimeter work (top, ground, merge, volume) or its
// banks removed and, for the bank commands, the slopes asked and new banks
// built (with the level optimised when asked), or the drag started.

#include "core/geometry_records.h"
#include "database/points/survey_coord.h"

class TerraceChangeRecord;

// The run itself, with its dialogs and the CAD window, is terrace_run_command's.
// record and ref: the picked point; the bank removal leaves ref on the
// terrace's leftmost point. A dialog cancelled leaves the point database as
// it was before the pick.
void terrainTerraceRun(SURVCOORD& record, unsigned& ref);

// The terrace marks cleared on every work-surface point (of window when
// given), each change into changes when given; false when Escape stopped the
// pass.
bool terrainTerraceClearMarks(TerraceChangeRecord* changes = nullptr, const RRect* window = nullptr);

// Adds difference to the height of every marked work-surface point inside
// rectangle.
void terrainTerraceRaise(double difference, const RRect& rectangle);
