/*
 * Runs the edge module's dialogs modally and reduces each answer to an int. Stored defaults that a
 * runner loads go into the shared module values before its dialog is shown. Two runners build the
 * dialog object themselves, because they read results from it after it closes.
 */
#include "edges/edge_dialog_runners.h"

#include "core/defaults.h"
#include "edges/curve_search_dlg.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_level_lines_dlg.h"
#include "edges/edge_range_dlg.h"
#include "edges/slave_details_dlg.h"
#include "edges/super_dev_method_dlg.h"
#include "runners/dialog_runner.h"
#include "runners/runner_steps.h"
#include "shell/module_values.h"
#include "shell/road_settings.h"

int DisplayEdgeRangeDetailsDlg(int mode) {
    EdgeValues& v = roadModules().edge;
    v.levelLayer = LoadApplySurface("ApplyWorkSurf", "WorkSurf", 2);
    v.layerWorkDepth = coreGetJobDefaultDouble("Areas", "LayerWork", 0.0);
    v.subtractKerbs = coreGetJobDefaultInt("KerbFiles", "SubtractKerbs", 1);
    v.range = LoadRoadRange(100.0, true);
    return ClearPromptUnlessAccepted(RunRoadDialog<CEdgeRangeDetailsDlg>(mode));
}

int DisplayEdgeLevelLinesDlg() {
    const int accepted = RunnerAccepted(RunRoadDialog<EdgeLevelLinesDlg>());
    dbfRoadSetEdgeLegend();
    return accepted;
}

int DisplaySuperDevMethod() {
    return RunnerAccepted(RunRoadDialog<CSuperDevMethod>());
}

int DisplayEdgeSlaveDetailsDlg(UI_LIST* elements, int startCurve, int* recalculatedAll, int* warnings) {
    roadModules().vertical.designCriteria = coreGetJobDefaultInt("RoadVDesign", "Design", 0);
    // Either pointer may be null, here and after the dialog, for a caller that does not need that
    // flag.
    for (int* flag : {recalculatedAll, warnings})
        if (flag != nullptr)
            *flag = 0;
    // Named so that it lives until the function returns; an unnamed temporary would be destroyed
    // before the dialog is even built.
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CEdgeSlaveDetailsDlg dialog(roadState().frame, elements, startCurve);
    const int accepted = RunnerAccepted(dialog.DoModal());
    // Copied whichever button closed the dialog, so the flags do not depend on the returned 1 or
    // 0.
    if (recalculatedAll != nullptr)
        *recalculatedAll = dialog.RecalculatedAll();
    if (warnings != nullptr)
        *warnings = dialog.WarningsWritten();
    return accepted;
}

int DisplayEdgeCurveSearch() {
    [[maybe_unused]] const ModuleStateSwitch moduleState;
    CEdgeCurveSearch dialog(roadState().frame);
    // Because 0 means Cancel, an entered 0 would look the same to the caller.
    return dialog.DoModal() == IDOK ? dialog.Number() : 0;
}
