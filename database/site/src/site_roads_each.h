#pragma once
// The walk over the road slots that the screen and the DXF share: each shown
// road with a section file, its settings loaded (the project read once a
// walk) and its progress shown.

#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_road_entries.h"
#include "database/site/site_road_settings.h"
#include "site_escape_poll.h"
#include "site_roads_view.h"

// Calls draw(road, number) for every shown road whose section file opens,
// until cancel is set (polled after each road; the waiting messages run at
// every few hundredth poll, not after every road). The road plot settings
// are given back as found: a repaint run by a message at the export's polls
// would leave the export's road in the last drawn road's styles.
template <class Draw>
void dbfForEachShownRoad(int& cancel, RoadOpenFailure failure, Draw&& draw);

// Road n's section file with its settings loaded; null when it has none.
std::shared_ptr<tRoadView> dbfStartRoad(int number, RoadOpenFailure failure, const tRoadSettingsSource& settings);
// The progress bar at step of the road's 52 steps; 0 ends it.
void dbfRoadProgress(int step);
void dbfEndRoad();

template <class Draw>
void dbfForEachShownRoad(int& cancel, RoadOpenFailure failure, Draw&& draw) {
    cancel = 0;
    dbfCurrentRoadNumber();  // puts an active road out of the slots back to 1
    const RoadPlotSettings found = dbfRoadPlotSettings();
    const tRoadSettingsSource settings(dbfMaxRoads() - 1);
    for (int n = 1; n <= dbfMaxRoads() && cancel == 0; ++n) {
        if (dbfRoadShown(n) != 0) {
            if (const std::shared_ptr<tRoadView> road = dbfStartRoad(n, failure, settings)) {
                draw(*road, n);
                dbfEndRoad();
            }
        }
        dbfPollEscape(cancel);
    }
    dbfRoadPlotSettings() = found;
    dbfForgetUnusedRoadViews();
}
