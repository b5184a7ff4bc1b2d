/*
 * Runs the template-path, layerworks, area/volume and road-reserve dialogs and reduces each answer
 * to a result in which 0 means refused. Most runners first fill the shared values in roadModules()
 * from the project's settings, because the dialogs are shown from those values. An area/volume
 * process enters through the range dialog, whose end code goes to AVRangeDetailsEnded and from
 * there to ProcessStep, which chooses the follow-up by process code. The template-path dialog and
 * its accept hook are reached through settable function pointers, and both may be null.
 */
#include "runners/earthworks_runners.h"

#include <cstdio>

#include "core/defaults.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/av_details_dlgs.h"
#include "shell/av_range_dlg.h"
#include "shell/av_vertical_move_dlg.h"
#include "shell/av_volume_dlg.h"
#include "shell/layer_dlgs.h"
#include "shell/module_values.h"
#include "shell/setting_list.h"

namespace {

// The process codes that need a further dialog or question after the range; ProcessStep lets every
// other code go straight on with 1.
constexpr int kSetBatters = 101;
constexpr int kDumpArea = 102;
constexpr int kDamArea = 103;
constexpr int kAutomaticOptimise = 106;

// Settings fields count from 1 and the array from 0, so sides[2] takes field 3, or fallback[2]
// when the list gives none.
BatterSides Sides(const SettingList& list, const BatterSides& fallback) {
    BatterSides sides;
    for (int i = 0; i < 4; ++i)
        sides[i] = list.Double(i + 1, fallback[i]);
    return sides;
}

// Whether the user lets the process write over the layer.
bool MayOverwrite(short layer) {
    // The text takes 22 characters before the number and a short prints at most 6, so 48 leaves
    // room for the terminator.
    char question[48];
    std::snprintf(question, sizeof question, "OK to overwrite layer %d", layer);
    return MessageBox(roadFrameWindow(), question, "Overwrite", MB_YESNO | MB_ICONQUESTION) == IDYES;
}

// Returns nonzero when the process may go on and 0 when the user refused a dialog or the overwrite
// question.
int ProcessStep(const AreaVolValues& v) {
    switch (v.process) {
        case kSetBatters:
            return DisplayAVBatterDetailsDlg();
        case kDumpArea:
            // The dump area asks about the base layer, whereas the dam area below asks about the
            // batter layer.
            return MayOverwrite(v.baseLayer) ? 1 : 0;
        case kDamArea:
            // The overwrite question comes only after the dam details were accepted; a Cancel
            // there skips it.
            return DisplayAVDamDetailsDlg() && MayOverwrite(v.batterLayer) ? 1 : 0;
        case kAutomaticOptimise:
            // optimiseBatters is tested after this call because the runner reloads it from the
            // Optimize settings; testing it earlier would use the value of a previous run.
            if (!DisplayAVOptimumDetailsDlg())
                return 0;
            return v.optimiseBatters != 0 ? DisplayAVBatterDetailsDlg() : 1;
        default:
            return 1;
    }
}

// Returns a reference to the one stored pointer, so the setter assigns through it; it stays null
// until a dialog is set.
TemplatePathsDialog& PathsDialog() {
    static TemplatePathsDialog dialog = nullptr;
    return dialog;
}

TemplatePathsAccepted& PathsAccepted() {
    static TemplatePathsAccepted hook = nullptr;
    return hook;
}

}  // namespace

void roadSetTemplatePathsDialog(TemplatePathsDialog dialog) {
    PathsDialog() = dialog;
}

void roadSetTemplatePathsAccepted(TemplatePathsAccepted hook) {
    PathsAccepted() = hook;
}

int DisplayTemplatePathsDlg() {
    const int accepted = RunnerAccepted(PathsDialog() != nullptr ? PathsDialog()() : DialogToCome());
    ClearCadPrompt();
    // The hook runs after the prompt is cleared, and only for an accepted dialog.
    if (accepted && PathsAccepted() != nullptr)
        PathsAccepted()();
    return accepted;
}

int DisplayLayWorkDlg() {
    AreaVolValues& v = roadModules().areaVol;
    v.range = LoadRoadRange(100.0, false);
    v.batterLayer = roadJobLayer("Vazuv", "WorkSurf", 1);
    v.baseLayer = roadJobLayer("Vazuv", "BaseSurf", 1);
    return RunnerAccepted(RunRoadDialog<CLayWorkDlg>());
}

int DisplayAVRangeDetailsDlg(int applyingTemplates, int manualOptimise) {
    AreaVolValues& v = roadModules().areaVol;
    v.baseLayer = roadJobLayer("Vazuv", "BaseSurf", 1);
    if (applyingTemplates != 0) {
        // autoSolidify is loaded in this branch alone; without templates it keeps the value it
        // already had.
        v.batterLayer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 2);
        v.autoSolidify = coreGetJobDefaultInt("Vazuv", "AutoSolidify", 0);
    } else {
        v.batterLayer = roadJobLayer("Vazuv", "WorkSurf", 2);
    }
    v.range = LoadRoadRange(1000.0, true);
    // The dialog takes manualOptimise first, the reverse of this function's own parameter order.
    return AVRangeDetailsEnded(RunRoadDialog<CAVRangeDetailsDlg>(manualOptimise, applyingTemplates));
}

