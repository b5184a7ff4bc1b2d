#pragma once
// The polygon clipper the snips and the map themes use: polygons as lists of
// contours, each an outer contour or a hole, and the difference,
// intersection, union and exclusive-or of two such polygons. Plain C++ over GEOS; no GEOS header here.
//
// A polygon's area is that of its contours by the even-odd rule: a point is
// inside when it lies inside an odd number of contours. Holes nested in outer
// contours (and islands in holes) give the area one expects; the hole flags
// of a clip's input only describe it, the result's mark each contour truly.

#include <vector>

struct gpc_vertex {
    double x = 0;
    double y = 0;
};

// One contour: its points in order, closed implicitly (the last point is
// not repeated).
struct gpc_vertex_list {
    std::vector<gpc_vertex> vertex;
    int num_vertices() const { return static_cast<int>(vertex.size()); }
};

struct gpc_polygon {
    std::vector<gpc_vertex_list> contour;
    std::vector<int> hole;  // one per contour: 1 hole, 0 outer
    int num_contours() const { return static_cast<int>(contour.size()); }
};

enum gpc_op {
    GPC_DIFF,   // subject minus clip
    GPC_INT,    // subject and clip
    GPC_XOR,    // in one of subject and clip, not both
    GPC_UNION,  // in subject or clip
};

// Appends a copy of the contour with its hole flag.
void gpc_add_contour(gpc_polygon* polygon, const gpc_vertex_list* contour, int hole);

// The result replaces whatever result held: every kept area as an outer
// contour followed by its holes. 0, or -1 (result empty) when the clipper
// failed or an argument is missing. Contours of fewer than three points, or
// of no area, add nothing.
int gpc_polygon_clip(gpc_op op, const gpc_polygon* subject, const gpc_polygon* clip, gpc_polygon* result);

// The union of every polygon at once, each polygon's own contours by the
// even-odd rule; the result as gpc_polygon_clip gives it. Far quicker than
// folding the polygons in one clip at a time, which reads the growing union
// again at every clip. 0, or -1 (result empty) when the clipper failed.
int gpc_polygon_union(const std::vector<gpc_polygon>& polygons, gpc_polygon* result);

// Empties the polygon.
void gpc_free_polygon(gpc_polygon* polygon);
