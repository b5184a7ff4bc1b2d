// A long-section segment's profile shown in the road window, its elevations
// widened by a quarter of their range (5 at the least) above and below.

#include <algorithm>

#include "database/road/long_section.h"
#include "database/roadwindow/road_window_calls.h"
#include "long_extract.h"
#include "terrain_families.h"

void terrainShowLongSection(LongSection& profile) {
    _bsRECT view{};
    dbfLongSectLimits(view, &profile);
    // The limits hold the highest elevation in bottom and the lowest in top.
    const double highest = view.bottom;
    const double lowest = view.top;
    if (lowest > highest)
        return;
    const double margin = std::max((highest - lowest) / 4, 5.0);
    view.bottom = highest + margin;
    view.top = lowest - margin;
    dbfRoadInitPicture(&view, 1, "Ratio", 1, 0);
    dbfRoadClearView();
    dbfRoadPlotLongSection(terrainFamilies().longSection.perimPen, &profile, 0, 1, 0);
}
