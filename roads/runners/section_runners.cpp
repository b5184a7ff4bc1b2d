/*
 * Fills the shared module values from the job's settings, runs the matching dialog and turns its
 * end code into an int through RunnerAccepted. The load comes first because the dialogs show what
 * roadModules() holds at that moment. Runners that hand a result back build the dialog themselves,
 * since they read it from the object after DoModal, and they write to the caller's variables only
 * on acceptance. The wizard runners call a function registered beforehand.
 */
#include "runners/section_runners.h"

#include <cstdio>

#include "core/defaults.h"
#include "database/roadwindow/road_window_calls.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/av_range_dlg.h"
#include "shell/freeze_layer_dlg.h"
#include "shell/graphical_insert_chg_dlg.h"
#include "shell/layer_dlgs.h"
#include "shell/module_values.h"
#include "shell/road_line_dlg.h"
#include "shell/sect_list_detail_dlg.h"
#include "shell/section_edit_dlg.h"
#include "shell/section_point_dlgs.h"
#include "shell/setting_list.h"

namespace {

// Lines 1 to 3 are shown on their own layer and pen by default.
constexpr int kShownLines = 3;

// The constant exists for its initialiser: the comma expression registers DisplayFreezeLayerDlg as
// the solidify settings' run during static initialisation, then yields true.
[[maybe_unused]] const bool kSolidifySettingsSet = (roadSetSolidifySettingsRun(&DisplayFreezeLayerDlg), true);

}  // namespace

int DisplayRoadLineDlg(int loadOnly) {
    SectionEditValues& v = roadModules().sectionEdit;
    for (int n = 1; n <= kSectionLines; ++n) {
        // "Line10" needs seven characters with its terminator, so eight are enough while
        // kSectionLines stays at two digits.
        char key[8];
        std::snprintf(key, sizeof key, "Line%d", n);
        const bool shown = n <= kShownLines;
        const SettingList line = SettingList::Job("Vazuv", key);
        // Without a stored setting Line2 becomes layer 2, pen 2, shown, while Line7 becomes layer
        // 1, pen 1, hidden. The empty braces clear the name.
        v.lines[n - 1] = {
            line.Short(1, shown ? n : 1), line.Int(2, shown ? n : 1), line.Int(3, shown ? 1 : 0), {}};
    }
    v.showLayers = coreGetJobDefaultInt("Vazuv", "ShowLayers", 0);
    v.showKerbs = coreGetJobDefaultInt("Vazuv", "ShowKerbs", 0);
    const SettingList pipes = SettingList::Job("Vazuv", "CrossCrossingPipes");
    v.showCrossingPipes = pipes.Int(1, 0);
    v.crossingPipePen = pipes.Int(2, 1);
    if (loadOnly != 0)
        return 1;
    const int accepted = RunnerAccepted(RunRoadDialog<CRoadLineDlg>());
    dbfRoadSetSecLegend();
    return accepted;
}

int DisplayRoadPointDlg(double* offset, double* elevation) {
    // Declared before the dialog so that it is destroyed after it: the switch covers the dialog's
    // construction, its run and its destruction.
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CRoadPointDlg dialog(roadState().frame, *offset, *elevation);
    if (!RunnerAccepted(dialog.DoModal()))
        return 0;
    *offset = dialog.offset;
    *elevation = dialog.elevation;
    return 1;
}

int DisplayGotoDetailsDlg(double* value, int mode) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CGotoDetailsDlg dialog(roadState().frame, mode);
    if (!RunnerAccepted(dialog.DoModal()))
        return 0;
    *value = dialog.result;
    return 1;
}

int DisplaySectListDetailDlg() {
    SectionValues& v = roadModules().section;
    v.layer = roadJobLayer("Vazuv", "BaseSurf", 1);
    v.secondLayer = roadJobLayer("Vazuv", "WorkSurf", 2);
    v.range = LoadRoadRange(100.0, false);
    return RunnerAccepted(RunRoadDialog<CSectListDetailDlg>());
}

int DisplayLayerSelectDlg() {
    roadModules().section.layer = roadJobLayer("Vazuv", "BaseSurf", 1);
    return RunnerAccepted(RunRoadDialog<CLayerSelectDlg>());
}

int DisplaySectionEditDlg() {
    return RunnerAccepted(RunRoadDialog<CSectionEditDlg>());
}

int DisplayGraphicalInsertChgDlg(int pipeMode, int& result) {
    SectionValues& v = roadModules().section;
    v.storeLayer = roadJobLayer("Terrain", "StoreSurf", 1);
    v.batterLayer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 0);
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CGraphicalInsertChgDlg dialog(pipeMode, roadState().frame);
    if (!RunnerAccepted(dialog.DoModal()))
        return 0;
    result = dialog.Result();
    return 1;
}

void LoadSolidifySettings(int fromAreaVolume) {
    SolidifyValues& v = roadModules().solidify;
    // From an area/volume process the range and both layers are left as they stand, so that
    // process must have put them into the solidify values first.
    if (fromAreaVolume == 0) {
        v.range = LoadRoadRange(100.0, false);
        v.baseLayer = LoadApplySurface("ApplyBaseSurf", "BaseSurf", 1);
        v.batterLayer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 2);
    }
    v.startLayer = roadJobLayer("Freeze", "StartLayer", 3);
    v.outsidePoints = coreGetJobDefaultInt("Freeze", "Option", 0);
    v.rightIntersect = coreGetJobDefaultInt("Freeze", "RInter", 0);
    v.leftIntersect = coreGetJobDefaultInt("Freeze", "LInter", 0);
}

int DisplayFreezeLayerDlg(int fromAreaVolume) {
    LoadSolidifySettings(fromAreaVolume);
    return RunnerAccepted(RunRoadDialog<CFreezeLayerDlg>(fromAreaVolume));
}

namespace {

// A local static is initialised on first use, so roadSetSectionWizard can be called from another
// file's static initialiser whatever the order in which files are initialised.
SectionWizardRun& WizardRun() {
    static SectionWizardRun run = nullptr;
    return run;
}

int RunSectionWizard(int startPage) {
    // With no wizard registered DialogToCome supplies IDCANCEL, so the runner answers as for a
    // cancelled sheet.
    return RunnerAccepted(WizardRun() != nullptr ? WizardRun()(startPage) : DialogToCome());
}

}  // namespace

void roadSetSectionWizard(SectionWizardRun run) {
    WizardRun() = run;
}

// The numbers are the start pages handed to the registered wizard, so they must follow the order
// of its pages.
int DisplaySectionWizardRange() { return RunSectionWizard(0); }
int DisplaySectionWizardExpandShrink() { return RunSectionWizard(1); }
int DisplaySectionWizardAbsoluteChange() { return RunSectionWizard(2); }
int DisplaySectionWizardBoxDeduct() { return RunSectionWizard(3); }
int DisplaySectionWizardLayerDeduct() { return RunSectionWizard(4); }
int DisplaySectionWizardCodeOffset() { return RunSectionWizard(5); }
int DisplaySectionWizardInterpolate() { return RunSectionWizard(6); }
