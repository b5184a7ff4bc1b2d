#pragma once
// What the chainage marks of a road share on the screen and in the DXF
// export: which chainages are marked, their label texts, the road's name and
// the upright turn of aligned labels.

#include <string>

#include "database/site/site_road_settings.h"
#include "site_roads_view.h"

// The fractional remainder of chainage / interval, 0 for a multiple (to the
// quotient's fourth decimal); an interval of 0 never gives 0.
double dbfIntervalRemainder(double chainage, double interval);

// Chainage i is marked for the interval: a multiple of it, the road's last
// chainage, a key point (when key points are marked) or a skewed section
// (when skews are marked).
bool dbfRoadMarkDue(const tRoadView& road, int i, double interval, const RoadTextStyle& style);

// The design value [Vazuv] HorStartIndex: the active road's from its design
// file in memory, another road's read from its own file; 0 without one.
int dbfRoadHorStartIndex(int road);
// [RoadList] Road<n>, the key itself by default.
std::string dbfRoadNameText(int road);

// The chainage's label: its name, and for a skewed section with skews marked
// " @ <skew>" followed by the degree sign given.
std::string dbfRoadMarkText(const CHGBASE& c, int horStartIndex, const RoadTextStyle& style, const char* degree);
// The section is marked turned by its skew.
bool dbfRoadMarkSkewed(const CHGBASE& c, const RoadTextStyle& style);

// The CAD text justification of the label placement option.
int dbfRoadLabelJustification(int placement);

// The angle turned by half a turn when it would read upside down, within
// half a turn of 0.
double dbfUprightAngle(double angle);
