// TERRAINAREAPLAN, TERRAINAREASLOPE and TERRAINVOLUME: the surface, the
// pass, then the sum in the report and in a box.

#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/surfaces.h"
#include "output/output_wnd.h"
#include "surface_pass.h"
#include "analysis_dialog_runners.h"
#include "terrain/surface_areas.h"
#include "terrain_families.h"
#include "terrain_state.h"
#include "volume_detail_dlg.h"

namespace {

constexpr unsigned kDirectColour = 0x10000000;

SurfaceFamily& Family() {
    return terrainFamilies().surface;
}

// Without an output window the line is dropped, so the commands still run and show their message
// box.
void Report(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

// The opening, the family reset with the operation and the surface dialog
// (mode 1 for the areas, 0 for the volume); false when it went no further.
bool Opening(int operation) {
    if (!terrainCommandOpening(true, terrainInitSurfaceCommand, &Family().escape))
        return false;
    // Stored before the pass runs, because the pass callbacks choose between volume, plan area and
    // sloped area by it.
    Family().operation = operation;
    return terrainAreaVolDetailDialog(operation == kSurfaceVolume ? 0 : 1) == 1;
}

void Heading(const char* title, const char* rule) {
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
    Report(title);
    Report(rule);
}

void AreaReport(const char* title, const char* what) {
    const SurfaceFamily& f = Family();
    Heading(title, "  ===================");
    // A long surface name is cut off by snprintf at the buffer's size rather than running past it.
    char line[256];
    std::snprintf(line, sizeof line, "  %s - %s = %.3lf m2", dbfSurfaceName(f.currentSurface), what, f.area);
    Report(line);
    Report("");
    std::snprintf(line, sizeof line, "%s = %.3lf m2", what, f.area);
    InfoMessage(line, terrainMainWindow());
}

// Reports only when both the opening and the pass succeed; a cancelled dialog or a pass that gives
// 0 leaves no report.
void Area(int operation, const char* title, const char* what) {
    if (!Opening(operation) || terrainSurfaceAreaVolume() == 0)
        return;
    AreaReport(title, what);
}

}  // namespace

// The result is left in the family's area or volume, whichever the operation asks for; the other
// stays at zero. Both are cleared first so that a second run does not add to the first. The return
// value is that of the pass.
int terrainSurfaceAreaVolume() {
    SurfaceFamily& f = Family();
    f.area = 0;
    f.volume = 0;
    CCadWindow* cad = terrainState().cad;
    const int pen = terrainState().defaultPen;
    // Without a CAD window the triangles are still summed, just not drawn.
    const long colour = cad != nullptr ? static_cast<long>(cad->gsGetPenColor(pen) | kDirectColour) : 0;
    SurfacePassStyle style;
    style.drawPerimeter = style.drawPolygons = f.perimPen != 0;
    SurfacePassWork work;
    // The datum is set from the lowest height before the dialog opens, because the dialog uses
    // DatumElevation as both its proposal and its upper limit. Area operations set it too but skip
    // the dialog. Cancelling gives false.
    work.beforePolygons = [&](double lowest) {
        DatumElevation() = terrainDatumBelow(lowest);
        return f.operation != kSurfaceVolume || terrainVolumeDetailDialog() == 1;
    };
    // Sums and draws in one go. The prisms read DatumElevation for each triangle, so the datum
    // must be settled before the first one arrives. Any operation other than volume or plan area
    // is summed as sloped area.
    work.triangle = [&](const TRIAG_3D_record& t) {
        switch (f.operation) {
            case kSurfaceVolume:
                f.volume += terrainPrismVolume(t, DatumElevation());
                break;
            case kSurfacePlanArea:
                f.area += terrainPlanAreaTriangle(t);
                break;
            default:
                f.area += terrainSlopedAreaTriangle(t);
                break;
        }
        if (cad != nullptr) {
            // The corners go to the window as y, x pairs.
            const double corners[6] = {t.first.y, t.first.x, t.second.y, t.second.x, t.third.y, t.third.x};
            cad->gsDisplayFilledPolygon(3, corners, colour, pen, 0.0f, nullptr);
        }
        return true;
    };
    return terrainSurfacePass(f.currentSurface, style, work);
}

void terrainLayerPlanArea() {
    Area(kSurfacePlanArea, "  Calculate Plan Area", "Plan Area");
}

void terrainLayerSlopedArea() {
    Area(kSurfaceSlopedArea, "  Calculate Sloped Area", "Sloped Area");
}

// The datum is printed after the pass, since the user may have lowered it in the dialog that opens
// during the pass.
void terrainLayerVolume() {
    if (!Opening(kSurfaceVolume) || terrainSurfaceAreaVolume() == 0)
        return;
    const SurfaceFamily& f = Family();
    Heading("  Calculate Surface Volume", "  ========================");
    char line[256];
    std::snprintf(line, sizeof line, "  Datum Elevation = %.3lf", DatumElevation());
    Report(line);
    std::snprintf(line, sizeof line, "  Datum Volume    = %.3lf m3", f.volume);
    Report(line);
    Report("");
    std::snprintf(line, sizeof line, "Datum Elevation = %.3lf\nDatum Volume    = %.3lf m3", DatumElevation(),
                  f.volume);
    InfoMessage(line, terrainMainWindow());
}
