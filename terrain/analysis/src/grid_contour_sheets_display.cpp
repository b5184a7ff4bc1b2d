// The grid contouring run on the screen: each sheet outlined, each line drawn
// as it is traced.

#include "cad/window/cad_window.h"
#include "grid_contour_sheets.h"
#include "terrain/grid_contours.h"
#include "terrain_state.h"

namespace {

// Shows the contouring run in the CAD window through two hooks given to the overload that traces.
// OutlineSheet is called once a sheet has been read, before its lines are traced, and DrawLines
// for each held run of segments. Without a CAD window both draw nothing, and the contours are
// still stored.
void OutlineSheet(const RRect& r, int pen) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    cad->gsSetDrawMode(13);
    cad->gsDisplayLine(r.maxY, r.minX, r.minY, r.minX, pen, 1, 0.0f, nullptr);
    cad->gsDisplayLine(r.minY, r.minX, r.minY, r.maxX, pen, 1, 0.0f, nullptr);
    cad->gsDisplayLine(r.minY, r.maxX, r.maxY, r.maxX, pen, 1, 0.0f, nullptr);
    cad->gsDisplayLine(r.maxY, r.maxX, r.maxY, r.minX, pen, 1, 0.0f, nullptr);
}

void DrawLines(short points, const double* pairs, int pen) {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsDisplayLines(points, pairs, pen, 1, 0.0f, nullptr);
}

}  // namespace

void terrainGridContourSheets(const GRIDHEADER& header) {
    terrainGridContourSheets(header, GridContourShow{OutlineSheet, DrawLines});
}
