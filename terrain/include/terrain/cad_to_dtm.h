#pragma once
// Drawing to terrain: the CAD window's straight lines (TERRAINLINESFROMCAD)
// and polylines (TERRAINPOLYTODTM picked one by one, TERRAINSELPOLYTODTM
// the selected ones, TERRAINMULTPOLYTODTM those a drawn line crosses, at
// rising heights) turned into points and break or feature lines of the
// point database.

void terrainMappingLinesFromCad();
void terrainPolyToDTM();
void terrainSelPolyToDTM();
void terrainMultPolyToDTM();
// A test of the arcs' meetings with a line: after picks of a polyline and of
// the line's two ends, the ends become points START and END and each arc's
// meeting with the line a point DEBUG1, DEBUG2, ... on surface 1, the
// meetings joined in turn by feature lines. No command word runs it.
void DebugTestBulgeIntersections();
