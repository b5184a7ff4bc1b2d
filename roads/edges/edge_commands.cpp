// The edge commands that list or generate: each works on the current edge
// control, made without editor when there is none, and never replaces one.

#include "edges/edge_commands.h"

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "roads/road_app.h"
#include "roads/road_edges.h"
#include "shell/module_values.h"
#include "shell/road_settings.h"
#include "shell/road_state.h"

// However it is obtained, the control is held by edgeState().current and deleted through
// OnEdgeClassKill, so callers test the pointer for null and do not delete it themselves.
CEdgeControl* EdgeListingControl() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (!dbfTerrainIsOpen())
        return nullptr;
    EdgeEditState& state = edgeState();
    if (state.current) {
        dbfRoadOpen();
        return state.current;
    }
    if (!dbfRoadChangeOrExit())
        return nullptr;
    CEdgeControl* made = CEdgeControl::Create(0);
    state.constructing = 0;
    return made;
}

namespace {

int GenerateOnControl(int interactive) {
    CEdgeControl* control = EdgeListingControl();
    if (!control)
        return 0;
    RdShowPrompt();
    // Raised only after the last early return, so every path that sets the busy flag also reaches
    // the line that clears it.
    dbfRoadSetBusyFlag(1);
    // A control's destructor sets escape to 1 to stop running loops; a value left set could end
    // this run as soon as a loop polls it.
    roadModules().edge.escape = 0;
    int result = 0;
    if (dbfRoadOpen()) {
        result = control->GenerateLevels(interactive);
        dbfRoadClose();
    }
    dbfRoadSetBusyFlag(0);
    return result;
}

}  // namespace

int roadEdgeGenerateStep(int interactive) {
    return GenerateOnControl(interactive);
}

void roadEdgeGenerateSingleLevels() {
    EdgeValues& v = roadModules().edge;
    v.levelLayer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 2);
    v.layerWorkDepth = coreGetJobDefaultDouble("Areas", "LayerWork", 0.0);
    GenerateOnControl(0);
}

void RoadSetSuperDevelopment() {
    DisplaySuperDevMethod();
    // A control keeps the method it read when constructed, so an open one is updated here; with
    // none, the next constructor reads the design file itself.
    if (CEdgeControl* control = edgeState().current)
        control->SetTrhMethod(dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", 1));
}
