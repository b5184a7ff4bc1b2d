/*
 * Opens a road and readies what its drawing relies on: settings, design file and progress display.
 * A null view returns before any of this is set up, so dbfEndRoad is due only after a successful
 * start.
 */
#include "site_roads_each.h"

#include <cstdio>

#include "database/points/database_utilities.h"
#include "database/site/site_road_settings.h"
#include "site_road_design_file.h"

namespace {

constexpr int kRoadSteps = 52;

}  // namespace

std::shared_ptr<tRoadView> dbfStartRoad(int number, RoadOpenFailure failure, const tRoadSettingsSource& settings) {
    std::shared_ptr<tRoadView> road = dbfRoadView(number, failure);
    if (!road)
        return nullptr;
    // Each road in its own styles, on the screen and in the DXF alike.
    dbfLoadRoadLineSettings(number - 1, settings);
    // Line and text settings count roads from 0, the range from 1.
    dbfLoadRoadTextSettings(number - 1, settings);
    dbfLoadRoadRange(number, settings);
    dbfStartRoadDesignFile(number);
    char status[64];
    std::snprintf(status, sizeof status, "Plotting road %d (Esc to cancel)", number);
    dbfDispStatus(status, 1);
    dbfDispGraph(0, 0, status);
    return road;
}

void dbfRoadProgress(int step) {
    dbfDispGraph(step, kRoadSteps, nullptr);
}

void dbfEndRoad() {
    dbfEndRoadDesignFile();
    dbfDispGraph(0, 0, nullptr);
    dbfDispStatus(nullptr, 2);
}
