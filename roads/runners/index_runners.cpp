/*
 * Runs the chainage and layer index dialogs. Runners that need layers, range or interval load them
 * into roadModules().index first, then call the dialog's registered function through
 * RunIndexDialog. The chainage range dialog is built here and hands its two values straight to the
 * caller.
 */
#include "runners/index_runners.h"

#include <array>

#include "core/defaults.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/chg_range_dlg.h"
#include "shell/module_values.h"
#include "shell/setting_list.h"

namespace {

// Indexed by the IndexDialog value, so kIndexDialogs must grow with the enumeration; entries are
// null until set.
std::array<IndexDialogRun, kIndexDialogs>& DialogRuns() {
    static std::array<IndexDialogRun, kIndexDialogs> runs{};
    return runs;
}

int RunIndexDialog(IndexDialog dialog) {
    const IndexDialogRun run = DialogRuns()[static_cast<int>(dialog)];
    // With no dialog set, DialogToCome supplies the end code, so the caller still gets an ordinary
    // result.
    return RunnerAccepted(run != nullptr ? run() : DialogToCome());
}

void LoadInterval() {
    roadModules().index.interval = coreGetJobDefaultDouble("Vazuv", "Interval", 10.0);
}

}  // namespace

void roadSetIndexDialog(IndexDialog dialog, IndexDialogRun run) {
    DialogRuns()[static_cast<int>(dialog)] = run;
}

int DisplayIXRangeDetailsDlg() {
    ChainageIndexSettings& v = roadModules().index;
    // The fallbacks differ, so a project with neither setting gets work layer 1 and destination
    // layer 2.
    v.workLayer = roadJobLayer("Vazuv", "WorkSurf", 1);
    v.destinationLayer = roadJobLayer("Vazuv", "BaseSurf", 2);
    v.range = LoadRoadRange(100.0, false);
    return RunIndexDialog(IndexDialog::RangeDetails);
}

int DisplayIXBatchSwitchDlg() {
    LoadInterval();
    roadModules().index.range = LoadRoadRange(100.0, false);
    return RunIndexDialog(IndexDialog::BatchSwitch);
}

int DisplayIXBatterDetailsDlg() {
    ChainageIndexSettings& v = roadModules().index;
    v.workLayer = roadJobLayer("Vazuv", "WorkSurf", 1);
    v.range = LoadRoadRange(100.0, false);
    return RunIndexDialog(IndexDialog::BatterDetails);
}

int DisplayIXBatchInsertDlg() {
    LoadInterval();
    return RunIndexDialog(IndexDialog::BatchInsert);
}

int DisplayChgFieldDlg() {
    return RunIndexDialog(IndexDialog::ChainageField);
}

int DisplayIXLayerFieldDlg() {
    return RunIndexDialog(IndexDialog::LayerField);
}

int DisplayIXLayerTransferDlg() {
    return RunIndexDialog(IndexDialog::LayerTransfer);
}

int DisplayChgRangeDlg(double* from, double* to) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CChgRangeDlg dialog(roadState().frame);
    // Anything but IDOK leaves from and to unwritten.
    if (dialog.DoModal() != IDOK)
        return 0;
    dialog.GetRange(*from, *to);
    return 1;
}
