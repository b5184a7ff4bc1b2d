// One surface pass of the 3D view's build: the surface polygon pass with
// each triangle classified by slope, previewed in its slope colour and
// written to the view file, and the scene's box kept.

#include <algorithm>
#include <cstdio>

#include "core/defaults.h"
#include "core/messages.h"
#include "core/string_functions.h"
#include "database/points/database_utilities.h"
#include "database/points/point_records.h"
#include "slope_categories.h"
#include "surface_pass.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "view3d_build.h"
#include "view_file.h"

namespace {

constexpr double kNoExtent = 2147483647.0;

// Across (H, the second stored plan coordinate), up (V, the first) and
// level, as stored.
struct SceneBox {
    double min[3] = {kNoExtent, kNoExtent, kNoExtent};
    double max[3] = {-kNoExtent, -kNoExtent, -kNoExtent};

    void Widen(const double (&vertex)[3]) {
        const double hvz[3] = {vertex[1], vertex[0], vertex[2]};
        for (int i = 0; i < 3; ++i) {
            min[i] = std::min(min[i], hvz[i]);
            max[i] = std::max(max[i], hvz[i]);
        }
    }
};

// The box the earlier pass stored, for the working surface to widen.
SceneBox StoredBox() {
    char text[256] = {};
    coreGetJobDefault("3DView", "Parameters", "0,0,0,0,0,0", text, sizeof text);
    SceneBox box;
    for (int i = 0; i < 3; ++i) {
        box.min[i] = coreGetFieldDouble(text, 0, i + 1, ',');
        box.max[i] = box.min[i] + coreGetFieldDouble(text, 0, i + 4, ',');
    }
    return box;
}

void StoreBox(const SceneBox& box) {
    char text[256];
    std::snprintf(text, sizeof text, "%.3lf,%.3lf,%.3lf,%.3lf,%.3lf,%.3lf", box.min[0], box.min[1],
                  box.min[2], box.max[0] - box.min[0], box.max[1] - box.min[1], box.max[2] - box.min[2]);
    coreSetJobDefault("3DView", "Parameters", text);
}

}  // namespace

bool terrain3DViewAddSurface(unsigned short surface, int ordinal, std::FILE* file, const View3DRefused& refused) {
    // Southern plan coordinates are stored negated; levels never are.
    const double sign = dbfGetHemisphere() == 0 ? -1.0 : 1.0;
    SceneBox box = ordinal == 1 ? SceneBox{} : StoredBox();
    SurfacePassStyle style;
    style.polygonMarker = true;
    SurfacePassWork work;
    work.beforePolygons = [](double lowest) {
        DatumElevation() = terrainDatumBelow(lowest);
        return true;
    };
    work.triangle = [&](const TRIAG_3D_record& t) {
        terrainPaintSlopeTriangle(t, terrainSlopeCategory(t));
        ViewFileTriangle record;
        record.surface = static_cast<std::uint8_t>(ordinal);
        // The view lights a triangle from its corners' order and takes the
        // one going round anticlockwise across and up as facing the sky; the
        // cut triangles go round the other way in survey x and y.
        const bool anticlockwise = (t.second.y - t.first.y) * (t.third.x - t.first.x) -
                                       (t.third.y - t.first.y) * (t.second.x - t.first.x) >
                                   0;
        const PNT_3D_record* corners[3] = {&t.first, anticlockwise ? &t.second : &t.third,
                                           anticlockwise ? &t.third : &t.second};
        for (int v = 0; v < 3; ++v) {
            record.vertex[v][0] = sign * corners[v]->x;
            record.vertex[v][1] = sign * corners[v]->y;
            record.vertex[v][2] = corners[v]->z;
            box.Widen(record.vertex[v]);
        }
        if (terrainWriteViewTriangle(file, record))
            return true;
        ErrorMessage("Error writing to file", terrainMainWindow());
        return false;
    };
    work.refused = refused;
    if (terrainSurfacePass(surface, style, work) == 0)
        return false;
    StoreBox(box);
    return true;
}
