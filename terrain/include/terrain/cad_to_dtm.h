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
