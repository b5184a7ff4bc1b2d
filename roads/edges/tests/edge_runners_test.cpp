// The edge module's runners load what their dialogs show; only an accepted
// edit marks the edges changed.

#include "edges/edge_dialog_runners.h"
#include "runners/edge_runners.h"
#include "runner_rows_fixture.h"
#include "shell/module_values.h"

// Runs the range and slave details runners against stored job and design keys, then reads the
// shared edge and vertical module values, or the job store itself, to see what they loaded. The
// other tests call the runners and the edit-ending helper directly and check results, output flags
// and the prompt line.
class EdgeRunners : public RunnerRowsTest {
protected:
    // Static, so the captureless lambdas in the rows can call it; the reference makes each getter
    // read the value current at that moment.
    static EdgeValues& E() { return roadModules().edge; }
};

TEST_F(EdgeRunners, EveryRowLoadsItsKeys) {
    using S = RunnerStore;
    // Each check ends with the value expected without the keys, then with them. A nonzero
    // ApplyWorkSurf wins over WorkSurf (4, not 7), while 0 falls back to it (7). An empty Range
    // takes Road1's 20 to 480, but "12.5,," reads its empty stop as 0, not 1000.
    CheckRows({
        {"DisplayEdgeRangeDetailsDlg (applied layer)",
         [] { DisplayEdgeRangeDetailsDlg(1); },
         {{S::Job, "Vazuv", "ApplyWorkSurf", "4"},
          {S::Job, "Vazuv", "WorkSurf", "7"},
          {S::Job, "Areas", "LayerWork", "0.375"},
          {S::Job, "KerbFiles", "SubtractKerbs", "0"},
          {S::Design, "Vazuv", "Range", ""},
          {S::Job, "Global", "RoadId", "0"},
          {S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"}},
         {{"layer", [] { return double(E().levelLayer); }, 2, 4},
          {"depth", [] { return E().layerWorkDepth; }, 0.0, 0.375},
          {"subtract kerbs", [] { return double(E().subtractKerbs); }, 1, 0},
          {"start", [] { return E().range.start; }, 0.0, 20.0},
          {"stop", [] { return E().range.stop; }, 1000.0, 480.0},
          {"road", [] { return double(coreGetJobDefaultInt("Global", "RoadId", -9)); }, -9, 1}}},
        {"DisplayEdgeRangeDetailsDlg (working layer)",
         [] { DisplayEdgeRangeDetailsDlg(1); },
         {{S::Job, "Vazuv", "ApplyWorkSurf", "0"},
          {S::Job, "Vazuv", "WorkSurf", "7"},
          {S::Design, "Vazuv", "Range", "12.5,,"}},
         {{"layer", [] { return double(E().levelLayer); }, 2, 7},
          {"start", [] { return E().range.start; }, 0.0, 12.5},
          {"stop (empty)", [] { return E().range.stop; }, 1000.0, 0.0}}},
        {"DisplayEdgeSlaveDetailsDlg",
         [] { DisplayEdgeSlaveDetailsDlg(nullptr, 0, nullptr, nullptr); },
         {{S::Job, "RoadVDesign", "Design", "2"}},
         {{"criteria", [] { return double(roadModules().vertical.designCriteria); }, 0, 2}}},
    });
}

TEST_F(EdgeRunners, OnlyAnAcceptedEditMarksTheEdgesChanged) {
    // A Cancel after an accepted edit leaves the mark.
    for (const auto& [end, changed] : {std::pair<INT_PTR, int>{IDCANCEL, 0}, {IDOK, 1}, {IDCANCEL, 1}}) {
        EXPECT_EQ(EdgeEditEnded(end), end == IDOK ? 1 : 0) << end;
        // The mark carries over between passes, so their order matters.
        EXPECT_EQ(E().changed, changed) << end;
    }
}

TEST_F(EdgeRunners, TheCurveDialogsFlagsStartClearedAndTheRangeClearsThePrompt) {
    // Nonzero starts prove that the runner itself writes the zeros.
    int recalculatedAll = 5;
    int warnings = 5;
    EXPECT_EQ(DisplayEdgeSlaveDetailsDlg(nullptr, 0, &recalculatedAll, &warnings), 0);
    EXPECT_EQ(recalculatedAll, 0);
    EXPECT_EQ(warnings, 0);
    roadState().cad->gsSetPrompt("Pick an edge");
    EXPECT_EQ(DisplayEdgeRangeDetailsDlg(1), 0);
    EXPECT_EQ(PromptLine(), "");
}
