/*
 * Turns the numbered text fields of a table's current record into a list of vertices. Both readers
 * clear the caller's list, walk the fields from firstField on and stop at the first one from which
 * DBaseMapTable::Numbers gets fewer than two numbers, so a record whose first field is blank gives
 * an empty list.
 */
#include "dbase_geometry_fields.h"

#include <algorithm>
#include <cmath>

#include "map/database/map_tolerance.h"
#include "map/exchange/ring_orientation.h"

bool DBaseSamePoint(const _CadPt& a, const _CadPt& b) {
    return std::fabs(a.x - b.x) <= mapTolerance(b.x) && std::fabs(a.y - b.y) <= mapTolerance(b.y);
}

void ReadBoundaryFields(const DBaseMapTable& table, int firstField, int fieldCount,
                        std::vector<_CadPt>& points) {
    points.clear();
    for (int j = firstField; j < firstField + fieldCount; ++j) {
        double xy[2];
        if (table.Numbers(j, xy, 2) < 2)
            break;
        const _CadPt point{xy[0], xy[1]};
        // Exact equality, so a vertex that merely lies close to the first one stays in the ring.
        if (!points.empty() && point.x == points.front().x && point.y == points.front().y)
            break;
        points.push_back(point);
    }
    if (!points.empty() && mapClockwiseArea(points) < 0)
        std::reverse(points.begin(), points.end());
}

void ReadObjectFields(const DBaseMapTable& table, int firstField, int fieldCount,
                      std::vector<_CadPt>& points) {
    points.clear();
    // Clamped before the cast, where a negative count would wrap to a huge size.
    const std::size_t most = 2 * static_cast<std::size_t>(std::max(fieldCount, 0));
    for (int j = firstField; j < firstField + fieldCount && points.size() < most; ++j) {
        double v[4];
        const int read = table.Numbers(j, v, 4);
        if (read < 2)
            break;
        const _CadPt first{v[0], v[1]};
        if (points.empty() || !DBaseSamePoint(points.back(), first))
            points.push_back(first);
        // A second point of zero is an empty slot of the older version.
        const _CadPt second{v[2], v[3]};
        // The text 10 20 10 20 gives one point, 10 20 30 40 gives two.
        if (read == 4 && !DBaseSamePoint(first, second) && !mapIsZero(second.x) && !mapIsZero(second.y))
            points.push_back(second);
    }
}
