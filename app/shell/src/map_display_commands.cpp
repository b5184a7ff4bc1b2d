#include "shell/map_display_commands.h"

#include "cad/window/cad_window.h"
#include "map/database/map_app.h"
#include "map/database/map_state.h"
#include "map/shell/map_toggles.h"
#include "shell/main_frame.h"

namespace {

struct tMapToggle {
    const char* word;
    int (*state)();
};
constexpr tMapToggle kReference{"GISSHOWREFERENCE", mapIsShowReference};
constexpr tMapToggle kIdMode{"GISIDMODE", mapIsIDMode};
constexpr tMapToggle kIndex{"GISSHOWINDEX", mapIsShowIndex};

// The item stays greyed while no project is open: the word may come from the
// command line, where a greyed item does not stop it.
void CheckItem(CMainFrame& frame, const tMapToggle& toggle) {
    frame.SetMenuItemState(toggle.word, mapIsOpen() != 0, toggle.state() != 0);
}

void Check(const tMapToggle& toggle) {
    if (g_mainFrame != nullptr)
        CheckItem(*g_mainFrame, toggle);
}

// The toggle only marks the view; the map is drawn again now, so that the
// click shows at once.
void Repaint() {
    if (CCadWindow* cad = mapState().cad; cad != nullptr && mapIsOpen() != 0)
        cad->gsRefresh();
}

}  // namespace

void GisShowReferenceCommand() {
    mapToggleReference();
    Repaint();
    Check(kReference);
}

void GisIdModeCommand() {
    mapToggleID();
    Check(kIdMode);
}

void GisShowIndexCommand() {
    mapToggleIndex();
    Repaint();
    Check(kIndex);
}

void CheckMapDisplayItems(CMainFrame& frame) {
    for (const tMapToggle& toggle : {kReference, kIdMode, kIndex})
        CheckItem(frame, toggle);
}
