// The buffered object cut to a rectangle (map units): a region by the
// clipper's intersection, a line segment by segment, a point by its vertex.
// What is left in the buffer is the caller's to draw; pieces before it are
// drawn here.
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geometry_windows.h"
#include "map/database/vertex_buffer.h"
#include "map/themes/theme.h"
#include "platform/polyclip/polygon_clip.h"
#include "theme_draw_kinds.h"

namespace {

// Copies the points into the buffer; false when it cannot take them.
bool IntoBuffer(const std::vector<gpc_vertex>& points) {
    MapVertexBuffer& buffer = mapVertexBuffer();
    if (points.empty() || !buffer.Fit(static_cast<int>(points.size()) - 1))
        return false;
    double* xy = buffer.Slots();
    for (const gpc_vertex& v : points) {
        *xy++ = v.x;
        *xy++ = v.y;
    }
    return true;
}

bool AtOrigin(const PNT_2D_record& p) {
    return std::fabs(p.x) <= 1e-12 && std::fabs(p.y) <= 1e-12;
}

bool WithinRect(int count, const CadRect& rect) {
    const double* xy = mapVertexBuffer().Slots();
    for (int i = 0; i < count; ++i) {
        const double x = xy[2 * i], y = xy[2 * i + 1];
        if (!(rect.left <= x && x <= rect.right && rect.bottom <= y && y <= rect.top))
            return false;
    }
    return true;
}

}  // namespace

CadRect mapNormalised(const CadRect& rect) {
    return {std::min(rect.left, rect.right), std::min(rect.bottom, rect.top), std::max(rect.left, rect.right),
            std::max(rect.bottom, rect.top)};
}

int mapClipPolygon(CTheme& theme, int count, const CadRect& rect, int& drawn, int layer, int id,
                   CVLTableGeneric* attributes) {
    if (count < 3)
        return 0;
    // An object inside the rectangle is drawn as it stands: the clipper would
    // turn a ring that touches itself into an outer ring and a hole, and the
    // hole would be drawn as a region of its own.
    if (WithinRect(count, mapNormalised(rect)))
        return count;
    gpc_vertex_list window;
    window.vertex = {
        {rect.left, rect.bottom}, {rect.right, rect.bottom}, {rect.right, rect.top}, {rect.left, rect.top}};
    gpc_vertex_list object;
    const double* xy = mapVertexBuffer().Slots();
    for (int i = 0; i < count; ++i)
        object.vertex.push_back({xy[2 * i], xy[2 * i + 1]});
    gpc_polygon subject, clip, result;
    gpc_add_contour(&subject, &object, 0);
    gpc_add_contour(&clip, &window, 0);
    if (gpc_polygon_clip(GPC_INT, &subject, &clip, &result) != 0 || result.num_contours() == 0)
        return 0;
    const int last = result.num_contours() - 1;
    for (int i = 0; i < last; ++i) {
        if (IntoBuffer(result.contour[static_cast<std::size_t>(i)].vertex))
            drawn += theme.DrawOne(layer, result.contour[static_cast<std::size_t>(i)].num_vertices(), id, 0,
                                   attributes, 0, nullptr);
    }
    const gpc_vertex_list& kept = result.contour[static_cast<std::size_t>(last)];
    return IntoBuffer(kept.vertex) ? kept.num_vertices() : 0;
}

int mapClipPolyline(CTheme& theme, int count, const CadRect& rect, int& drawn, int layer, int id,
                    CVLTableGeneric* attributes) {
    const CadRect r = mapNormalised(rect);
    const LINE_2D_record window{{r.left, r.bottom}, {r.right, r.top}};
    const double* xy = mapVertexBuffer().Slots();
    const std::vector<double> line(xy, xy + 2 * std::max(count, 0));
    std::vector<gpc_vertex> run;
    bool broken = false;
    for (int i = 1; i < count; ++i) {
        const LINE_2D_record segment{{line[2 * i - 2], line[2 * i - 1]}, {line[2 * i], line[2 * i + 1]}};
        LINE_2D_record inside{}, unused{};
        tg_clipwindow(&window, &segment, 0, &inside, &unused);
        // A segment that misses the window comes back all zero.
        if (AtOrigin(inside.start) && AtOrigin(inside.end)) {
            broken = true;
            continue;
        }
        const bool continues =
            !run.empty() && !broken && run.back().x == inside.start.x && run.back().y == inside.start.y;
        broken = false;
        if (!continues) {
            if (!run.empty() && IntoBuffer(run))
                drawn += theme.DrawOne(layer, static_cast<int>(run.size()), id, 0, attributes, 0, nullptr);
            run.assign(1, {inside.start.x, inside.start.y});
        }
        run.push_back({inside.end.x, inside.end.y});
    }
    return IntoBuffer(run) ? static_cast<int>(run.size()) : 0;
}

int mapClipPoint(int count, const CadRect& rect) {
    if (count <= 0)
        return 0;
    const double* xy = mapVertexBuffer().Slots() + 2 * (count - 1);
    return mapNormalised(rect).ContainsPoint(xy[0], xy[1]) ? count : 0;
}

int CRegionTheme::ClipPolygon(int count, CadRect* rect, int& drawn, int layer, int id, int,
                              CVLTableGeneric* attributes) {
    return rect != nullptr ? mapClipPolygon(*this, count, *rect, drawn, layer, id, attributes) : count;
}

int CRegionTheme::ClipPolyline(int count, CadRect* rect, int& drawn, int layer, int id, int,
                               CVLTableGeneric* attributes) {
    return rect != nullptr ? mapClipPolyline(*this, count, *rect, drawn, layer, id, attributes) : count;
}

int CRegionTheme::ClipPoint(int count, CadRect* rect) {
    return rect != nullptr ? mapClipPoint(count, *rect) : count;
}
