// The computation over the polygon's box, row by row up the box, and its
// state; the box and nodes are drawn by polygon_volume_display.cpp.

#include <cmath>

#include "cad/base/cad_library.h"
#include "database/points/database_utilities.h"
#include "database/points/polygon_tracing.h"
#include "database/points/prepared_polygon.h"
#include "grid_volume_escape.h"
#include "grid_volume_rows.h"
#include "polygon_volume.h"
#include "terrain_families.h"
#include "widened_box.h"

namespace {

// Rows and nodes lie this many intervals apart at most across the box.
constexpr double kMostIntervals = 999;

// False when stopped: Escape, or the question refused.
bool ComputeRows(PolyVolumeState& s, const RRect& box, GridEscape& escape, const PolyVolumeHooks& hooks) {
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    PolyVolumeLines lines;
    const std::uint16_t terraceSurface = s.byLevel != 0 ? 0 : f.designSurface;
    if (!lines.Gather(box, f.groundSurface, terraceSurface, escape))
        return false;
    const tPreparedPolygon polygon(s.polygon);
    const double width = box.maxX - box.minX;
    PolyVolumeSection ground, terrace;
    std::vector<double> current(kPolyVolumeNodes, 0.0), previous(kPolyVolumeNodes, 0.0);
    for (int row = 0;; ++row) {
        // Each row from the box's edge: steps added up would drift.
        const double y = box.minY + row * s.interval;
        if (!terrainGridAtMost(y, box.maxY))
            break;
        lines.Sections(box.maxX, y, ground, terrace, s.byLevel != 0, s.level);
        if (!terrainPolyVolumeRow(box.maxX, y, width, s.interval, current, ground, terrace, polygon, hooks))
            return false;
        if (row > 0)
            terrainPolyVolumeStrip(current, previous, s);
        std::swap(current, previous);
        if (escape.Poll())
            return false;
    }
    return true;
}

}  // namespace

PolyVolumeState& terrainPolyVolume() {
    static PolyVolumeState state;
    return state;
}

RRect terrainPolyVolumeBox() {
    RRect polygonBox;
    dbfPolyToRect(terrainPolyVolume().polygon, &polygonBox);
    return terrainWidenedBox(polygonBox, terrainFamilies().gridVolume.designHole - 10);
}

bool terrainPolyVolumeRun(const RRect& box, const PolyVolumeHooks& hooks) {
    PolyVolumeState& s = terrainPolyVolume();
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    s.interval = std::fmax(1.0, std::ceil(std::fabs(box.maxX - box.minX) / kMostIntervals));
    s.cellArea = s.interval * s.interval / 2;
    s.thirdArea = s.cellArea / 3;
    s.cutVolume = s.fillVolume = s.cutArea = s.fillArea = 0;
    s.bands = {};
    // The status text waits for the Escape polls to run the messages.
    const tDeferredPumping deferred;
    dbfDispStatus("Extracting sections and generating grid", 4);
    GridEscape escape(f.escape);
    const bool done = s.polygon.GetSize() > 0 && ComputeRows(s, box, escape, hooks);
    dbfDispStatus(nullptr, 5);
    if (done)
        s.cutVolume = std::fabs(s.cutVolume);
    return done;
}
