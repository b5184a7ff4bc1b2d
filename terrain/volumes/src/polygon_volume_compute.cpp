// The computation over the polygon's box, row by row up the box, and its
// state.

#include <cmath>

#include "cad/base/cad_library.h"
#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/polygon_tracing.h"
#include "database/points/prepared_polygon.h"
#include "grid_volume_escape.h"
#include "grid_volume_rows.h"
#include "polygon_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "widened_box.h"

namespace {

// Rows and nodes lie this many intervals apart at most across the box.
constexpr double kMostIntervals = 999;

void ShowBox(const RRect& box) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const int pen = terrainState().defaultPen;
    // The window draws a point's y across and its x up.
    const auto line = [&](double y1, double x1, double y2, double x2) {
        cad->gsDisplayLine(y1, x1, y2, x2, pen, 1, 0.0f, nullptr);
    };
    line(box.minY, box.minX, box.maxY, box.minX);
    line(box.maxY, box.minX, box.maxY, box.maxX);
    line(box.maxY, box.maxX, box.minY, box.maxX);
    line(box.minY, box.maxX, box.minY, box.minX);
}

// False when stopped: Escape, or the question refused.
bool ComputeRows(PolyVolumeState& s, const RRect& box, GridEscape& escape) {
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
        if (terrainPolyVolumeRow(box.maxX, y, width, s.interval, current, ground, terrace, polygon) == 0)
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

void terrainPolyVolumeCompute() {
    PolyVolumeState& s = terrainPolyVolume();
    GridVolumeFamily& f = terrainFamilies().gridVolume;
    f.yesToAll = false;
    if (CCadWindow* cad = terrainState().cad)
        cad->EndFunc();
    RRect polygonBox;
    dbfPolyToRect(s.polygon, &polygonBox);
    const RRect box = terrainWidenedBox(polygonBox, f.designHole - 10);
    ShowBox(box);
    s.interval = std::fmax(1.0, std::ceil(std::fabs(box.maxX - box.minX) / kMostIntervals));
    s.cellArea = s.interval * s.interval / 2;
    s.thirdArea = s.cellArea / 3;
    s.cutVolume = s.fillVolume = s.cutArea = s.fillArea = 0;
    s.bands = {};
    // The status text waits for the Escape polls to run the messages.
    const tDeferredPumping deferred;
    dbfDispStatus("Extracting sections and generating grid", 4);
    GridEscape escape(f.escape);
    const bool done = s.polygon.GetSize() > 0 && ComputeRows(s, box, escape);
    dbfDispStatus(nullptr, 5);
    if (done) {
        s.cutVolume = std::fabs(s.cutVolume);
        terrainPolyVolumeReport();
    }
    s.polygon.RemoveAll();
}
