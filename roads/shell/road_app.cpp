/*
 * Keeps the road module's shared state in one object and gives the rest of the program access to
 * its frame, prompt and exchange file. initRoadAPI fills in the windows and pens; until then the
 * window pointers are checked for null before use.
 */
#include "roads/road_app.h"

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "platform/win/system_info.h"
#include "shell/road_state.h"

RoadState& roadState() {
    static RoadState state;
    return state;
}

HWND roadFrameWindow() {
    CMDIFrameWnd* frame = roadState().frame;
    return frame != nullptr ? frame->GetSafeHwnd() : nullptr;
}

void initRoadAPI(CMDIFrameWnd* frame, CCadWindow* cad, COutputWnd* output) {
    RoadState& s = roadState();
    s.frame = frame;
    s.cad = cad;
    s.output = output;
    // Only the low byte is kept, so a stored 256 becomes pen 0.
    s.defaultPen = coreGetDefaultInt("Global", "DefaultPen", 255) & 0xFF;
    s.layerPen = coreGetDefaultInt("Vazuv", "LayerPen", 1) & 0xFF;
    s.kerbPen = coreGetDefaultInt("Vazuv", "KerbPen", 8) & 0xFF;
    s.leftSight = nullptr;
    s.rightSight = nullptr;
    s.toolTips = coreGetDefaultInt("Global", "ToolTips", 1);
}

std::string roadGetAppVersion() {
    return winLibraryFileVersion("Vazuv");
}

void RdSetPrompt(const char* text) {
    // A copy: callers pass texts built on their stack as well as literals.
    roadState().prompt = text != nullptr ? text : "";
}

void RdShowPrompt() {
    CCadWindow* cad = roadState().cad;
    if (cad == nullptr)
        return;
    cad->gsSetPrompt(roadState().prompt.c_str());
    // Repaints at once, so the prompt shows even when a long command follows.
    cad->UpdateWindow();
}

void ResetImportExportFile() {
    roadState().exchangeEscape = 0;
    roadState().exchangeFile.clear();
}
