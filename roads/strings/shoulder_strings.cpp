// The shoulder, median and pivot strings from the road's edge data.

#include "strings/road_strings.h"

void CRoadStrings::BuildShoulderStrings(INI_LIST&, UI_LIST*, CrossfallBreak*, int, int) {}

int CRoadStrings::RebuildShoulders() { return 0; }

void RoadFeaturesHook(FILE*) {}
