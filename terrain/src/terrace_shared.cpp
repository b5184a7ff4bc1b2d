#include "terrace_shared.h"

#include "cad/window/cad_window.h"
#include "terrain_state.h"

TerraceShared& terrainTerraceShared() {
    static TerraceShared shared;
    return shared;
}

void terrainTerraceDrawOutline(int drawMode, int pen) {
    CCadWindow* cad = terrainState().cad;
    const std::vector<PNT_2D_record>& outline = terrainTerraceShared().dragOutline;
    if (cad == nullptr) {
        return;
    }
    cad->gsSetDrawMode(drawMode);
    // The screen's across is the y of a point.
    for (std::size_t i = 1; i < outline.size(); ++i) {
        cad->gsDisplayLine(outline[i - 1].y, outline[i - 1].x, outline[i].y, outline[i].x, pen & 0xff, 1, 0.0f,
                           nullptr);
    }
}
