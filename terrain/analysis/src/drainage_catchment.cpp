#include "drainage_catchment.h"

#include <algorithm>

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "core/survey_functions.h"
#include "database/points/database_utilities.h"
#include "drainage_settings.h"
#include "terrain_state.h"

namespace {

constexpr long kSolidPen = 0x10000000;  // a pen given as a colour

// The node's cell as a filled square, and as a closed polyline when stored.
void DrawCell(CCadWindow& cad, double y, double x, double d, COLORREF colour) {
    const double h = d / 2;
    const double corners[8] = {y + h, x - h, y - h, x - h, y - h, x + h, y + h, x + h};
    cad.gsDisplayFilledPolygon(4, corners, static_cast<long>(colour), static_cast<long>(colour) | kSolidPen, 0.0f,
                               nullptr);
    const DrainageSettings& s = terrainDrainageSettings();
    if (s.catchmentCad == 0)
        return;
    cad.gsSetPrimHeader(kRecPolyline, 0, 0, static_cast<short>(s.catchmentLayer),
                        static_cast<long>(colour) | kSolidPen, 0, 0.0f, static_cast<long>(colour), 0);
    cad.gsSetPolylineheader(0, 1, 0, 0, 0.0f, 0);
    for (int i = 0; i < 4; ++i)
        cad.gsSetPolyvertex(corners[2 * i], corners[2 * i + 1], 0, 0, 0, 0);
    cad.gsAddPrim();
}

}  // namespace

DrainageCatchmentArea terrainDrainageCatchment(int outletR, int outletC, const DrainageGrid& grid) {
    static constexpr const char* kText = "Determining catchment area";
    dbfDispStatus(kText, 4);
    dbfDispGraph(0, 0, kText);
    CCadWindow* cad = terrainState().cad;
    const COLORREF colour = cad != nullptr ? cad->gsGetPenColor(terrainDrainageSettings().catchmentPen) : 0;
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
            if (cad != nullptr)
                DrawCell(*cad, y, x, grid.spacing, colour);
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
        gradients.push_back(distance != 0 ? rise / distance : 0);
    }
    std::sort(gradients.begin(), gradients.end());
    const std::size_t n = gradients.size();
    const double median = n % 2 == 1 ? gradients[n / 2] : (gradients[n / 2 - 1] + gradients[n / 2]) / 2;
    return median * 100;
}
