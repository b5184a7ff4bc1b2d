// Rings filled together, of any number of vertices, a ring inside another a
// hole: painted through a temporary hatch object of their lines (its fill
// reads them by the even-odd rule), or stored as filled polylines without
// outline that the polygon clipper cut the area into, each without a hole
// and within the vertices a polyline takes.
#include <algorithm>
#include <cstring>
#include <vector>

#include "cad/render/polyline_draw.h"
#include "cad/render/renderer.h"
#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "platform/polyclip/polygon_clip.h"
#include "plot_copy.h"

namespace {

// The rings' points in drawing units, each ring closed, and each ring's
// vertex count.
struct tDrawingRings {
    std::vector<tPolylineVertex> vertices;
    std::vector<int> sizes;
};

tDrawingRings DrawingRings(const tDrawingDocument& engine, int rings, const int* counts, const double* points) {
    tDrawingRings out;
    if (rings <= 0 || counts == nullptr || points == nullptr)
        return out;
    const tDrawingDocument::tWorldToDrawingMap map = engine.WorldToDrawingMap();
    std::size_t next = 0;
    for (int r = 0; r < rings; ++r) {
        const std::size_t first = out.vertices.size();
        const int size = std::max(counts[r], 0);
        for (int i = 0; i < size; ++i, ++next) {
            double x = points[2 * next], y = points[2 * next + 1];
            map.Map(x, y);
            out.vertices.push_back(tPolylineVertex::Point(x, y));
        }
        // Closed back to its first vertex: a pattern's lines cross every edge.
        if (size > 2 && (out.vertices[first].x != out.vertices.back().x ||
                         out.vertices[first].y != out.vertices.back().y))
            out.vertices.push_back(out.vertices[first]);
        out.sizes.push_back(static_cast<int>(out.vertices.size() - first));
    }
    return out;
}

// Each outer contour of a clipper result with the holes that follow it.
std::vector<gpc_polygon> SeparateAreas(const gpc_polygon& polygon) {
    std::vector<gpc_polygon> areas;
    for (int i = 0; i < polygon.num_contours(); ++i) {
        if (polygon.hole[static_cast<std::size_t>(i)] == 0 || areas.empty())
            areas.emplace_back();
        gpc_add_contour(&areas.back(), &polygon.contour[static_cast<std::size_t>(i)],
                        polygon.hole[static_cast<std::size_t>(i)]);
    }
    return areas;
}

// An area (one outer contour and its holes) handed on as outlines without
// holes of at most limit vertices: while it has a hole or too many vertices
// it is cut in two across the middle of its longer side.
template <class Emit>
void SplitToFit(const gpc_polygon& area, int limit, int depth, Emit&& emit) {
    if (area.num_contours() == 0)
        return;
    const gpc_vertex_list& outer = area.contour.front();
    if (area.num_contours() == 1 && outer.num_vertices() <= limit) {
        emit(outer);
        return;
    }
    // Cuts that no longer make it smaller: a damaged area, left unfilled.
    if (depth > 48)
        return;
    double minX = outer.vertex[0].x, maxX = minX, minY = outer.vertex[0].y, maxY = minY;
    for (const gpc_vertex& v : outer.vertex) {
        minX = std::min(minX, v.x);
        maxX = std::max(maxX, v.x);
        minY = std::min(minY, v.y);
        maxY = std::max(maxY, v.y);
    }
    // Across the first hole when there is one, so that it opens to the outside.
    double cutX = (minX + maxX) / 2, cutY = (minY + maxY) / 2;
    if (area.num_contours() > 1) {
        const gpc_vertex& v = area.contour[1].vertex[0];
        cutX = v.x;
        cutY = v.y;
    }
    const bool acrossX = maxX - minX >= maxY - minY;
    const double pad = std::max(maxX - minX, maxY - minY) + 1;
    gpc_vertex_list halves[2];
    if (acrossX) {
        halves[0].vertex = {
            {minX - pad, minY - pad}, {cutX, minY - pad}, {cutX, maxY + pad}, {minX - pad, maxY + pad}};
        halves[1].vertex = {
            {cutX, minY - pad}, {maxX + pad, minY - pad}, {maxX + pad, maxY + pad}, {cutX, maxY + pad}};
    } else {
        halves[0].vertex = {
            {minX - pad, minY - pad}, {maxX + pad, minY - pad}, {maxX + pad, cutY}, {minX - pad, cutY}};
        halves[1].vertex = {
            {minX - pad, cutY}, {maxX + pad, cutY}, {maxX + pad, maxY + pad}, {minX - pad, maxY + pad}};
    }
    for (const gpc_vertex_list& half : halves) {
        gpc_polygon window, part;
        gpc_add_contour(&window, &half, 0);
        if (gpc_polygon_clip(GPC_INT, &area, &window, &part) != 0)
            continue;
        for (const gpc_polygon& piece : SeparateAreas(part))
            SplitToFit(piece, limit, depth + 1, emit);
    }
}

}  // namespace

void CCadWindow::gsDisplayFilledRings(int rings, const int* counts, const double* points, long pen, long fill,
                                      float scale, const char* layer) {
    const tDrawingRings drawing = DrawingRings(*engine, rings, counts, points);
    if (drawing.vertices.empty())
        return;
    const int kept = engine->GetDrawLayer();
    engine->SetDrawLayer(gsGetPrimLayer());
    cadFillRings(*engine, cadRendererOf(*engine), drawing.vertices, drawing.sizes,
                 static_cast<std::int32_t>(pen), static_cast<std::int32_t>(fill), scale);
    engine->SetDrawLayer(kept);
    if (m_displayCopy != nullptr) {
        // The copy's polylines carry the scale where the polyline header keeps it.
        unsigned char bytes[8] = {};
        std::memcpy(bytes + 4, &scale, sizeof scale);
        double carried = 0;
        std::memcpy(&carried, bytes, sizeof carried);
        m_displayCopy->gsAddFilledRings(rings, counts, points,
                                        static_cast<short>(cadPlotCopyLayer(*m_displayCopy, layer)), 0, fill,
                                        carried);
    }
}

int CCadWindow::gsAddFilledRings(int rings, const int* counts, const double* points, short layer,
                                 long identifier, long fill, double carried) {
    if (layer < 0 || layer >= engine->GetLayerTable().GetCount())
        return -1;
    if (rings <= 0 || counts == nullptr || points == nullptr)
        return 0;
    gpc_polygon area;
    std::size_t next = 0;
    for (int r = 0; r < rings; ++r) {
        gpc_vertex_list ring;
        for (int i = 0; i < counts[r]; ++i, ++next)
            ring.vertex.push_back({points[2 * next], points[2 * next + 1]});
        gpc_add_contour(&area, &ring, 0);
    }
    // The clipper's even-odd reading, as the painted fill reads the rings.
    gpc_polygon whole, nothing;
    if (gpc_polygon_clip(GPC_DIFF, &area, &nothing, &whole) != 0)
        return -1;
    const int limit = gsGetEffectiveVertexCount();
    int result = 0;
    for (const gpc_polygon& piece : SeparateAreas(whole)) {
        SplitToFit(piece, limit, 0, [&](const gpc_vertex_list& outline) {
            gsSetPrimHeader(kRecPolyline, identifier, 0, layer, -1, 0, 0, fill, 0);
            gsSetPolylineheader(0, 1, 0, 0, 0, carried);
            for (const gpc_vertex& v : outline.vertex)
                gsSetPolyvertex(v.x, v.y, 0, 0, 0, 0);
            if (gsAddPrim() != 0)
                result = -1;
        });
    }
    return result;
}
