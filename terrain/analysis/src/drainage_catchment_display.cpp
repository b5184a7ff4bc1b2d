// A catchment on the screen: each of its nodes' cells filled in the
// catchment pen's colour as it is found.

#include "cad/store/record_types.h"
#include "cad/window/cad_window.h"
#include "drainage_catchment.h"
#include "drainage_settings.h"
#include "terrain_state.h"

namespace {

constexpr long kSolidPen = 0x10000000;  // a pen given as a colour

// The node's cell as a filled square, and as a closed polyline when stored.
void DrawCell(CCadWindow& cad, double y, double x, double d, COLORREF colour) {
    const double h = d / 2;
    const double corners[8] = {y + h, x - h, y - h, x - h, y - h, x + h, y + h, x + h};
    cad.gsDisplayFilledPolygon(4, corners, static_cast<long>(colour), static_cast<long>(colour) | kSolidPen,
                               0.0f, nullptr);
    const DrainageSettings& s = terrainDrainageSettings();
    if (s.catchmentCad == 0)
        return;
    cad.gsSetPrimHeader(kRecPolyline, 0, 0, static_cast<short>(s.catchmentLayer),
                        static_cast<long>(colour) | kSolidPen, 0, 0.0f, static_cast<long>(colour), 0);
    cad.gsSetPolylineheader(0, 1, 0, 0, 0.0f, 0);
    for (int i = 0; i < 4; ++i)
        cad.gsSetPolyvertex(corners[2 * i], corners[2 * i + 1], 0, 0, 0, 0);
    cad.gsAddPrim();
}

}  // namespace

DrainageCatchmentArea terrainDrainageCatchment(int outletR, int outletC, const DrainageGrid& grid) {
    CCadWindow* cad = terrainState().cad;
    if (cad == nullptr)
        return terrainDrainageCatchmentNodes(outletR, outletC, grid, nullptr);
    const COLORREF colour = cad->gsGetPenColor(terrainDrainageSettings().catchmentPen);
    return terrainDrainageCatchmentNodes(
        outletR, outletC, grid, [&](double y, double x) { DrawCell(*cad, y, x, grid.spacing, colour); });
}
