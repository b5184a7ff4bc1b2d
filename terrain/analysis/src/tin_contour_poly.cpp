// Where a level crosses one polygon of the line model.

#include <cmath>
#include <span>

#include "contour_tracking.h"
#include "core/geometry_numeric.h"
#include "database/points/contour_cut.h"
#include "database/points/point_bulk.h"
#include "database/points/point_source.h"
#include "terrain/tin_contours.h"

namespace {

// A corner's height as the cut sees it: one at the level is lifted clear.
double CutHeight(double z, double level) {
    return std::fabs(z - level) <= coreTolerance(level) ? z + 0.0001 : z;
}

// The cut on corners however held, cornerAt(i, corner) reading them as the
// chain's cut does.
template <class CornerAt>
int Cut(int count, double level, CornerAt&& cornerAt, PNT_2D_record& entry, PNT_2D_record& exit,
        unsigned& exitIndex) {
    if (count < 2)
        return 0;
    PNT_3D_record start{entry.x, entry.y, 0};
    PNT_3D_record end{exit.x, exit.y, 0};
    dbfCutContourChain(count, level, cornerAt, start, end, exitIndex);
    entry = {start.x, start.y};
    exit = {end.x, end.y};
    // A corner with no point is at height 0 here.
    contour_cut::tCorner first{}, second{};
    const double z0 = CutHeight(cornerAt(0, first) ? first.z : 0, level);
    const double z1 = CutHeight(cornerAt(1, second) ? second.z : 0, level);
    return z0 + coreTolerance(z0) < z1 ? 1 : 0;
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
    const std::span<const tContourCorner> corners = dbfReadContourCorners(poly, points);
    return terrainContourCut(corners.data(), static_cast<int>(corners.size()), level, entry, exit, exitIndex);
}

int terrainContourCut(const tContourCorner* corners, int count, double level, PNT_2D_record& entry,
                      PNT_2D_record& exit, unsigned& exitIndex) {
    return Cut(count, level, contour_cut::tCornerArray{corners}, entry, exit, exitIndex);
}

int terrainContourCut(const ContourPoints::Point* const* points, int count, double level,
                      PNT_2D_record& entry, PNT_2D_record& exit, unsigned& exitIndex) {
    return Cut(
        count, level,
        [points](int i, contour_cut::tCorner& corner) {
            const ContourPoints::Point* point = points[i];
            if (point == nullptr)
                return false;
            corner = {point->x, point->y, point->z};
            return true;
        },
        entry, exit, exitIndex);
}
