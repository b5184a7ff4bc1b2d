// Where a level crosses one polygon of the line model.

#include <cmath>
#include <span>

#include "contour_tracking.h"
#include "database/points/point_bulk.h"
#include "database/points/point_source.h"
#include "terrain/tin_contours.h"

namespace {

// Relative for large heights, absolute near zero: 1.01e-10 at 100.
double Tolerance(double v) {
    return 1e-12 * std::fabs(v) + 1e-12;
}

// The corner's height as the cut sees it: one at the level is lifted clear.
double CutHeight(const tContourCorner& corner, double level) {
    // At level 10 a corner at 10 counts as 10.0001, so no corner lies exactly on the level.
    return std::fabs(corner.z - level) <= Tolerance(level) ? corner.z + 0.0001 : corner.z;
}

}  // namespace

int terrainContourPoly(const CArray<unsigned>& poly, double level, PNT_2D_record& entry, PNT_2D_record& exit,
                       unsigned& exitIndex) {
    return terrainContourPoly(poly, level, entry, exit, exitIndex, dbfDatabasePoints());
}

// Lets the caller choose where corners are read from, such as a cache kept over a level's walks.
int terrainContourPoly(const CArray<unsigned>& poly, double level, PNT_2D_record& entry, PNT_2D_record& exit,
                       unsigned& exitIndex, tPointSource& points) {
    if (poly.GetSize() < 2)
        return 0;
    const std::span<const tContourCorner> corners = dbfReadContourCorners(poly, points);
    return terrainContourCut(corners.data(), static_cast<int>(corners.size()), level, entry, exit, exitIndex);
}

int terrainContourCut(const tContourCorner* corners, int count, double level, PNT_2D_record& entry,
                      PNT_2D_record& exit, unsigned& exitIndex) {
    // Corners 0 and 1 are both read below.
    if (count < 2)
        return 0;
    // The cut works on 3D points; the caller's entry and exit go in with height 0, and only x and
    // y come back.
    PNT_3D_record start{entry.x, entry.y, 0};
    PNT_3D_record end{exit.x, exit.y, 0};
    dbfContourCorners(corners, count, level, start, end, exitIndex);
    entry = {start.x, start.y};
    exit = {end.x, end.y};
    const double z0 = CutHeight(corners[0], level);
    // Gives 1 when the first side rises as the cut sees it. At level 10, corners at 10 and 12 give
    // 1, but 10 and 10.00005 both lie judged by cut height: 10.0001 against 10.00005 gives 0.
    return z0 + Tolerance(z0) < CutHeight(corners[1], level) ? 1 : 0;
}
