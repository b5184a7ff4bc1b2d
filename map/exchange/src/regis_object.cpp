#include "map/exchange/regis_object.h"

#include <algorithm>
#include <cmath>

#include "map/shell/map_area_perim.h"

namespace {

bool Same(const _CadPt& a, const _CadPt& b) {
    return a.x == b.x && a.y == b.y;
}

// The middle of the longest segment, the first of equal ones; a single
// vertex is its own label.
_CadPt LineLabel(const std::vector<_CadPt>& points) {
    _CadPt label = points.front();
    double longest = -1;
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const double length = std::hypot(points[i + 1].x - points[i].x, points[i + 1].y - points[i].y);
        if (length > longest) {
            longest = length;
            label = {(points[i].x + points[i + 1].x) / 2, (points[i].y + points[i + 1].y) / 2};
        }
    }
    return label;
}

// The ring's vertices made clockwise and its centroid. mapAreaPerim gives a
// triangle the opposite sign of every other ring; taken the other way round,
// triangles would be stored counterclockwise among clockwise squares.
_CadPt OrientRing(std::vector<_CadPt>& vertices) {
    CArray<_CadPt> ring;
    for (const _CadPt& p : vertices)
        ring.Add(p);
    ring.Add(vertices.front());
    double perimeter = 0, x = 0, y = 0;
    double area = mapAreaPerim(&ring, static_cast<int>(ring.GetSize()), perimeter, x, y);
    if (ring.GetSize() == 4)
        area = -area;
    if (area < -1e-12)
        std::reverse(vertices.begin(), vertices.end());
    return {x, y};
}

}  // namespace

bool regisIsClosed(const std::vector<_CadPt>& points) {
    return points.size() > 2 && Same(points.front(), points.back());
}

RegisObjectShape regisObjectShape(const std::vector<_CadPt>& points, bool hasText, bool themeClosed) {
    RegisObjectShape shape;
    shape.extents = CadRect::Empty();
    for (const _CadPt& p : points)
        shape.extents.ExtendToPoint(p.x, p.y);
    shape.vertices = points;
    if (hasText) {
        shape.kind = kPointTheme;
        shape.label = points.front();
    } else if (themeClosed) {
        shape.kind = kRegionTheme;
        // Only a repeated first point closes the ring: a feature left open
        // keeps its last corner.
        if (regisIsClosed(points))
            shape.vertices.pop_back();
        shape.label = OrientRing(shape.vertices);
    } else {
        shape.kind = kLineTheme;
        shape.label = LineLabel(points);
    }
    return shape;
}
