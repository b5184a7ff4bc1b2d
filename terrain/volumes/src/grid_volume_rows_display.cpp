// A grid row's nodes drawn as their heights are given, for the user to watch
// the computation cross the sheet.

#include "cad/window/cad_window.h"
#include "grid_volume_rows.h"
#include "terrain_state.h"

void terrainGridRowHeights(int k, const RRect& sheet, const GRIDHEADER& header, const GridRowList& runs,
                           GridBlock& block, int pen) {
    CCadWindow* cad = terrainState().cad;
    terrainGridRowNodes(k, sheet, header, runs, block, [cad, pen](double y, double x) {
        if (cad != nullptr)
            cad->gsDisplayPoint(y, x, pen, 0, 0.0f, nullptr);
    });
}
