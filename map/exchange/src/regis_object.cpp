#include "map/exchange/regis_object.h"

#include <algorithm>
#include <cmath>

#include "map/exchange/import_object_rows.h"
#include "map/shell/map_area_perim.h"

namespace {

bool Same(const _CadPt& a, const _CadPt& b) {
    return a.x == b.x && a.y == b.y;
}

// The ring's vertices made clockwise. mapAreaPerim gives a triangle the
// opposite sign of every other ring; taken the other way round, triangles
// would be stored counterclockwise among clockwise squares.
void OrientRing(std::vector<_CadPt>& vertices) {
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
}

// The imports' label point of the vertices as that kind.
_CadPt Label(int kind, const std::vector<_CadPt>& vertices) {
    std::vector<double> xy;
    xy.reserve(2 * vertices.size());
    for (const _CadPt& v : vertices)
        xy.insert(xy.end(), {v.x, v.y});
    return mapImportLabelPoint(kind, xy.data(), static_cast<int>(vertices.size()));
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
        OrientRing(shape.vertices);
        shape.label = Label(kRegionTheme, shape.vertices);
    } else {
        shape.kind = kLineTheme;
        shape.label = Label(kLineTheme, points);
    }
    return shape;
}
