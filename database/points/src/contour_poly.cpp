// Where a contour height crosses a chain of points (such as the vertices of a
// triangle fan around a contour).

#include <cmath>
#include <optional>
#include <span>
#include <vector>

#include "core/numeric_functions.h"
#include "database/points/point_bulk.h"
#include "database/points/point_records.h"
#include "database/points/point_source.h"

namespace {

double Tolerance(double v) {
    return 1e-12 * std::fabs(v) + 1e-12;
}

struct Crossing {
    PNT_3D_record point;
    unsigned index;
};

// The position and height of a corner, all a cut reads of its point.
struct Corner {
    double x, y, z;
};

// A vertex at the contour height (within hTolerance, the height's own
// tolerance) is raised a little so that the contour crosses an edge rather
// than touching a vertex.
// None when ref names no point: an edge to it has no crossing.
std::optional<Corner> Vertex(const tContourCorner& read, double h, double hTolerance) {
    if (!read.found)
        return std::nullopt;
    Corner corner{read.x, read.y, read.z};
    if (std::fabs(corner.z - h) <= hTolerance)
        corner.z += 0.0001;
    return corner;
}

PNT_3D_record Cross(const Corner& a, const Corner& b, double h) {
    PNT_3D_record point{};
    point.y = a.y + coreDoubleDivide(h - a.z, coreDoubleDivide(a.z - b.z, a.y - b.y));
    point.x = a.x + coreDoubleDivide(h - a.z, coreDoubleDivide(a.z - b.z, a.x - b.x));
    return point;
}

bool Spans(const Corner& a, const Corner& b, double h) {
    const double low = dbfLowerHeight(a.z, b.z);
    const double high = dbfHigherHeight(a.z, b.z);
    return h >= low - Tolerance(low) && h <= high + Tolerance(high);
}

double PlanDistance(const PNT_3D_record& a, const PNT_3D_record& b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

}  // namespace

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
    if (count < 2)
        return;
    const double hTolerance = Tolerance(h);
    const std::optional<Corner> first0 = Vertex(corners[0], h, hTolerance);
    const std::optional<Corner> first1 = Vertex(corners[1], h, hTolerance);
    if (first0 && first1) {
        const PNT_3D_record first = Cross(*first0, *first1, h);
        start.x = first.x;
        start.y = first.y;
    }
    // Of the crossings after the first side only the first and the last
    // count; each corner is taken once.
    std::optional<Crossing> firstCrossing, lastCrossing;
    std::optional<Corner> a = first1;
    for (int i = 2; i < count; ++i) {
        const std::optional<Corner> b = Vertex(corners[i], h, hTolerance);
        if (a && b && Spans(*a, *b, h)) {
            lastCrossing = Crossing{Cross(*a, *b, h), static_cast<unsigned>(i)};
            if (!firstCrossing)
                firstCrossing = lastCrossing;
        }
        a = b;
    }
    if (!firstCrossing)
        return;
    // Of two crossings the nearer to the start, the first on a tie; a
    // polygon a level crosses twice, as most are, has no second to weigh.
    const Crossing* chosen = &*firstCrossing;
    if (lastCrossing->index != firstCrossing->index) {
        const double firstDistance = PlanDistance(start, firstCrossing->point);
        const double lastDistance = PlanDistance(start, lastCrossing->point);
        if (lastDistance < firstDistance - Tolerance(firstDistance))
            chosen = &*lastCrossing;
    }
    end.x = chosen->point.x;
    end.y = chosen->point.y;
    endIndex = chosen->index;
}
