/*
 * Passes report lines and section traces to the windows held in the terrain state, doing nothing
 * where that window's pointer is null.
 */
#include "cross_extract_screen.h"

#include "cad/window/cad_window.h"
#include "output/output_wnd.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainCrossSectionReportStart() {
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
}

void terrainCrossSectionReport(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

void terrainCrossSectionDrawLine(double y1, double x1, double y2, double x2) {
    // The pen is read at each call, so a changed perimPen shows from the next trace.
    if (CCadWindow* cad = terrainState().cad)
        cad->gsDisplayLine(y1, x1, y2, x2, terrainFamilies().crossSection.perimPen, 1, 0.0f, nullptr);
}
