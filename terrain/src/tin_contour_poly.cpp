// Where a level crosses one polygon of the line model.

#include <cmath>

#include "contour_tracking.h"
#include "database/points/point_bulk.h"
#include "database/points/point_source.h"
#include "terrain/tin_contours.h"

namespace {

double Tolerance(double v) {
    return 1e-12 * std::fabs(v) + 1e-12;
}

// The corner's height as the cut sees it: one at the level is lifted clear.
double CutHeight(unsigned ref, double level, tPointSource& points) {
    double x = 0, y = 0, z = 0;
    points.Position(ref, x, y, z);
    return std::fabs(z - level) <= Tolerance(level) ? z + 0.0001 : z;
}

}  // namespace

int terrainContourPoly(const CArray<unsigned>& poly, double level, PNT_2D_record& entry, PNT_2D_record& exit,
                       unsigned& exitIndex) {
    return terrainContourPoly(poly, level, entry, exit, exitIndex, dbfDatabasePoints());
}

int terrainContourPoly(const CArray<unsigned>& poly, double level, PNT_2D_record& entry, PNT_2D_record& exit,
                       unsigned& exitIndex, tPointSource& points) {
    if (poly.GetSize() < 2)
        return 0;
    PNT_3D_record start{entry.x, entry.y, 0};
    PNT_3D_record end{exit.x, exit.y, 0};
    dbfContourPoly(poly, level, start, end, exitIndex, points);
    entry = {start.x, start.y};
    exit = {end.x, end.y};
    const double z0 = CutHeight(poly[0], level, points);
    return z0 + Tolerance(z0) < CutHeight(poly[1], level, points) ? 1 : 0;
}
