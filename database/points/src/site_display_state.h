#pragma once
// The site display's state shared by its source files.

#include "core/geometry_records.h"
#include "database/points/name_filter.h"

// The nineteen switches of project [Terrain] DisplayControl, by field.
enum SiteSwitch {
    kShowPoints = 1,
    kShowLines = 2,
    kShowContours = 3,
    kShowRoads = 4,
    kShowFilter = 5,
    kShowNames = 6,
    kShowHeights = 7,
    kShowSymbols = 12,
    kShowStrings = 18,
    kSwitchCount = 19,
};

struct SiteDisplayState {
    int open = 0;
    int switches[kSwitchCount + 1] = {};
    int pens[129] = {};
    int lineHidden[129] = {};
    NAMEFILT filter{};
};

SiteDisplayState& dbfSiteState();

// Calls the redraw hook, then the error-redraw hook, with the repainted rectangle.
void dbfRunRedrawHooks(_bsRECT* rect);
