#include "terrace_perimeter_polygon.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "database/points/point_records.h"
#include "platform/win/mem_file.h"

namespace {

// The tolerance the terrace work compares with.
bool Near(double a, double b) {
    return std::fabs(a - b) <= std::fabs(b) * 1e-12 + 1e-12;
}

bool OnEdge(const PNT_2D_record& a, const PNT_2D_record& b, double x, double y) {
    if (x < std::min(a.x, b.x) - 1e-12 || x > std::max(a.x, b.x) + 1e-12 || y < std::min(a.y, b.y) - 1e-12 ||
        y > std::max(a.y, b.y) + 1e-12) {
        return false;
    }
    const double cross = (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
    const double length = std::hypot(b.x - a.x, b.y - a.y);
    return Near(cross / std::max(length, 1e-12), 0);
}

}  // namespace

TerracePerimeterPolygon::TerracePerimeterPolygon(std::vector<PNT_2D_record> closed) : m_points(std::move(closed)) {}

bool TerracePerimeterPolygon::Load(CMemFile& perimeter, unsigned count) {
    m_points.clear();
    perimeter.SeekToBegin();
    m_points.reserve(std::min<unsigned>(count, 1u << 20));
    for (unsigned i = 0; i < count; ++i) {
        unsigned ref = 0;
        SURVCOORD point{};
        if (perimeter.Read(&ref, sizeof ref) != sizeof ref || !dbfGrabCoord(point, ref)) {
            m_points.clear();
            return false;
        }
        m_points.push_back(PNT_2D_record{point.x, point.y});
    }
    return true;
}

bool TerracePerimeterPolygon::Contains(double x, double y) const {
    bool inside = false;
    for (std::size_t i = 1; i < m_points.size(); ++i) {
        const PNT_2D_record& a = m_points[i - 1];
        const PNT_2D_record& b = m_points[i];
        if (OnEdge(a, b, x, y)) {
            return true;
        }
        const bool aBelow = a.y <= y;
        const bool bBelow = b.y <= y;
        if (aBelow == bBelow) {
            continue;  // the ray's y is outside [low, high) of this edge
        }
        const double crossing = a.x + (b.x - a.x) * (y - a.y) / (b.y - a.y);
        if (crossing >= x) {
            inside = !inside;
        }
    }
    return inside;
}