// A refused range never reaches ProcessStep. The prompt stays when the result is nonzero, so the
// process that follows still has it.
int AVRangeDetailsEnded(INT_PTR endCode) {
    const int result = RunnerAccepted(endCode) != 0 ? ProcessStep(roadModules().areaVol) : 0;
    if (result == 0)
        ClearCadPrompt();
    return result;
}

int DisplayAVBatterDetailsDlg() {
    AreaVolValues& v = roadModules().areaVol;
    const SettingList batter = SettingList::Job("Areas", "Batter");
    v.fromCentreLine = batter.Int(1, 1);
    v.storeBatters = batter.Int(2, 0);
    // Each side missing from Slopes falls back separately: 1.5, 2.0, 1.5 and 2.0 in array order.
    v.slopes = Sides(SettingList::Job("Areas", "Slopes"), {1.5, 2.0, 1.5, 2.0});
    v.minimumLengths = Sides(SettingList::Job("Areas", "MinOffs"), {});
    return RunnerAccepted(RunRoadDialog<CAVBatterDetailsDlg>());
}

int DisplayAVOptimumDetailsDlg() {
    AreaVolValues& v = roadModules().areaVol;
    const SettingList optimise = SettingList::Job("Areas", "Optimize");
    v.optimiseBatters = optimise.Int(1, 1);
    v.stripDepth = optimise.Double(2, 0.2);
    v.areaTolerance = optimise.Double(3, 20.0);
    return RunnerAccepted(RunRoadDialog<CAVOptimumDetailsDlg>());
}

int DisplayAVDamDetailsDlg() {
    roadModules().areaVol.waterLevel = coreGetJobDefaultDouble("Areas", "Water", 75.0);
    return RunnerAccepted(RunRoadDialog<CAVDamDetailsDlg>());
}

int DisplayAVTemplateDetailsDlg() {
    return RunnerAccepted(RunRoadDialog<CAVTemplateDetailsDlg>());
}

int DisplayAVVolumeDetailsDlg(int* baseLayerChanged) {
    AreaVolValues& v = roadModules().areaVol;
    VolumeValues& volume = roadModules().volume;
    // After a volume run nothing is reloaded, since that would replace the values belonging to its
    // results.
    if (volume.volumeRun == 0) {
        // Fallback 0 marks the volume layer as not chosen: with VolBaseSurf 0 and BaseSurf 3 the
        // base layer becomes 3, and with neither set it becomes 1.
        const short base = roadJobLayer("Vazuv", "VolBaseSurf", 0);
        v.baseLayer = base != 0 ? base : roadJobLayer("Vazuv", "BaseSurf", 1);
        const short batter = roadJobLayer("Vazuv", "VolWorkSurf", 0);
        v.batterLayer = batter != 0 ? batter : roadJobLayer("Vazuv", "WorkSurf", 2);
        const SettingList amounts = SettingList::Job("Vazuv", "Volume");
        volume.topsoil = amounts.Double(1, 0.2);
        volume.bulking = amounts.Double(2, 100.0);
        v.range = LoadRoadRange(100.0, false);
    }
    // Taken after the load, so a layer that differs only because of the settings does not count as
    // changed by the dialog.
    const short before = v.baseLayer;
    const int accepted = RunnerAccepted(RunRoadDialog<CAVVolumeDetailsDlg>());
    // The flag is written after a Cancel too, and a caller that does not need it may pass null.
    if (baseLayerChanged != nullptr)
        *baseLayerChanged = v.baseLayer != before ? 1 : 0;
    return accepted;
}

int DisplayRoadReserveDlg(int loadOnly) {
    const SettingList reserve = SettingList::Job("Areas", "Reserve");
    // A default-constructed reserve supplies the fallback of each field that the settings lack.
    const RoadReserve fallback;
    roadModules().areaVol.reserve = {
        reserve.Double(1, fallback.startChainage), reserve.Double(2, fallback.startLeft),
        reserve.Double(3, fallback.startRight),    reserve.Double(4, fallback.stopChainage),
        reserve.Double(5, fallback.stopLeft),      reserve.Double(6, fallback.stopRight)};
    if (loadOnly != 0)
        return loadOnly;
    return RunnerAccepted(RunRoadDialog<CRoadReserveDlg>());
}

double DisplayAVVerticalMove(const char* label, int vertical) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    // The dialog object is kept here because its step is read after DoModal has returned.
    CAVVerticalMove dialog(roadState().frame, label, vertical);
    return RunnerAccepted(dialog.DoModal()) != 0 ? dialog.Step() : 0.0;
}
