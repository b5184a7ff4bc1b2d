#include "runners/index_runners.h"

#include "core/defaults.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/chg_range_dlg.h"
#include "shell/module_values.h"
#include "shell/setting_list.h"

namespace {

void LoadInterval() {
    roadModules().index.interval = coreGetJobDefaultDouble("Vazuv", "Interval", 10.0);
}

}  // namespace

int DisplayIXRangeDetailsDlg() {
    ChainageIndexSettings& v = roadModules().index;
    v.currentLayer = roadJobLayer("Vazuv", "WorkSurf", 1);
    v.destinationLayer = roadJobLayer("Vazuv", "BaseSurf", 2);
    v.range = LoadRoadRange(100.0, false);
    return RunnerAccepted(DialogToCome());
}

int DisplayIXBatchSwitchDlg() {
    LoadInterval();
    roadModules().index.range = LoadRoadRange(100.0, false);
    return RunnerAccepted(DialogToCome());
}

int DisplayIXBatterDetailsDlg() {
    ChainageIndexSettings& v = roadModules().index;
    v.currentLayer = roadJobLayer("Vazuv", "WorkSurf", 1);
    v.range = LoadRoadRange(100.0, false);
    return RunnerAccepted(DialogToCome());
}

int DisplayIXBatchInsertDlg() {
    LoadInterval();
    return RunnerAccepted(DialogToCome());
}

int DisplayChgRangeDlg(double* from, double* to) {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CChgRangeDlg dialog(roadState().frame);
    if (dialog.DoModal() != IDOK)
        return 0;
    dialog.GetRange(*from, *to);
    return 1;
}
