// Where a contour height crosses a chain of points (such as the vertices of a
// triangle fan around a contour).

#include <span>
#include <vector>

#include "database/points/contour_cut.h"
#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"

void dbfContourPoly(CArray<unsigned>& refs, double h, PNT_3D_record& start, PNT_3D_record& end,
                    unsigned& endIndex) {
    dbfContourPoly(refs, h, start, end, endIndex, dbfDatabasePoints());
}

void dbfContourPoly(const CArray<unsigned>& refs, double h, PNT_3D_record& start, PNT_3D_record& end,
                    unsigned& endIndex, tPointSource& points) {
    if (refs.GetSize() < 2)
        return;
    const std::span<const tContourCorner> corners = dbfReadContourCorners(refs, points);
    dbfContourCorners(corners.data(), static_cast<int>(corners.size()), h, start, end, endIndex);
}

std::span<const tContourCorner> dbfReadContourCorners(const CArray<unsigned>& refs, tPointSource& points) {
    // Room reused from call to call: the quick contours cut every polygon
    // at every level.
    static std::vector<tContourCorner> corners;
    corners.assign(static_cast<std::size_t>(refs.GetSize()), tContourCorner{});
    for (INT_PTR i = 0; i < refs.GetSize(); ++i) {
        tContourCorner& c = corners[static_cast<std::size_t>(i)];
        c.found = points.Position(refs[i], c.x, c.y, c.z);
    }
    return corners;
}

void dbfContourCorners(const tContourCorner* corners, int count, double h, PNT_3D_record& start,
                       PNT_3D_record& end, unsigned& endIndex) {
    dbfCutContourChain(count, h, contour_cut::tCornerArray{corners}, start, end, endIndex);
}
