// Polyfences: the user clicks inside a polygon of the database's lines; the
// polygon is traced along the lines and saved under a name. This finds it.

#include "fence_polyfence.h"

#include <cmath>

#include "core/geometry_numeric.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/site_geometry.h"
#include "database/points/surfaces.h"
#include "view_window.h"

namespace {

// The view is widened so that lines of points just outside it are found.
constexpr double kSearchMargin = 100;

struct NearestLine {
    unsigned from = 0;
    unsigned to = 0;
    double distance = 0;
};

// The perpendicular distance from p to the line a-b, when its foot falls on
// the line; negative otherwise.
double PerpendicularDistance(const SURVCOORD& a, const SURVCOORD& b, const PNT_2D_record& p) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double length = std::hypot(dx, dy);
    if (length <= 1e-12)
        return -1;
    const double t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (length * length);
    if (t < -1e-12 || t > 1 + 2e-12)
        return -1;
    return std::fabs((p.x - a.x) * dy - (p.y - a.y) * dx) / length;
}

NearestLine FindNearestLine(const PNT_2D_record& p) {
    RRect window = terrainViewWidened(kSearchMargin);
    std::vector<std::pair<unsigned, SURVCOORD>> points;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0; ref = dbfNextCoord(rec, ref))
        if (dbfActiveSurface(rec.surface))
            points.emplace_back(ref, rec);
    NearestLine nearest;
    for (const auto& [ref, point] : points) {
        unsigned others[kOwnLines + kShadowLines];
        std::copy(std::begin(point.lines), std::end(point.lines), others);
        std::copy(std::begin(point.shadows), std::end(point.shadows), others + kOwnLines);
        for (unsigned other : others) {
            SURVCOORD far{};
            if (other == 0 || !dbfGrabCoord(far, other))
                continue;
            const double d = PerpendicularDistance(point, far, p);
            if (d < 0)
                continue;
            if (nearest.from == 0 || d < nearest.distance - coreTolerance(nearest.distance))
                nearest = {ref, other, d};
        }
    }
    return nearest;
}

// The closed polygon of lines traced from one end of a line over the other,
// as vertices; empty when the trace fails.
CArray<PNT_2D_record> Trace(unsigned start, unsigned second) {
    CArray<unsigned> references;
    unsigned status = kPolyDeadEnd;
    dbfFindPoly(start, second, references, status, 0, 0);
    CArray<PNT_2D_record> vertices;
    if (status != kPolyClosed)
        return vertices;
    for (INT_PTR i = 0; i < references.GetSize(); ++i) {
        SURVCOORD rec{};
        if (!dbfGrabCoord(rec, references[i])) {
            vertices.RemoveAll();
            return vertices;
        }
        vertices.Add(PNT_2D_record{rec.x, rec.y});
    }
    return vertices;
}

}  // namespace

PolyFenceTrace terrainPolyFenceAt(const PNT_2D_record& p, CArray<PNT_2D_record>& polygon) {
    const NearestLine line = FindNearestLine(p);
    if (line.from == 0)
        return PolyFenceTrace::kNoLine;
    polygon = Trace(line.from, line.to);
    // The line has a polygon on each side: the one the click lies in. Round
    // an outer line one of them is the outline of the whole net, which holds
    // a click in the cell too: the cell is the smaller.
    if (polygon.GetSize() > 0) {
        const bool inFirst = dbfPointInPoly(p, polygon) != 0;
        CArray<PNT_2D_record> other = Trace(line.to, line.from);
        int sign = 0;
        if (!inFirst ||
            (other.GetSize() > 0 && dbfPointInPoly(p, other) != 0 &&
             dbfPolyArea(other, sign) < dbfPolyArea(polygon, sign)))
            polygon.Copy(other);
    }
    return polygon.GetSize() == 0 ? PolyFenceTrace::kNoPolygon : PolyFenceTrace::kFound;
}
