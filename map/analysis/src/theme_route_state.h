#pragma once
// The running route command's state, one at a time: made by the command,
// freed by its hook's end.

#include <memory>
#include <string>

#include "theme_route_graph.h"

class CVLTableGeneric;

struct tRouteState {
    tRouteState();
    ~tRouteState();

    // The theme is found by name at each use: the project may drop it while
    // the hook waits for a pick.
    std::string themeName;
    std::string keyName;
    tRouteGraph graph;
    std::unique_ptr<CVLTableGeneric> attributes;
    int reportColumn = -1;
    bool useLengths = false;
    int lengthColumn = -1;

    // 1 waiting for the origin, 2 for a destination.
    int mode = 1;
    int origin = 0;
    int destination = 0;
};

// The destination's route from the origin listed in the report window from
// the destination back, its objects drawn highlighted.
void mapReportRoute(tRouteState& route);
