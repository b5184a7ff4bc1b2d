// The drainage grid on the screen: each sheet outlined as it is read, each
// node's flow direction as a marker.

#include "cad/window/cad_window.h"
#include "drainage_grid.h"
#include "terrain_state.h"

namespace {

// Draws the four sides of a sheet one after the other; does nothing without a drawing window.
void OutlineSheet(const RRect& r) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const long pen = terrainState().defaultPen;
    cad->gsSetDrawMode(13);
    cad->gsDisplayLine(r.maxY, r.minX, r.minY, r.minX, pen, 1, 0.0f, nullptr);
    cad->gsDisplayLine(r.minY, r.minX, r.minY, r.maxX, pen, 1, 0.0f, nullptr);
    cad->gsDisplayLine(r.minY, r.maxX, r.maxY, r.maxX, pen, 1, 0.0f, nullptr);
    cad->gsDisplayLine(r.maxY, r.maxX, r.maxY, r.minX, pen, 1, 0.0f, nullptr);
}

}  // namespace

// The outline is passed as a callback, so sheets appear one by one during loading, and the reading
// code needs no knowledge of the screen.
int terrainDrainageLoadGrid(const GRIDHEADER& header, DrainageGrid& grid) {
    return terrainDrainageReadGrid(header, grid, OutlineSheet);
}

void terrainDrainageDirections(DrainageGrid& grid, bool shade) {
    // Calls the overload with one argument, which sets the codes. This happens even when nothing
    // can be drawn, since callers rely on the codes.
    terrainDrainageDirections(grid);
    CCadWindow* cad = shade ? terrainState().cad : nullptr;
    if (cad == nullptr)
        return;
    // Border nodes are left out: their code is always 0 and says nothing about the ground.
    for (int r = 1; r < grid.rows - 1; ++r)
        for (int c = 1; c < grid.cols - 1; ++c) {
            const int code = grid.Code(r, c);
            double y = 0, x = 0;
            if (terrainDrainageNodePosition(r, c, grid.rect, grid.spacing, y, x) != 0)
                cad->gsDisplayPoint(y, x, code == 0 ? 12 : code, 0, 0.0f, nullptr);
        }
}
