#pragma once
// The triangles a surface pass hands the CAD window, where the window paints
// them: the toolkit's painter filling these alone is the least a pass that
// paints its triangles can cost.

#include <functional>
#include <vector>

#include "cad/window/cad_window.h"
#include "platform/gdi/reference_lines.h"
#include "surface_pass.h"

// Each triangle of the surface's pass in window pixels (its horizontal axis
// the survey y, its vertical the survey x, as the passes paint), filled and
// outlined in the colour given for it.
inline std::vector<tReferencePolygon> terrainBenchPaintedTriangles(
    CCadWindow& cad, const std::function<long(const TRIAG_3D_record&)>& colourOf) {
    std::vector<tReferencePolygon> polygons;
    SurfacePassWork collect;
    collect.triangle = [&](const TRIAG_3D_record& t) {
        const long colour = colourOf(t);
        tReferencePolygon polygon{{}, colour, colour};
        for (const PNT_3D_record* corner : {&t.first, &t.second, &t.third}) {
            long h = 0, v = 0;
            cad.gsWorldToScreenPixel(corner->y, corner->x, &h, &v);
            polygon.xy.insert(polygon.xy.end(), {static_cast<int>(h), static_cast<int>(v)});
        }
        polygons.push_back(std::move(polygon));
        return true;
    };
    terrainSurfacePass(1, SurfacePassStyle{}, collect);
    return polygons;
}

// The share of the polygons whose first corner lies in a window of that size.
inline double terrainBenchShareInView(const std::vector<tReferencePolygon>& polygons, int width, int height) {
    long inView = 0;
    for (const tReferencePolygon& p : polygons)
        inView += p.xy[0] >= 0 && p.xy[0] < width && p.xy[1] >= 0 && p.xy[1] < height;
    return polygons.empty() ? 0.0 : static_cast<double>(inView) / static_cast<double>(polygons.size());
}
