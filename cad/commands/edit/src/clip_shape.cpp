/*
 * Turns the caller's clip polygon into a circle or a point list, tests points against it, and cuts
 * areas with it. An area cut goes through cadClipShapeOf, then cadClipShapeContour, and
 * cadClipArea takes that contour.
 */
#include "clip_shape.h"

#include <cmath>

#include "cad/edit/clip_areas.h"
#include "cad/edit/edit_primitives.h"
#include "cad/input/point_sets.h"

namespace {
constexpr double kDegrees = 57.29577951308232;
}

bool tClipShape::Inside(double x, double y) const {
    // A point exactly on the circle is not inside.
    if (circle)
        return std::hypot(x - cx, y - cy) < radius;
    return cadPointInPolygon(x, y, points);
}

tClipShape cadClipShapeOf(const tPolygon& clip) {
    tClipShape shape;
    // The shape returned here has no points and no circle, so Valid() is false; callers test that
    // before using it.
    if (clip.count <= 0 || clip.x == nullptr || clip.y == nullptr)
        return shape;
    if (clip.count == 2) {
        shape.circle = true;
        shape.cx = clip.x[0];
        shape.cy = clip.y[0];
        // Only the x distance makes the radius: centre (10, 5) and second point (4, 9) give 6.
        shape.radius = std::fabs(clip.x[1] - clip.x[0]);
        return shape;
    }
    shape.points.reserve(static_cast<std::size_t>(clip.count));
    for (int i = 0; i < clip.count; ++i)
        shape.points.push_back({clip.x[i], clip.y[i]});
    return shape;
}

gpc_vertex_list cadClipShapeContour(const tClipShape& shape, std::int32_t removeInside, double px, double py,
                                    double rotation) {
    gpc_vertex_list contour;
    if (shape.circle) {
        // A radius of 1000 becomes 1000.4 or 999.6.
        const double r = shape.radius * (removeInside != 0 ? 1.0004 : 0.9996);
        contour.vertex.resize(kClipCirclePoints);
        for (int i = 0; i < kClipCirclePoints; ++i) {
            // Point 0 and point 1 both lie at angle 0.
            const double a = i == 0 ? 0 : (i - 1) * 2 * M_PI / kClipCirclePoints;
            contour.vertex[i] = {shape.cx + r * std::cos(a), shape.cy + r * std::sin(a)};
        }
    } else {
        for (const tPolygonPoint& p : shape.points)
            contour.vertex.push_back({p.x, p.y});
    }
    if (rotation != 0) {
        // A rotation of 90 turns the offset (1, 0) into (0, -1).
        const double a = -rotation / kDegrees, c = std::cos(a), s = std::sin(a);
        for (gpc_vertex& v : contour.vertex) {
            // Both old offsets are taken before v is overwritten, since each new coordinate needs
            // both.
            const double ox = v.x - px, oy = v.y - py;
            v = {px + ox * c - oy * s, py + ox * s + oy * c};
        }
    }
    return contour;
}

int cadClipArea(const gpc_polygon& subject, const gpc_vertex_list& shape, std::int32_t removeInside,
                gpc_polygon& kept) {
    gpc_polygon region;
    gpc_add_contour(&region, &shape, 0);
    // The order matters for GPC_DIFF, which takes the second polygon away from the first. The
    // region is freed whatever the result; kept is left to the caller.
    const int result = gpc_polygon_clip(removeInside != 0 ? GPC_DIFF : GPC_INT, &subject, &region, &kept);
    gpc_free_polygon(&region);
    return result;
}
