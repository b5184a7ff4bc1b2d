#pragma once
// Road rehabilitation, as the main program's command runs it: an existing
// road surveyed into the terrain model or drawn in the CAD window turned
// into road design data.

// ROADREHAB: with a terrain open and no other road function running, the
// road-from-terrain dialog, the question where the horizontal alignment
// comes from, and the extraction started.
void DoRoadRehab();
