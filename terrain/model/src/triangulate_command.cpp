#include "cad/window/cad_window.h"
#include "terrain/triangulate.h"
#include "terrain_state.h"
#include "triangulate_family.h"

namespace {

// The marker stands off the failure by a unit each way, its text at the end.
constexpr double kMarkerOffset = 1.4142;

}  // namespace

TriangulateFamily& terrainTriangulateFamily() {
    static TriangulateFamily family;
    return family;
}

void terrainInitTriangulateCommand() {
    // The place of the last failure stays: its marker is shown until the
    // next run starts, and the settings dialog comes first.
    terrainTriangulateFamily().escape = 0;
}

void terrainSuperTriangulate() {
    if (!terrainCommandOpening(true, terrainInitTriangulateCommand, &terrainTriangulateFamily().escape))
        return;
    if (terrainTriangulateDialog() == 1)
        terrainTriangulateRun();
}

void terrainTriangulateErrorMarker(_bsRECT* /*rect*/) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const TriangulateFamily& family = terrainTriangulateFamily();
    const double x = family.errorX - kMarkerOffset;
    const double y = family.errorY - kMarkerOffset;
    const int pen = terrainState().defaultPen;
    cad->gsDisplayLine(family.errorX, family.errorY, x, y, pen, 1, 0.0f, nullptr);
    cad->gsDisplayText("ERROR", x, y, pen, 0, 0, -52.92f, 0.0f, nullptr, false, false);
}
