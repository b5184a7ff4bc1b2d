/*
 * Runs the six setting-out commands on one shared work area. Every command hands its number and a
 * listing to RunSetOutCommand, which makes or reuses the work area, marks the road busy and calls
 * the listing. The three check commands share ListCheck, which shows its dialogs and then copies
 * the settings into a LayerCheckRun. The work area outlives the command and goes when
 * ReleaseSetOutWork is called.
 */
#include "sections/setout_work.h"

#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "roads/road_setout.h"
#include "runners/setting_out_runners.h"
#include "sections/layer_checks.h"
#include "shell/module_resets.h"
#include "shell/road_state.h"
#include "shell/setout_commands.h"

namespace {

CSetOutWork*& WorkArea() {
    static CSetOutWork* work = nullptr;
    return work;
}

ConstructionValues& SetOut() {
    return roadModules().construction;
}

// What the three checks take from the setting-out state and the work area.
LayerCheckRun CheckRun(const CSetOutWork& work) {
    const ConstructionValues& v = SetOut();
    LayerCheckRun run;
    run.range = v.range;
    run.checkLayer = v.checkLayer;
    run.compareLayer = v.compareLayer;
    run.depthLayer = v.depthLayer;
    // The offset count must lie between 0 and the size of the work area's array, since it directly
    // sets the end of the copy; the layer count below is bound in the same way.
    run.offsets.assign(work.offsets.begin(), work.offsets.begin() + v.offsetCount);
    for (int i = 0; i < v.layerCount; ++i)
        run.layers.push_back({work.layerDepths[i], v.headings[i]});
    run.levelNominal = v.levelNominal;
    run.levelMaximum = v.levelMaximum;
    run.checkDepth = v.checkDepth != 0;
    run.layerNominal = v.layerNominal;
    run.layerMaximum = v.layerMaximum;
    run.designedDepth = v.layerDepth;
    return run;
}

void ListCheck(CSetOutWork& work) {
    const int command = SetOut().command;
    if (DisplayBTRangeDetailsDlg() == 0)
        return;
    // A dialog that answers 0 ends the command with nothing listed.
    if (command == kSetOutFullTable &&
        DisplayBTFullCheckDlg(work.layerDepths.data(), work.offsets.data()) == 0)
        return;
    if (command == kSetOutToleranceCheck && DisplayBTTolerateCheckDlg(work.offsets.data()) == 0)
        return;
    // Built after the dialogs, which are handed the work area's arrays, so that the copy takes the
    // values as they stand afterwards.
    LayerCheckRun run = CheckRun(work);
    if (command == kSetOutCrossCheck)
        ListCrossCheck(run);
    else if (command == kSetOutFullTable)
        ListCheckLevels(run);
    else
        ListToleranceCheck(run);
    // The run is a copy, so its escape flag has to be carried back to the shared state.
    SetOut().escape = run.escape;
}

// The frame the six commands share: the CAD window's function ended, the
// work area made on the current road unless it lives, the listing run with
// the road busy.
void RunSetOutCommand(int command, void (*listing)(CSetOutWork&)) {
    if (CCadWindow* cad = roadState().cad) {
        cad->EndFunc();
        cad->SetAbortFlag(false);
    }
    if (dbfTerrainIsOpen() == 0)
        return;
    if (WorkArea() != nullptr) {
        dbfRoadOpen();
    } else {
        if (dbfRoadChangeOrExit() == 0)
            return;
        // The pointer is set once the constructor has finished; until then setOutWork() still
        // gives null.
        WorkArea() = new CSetOutWork;
    }
    dbfRoadSetBusyFlag(1);
    // Both values are set after the constructor's InitSetOutGlobals, so they hold whatever that
    // call leaves behind.
    SetOut().escape = 0;
    SetOut().command = command;
    listing(*WorkArea());
    dbfRoadSetBusyFlag(0);
}

}  // namespace

CSetOutWork::CSetOutWork() {
    dbfSetCurrentClass(&ReleaseSetOutWork);
    dbfRoadInit(1, 0);
    InitSetOutGlobals();
    dbfRoadOpen();
    EmptySections();
}

CSetOutWork::~CSetOutWork() {
    CloseRoad();
}

void CSetOutWork::EmptySections() {
    for (XSECTION* section : {&check, &base, &depth}) {
        section->count = 0;
        section->capacity = kSectionCapacity;
    }
}

void CSetOutWork::CloseRoad() {
    dbfRoadClose();
}

CSetOutWork* setOutWork() {
    return WorkArea();
}

void ReleaseSetOutWork() {
    CSetOutWork* work = WorkArea();
    // Cleared before the delete, so setOutWork() gives null while the destructor closes the road,
    // and a second call deletes only a null pointer.
    WorkArea() = nullptr;
    delete work;
    dbfSetCurrentClass(nullptr);
}

void roadConstructionProfileBatters() {
    RunSetOutCommand(kSetOutProfileBoards, [](CSetOutWork& work) { work.ListProfileBoards(); });
}

void roadConstructionOffsetPoles() {
    RunSetOutCommand(kSetOutOffsetPoles, [](CSetOutWork& work) { work.ListPoles(); });
}

void roadConstructionRelativePoles() {
    RunSetOutCommand(kSetOutRelativePoles, [](CSetOutWork& work) { work.ListPoles(); });
}

void roadConstructionCrossCheck() {
    RunSetOutCommand(kSetOutCrossCheck, ListCheck);
}

void roadConstructionFullTable() {
    RunSetOutCommand(kSetOutFullTable, ListCheck);
}

void roadConstructionComparativeTable() {
    RunSetOutCommand(kSetOutToleranceCheck, ListCheck);
}
