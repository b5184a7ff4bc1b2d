/*
 * Loads the construction values from the job's settings, then runs the dialog that shows them and
 * returns RunnerAccepted's answer. The values live in the one ConstructionValues of roadModules(),
 * so a runner overwrites what an earlier one loaded there. Settings used by several dialogs go
 * through shared loaders, which keeps their keys and defaults the same everywhere.
 */
#include "runners/setting_out_runners.h"

#include "core/defaults.h"
#include "runners/dialog_runner.h"
#include "shell/module_values.h"
#include "shell/setout_board_dlg.h"
#include "shell/setout_check_dlgs.h"
#include "shell/setout_pole_dlgs.h"
#include "shell/setout_range_dlg.h"
#include "shell/setting_list.h"

namespace {

ConstructionValues& Construction() {
    return roadModules().construction;
}

// One setting holds both sides, the first number for the left and the second for the right; each
// falls back to 1.0.
LeftRight Sides(const char* key) {
    const SettingList sides = SettingList::Job("SetOut", key);
    return {sides.Double(1, 1.0), sides.Double(2, 1.0)};
}

void LoadBoneDistance() {
    Construction().boneDistance = coreGetJobDefaultDouble("SetOut", "BoneDist", 0.5);
}

void LoadLayerDepth() {
    Construction().layerDepth = coreGetJobDefaultDouble("SetOut", "Layer", 0.2);
}

// What both pole dialogs show.
void LoadPoles() {
    ConstructionValues& v = Construction();
    v.poleTargets = Sides("Target");
    v.poleOffsets = Sides("Offset");
    LoadLayerDepth();
    v.listType = coreGetJobDefaultInt("SetOut", "ListType", 1);
    LoadBoneDistance();
}

}  // namespace

int DisplayBTRangeDetailsDlg() {
    ConstructionValues& v = Construction();
    v.checkLayer = roadJobLayer("Vazuv", "BaseSurf", 1);
    v.compareLayer = roadJobLayer("Vazuv", "WorkSurf", 2);
    v.range = LoadRoadRange(100.0, false);
    return RunnerAccepted(RunRoadDialog<CBTRangeDetailsDlg>());
}

int DisplayBTProfileDetailsDlg() {
    Construction().batterBoard = coreGetJobDefaultDouble("SetOut", "BatterBoard", 2.0);
    LoadBoneDistance();
    return RunnerAccepted(RunRoadDialog<CBTProfileDetailsDlg>());
}

int DisplayBTPoleCLDetailsDlg() {
    LoadPoles();
    return RunnerAccepted(RunRoadDialog<CBTPoleCLDetailsDlg>());
}

int DisplayBTPoleRelativeDetailsDlg() {
    // The relative dialog loads its origin and point counts and then the same pole values as the
    // centre line dialog, so a change in LoadPoles reaches both.
    ConstructionValues& v = Construction();
    const SettingList relative = SettingList::Job("SetOut", "Relative");
    v.originOffset = relative.Double(1, 0.0);
    v.pointsLeft = relative.Int(2, 0);
    v.pointsRight = relative.Int(3, 0);
    LoadPoles();
    return RunnerAccepted(RunRoadDialog<CBTPoleRelativeDetailsDlg>());
}

// The arrays go to the dialog as bare pointers with no sizes, so the caller must provide the full
// lengths and keep them alive during the run.
int DisplayBTFullCheckDlg(double* layerDepths, double* offsets) {
    LoadLayerDepth();
    return RunnerAccepted(RunRoadDialog<CBTFullCheckDlg>(layerDepths, offsets));
}

int DisplayBTTolerateCheckDlg(double* offsets) {
    ConstructionValues& v = Construction();
    // The items are told apart by position alone, so moving one would misread settings already
    // stored in jobs.
    const SettingList tolerate = SettingList::Job("SetOut", "Tolerate");
    v.levelNominal = tolerate.Double(1, 0.025);
    v.levelMaximum = tolerate.Double(2, 0.033);
    v.checkDepth = tolerate.Int(3, 0);
    v.depthLayer = tolerate.Short(4, 1);
    v.layerNominal = tolerate.Double(5, 0.03);
    v.layerMaximum = tolerate.Double(6, 0.04);
    v.layerDepth = tolerate.Double(7, 0.15);
    return RunnerAccepted(RunRoadDialog<CBTTolerateCheckDlg>(offsets));
}
