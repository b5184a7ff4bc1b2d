// TERRAINPOLYTODTM and TERRAINSELPOLYTODTM: polylines picked one by one, each
// asking its settings, or every selected polyline with one set.

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "database/points/point_records.h"
#include "output/output_wnd.h"
#include "poly_to_dtm_convert_cad.h"
#include "poly_to_dtm_convert_report.h"
#include "poly_to_dtm_dlg.h"
#include "terrain/cad_to_dtm.h"
#include "terrain_families.h"
#include "terrain_state.h"

namespace {

constexpr short kPolyline = 36;
constexpr short kSelectedMark = 1;

// Both commands start here and dereference the CAD window only after it has succeeded.
bool Opening() {
    return terrainCommandOpening(true, terrainInitPointCommand, &terrainFamilies().point.escape);
}

void StartReport() {
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
}

// Position and height are zero and the surface is 1 as starting values for the dialog; the
// conversion puts each point's own position into a copy of this record.
SURVCOORD FirstTemplate() {
    SURVCOORD pointTemplate{};
    dbfPackStruct(terrainFamilies().point.nextName, 0, 0, 0, 1, pointTemplate);
    return pointTemplate;
}

// The call fills the whole header, but only type and mark matter here. A header that cannot be
// read counts as not selected.
bool SelectedPolyline(CCadWindow& cad) {
    short type = 0, mark = 0, layer = 0, lineType = 0, symbol = 0;
    long identifier = 0, pen = 0, fill = 0;
    float width = 0;
    return cad.gsGetPrimHeader(type, identifier, mark, layer, pen, lineType, width, fill, symbol) == 0 &&
           type == kPolyline && mark == kSelectedMark;
}

}  // namespace

void terrainPolyToDTM() {
    if (!Opening())
        return;
    CCadWindow& cad = *terrainState().cad;
    StartReport();
    SURVCOORD pointTemplate = FirstTemplate();
    double x = 0, y = 0;
    while (cad.gsGetPointFromUser("Indicate polyline to process", &x, &y) == 0) {
        // The pick has to make a polyline the current primitive, because polyConvertWithSettings
        // is given none and reads the one the CAD window holds.
        if (cad.gsNearestPrim(kPolyline, x, y) != kPolyline) {
            ErrorMessage("Could not get polyline info", terrainMainWindow());
            continue;
        }
        if (terrainPolyToDTMDialog(pointTemplate) != 1)
            continue;
        terrainPolyListHeading(pointTemplate.surface);
        polyConvertWithSettings(pointTemplate);
        cad.gsRefresh();
    }
    cad.gsSetPrompt("");
}

void terrainSelPolyToDTM() {
    if (!Opening())
        return;
    CCadWindow& cad = *terrainState().cad;
    double minX = 0, minY = 0, maxX = 0, maxY = 0;
    // Tested before the dialog, so no settings are asked for when there is nothing to convert. The
    // extents come with the count and are not used.
    if (cad.gsCountSelected(kPolyline, minX, minY, maxX, maxY) == 0) {
        ErrorMessage("No polylines found in current selection set", terrainMainWindow());
        return;
    }
    SURVCOORD pointTemplate = FirstTemplate();
    if (terrainPolyToDTMDialog(pointTemplate) != 1)
        return;
    // Set up only after the dialog is accepted, so cancelling leaves the report untouched.
    StartReport();
    terrainPolyListHeading(pointTemplate.surface);
    const long handle = cad.gsGetListHandle(kPolyline, -1, 1, 0, 0, 0, 0, 0, 1);
    if (handle <= 0) {
        ErrorMessage("Unable to generate a selection list handle", terrainMainWindow());
        return;
    }
    while (cad.gsGetNextPrim(handle) > 0)
        if (SelectedPolyline(cad))
            polyConvertWithSettings(pointTemplate);
    // The loop has no early exit, so a handle that was obtained is always released here, and the
    // drawing is refreshed once for all the polylines.
    cad.gsFreeListHandle(handle);
    cad.gsRefresh();
}
