// The sheets' outlines on the screen as the grid is laid out and laid out
// again at another interval.

#include <algorithm>
#include <cfloat>

#include "cad/window/cad_window.h"
#include "grid_volumes.h"
#include "terrain_state.h"

// Returns 1 once the extents are found, even if the layout fails; outlineShown alone records
// whether the sheets were drawn.
int terrainGridInitialise(GRIDHEADER& header, GridSheetTable& sheets) {
    if (terrainGridExtents(header) == 0)
        return 0;
    terrainFamilies().gridVolume.outlineShown = terrainGridLayoutSheets(0, header, sheets) != 0;
    return 1;
}

int terrainGridLayoutSheets(int erase, GRIDHEADER& header, GridSheetTable& sheets) {
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    // Erasing draws the old outlines a second time, so it must come before the layout overwrites
    // the table and the count. If that layout fails, nothing is drawn in their place.
    if (erase != 0)
        terrainGridShowSheets(f.perimPen, header.blocks, sheets);
    if (terrainGridSheetLayout(header, sheets) == 0)
        return 0;
    terrainGridShowSheets(f.perimPen, header.blocks, sheets);
    return 1;
}

void terrainGridShowSheets(int pen, int count, const GridSheetTable& sheets) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr || count <= 0)
        return;
    // The window draws a point's y across and its x up.
    const auto line = [&](double y1, double x1, double y2, double x2) {
        cad->gsDisplayLine(y1, x1, y2, x2, pen, 1, 0.0f, nullptr);
    };
    cad->gsSetDrawMode(10);
    // Starts inside out, so the first sheet sets all four bounds.
    RRect all{-DBL_MAX, DBL_MAX, DBL_MAX, -DBL_MAX};
    for (int i = 0; i < count && i < kGridSheetTableSize; ++i) {
        const RRect& s = sheets[i];
        // Each sheet draws only its minX and maxY sides, and its neighbours supply the others. A
        // shared side drawn twice would vanish, as in erasing. The outer minY and maxX sides
        // follow after the loop.
        line(s.minY, s.minX, s.maxY, s.minX);
        line(s.maxY, s.minX, s.maxY, s.maxX);
        all = {std::max(all.maxY, s.maxY), std::min(all.minY, s.minY), std::min(all.minX, s.minX),
               std::max(all.maxX, s.maxX)};
    }
    line(all.minY, all.minX, all.minY, all.maxX);
    line(all.minY, all.maxX, all.maxY, all.maxX);
    cad->gsSetDrawMode(13);
}
