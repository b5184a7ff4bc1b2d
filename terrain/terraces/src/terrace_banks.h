#pragma once
// The banks of the traced terrace: on every side of the perimeter, sections
// laid outward from the terrace edge to where the cut or fill slope meets the
// ground, their bank points joined to the edge and to each other by feature
// lines; bisector, fan and foot sections at the corners, and stations at the
// spacing along each side.

#include <vector>

#include "terrace_dialog_runners.h"

// The arguments are the run's (the spacing, twice the search distance, 0,
// minus the search distance) and the slopes of each side, side i (from
// perimeter vertex i - 1 to i) taking entry i - 1. Everything else comes from
// the terrace settings and the perimeter traced last.
void terrainTerraceBanks(double spacing, double twiceSearch, double zero, double minusSearch,
                         const std::vector<BankSlopes>& slopes);

// A place where the last generation made no bank point.
struct TerraceSkippedStation {
    int side = 0;  // 1 .. n - 1
    double y = 0;
    double x = 0;
    const char* why = "";  // "no ground" or "could not be added"
};
const std::vector<TerraceSkippedStation>& terrainTerraceSkippedStations();

// The skipped places added to the report window, when there are any.
void terrainTerraceSkippedStationsReport();
