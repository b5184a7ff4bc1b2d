// One object of a line or region theme: a small one as a polyline (with its
// hatch), a large one or one with parts filled as rings and outlined in runs
// the CAD window takes.
#include <set>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "map/database/map_messages.h"
#include "map/database/map_state.h"
#include "map/database/vertex_buffer.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "platform/polyclip/polygon_clip.h"
#include "theme_draw_kinds.h"
#include "theme_draw_look.h"
#include "theme_draw_marker.h"
#include "theme_draw_parts.h"
#include "theme_draw_prims.h"

namespace {

gpc_vertex_list Contour(const double* xy, int count) {
    gpc_vertex_list contour;
    contour.vertex.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        contour.vertex[static_cast<std::size_t>(i)] = {xy[2 * i], xy[2 * i + 1]};
    return contour;
}

// Whether the part meets the object's ring. A region cut to the view is drawn
// piece by piece, each with the object's parts: a hole in another piece would
// be filled with this one.
bool MeetsOuter(const gpc_vertex_list& outer, const gpc_polygon& part) {
    gpc_polygon ring, common;
    gpc_add_contour(&ring, &outer, 0);
    return gpc_polygon_clip(GPC_INT, &ring, &part, &common) != 0 || common.num_contours() > 0;
}

// The object and its chain of parts as one polygon: each part a hole, or
// with SlowPolys set combined by exclusive-or. A chain that meets an object
// twice is damaged: it stops there, said once.
gpc_polygon ObjectWithParts(CTheme& theme, CVLTableGeneric& attributes, int id, int count) {
    gpc_polygon polygon;
    const gpc_vertex_list first = Contour(mapVertexBuffer().Slots(), count);
    gpc_add_contour(&polygon, &first, 0);
    const bool exclusiveOr = mapState().display.slowPolys == 1;
    std::set<int> met{id};
    for (int part = mapNextPart(theme, attributes, id); part >= 0;
         part = mapNextPart(theme, attributes, part)) {
        if (!met.insert(part).second) {
            mapError(("The parts of object " + std::to_string(id) + " of theme " + theme.Name +
                      " lead back to object " + std::to_string(part) + ": the chain is cut there.")
                         .c_str());
            break;
        }
        int partCount = 0;
        if (theme.GetPolygonByID(part, partCount) == 0 || partCount < 3)
            continue;
        const gpc_vertex_list contour = Contour(mapVertexBuffer().Slots(), partCount);
        gpc_polygon piece, combined;
        gpc_add_contour(&piece, &contour, 0);
        if (!exclusiveOr) {
            if (MeetsOuter(first, piece))
                gpc_add_contour(&polygon, &contour, 1);
            continue;
        }
        if (gpc_polygon_clip(GPC_XOR, &polygon, &piece, &combined) == 0)
            polygon = std::move(combined);
    }
    return polygon;
}

void DrawWithParts(tThemePrims& prims, const gpc_polygon& polygon, const tObjectLook& look) {
    std::vector<int> counts;
    std::vector<double> xy;
    for (const gpc_vertex_list& contour : polygon.contour) {
        counts.push_back(contour.num_vertices());
        for (const gpc_vertex& v : contour.vertex)
            xy.insert(xy.end(), {v.x, v.y});
    }
    if (counts.empty())
        return;
    prims.FilledRings(static_cast<int>(counts.size()), counts.data(), xy.data(), look);
    const double* ring = xy.data();
    for (const int n : counts) {
        prims.Outline(n, ring, true, look);
        ring += 2 * n;
    }
}

}  // namespace

int mapDrawLineOrRegion(CTheme& theme, int layer, int count, int id, int mode, CVLTableGeneric* attributes) {
    const bool region = theme.Type == kRegionTheme;
    if (count <= 0 || (region && count <= 2) || (!region && count <= 1) || !theme.Legend)
        return 0;
    tObjectParts parts;
    if (attributes != nullptr && region && theme.PrevPartField >= 0) {
        parts = mapFindParts(theme, *attributes, id);
        if (parts.isPart)
            return 0;
    }
    CCadWindow& window = mapDrawWindow();
    const CLegendSettings* entry = theme.Legend->GetColourForThemeDraw(id);
    if (entry == nullptr)
        return 0;
    const tObjectLook look = mapObjectLook(window, *entry, region, mode, layer);
    if (look.fill != 0 || look.pen != 0)
        mapSetObjectDrawMode(window, mode);
    tThemePrims prims(window, layer, id, mapPaintLayerName(theme, layer));
    const double* xy = mapVertexBuffer().Slots();
    if (parts.hasParts) {
        // Reading the parts moves the buffer and the reference point on.
        const _CadPt reference = theme.DrawRefPoint;
        const gpc_polygon polygon = ObjectWithParts(theme, *attributes, id, count);
        theme.DrawRefPoint = reference;
        DrawWithParts(prims, polygon, look);
    } else if (count < prims.VertexLimit()) {
        prims.Whole(count, xy, region, look);
    } else {
        if (region)
            prims.FilledRings(1, &count, xy, look);
        prims.Outline(count, xy, region, look);
    }
    mapDrawCharts(theme, layer, id, attributes);
    mapDrawReferenceMarker(prims, theme.DrawRefPoint);
    window.gsSetDrawMode(kCadDrawNormal);
    return 1;
}

int CRegionTheme::DrawOne(int layer, int count, int id, int mode, CVLTableGeneric* attributes, int,
                          CadRect*) {
    return mapDrawLineOrRegion(*this, layer, count, id, mode, attributes);
}

int CLineTheme::DrawOne(int layer, int count, int id, int mode, CVLTableGeneric* attributes, int, CadRect*) {
    return mapDrawLineOrRegion(*this, layer, count, id, mode, attributes);
}
