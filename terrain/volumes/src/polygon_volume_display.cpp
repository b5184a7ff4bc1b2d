// The polygon volume as the command runs it: the CAD function ended, the
// box outlined, each node drawn in the cut, fill or default pen as its value
// is given, and the report.

#include "cad/window/cad_window.h"
#include "grid_volume_perimeter_messages.h"
#include "polygon_volume.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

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

void ShowNode(double y, double x, double value) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return;
    const GridVolumeFamily& f = terrainFamilies().gridVolume;
    cad->gsDisplayPoint(y, x,
                        value < -kPolyVolumeSign  ? f.cutPen
                        : value > kPolyVolumeSign ? f.fillPen
                                                  : terrainState().defaultPen,
                        0, -2.0f, nullptr);
}

}  // namespace

void terrainPolyVolumeCompute() {
    terrainFamilies().gridVolume.yesToAll = false;
    if (CCadWindow* cad = terrainState().cad)
        cad->EndFunc();
    const RRect box = terrainPolyVolumeBox();
    ShowBox(box);
    if (terrainPolyVolumeRun(box, PolyVolumeHooks{ShowNode, terrainConfirmDesignBeyondGround}))
        terrainPolyVolumeReport();
    terrainPolyVolume().polygon.RemoveAll();
}
