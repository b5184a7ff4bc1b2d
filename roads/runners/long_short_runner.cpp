#include "runners/long_short_runner.h"

#include "runners/dialog_runner.h"
#include "shell/long_short_dlg.h"

bool DisplayLongShortDlg() {
    return RunnerAccepted(RunRoadDialog<CLongShortDlg>()) != 0;
}
