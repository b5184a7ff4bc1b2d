#include "design/road_expert_runner.h"

#include "design/road_expert_dlg.h"
#include "runners/dialog_runner.h"

bool DisplayRoadAutoDesignDlg(int& end) {
    int chosen = end;
    if (RunnerAccepted(RunRoadDialog<CRoadAutoDesignDlg>(chosen)) == 0)
        return false;
    end = chosen;
    return true;
}
