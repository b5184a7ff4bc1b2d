/*
 * Connects a long section run to the plan, the report window and the user. The drawing and report
 * calls look up their window each time and do nothing when there is none.
 */
#include "long_extract_screen.h"

#include "cad/window/cad_window.h"
#include "output/output_wnd.h"
#include "platform/ui/message_box.h"
#include "terrain_families.h"
#include "terrain_state.h"

void terrainLongSectionReadyWindows() {
    if (CCadWindow* cad = terrainState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (COutputWnd* output = terrainState().output)
        output->Setup(1);
}

void terrainLongSectionReport(const char* line) {
    if (COutputWnd* output = terrainState().output)
        output->Add(line);
}

void terrainLongSectionReportBreak() {
    if (COutputWnd* output = terrainState().output)
        output->NewLine();
}

void terrainLongSectionDrawLine(double y1, double x1, double y2, double x2) {
    if (CCadWindow* cad = terrainState().cad)
        cad->gsDisplayLine(y1, x1, y2, x2, terrainFamilies().longSection.perimPen, 1, 0.0f, nullptr);
}

// Its signature matches the agrees callback of terrainLongSectionOpenRoad, so it can be passed
// there directly.
bool terrainLongSectionAgrees(const char* question, const char* caption) {
    return MessageBox(terrainMainWindow(), question, caption, MB_YESNO | MB_ICONQUESTION) == IDYES;
}
