#pragma once
// The differential script of the nearest object and vertex, after
// kGridPython (gindex_fixture.h): among the objects whose cells meet the
// search rectangle of a tile and a half about the point, the one at the
// smallest distance from its reference point and its segments, and the
// nearest of their vertices, in map units.

// Input: "E l b r t", "O id lon lat x y lon lat x y ...", "P lon lat x y".
// Output per point: "<id> <distance> <vertex distance> <vertex x> <vertex y>",
// id -1 when no object is a candidate.
inline constexpr const char* kNearestScript = R"(
objects = [(id, list(zip(v[0::4], v[1::4])), list(zip(v[2::4], v[3::4]))) for id, v in objects]
points = queries
grid = STRtree([cells(*bounds(o[1])) for o in objects])
def measured(o):
    ref, vertices = Point(o[2][0]), o[2][1:]
    shape = ref.union(LineString(vertices)) if len(vertices) >= 2 else ref
    return shape, MultiPoint(vertices)
shapes = [measured(o) for o in objects]
tx, ty = W / n, H / n
for lon, lat, x, y in points:
    p = Point(x, y)
    found = sorted(grid.query_items(cells(lon - 1.5 * tx, lat - 1.5 * ty, lon + 1.5 * tx, lat + 1.5 * ty)))
    if not found:
        print(-1, 0, 0, 0, 0)
        continue
    best = min(found, key=lambda i: shapes[i][0].distance(p))
    vertex = min(found, key=lambda i: shapes[i][1].distance(p))
    v = nearest_points(shapes[vertex][1], p)[0]
    print(objects[best][0], repr(shapes[best][0].distance(p)), repr(shapes[vertex][1].distance(p)), repr(v.x), repr(v.y))
)";

