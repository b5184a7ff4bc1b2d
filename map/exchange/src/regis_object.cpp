#include "map/exchange/regis_object.h"

#include <algorithm>

#include "map/exchange/import_object_rows.h"
#include "map/exchange/ring_orientation.h"

namespace {

bool Same(const _CadPt& a, const _CadPt& b) {
    return a.x == b.x && a.y == b.y;
}

// The ring's vertices made clockwise, by the rule every import orients by.
void OrientRing(std::vector<_CadPt>& vertices) {
    if (mapClockwiseArea(vertices) < -1e-12)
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
