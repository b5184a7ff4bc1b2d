#include "roads/road_earthworks.h"

#include <new>

#include "cad/window/cad_window.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_window_calls.h"
#include "earthworks/area_volume.h"
#include "earthworks/kerb_listing.h"
#include "edges/edge_dialog_runners.h"
#include "output/output_wnd.h"
#include "shell/module_resets.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

// The engine with the road's work files open; null when there is no
// terrain, or when a running road function may not be abandoned.
CAreaVolume* AreaVolumeEngine() {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (!dbfTerrainIsOpen())
        return nullptr;
    CAreaVolume*& object = areaVolumeObject();
    if (object != nullptr) {
        dbfRoadOpen();
        return object;
    }
    if (!dbfRoadChangeOrExit())
        return nullptr;
    try {
        object = new CAreaVolume();
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
    return object;
}

// What every area run starts from: a hand-edited section offered for
// saving, the road busy, the road window of a manual optimisation closed,
// empty sections and both batters with the ground's extensions removed.
void StartAreaRun(CAreaVolume& engine) {
    AreaVolEngineState& state = areaVolEngine();
    engine.SaveChangedSection();
    dbfRoadSetBusyFlag(1);
    state.sectionChanged = 0;
    state.sectionDrag = 0;
    if (state.manualActive) {
        dbfCloseRoadWindow();
        char empty[1] = {'\0'};
        dbfRoadDisplayPrompt(empty);
    }
    state.manualActive = 0;
    state.escape = 0;
    engine.batterSection.count = 0;
    engine.baseSection.count = 0;
    engine.batterRecord.leftBatter = 1;
    engine.batterRecord.rightBatter = 1;
    engine.batterRecord.removeExtensions = 1;
}

}  // namespace

void roadAreaVolApplyStrTem() {}

void roadAreaVolKerbQuantities() {
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return;
    StartAreaRun(*engine);
    if (DisplayEdgeRangeDetailsDlg(0)) {
        const EdgeValues& v = roadModules().edge;
        COutputWnd* report = roadState().output;
        if (report != nullptr && !report->Setup(1))
            report = nullptr;
        if (engine->kerbList == nullptr)
            engine->kerbList = new UI_LIST;
        roadListKerbQuantities(*engine->kerbList, v.range.start, v.range.stop, v.levelLayer, report);
    }
    dbfRoadSetBusyFlag(0);
    dbfRoadClose();
}

namespace {

void VolumeWord(int mode) {
    CAreaVolume* engine = AreaVolumeEngine();
    if (engine == nullptr)
        return;
    InitVolumeGlobals();
    roadModules().volume.mode = mode;
    engine->RunVolumes();
    dbfRoadClose();
}

}  // namespace

void roadAreaVolMassHaulVolume() {
    VolumeWord(kAreaVolMassHaul);
}

void roadAreaVolCumulativeVolume() {
    VolumeWord(kAreaVolCumulative);
}
