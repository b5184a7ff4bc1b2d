#pragma once
// What both drainage commands show of an outlet and of a water course: the
// nodes that drain to the outlet, and the course's median gradient.

#include <functional>
#include <vector>

#include "drainage_grid.h"

struct DrainageCoursePoint {
    double x = 0;
    double y = 0;
    double elevation = 0;  // metres above the grid's datum
};

struct DrainageCatchmentArea {
    int count = 0;         // nodes; the area is count * d * d
    double longestY = 0;   // where the longest flow path to the outlet starts
    double longestX = 0;
};

// The nodes whose flow path reaches the outlet, the outlet included (so the
// count is the outlet's upstream count), each handed to node (when given) at
// its position as it is found.
DrainageCatchmentArea terrainDrainageCatchmentNodes(int outletR, int outletC, const DrainageGrid& grid,
                                                    const std::function<void(double y, double x)>& node);
// The same with each node drawn as a filled square of side d in the
// catchment pen's colour, and stored as a closed polyline when the settings
// ask for it.
DrainageCatchmentArea terrainDrainageCatchment(int outletR, int outletC, const DrainageGrid& grid);

// The median of the gradients between consecutive course points, in per
// cent (negative downhill); 0 for fewer than two points.
double terrainDrainageMedianGradient(const std::vector<DrainageCoursePoint>& course);
