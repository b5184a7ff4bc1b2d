// Buffer outlines through the polygon clipper's union.

#include "buffer_outline.h"

#include <cmath>
#include <numbers>

#include "map/themes/theme.h"
#include "platform/polyclip/polygon_clip.h"

void CTheme::CalcLineSausage(double x1, double y1, double x2, double y2, double radius, int n,
                             gpc_polygon* result) {
    // With n of 0 the step below would divide by zero. A request for 1 segment gets here as 0,
    // since ConstructKindBuffer halves it in whole numbers; result then stays as it was.
    if (result == nullptr || n <= 0)
        return;
    // Two equal ends give an angle of 0, so a repeated vertex still yields a contour around that
    // spot.
    const double theta = std::atan2(y2 - y1, x2 - x1);
    const double step = std::numbers::pi / n;
    gpc_vertex_list contour;
    contour.vertex.reserve(2 * static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) {
        const double a = theta + std::numbers::pi / 2 + k * step;
        contour.vertex.push_back({x1 + radius * std::cos(a), y1 + radius * std::sin(a)});
    }
    for (int k = 0; k < n; ++k) {
        const double a = theta + 3 * std::numbers::pi / 2 - step + k * step;
        contour.vertex.push_back({x2 + radius * std::cos(a), y2 + radius * std::sin(a)});
    }
    // Appends to result, keeping any contours it already has; the 0 marks the contour as no hole.
    gpc_add_contour(result, &contour, 0);
}

std::vector<_CadPt> mapCircleOutline(_CadPt centre, double distance, int segments) {
    std::vector<_CadPt> outline;
    // Four segments give 0, 90, 180 and 270 degrees; the first vertex is not repeated at the end.
    // With segments of 0 or less the outline is empty, which CalculateBuffer takes as no buffer.
    for (int k = 0; k < segments; ++k) {
        const double a = k * 2 * std::numbers::pi / segments;
        outline.push_back({centre.x + distance * std::cos(a), centre.y + distance * std::sin(a)});
    }
    return outline;
}

std::vector<_CadPt> mapSausageOutline(const std::vector<_CadPt>& vertices, bool closed, double distance,
                                      int n) {
    std::vector<gpc_polygon> sausages;
    const auto add = [&](const _CadPt& a, const _CadPt& b) {
        // Each sausage gets a polygon of its own for the union to merge. The reference from
        // emplace_back is used only within this call, as the next one may move the vector's
        // elements.
        CTheme::CalcLineSausage(a.x, a.y, b.x, b.y, distance, n, &sausages.emplace_back());
    };
    for (std::size_t i = 1; i < vertices.size(); ++i)
        add(vertices[i - 1], vertices[i]);
    if (closed && vertices.size() > 1)
        add(vertices.back(), vertices.front());
    // One union of them all: folded in one at a time, every union read the
    // growing outline again. A failed union ends the object.
    gpc_polygon joined;
    gpc_polygon_union(sausages, &joined);
    const gpc_vertex_list* kept = nullptr;
    for (const gpc_vertex_list& contour : joined.contour) {
        // With contours of 12, 40 and 40 vertices a region keeps the second, since a tie does not
        // replace the earlier one, and a line keeps the first. The pointer refers into joined, so
        // the vertices are copied out below.
        if (kept == nullptr || (closed && contour.num_vertices() > kept->num_vertices()))
            kept = &contour;
    }
    std::vector<_CadPt> outline;
    if (kept != nullptr)
        for (const gpc_vertex& v : kept->vertex)
            outline.push_back({v.x, v.y});
    return outline;
}
