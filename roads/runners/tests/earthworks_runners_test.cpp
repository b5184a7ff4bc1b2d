// The template, layerworks and area/volume runners load what their dialogs
// show; the range dialog chains the step its process needs.

#include "runners/earthworks_runners.h"
#include "runner_rows_fixture.h"
#include "shell/module_values.h"

// The accessors return references to the live module values, so a test can both set a value before
// a run and read what the runner loaded.
class EarthworksRunners : public RunnerRowsTest {
protected:
    static AreaVolValues& A() { return roadModules().areaVol; }
    static VolumeValues& Volume() { return roadModules().volume; }
    // Collects the texts of the overwrite questions in the order shown. Other dialogs and boxes
    // leave records too, so both the kind and the caption are checked.
    static std::vector<std::string> Questions() {
        std::vector<std::string> texts;
        for (const ModalRecord& r : uiModalRecords())
            if (r.kind == "MessageBox" && r.caption == "Overwrite")
                texts.push_back(r.text);
        return texts;
    }
};

// A row names a runner, the keys to store and the values to read back. The last number of a value
// is what the keys must give; the one before it is the value without them, which depends on the
// runner: the batter layer is 1 for layerworks but 2 for the range dialog.
TEST_F(EarthworksRunners, EveryRowLoadsItsKeys) {
    using S = RunnerStore;
    // Shared by the rows that store the design range "40.5,260". Where the road's own 20 to 480 is
    // stored as well, the design range wins.
    const RunnerValue start{"start", [] { return A().range.start; }, 0.0, 40.5};
    // Shared by the rows in which the base layer comes from BaseSurf, stored as 6.
    const RunnerValue base{"base layer", [] { return double(A().baseLayer); }, 1, 6};
    // The rows pin down the fallbacks. With the road's range alone, layerworks keeps its stop of
    // 100 while the range dialog takes 480, and an empty design range counts as none. In "1.25,,3"
    // the empty second slope loads as 0, but the missing fourth keeps its 2. A layer stored as 0
    // stands for the working layer: ApplyWorkSurf 0 with WorkSurf 5 gives 5. Without templates,
    // ApplyWorkSurf and AutoSolidify are passed over, so the batter layer is 5 rather than 9.
    CheckRows({
        {"DisplayLayWorkDlg",
         [] { DisplayLayWorkDlg(); },
         {{S::Design, "Vazuv", "Range", "40.5,260"},
          {S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"},
          {S::Job, "Vazuv", "WorkSurf", "5"},
          {S::Job, "Vazuv", "BaseSurf", "6"}},
         {start,
          {"stop", [] { return A().range.stop; }, 100.0, 260.0},
          {"batter layer", [] { return double(A().batterLayer); }, 1, 5},
          base}},
        {"DisplayLayWorkDlg (no project fallback)",
         [] { DisplayLayWorkDlg(); },
         {{S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"}},
         {{"stop", [] { return A().range.stop; }, 100.0, 100.0}}},
        {"DisplayAVRangeDetailsDlg (no templates)",
         [] { DisplayAVRangeDetailsDlg(0); },
         {{S::Design, "Vazuv", "Range", ""},
          {S::Job, "Global", "RoadId", "0"},
          {S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"},
          {S::Job, "Vazuv", "ApplyWorkSurf", "9"},
          {S::Job, "Vazuv", "WorkSurf", "5"},
          {S::Job, "Vazuv", "AutoSolidify", "1"},
          {S::Job, "Vazuv", "BaseSurf", "6"}},
         {{"start", [] { return A().range.start; }, 0.0, 20.0},
          {"stop", [] { return A().range.stop; }, 1000.0, 480.0},
          {"road", [] { return double(coreGetJobDefaultInt("Global", "RoadId", -9)); }, -9, 1},
          {"batter layer", [] { return double(A().batterLayer); }, 2, 5},
          {"auto solidify", [] { return double(A().autoSolidify); }, 0, 0},
          base}},
        {"DisplayAVRangeDetailsDlg (templates applied)",
         [] { DisplayAVRangeDetailsDlg(1); },
         {{S::Job, "Vazuv", "ApplyWorkSurf", "9"},
          {S::Job, "Vazuv", "WorkSurf", "5"},
          {S::Job, "Vazuv", "AutoSolidify", "1"}},
         {{"batter layer", [] { return double(A().batterLayer); }, 2, 9},
          {"auto solidify", [] { return double(A().autoSolidify); }, 0, 1}}},
        {"DisplayAVRangeDetailsDlg (templates on the working layer)",
         [] { DisplayAVRangeDetailsDlg(1); },
         {{S::Job, "Vazuv", "ApplyWorkSurf", "0"}, {S::Job, "Vazuv", "WorkSurf", "5"}},
         {{"batter layer", [] { return double(A().batterLayer); }, 2, 5}}},
        {"DisplayAVBatterDetailsDlg",
         [] { DisplayAVBatterDetailsDlg(); },
         {{S::Job, "Areas", "Batter", "0,1"},
          {S::Job, "Areas", "Slopes", "1.25,,3"},
          {S::Job, "Areas", "MinOffs", "0.5,1,1.5,2"}},
         {{"from centre line", [] { return double(A().fromCentreLine); }, 1, 0},
          {"store", [] { return double(A().storeBatters); }, 0, 1},
          {"left cut", [] { return A().slopes[0]; }, 1.5, 1.25},
          {"left fill (empty)", [] { return A().slopes[1]; }, 2.0, 0.0},
          {"right cut", [] { return A().slopes[2]; }, 1.5, 3.0},
          {"right fill", [] { return A().slopes[3]; }, 2.0, 2.0},
          {"left cut minimum", [] { return A().minimumLengths[0]; }, 0.0, 0.5},
          {"right fill minimum", [] { return A().minimumLengths[3]; }, 0.0, 2.0}}},
        {"DisplayAVOptimumDetailsDlg",
         [] { DisplayAVOptimumDetailsDlg(); },
         {{S::Job, "Areas", "Optimize", "0,0.35,12.5"}},
         {{"batters", [] { return double(A().optimiseBatters); }, 1, 0},
          {"strip", [] { return A().stripDepth; }, 0.2, 0.35},
          {"tolerance", [] { return A().areaTolerance; }, 20.0, 12.5}}},
        {"DisplayAVDamDetailsDlg",
         [] { DisplayAVDamDetailsDlg(); },
         {{S::Job, "Areas", "Water", "81.25"}},
         {{"water", [] { return A().waterLevel; }, 75.0, 81.25}}},
        {"DisplayAVVolumeDetailsDlg (the volume's own layers)",
         [] { DisplayAVVolumeDetailsDlg(nullptr); },
         {{S::Job, "Vazuv", "VolBaseSurf", "7"},
          {S::Job, "Vazuv", "VolWorkSurf", "8"},
          {S::Job, "Vazuv", "BaseSurf", "6"},
          {S::Job, "Vazuv", "WorkSurf", "5"},
          {S::Job, "Vazuv", "Volume", "0.15,95"},
          {S::Design, "Vazuv", "Range", "40.5,260"}},
         {{"base layer", [] { return double(A().baseLayer); }, 1, 7},
          {"batter layer", [] { return double(A().batterLayer); }, 2, 8},
          {"topsoil", [] { return Volume().topsoil; }, 0.2, 0.15},
          {"bulking", [] { return Volume().bulking; }, 100.0, 95.0},
          start}},
        {"DisplayAVVolumeDetailsDlg (0 names the working layers)",
         [] { DisplayAVVolumeDetailsDlg(nullptr); },
         {{S::Job, "Vazuv", "VolBaseSurf", "0"},
          {S::Job, "Vazuv", "VolWorkSurf", "0"},
          {S::Job, "Vazuv", "BaseSurf", "6"},
          {S::Job, "Vazuv", "WorkSurf", "5"}},
         {base, {"batter layer", [] { return double(A().batterLayer); }, 2, 5}}},
        {"DisplayRoadReserveDlg",
         [] { DisplayRoadReserveDlg(1); },
         {{S::Job, "Areas", "Reserve", "10,-20.5,21,300.25,-18,19"}},
         {{"start", [] { return A().reserve.startChainage; }, 0.0, 10.0},
          {"start left", [] { return A().reserve.startLeft; }, -20.0, -20.5},
          {"start right", [] { return A().reserve.startRight; }, 20.0, 21.0},
          {"stop", [] { return A().reserve.stopChainage; }, 100.0, 300.25},
          {"stop left", [] { return A().reserve.stopLeft; }, -20.0, -18.0},
          {"stop right", [] { return A().reserve.stopRight; }, 20.0, 19.0}}},
    });
}

// The stored keys differ from the values set by hand, 7 against 3 and 0.15 against 0.4, so a
// reload during the run would show. While volumeRun is 1 the runner leaves the values as they are.
TEST_F(EarthworksRunners, AVolumeRunUnderWayKeepsTheValuesItShows) {
    coreSetJobDefaultInt("Vazuv", "VolBaseSurf", 7);
    coreSetJobDefault("Vazuv", "Volume", "0.15,95");
    A().baseLayer = 3;
    Volume().topsoil = 0.4;
    Volume().volumeRun = 1;
    // Starts at a value the runner does not give, so the 0 found afterwards must have been written
    // by it.
    int changed = -1;
    EXPECT_EQ(DisplayAVVolumeDetailsDlg(&changed), 0);
    EXPECT_EQ(A().baseLayer, 3);
    EXPECT_DOUBLE_EQ(Volume().topsoil, 0.4);
    EXPECT_EQ(changed, 0);
}

// A load flag other than 0 comes back as the result, so 5 gives 5, and no dialog is shown. With 0
// the dialog is shown and, with no answer queued, ends as cancelled and gives 0.
TEST_F(EarthworksRunners, TheReserveIsShownUnlessOnlyLoaded) {
    for (const auto& [loadOnly, result] : {std::pair{1, 1}, {5, 5}, {0, 0}})
        EXPECT_EQ(DisplayRoadReserveDlg(loadOnly), result) << loadOnly;
}

// Hands the range dialog's end code straight to the function that runs after it. The process then
// decides what follows: 102 asks about overwriting, 101, 103 and 106 open a further dialog, and
// 100 is finished at once.
TEST_F(EarthworksRunners, TheRangeDialogChainsTheStepOfItsProcess) {
    // The two layers differ so that the question shows which one it names: layer 3 is the base
    // layer, not the working layer 4.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 3);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 4);
    // Slopes of 3 and a water level of 90 differ from the defaults of 1.5 and 75, so the checks
    // below can tell whether a further dialog's values were loaded.
    coreSetJobDefault("Areas", "Slopes", "3,3,3,3");
    coreSetJobDefault("Areas", "Water", "90");
    const struct {
        const char* name;
        int process;
        INT_PTR end;
        int answer;  // to the overwrite question, 0: none asked
        const char* question;
        int result;
    } cases[] = {
        {"dump area overwriting", 102, IDOK, IDYES, "OK to overwrite layer 3", 1},
        {"dump area kept", 102, IDOK, IDNO, "OK to overwrite layer 3", 0},
        {"dump area cancelled", 102, IDCANCEL, 0, nullptr, 0},
        // With no answer queued their further dialogs end as cancelled.
        {"set batters", 101, IDOK, 0, nullptr, 0},
        {"dam area", 103, IDOK, 0, nullptr, 0},
        {"automatic optimisation", 106, IDOK, 0, nullptr, 0},
        {"templates", 100, IDOK, 0, nullptr, 1},
    };
    for (const auto& c : cases) {
        // Questions() reads the records of past boxes, and two cases in a row expect exactly one
        // question, so a case must not see those of the one before.
        uiClearAnswers();
        // Back to the defaults: the slopes of 3 loaded for process 101 would otherwise still be
        // there when the next case expects 1.5.
        A() = {};
        // Run for its loading: it brings in base layer 3, which the question names. With no answer
        // queued the dialog ends as cancelled.
        DisplayAVRangeDetailsDlg(0);
        // The prompt and the process are set after that run, because a cancelled range dialog
        // clears the prompt and the process must be the case's own.
        roadState().cad->gsSetPrompt("Pick a chainage");
        A().process = c.process;
        // Queued just for the cases that ask: an answer left over would be taken by a further
        // dialog instead.
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        EXPECT_EQ(AVRangeDetailsEnded(c.end), c.result) << c.name;
        EXPECT_EQ(Questions(), c.question ? std::vector<std::string>{c.question} : std::vector<std::string>{})
            << c.name;
        // The prompt stays while the command goes on (result 1) and is cleared when it ends with
        // 0, also when the user said OK to the range but No to the overwriting.
        EXPECT_EQ(PromptLine(), c.result ? "Pick a chainage" : "") << c.name;
        // The further dialog's values are loaded for it.
        EXPECT_DOUBLE_EQ(A().slopes[0], c.process == 101 ? 3.0 : 1.5) << c.name;
        // Process 103 alone reads the stored 90; the other cases must still hold 75.
        EXPECT_DOUBLE_EQ(A().waterLevel, c.process == 103 ? 90.0 : 75.0) << c.name;
    }
}

TEST_F(EarthworksRunners, TheTemplatePathsClearThePromptWhateverTheAnswer) {
    // Set beforehand so that an empty line afterwards shows the runner cleared it. No answer is
    // queued, hence the result 0.
    roadState().cad->gsSetPrompt("Pick a template");
    EXPECT_EQ(DisplayTemplatePathsDlg(), 0);
    EXPECT_EQ(PromptLine(), "");
}
