/*
 * Measures a catchment on the drainage grid and the typical slope of a watercourse. The catchment
 * is found by following the flow path from each node and keeping those that reach the outlet, with
 * the farthest of them by steps noted on the way. The slope is worked out separately, from the
 * points of a course in their order.
 */
#include "drainage_catchment.h"

#include <algorithm>

#include "core/survey_functions.h"
#include "database/points/database_utilities.h"

DrainageCatchmentArea terrainDrainageCatchmentNodes(int outletR, int outletC, const DrainageGrid& grid,
                                                    const std::function<void(double y, double x)>& node) {
    static constexpr const char* kText = "Determining catchment area";
    dbfDispStatus(kText, 4);
    dbfDispGraph(0, 0, kText);
    DrainageCatchmentArea area;
    int longest = 0;
    const int total = grid.rows * grid.cols;
    // Every node, the last interior row and column and the outlet itself
    // included, so that a catchment and its mirror image have one area.
    for (int r = 0; r < grid.rows; ++r) {
        for (int c = 0; c < grid.cols; ++c) {
            int steps = 0;
            if (terrainDrainageFollowPath(r, c, outletR, outletC, grid, steps) == 0)
                continue;
            ++area.count;
            double y = 0, x = 0;
            terrainDrainageNodePosition(r, c, grid.rect, grid.spacing, y, x);
            if (node)
                node(y, x);
            // Only a longer path replaces the farthest node, so the first in row order wins a tie;
            // a path of 0 steps never sets the position.
            if (steps > longest) {
                longest = steps;
                area.longestY = y;
                area.longestX = x;
            }
        }
        dbfDispGraph(r * grid.cols + grid.cols, total, kText);
    }
    dbfDispStatus(nullptr, 5);
    dbfDispGraph(0, 0, "");
    return area;
}

double terrainDrainageMedianGradient(const std::vector<DrainageCoursePoint>& course) {
    if (course.size() < 2)
        return 0;
    std::vector<double> gradients;
    for (std::size_t i = 1; i < course.size(); ++i) {
        double distance = 0, direction = 0;
        coreSurvJoin(course[i - 1].x, course[i - 1].y, course[i].x, course[i].y, distance, direction);
        const double rise = course[i].elevation - course[i - 1].elevation;
        // A leg between two points at one place counts as level instead of dividing by zero. Rise
        // is positive where the later point is higher.
        gradients.push_back(distance != 0 ? rise / distance : 0);
    }
    std::sort(gradients.begin(), gradients.end());
    const std::size_t n = gradients.size();
    // Gradients 0.01, 0.02 and 0.10 give 2 percent; with 0.04 added, the middle two average to 3
    // percent. One steep leg thus hardly moves the result.
    const double median = n % 2 == 1 ? gradients[n / 2] : (gradients[n / 2 - 1] + gradients[n / 2]) / 2;
    return median * 100;
}
