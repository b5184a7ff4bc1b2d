// The area/volume dialogs through their runners with queued answers: what
// each opens with in each process and form, OK writing the values and
// settings back and Cancel leaving both, the further step each process
// asks for after the range, and the volume dialog's locks.

#include "area_volume_dialogs_fixture.h"
#include "platform/ui/controls.h"
#include "runners/earthworks_runners.h"
#include "shown_pixels.h"
#include "shell/av_details_dlgs.h"
#include "shell/av_range_dlg.h"
#include "shell/av_vertical_move_dlg.h"
#include "shell/av_volume_dlg.h"

// Both helpers act on m_dialog, so a test has to open a dialog before calling them. They send the
// notifications a user's action would cause, which is what makes the dialog look at its fields
// again.
class AreaVolumeDialogs : public AreaVolumeDialogTest {
protected:
    // A field typed into and left, or a layer chosen, as the user does.
    void Leave(int id, const char* text) const {
        // The text alone is not enough: the dialog is also told that the field lost the focus, as
        // it is when a user tabs out of it.
        SetText(id, text);
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, EN_KILLFOCUS),
                              reinterpret_cast<LPARAM>(m_dialog->GetDlgItem(id)->m_hWnd));
    }
    // Layers count from 1 and list entries from 0, so layer 3 is entry 2. SetCurSel sends no
    // notification of its own, hence the CBN_SELCHANGE sent by hand.
    void ChooseLayer(int id, int layer) const {
        auto* box = dynamic_cast<CComboBox*>(m_dialog->GetDlgItem(id));
        ASSERT_NE(box, nullptr);
        box->SetCurSel(layer - 1);
        m_dialog->SendMessage(WM_COMMAND, MAKELONG(id, CBN_SELCHANGE), reinterpret_cast<LPARAM>(box->m_hWnd));
    }
};

// Opens the dialog directly for each combination of process and form and compares which controls
// are visible, enabled and ticked. The values are the same in every case, so the differences come
// from the process, the form and autoSolidify.
TEST_F(AreaVolumeDialogs, TheRangeDialogOpensAsItsProcessAndFormAsk) {
    using R = CAVRangeDetailsDlg;
    // Compared as a whole string, so the text must match the dialog's to the character, including
    // the missing stop before "Press".
    const char* warning = "WARNING: This function might alter the Batter Layer Press F1 for details";
    // Manual and apply are the arguments the dialog is built with. Apply brings up the solidify
    // controls, and manual hides the range controls while the layers are still filled in.
    const struct {
        const char* name;
        int manual, apply, process, autoSolidify;
        bool rangeShown, stopEnabled, spreadsheetEnabled, spreadsheetChecked, solidifyShown, solidifyEnabled;
        const char* warning;
    } cases[] = {
        {"set batters", 0, 0, 101, 1, true, true, true, true, false, false, ""},
        {"manual optimisation's range", 0, 0, 107, 0, true, false, false, false, false, false, ""},
        {"recalculate", 0, 0, 109, 0, true, true, true, true, false, false, warning},
        {"templates, solidified", 0, 1, 100, 1, true, true, true, true, true, true, ""},
        {"templates, not solidified", 0, 1, 100, 0, true, true, true, true, true, false, ""},
        {"manual optimisation's layers", 1, 0, 107, 0, false, false, false, false, false, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reset for each case, so nothing a previous dialog left in the shared values can decide
        // the next result.
        A() = {};
        A().process = c.process;
        A().autoSolidify = c.autoSolidify;
        // Set in every case, yet process 107 is expected to show the box unticked: there the
        // dialog does not display the stored flag.
        A().spreadsheet = 1;
        A().range = {120.0, 860.5};
        A().baseLayer = 3;
        A().batterLayer = 7;
        Open<R>(c.manual, c.apply);
        m_dialog->ShowWindow(SW_SHOW);
        EXPECT_EQ(Text(R::kStart), "120.000");
        EXPECT_EQ(Text(R::kStop), "860.500");
        EXPECT_EQ(Text(R::kBaseLayer), "Layer 3");
        EXPECT_EQ(Text(R::kBatterLayer), "Layer 7");
        for (const int id : {R::kStart, R::kStartLabel, R::kStop, R::kStopLabel, R::kSpreadsheet})
            EXPECT_EQ(Visible(id), c.rangeShown) << id;
        // Enabled and ticked states are compared only while the controls are visible, so the last
        // row's false entries for them are placeholders.
        if (c.rangeShown) {
            EXPECT_EQ(Enabled(R::kStop), c.stopEnabled);
            EXPECT_EQ(Enabled(R::kStopLabel), c.stopEnabled);
            EXPECT_EQ(Enabled(R::kSpreadsheet), c.spreadsheetEnabled);
            EXPECT_EQ(Checked(R::kSpreadsheet), c.spreadsheetChecked);
        }
        EXPECT_EQ(Visible(R::kAutoSolidify), c.solidifyShown);
        EXPECT_EQ(Visible(R::kSolidify), c.solidifyShown);
        // The box mirrors autoSolidify, and the button beside it is enabled only when the box is
        // ticked, as the two template rows show.
        if (c.solidifyShown) {
            EXPECT_EQ(Checked(R::kAutoSolidify), c.autoSolidify != 0);
            EXPECT_EQ(Enabled(R::kSolidify), c.solidifyEnabled);
        }
        EXPECT_EQ(Text(R::kWarning), c.warning);
    }
    // The solidify settings' button follows its box.
    Open<R>(0, 1);
    // CheckDlgButton changes the mark without telling the dialog, so Click follows to make it
    // react. Both directions are tried, as a button enabled once must also be disabled again.
    for (const bool ticked : {true, false}) {
        m_dialog->CheckDlgButton(R::kAutoSolidify, ticked ? BST_CHECKED : BST_UNCHECKED);
        Click(R::kAutoSolidify);
        EXPECT_EQ(Enabled(R::kSolidify), ticked);
    }
}

// The same answers are run twice, first ended with Cancel and then with OK, so that the
// differences between the two sets of checks are due to the ending alone.
TEST_F(AreaVolumeDialogs, TheRangeDialogsOkStoresTheTemplateRunAndCancelLeavesIt) {
    // The two layers come from different keys: the base from the plain BaseSurf, as no applied one
    // is set, and the batter from ApplyWorkSurf.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 1);
    coreSetJobDefaultInt("Vazuv", "ApplyWorkSurf", 2);
    WriteDesign(1, "[Vazuv]\nRange=10,20\n");
    // 1019 and 1020 are start and stop, 1021 and 1022 the base and batter layers, 1023 the
    // spreadsheet box and 1957 the automatic solidify box.
    const char* answers = "type 1019 12.5; type 1020 380; select 1021 Layer 3; select 1022 Layer 7; check 1023; "
                          "check 1957";
    A().process = 100;
    // Set to 0 beforehand so that the 1 expected after OK can only come from the accepted run.
    A().verticalMove = 0;
    uiQueueAnswer(IDCANCEL, answers);
    EXPECT_EQ(DisplayAVRangeDetailsDlg(1), 0);
    EXPECT_EQ(Design("Vazuv", "Range"), "10,20");
    EXPECT_EQ(Job("Vazuv", "BaseSurf"), "1");
    EXPECT_EQ(Job("Vazuv", "AutoSolidify"), "<none>");
    EXPECT_EQ(A().spreadsheet, 0);
    // The 2 was loaded from ApplyWorkSurf before the dialog was shown. Cancel drops the Layer 7
    // chosen in it but does not undo the load.
    EXPECT_EQ(A().batterLayer, 2);
    EXPECT_EQ(A().verticalMove, 0);

    uiClearAnswers();
    uiQueueAnswer(IDOK, answers);
    EXPECT_EQ(DisplayAVRangeDetailsDlg(1), 1);
    // The typed numbers are stored with three decimals, so 12.5 and 380 come back as 12.500 and
    // 380.000.
    EXPECT_EQ(Design("Vazuv", "Range"), "12.500,380.000");
    // A template run stores each layer under both its applied and its plain key, so runners
    // reading either one find the same layers afterwards.
    for (const auto& [key, value] : {std::pair{"ApplyBaseSurf", "3"}, {"ApplyWorkSurf", "7"}, {"AutoSolidify", "1"},
                                    {"BaseSurf", "3"}, {"WorkSurf", "7"}})
        EXPECT_EQ(Job("Vazuv", key), value) << key;
    EXPECT_DOUBLE_EQ(A().range.start, 12.5);
    EXPECT_DOUBLE_EQ(A().range.stop, 380.0);
    EXPECT_EQ(A().baseLayer, 3);
    EXPECT_EQ(A().batterLayer, 7);
    EXPECT_EQ(A().spreadsheet, 1);
    EXPECT_EQ(A().autoSolidify, 1);
    EXPECT_EQ(A().verticalMove, 1);
    // Solidifying after the templates takes their range and layers.
    const SolidifyValues& s = roadModules().solidify;
    // These are the values LoadSolidifySettings leaves alone when its argument is not 0, so the
    // range dialog's OK has to fill them.
    EXPECT_EQ(s.baseLayer, 3);
    EXPECT_EQ(s.batterLayer, 7);
    EXPECT_DOUBLE_EQ(s.range.start, 12.5);
    EXPECT_DOUBLE_EQ(s.range.stop, 380.0);
}

// Process 107 shows the spreadsheet box disabled and unticked. OK must therefore not read it back,
// or the flag set here would be lost.
TEST_F(AreaVolumeDialogs, ManualOptimisationsRangeKeepsTheSpreadsheetFlagAndNoApplyLayersAreStored) {
    A().process = 107;
    A().spreadsheet = 1;
    uiQueueAnswer(IDOK, "type 1019 40; select 1022 Layer 5");
    EXPECT_EQ(DisplayAVRangeDetailsDlg(0), 1);
    EXPECT_EQ(A().spreadsheet, 1);
    EXPECT_EQ(A().batterLayer, 5);
    EXPECT_EQ(Job("Vazuv", "WorkSurf"), "5");
    EXPECT_EQ(Job("Vazuv", "ApplyWorkSurf"), "<none>");
    // Only the start was typed, and this process has the stop disabled, so the stop keeps the 0 of
    // the fixture's design file.
    EXPECT_EQ(Design("Vazuv", "Range"), "40.000,0.000");
}

// Runs the whole chain behind the range dialog. Each case queues one answer for each dialog or
// question it expects, in order, and checks what was shown, what was asked and the final result.
TEST_F(AreaVolumeDialogs, EachProcessAsksItsFurtherStepAfterTheRange) {
    // The base and batter layers differ so that the question's text tells them apart: process 102
    // asks about the base layer 3, process 103 about the batter layer 4.
    coreSetJobDefaultInt("Vazuv", "BaseSurf", 3);
    coreSetJobDefaultInt("Vazuv", "WorkSurf", 4);
    const std::string batter = "Batter Details", dam = "Dam Details", optimum = "Optimisation Details";
    const std::string range = "Chainage Range";
    // For process 106 the choice made in the second dialog decides the path: 1018 goes on to the
    // batter details, 1017 ends the chain after two dialogs. Process 104 has no further step.
    const struct {
        const char* name;
        int process;
        std::vector<std::pair<int, const char*>> answers;  // range dialog first
        std::vector<std::string> shown;
        std::vector<std::string> asked;
        int result;
    } cases[] = {
        {"range cancelled", 101, {{IDCANCEL, ""}}, {range}, {}, 0},
        {"set batters", 101, {{IDOK, ""}, {IDOK, ""}}, {range, batter}, {}, 1},
        {"set batters cancelled", 101, {{IDOK, ""}, {IDCANCEL, ""}}, {range, batter}, {}, 0},
        {"dump area", 102, {{IDOK, ""}, {IDYES, ""}}, {range}, {"OK to overwrite layer 3"}, 1},
        {"dump area kept", 102, {{IDOK, ""}, {IDNO, ""}}, {range}, {"OK to overwrite layer 3"}, 0},
        {"dam area", 103, {{IDOK, ""}, {IDOK, ""}, {IDYES, ""}}, {range, dam}, {"OK to overwrite layer 4"}, 1},
        {"dam area kept", 103, {{IDOK, ""}, {IDOK, ""}, {IDNO, ""}}, {range, dam}, {"OK to overwrite layer 4"}, 0},
        {"dam area cancelled", 103, {{IDOK, ""}, {IDCANCEL, ""}}, {range, dam}, {}, 0},
        {"optimise the batters", 106, {{IDOK, ""}, {IDOK, "check 1018"}, {IDOK, ""}}, {range, optimum, batter}, {}, 1},
        {"optimise, batters cancelled",
         106,
         {{IDOK, ""}, {IDOK, "check 1018"}, {IDCANCEL, ""}},
         {range, optimum, batter},
         {},
         0},
        {"optimise the template", 106, {{IDOK, ""}, {IDOK, "check 1017"}}, {range, optimum}, {}, 1},
        {"optimisation cancelled", 106, {{IDOK, ""}, {IDCANCEL, ""}}, {range, optimum}, {}, 0},
        {"connect extremities", 104, {{IDOK, ""}}, {range}, {}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Shown and Asked go through all the records kept, so those of the previous case must be
        // gone before this one runs.
        uiClearAnswers();
        A() = {};
        A().process = c.process;
        // A prompt is planted so that its clearing can be seen: it must survive an accepted chain
        // and be emptied when any step is refused.
        roadState().cad->gsSetPrompt("Pick a chainage");
        for (const auto& [result, script] : c.answers)
            uiQueueAnswer(result, script);
        EXPECT_EQ(DisplayAVRangeDetailsDlg(0), c.result);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(Asked(), c.asked);
        EXPECT_EQ(PromptLine(), c.result ? "Pick a chainage" : "");
    }
}

// Ids 1000 and 1003 are the first and last minimum lengths, 1004 and 1007 the first and last
// slopes. The sides between are not typed, which shows that they keep their loaded values.
TEST_F(AreaVolumeDialogs, BatterDetailsOkStoresTheFourSidesAndCancelLeavesThem) {
    coreSetJobDefault("Areas", "Slopes", "1.5,2,1.5,2");
    const char* answers = "type 1000 0.5; type 1003 2; type 1004 1.25; type 1007 -3; check 1009; check 1010";
    uiQueueAnswer(IDCANCEL, answers);
    EXPECT_EQ(DisplayAVBatterDetailsDlg(), 0);
    EXPECT_EQ(Job("Areas", "Slopes"), "1.5,2,1.5,2");
    EXPECT_EQ(Job("Areas", "Batter"), "<none>");
    // No Batter setting exists yet, so this 1 is the value that stands without one; the accepted
    // run below turns it into 0.
    EXPECT_EQ(A().fromCentreLine, 1);

    uiClearAnswers();
    uiQueueAnswer(IDOK, answers);
    EXPECT_EQ(DisplayAVBatterDetailsDlg(), 1);
    EXPECT_EQ(Job("Areas", "Batter"), "0,1");
    // The whole list is written again, so the untouched 2 and 1.5 also gain three decimals. A
    // negative slope such as -3 is accepted and keeps its sign.
    EXPECT_EQ(Job("Areas", "Slopes"), "1.250,2.000,1.500,-3.000");
    EXPECT_EQ(Job("Areas", "MinOffs"), "0.500,0.000,0.000,2.000");
    const BatterSides slopes{1.25, 2.0, 1.5, -3.0}, minimums{0.5, 0.0, 0.0, 2.0};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_DOUBLE_EQ(A().slopes[i], slopes[i]) << i;
        EXPECT_DOUBLE_EQ(A().minimumLengths[i], minimums[i]) << i;
    }
    EXPECT_EQ(A().fromCentreLine, 0);
    EXPECT_EQ(A().storeBatters, 1);

    // A slope beyond 1 in 500 is put back into range and shown: OK waits.
    uiClearAnswers();
    // Pressing 1, the OK button, does not close the dialog because 600 is over the limit of 500.
    // The queued Cancel then ends it, which is why the runner answers 0 and the second slope stays
    // 2.000.
    uiQueueAnswer(IDCANCEL, "type 1005 600; press 1");
    EXPECT_EQ(DisplayAVBatterDetailsDlg(), 0);
    EXPECT_EQ(Job("Areas", "Slopes"), "1.250,2.000,1.500,-3.000");
}

// Each dialog is cancelled first and accepted afterwards, with the stored setting checked after
// both, so a value written before the answer is known would be noticed.
TEST_F(AreaVolumeDialogs, DamAndOptimisationDetailsStoreOnOkOnly) {
    coreSetJobDefault("Areas", "Water", "75");
    uiQueueAnswer(IDCANCEL, "type 1014 81.25");
    EXPECT_EQ(DisplayAVDamDetailsDlg(), 0);
    EXPECT_EQ(Job("Areas", "Water"), "75");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1014 81.25");
    EXPECT_EQ(DisplayAVDamDetailsDlg(), 1);
    EXPECT_EQ(Job("Areas", "Water"), "81.250");
    EXPECT_DOUBLE_EQ(A().waterLevel, 81.25);

    // The first number says whether the batters are optimised. Ticking 1017, the template, turns
    // the 1 into 0 in the accepted run.
    coreSetJobDefault("Areas", "Optimize", "1,0.2,20");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "type 1015 0.35; check 1017");
    EXPECT_EQ(DisplayAVOptimumDetailsDlg(), 0);
    EXPECT_EQ(Job("Areas", "Optimize"), "1,0.2,20");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1015 0.35; type 1016 12.5; check 1017");
    EXPECT_EQ(DisplayAVOptimumDetailsDlg(), 1);
    EXPECT_EQ(Job("Areas", "Optimize"), "0,0.350,12.500");
    EXPECT_EQ(A().optimiseBatters, 0);
    EXPECT_DOUBLE_EQ(A().stripDepth, 0.35);
    EXPECT_DOUBLE_EQ(A().areaTolerance, 12.5);
    // It opens on what is stored.
    Open<CAVOptimumDetailsDlg>();
    // Nothing is loaded again before this opening, so the ticks and the tolerance reflect what the
    // accepted run left behind.
    EXPECT_TRUE(Checked(CAVOptimumDetailsDlg::kTemplate));
    EXPECT_FALSE(Checked(CAVOptimumDetailsDlg::kBatters));
    EXPECT_EQ(Text(CAVOptimumDetailsDlg::kTolerance), "12.500");
}

// An index line holds a number, a template file and a name, and only the name is listed. The line
// of blanks stops the reading, so "Late" must not appear although its own line is complete.
TEST_F(AreaVolumeDialogs, TheTemplateListIsTheIndexsNamesUpToItsFirstEmptyLine) {
    // A line of blanks ends the index, as the road's template list reads it.
    WriteDesign(1, "[TemplateIndex]\n1,c:\\t\\urban.tem,Urban\n2,rural.tem,Rural\n   \n3,late.tem,Late\n[Vazuv]\n");
    // "Before" is not in the index, so the dialog falls back to the first name, Urban.
    coreSetJobDefault("Vazuv", "Template", "Before");
    Open<CAVTemplateDetailsDlg>();
    EXPECT_EQ(Text(CAVTemplateDetailsDlg::kTemplateList), "Urban");
    auto* list = dynamic_cast<CComboBox*>(m_dialog->GetDlgItem(CAVTemplateDetailsDlg::kTemplateList));
    ASSERT_NE(list, nullptr);
    std::vector<std::string> names(static_cast<std::size_t>(list->GetCount()));
    for (std::size_t i = 0; i < names.size(); ++i)
        list->GetLBText(static_cast<int>(i), names[i]);
    EXPECT_EQ(names, (std::vector<std::string>{"Urban", "Rural"}));
    // Rural is chosen but the dialog is cancelled, so the setting keeps "Before", even though that
    // name is not in the list.
    uiQueueAnswer(IDCANCEL, "select 1024 Rural");
    EXPECT_EQ(DisplayAVTemplateDetailsDlg(), 0);
    EXPECT_EQ(Job("Vazuv", "Template"), "Before");
    uiClearAnswers();
    // OK without touching the list stores the name the dialog fell back to, so merely accepting
    // replaces "Before" with Urban.
    uiQueueAnswer(IDOK);
    EXPECT_EQ(DisplayAVTemplateDetailsDlg(), 1);
    EXPECT_EQ(Job("Vazuv", "Template"), "Urban");
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1024 Rural");
    EXPECT_EQ(DisplayAVTemplateDetailsDlg(), 1);
    EXPECT_EQ(Job("Vazuv", "Template"), "Rural");
    EXPECT_EQ(A().templateName, "Rural");
    // An empty index leaves nothing to choose: OK stores no template.
    WriteDesign(1, "[TemplateIndex]\n[Vazuv]\n");
    uiClearAnswers();
    uiQueueAnswer(IDOK);
    // Having no template to choose does not block OK: the runner still answers 1 and the name
    // becomes empty.
    EXPECT_EQ(DisplayAVTemplateDetailsDlg(), 1);
    // An empty setting reads as none.
    EXPECT_EQ(Job("Vazuv", "Template"), "<none>");
    EXPECT_EQ(A().templateName, "");
}

// Mode 112 lets the user type a starting volume and mode 113 does not. Once the listing runs, the
// start, layers and spreadsheet box are locked in both modes and the results button becomes
// available.
TEST_F(AreaVolumeDialogs, TheVolumeDialogOpensAsTheListingStands) {
    using V = CAVVolumeDetailsDlg;
    const struct {
        const char* name;
        int mode, running;
        const char* startVolume;
        bool startVolumeEnabled, startEnabled, results;
    } cases[] = {
        {"mass haul", 112, 0, "-250.000", true, true, false},
        {"cumulative", 113, 0, "0.000", false, true, false},
        {"mass haul continued", 112, 1, "-250.000", false, false, true},
        {"cumulative continued", 113, 1, "0.000", false, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Volume() = {};
        Volume().mode = c.mode;
        // Both flags are set together, as for a listing that has begun; the cases do not cover one
        // without the other.
        Volume().continuing = Volume().volumeRun = c.running;
        // Kept at -250 in the cumulative cases too, where the field must nevertheless show 0.000.
        Volume().startVolume = -250;
        // Starts at 1 so that the check after opening proves that the dialog resets it; a leftover
        // 1 would look like a request for the results.
        Volume().finish = 1;
        Volume().spreadsheet = 1;
        A().range = {20, 140};
        Open<V>();
        EXPECT_EQ(Volume().finish, 0);
        EXPECT_EQ(Text(V::kStartVolume), c.startVolume);
        EXPECT_EQ(Enabled(V::kStartVolume), c.startVolumeEnabled);
        EXPECT_EQ(Enabled(V::kStartVolumeLabel), c.startVolumeEnabled);
        for (const int id : {V::kStart, V::kStartLabel, V::kBaseLayer, V::kBaseLabel, V::kBatterLayer,
                             V::kBatterLabel, V::kSpreadsheet})
            EXPECT_EQ(Enabled(id), c.startEnabled) << id;
        // The stop, topsoil and factor stay open in all four cases, since a continued listing
        // takes new ones for its next stretch.
        for (const int id : {V::kStop, V::kTopsoil, V::kFactor})
            EXPECT_TRUE(Enabled(id)) << id;
        EXPECT_EQ(Enabled(V::kResults), c.results);
        EXPECT_TRUE(Checked(V::kSpreadsheet));
    }
}

// Follows one listing through its life: a cancelled start, an accepted start that stores its
// settings, a continuation that changes only the module values, and the end through the results
// button.
TEST_F(AreaVolumeDialogs, TheVolumeDialogStoresOnlyBeforeTheListingBegins) {
    // The layer ids do not follow the order of the fields: 1030 is the base layer and 1028 the
    // batter layer. 1025 is the starting volume, 1026 the topsoil and 1027 the factor.
    const char* answers = "type 1019 20; type 1020 300; type 1025 -40; type 1026 0.3; type 1027 90; "
                          "select 1030 Layer 6; select 1028 Layer 8; check 1023";
    Volume().mode = 112;
    uiQueueAnswer(IDCANCEL, answers);
    // The cancelled run is given no place for the changed flag, so the runner must cope with a
    // null pointer on this path.
    EXPECT_EQ(DisplayAVVolumeDetailsDlg(nullptr), 0);
    EXPECT_EQ(Job("Vazuv", "Volume"), "<none>");
    EXPECT_EQ(Design("Vazuv", "Range"), "0,0");
    EXPECT_EQ(Volume().spreadsheet, 0);

    uiClearAnswers();
    uiQueueAnswer(IDOK, answers);
    // Neither 0 nor 1, so the check below shows that the runner really wrote the flag.
    int changed = -1;
    EXPECT_EQ(DisplayAVVolumeDetailsDlg(&changed), 1);
    EXPECT_EQ(changed, 1);
    EXPECT_EQ(Design("Vazuv", "Range"), "20.000,300.000");
    EXPECT_EQ(Job("Vazuv", "Volume"), "0.300,90.000");
    EXPECT_EQ(Job("Vazuv", "VolBaseSurf"), "6");
    EXPECT_EQ(Job("Vazuv", "VolWorkSurf"), "8");
    EXPECT_DOUBLE_EQ(Volume().startVolume, -40);
    EXPECT_DOUBLE_EQ(Volume().topsoil, 0.3);
    EXPECT_DOUBLE_EQ(Volume().bulking, 90);
    EXPECT_EQ(Volume().spreadsheet, 1);
    // The layers chosen here also land in the area values, which the volume dialog shares with the
    // range dialog.
    EXPECT_EQ(A().baseLayer, 6);
    EXPECT_EQ(A().batterLayer, 8);

    // Continued, the next stop, topsoil and factor are taken and nothing is stored.
    Volume().continuing = Volume().volumeRun = 1;
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1020 420; type 1026 0.1; type 1027 85");
    EXPECT_EQ(DisplayAVVolumeDetailsDlg(&changed), 1);
    // The answer is 1 but changed is 0: accepting a continuation stores no settings, so the two
    // results must not be taken for one another.
    EXPECT_EQ(changed, 0);
    EXPECT_DOUBLE_EQ(A().range.stop, 420);
    EXPECT_DOUBLE_EQ(Volume().topsoil, 0.1);
    EXPECT_DOUBLE_EQ(Volume().bulking, 85);
    EXPECT_EQ(Design("Vazuv", "Range"), "20.000,300.000");
    EXPECT_EQ(Job("Vazuv", "Volume"), "0.300,90.000");

    // "Results to Output" ends as OK without taking what the fields hold.
    uiClearAnswers();
    // Button 1029 closes the dialog itself, so the queued Cancel does not decide the result. The
    // 999 and 0.5 typed before it must be dropped, leaving 420 and 0.1.
    uiQueueAnswer(IDCANCEL, "type 1020 999; type 1026 0.5; press 1029");
    EXPECT_EQ(DisplayAVVolumeDetailsDlg(&changed), 1);
    EXPECT_EQ(Volume().finish, 1);
    EXPECT_DOUBLE_EQ(A().range.stop, 420);
    EXPECT_DOUBLE_EQ(Volume().topsoil, 0.1);
}

// One section in the range whose record has a locking state is enough to disable the base layer.
// The test covers each state from 0 to 7, then the changes of range and layer that must lift or
// restore the lock.
TEST_F(AreaVolumeDialogs, ResultsWorkedFromTheBaseLockTheBaseLayer) {
    using V = CAVVolumeDetailsDlg;
    // The records at 0, 10 and 30 have the states 6, 1 and 6, none of which locks, so the outcome
    // turns on the section at 20 alone.
    RoadWithStates({{0, 6}, {10, 1}, {20, 0}, {30, 6}});
    const struct {
        int state;
        bool locked;
    } states[] = {{0, false}, {1, false}, {2, false}, {3, true}, {4, true},
                  {5, true},  {6, false}, {7, true}};
    for (const auto& s : states) {
        SCOPED_TRACE(s.state);
        // Only the record at 20 is rewritten. The last pass leaves it at 7, a locking state, and
        // the checks after the loop depend on that.
        SetState(20, s.state);
        A().range = {0, 30};
        A().batterLayer = 2;
        Open<V>();
        // The range from 0 to 30 takes in the section at 20, so the base layer is open exactly
        // when that section's state does not lock.
        EXPECT_EQ(Enabled(V::kBaseLayer), !s.locked);
        // The section lies outside a range ending before it.
        A().range = {0, 15};
        Open<V>();
        EXPECT_TRUE(Enabled(V::kBaseLayer));
    }
    // Looked at again as the range or the batter layer changes.
    A().range = {0, 30};
    Open<V>();
    EXPECT_FALSE(Enabled(V::kBaseLayer));
    // A stop at 12 leaves only the sections at 0 and 10 in the range, so the lock goes; the next
    // step puts 30 back and it returns.
    Leave(V::kStop, "12");
    EXPECT_TRUE(Enabled(V::kBaseLayer));
    Leave(V::kStop, "30");
    EXPECT_FALSE(Enabled(V::kBaseLayer));
    // The sections were stored on layer 2 only, so with layer 3 as the batter layer there is no
    // record that could lock.
    ChooseLayer(V::kBatterLayer, 3);
    EXPECT_TRUE(Enabled(V::kBaseLayer));
    ChooseLayer(V::kBatterLayer, 2);
    EXPECT_FALSE(Enabled(V::kBaseLayer));
    // From 25 to 30 only the section at 30 remains, and its state 6 does not lock. The start is
    // therefore looked at as well as the stop.
    Leave(V::kStart, "25");
    EXPECT_TRUE(Enabled(V::kBaseLayer));
    // Once the listing has begun the layers stay as they are.
    Volume().continuing = Volume().volumeRun = 1;
    A().range = {0, 30};
    Open<V>();
    EXPECT_FALSE(Enabled(V::kBaseLayer));
}

// The second argument picks the caption, 1 for vertical and 0 for horizontal, while the first is
// shown as the label. The step is 0.100 as long as the road's design file has none.
TEST_F(AreaVolumeDialogs, TheMovementStepIsTheRoadsIncrement) {
    using M = CAVVerticalMove;
    Open<M>("Move Section UP", 1);
    EXPECT_EQ(Text(M::kStep), "0.100");
    EXPECT_EQ(Text(M::kLabel), "Move Section UP");
    std::string caption;
    m_dialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Section vertical movement");
    Open<M>("Move Section LEFT", 0);
    m_dialog->GetWindowText(caption);
    EXPECT_EQ(caption, "Section horizontal movement");

    uiQueueAnswer(IDOK, "type 1720 0.25");
    // The runner returns the step itself rather than an accepted flag, and OK also stores it in
    // the design file for the next opening.
    EXPECT_DOUBLE_EQ(DisplayAVVerticalMove("Move Section UP", 1), 0.25);
    EXPECT_EQ(Design("ManOptimize", "Increment"), "0.250");
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "type 1720 0.5");
    // Cancel returns 0.0, so a caller can apply the result directly and the section stays where it
    // is; the typed 0.5 is not stored.
    EXPECT_DOUBLE_EQ(DisplayAVVerticalMove("Move Section DOWN", 1), 0.0);
    EXPECT_EQ(Design("ManOptimize", "Increment"), "0.250");
    Open<M>("Move Section DOWN", 1);
    EXPECT_EQ(Text(M::kStep), "0.250");
}

// Looks at the drawn dialog instead of its controls' text: process 109 is the one that shows the
// warning, and here it must actually appear in red.
TEST_F(AreaVolumeDialogs, TheRangeDialogOfARecalculationAsShown) {
    A().process = 109;
    A().range = {0, 400};
    A().baseLayer = 1;
    A().batterLayer = 2;
    Open<CAVRangeDetailsDlg>(0, 0);
    m_dialog->ShowWindow(SW_SHOW);
    // Showing the window only queues its painting, so messages are pumped for several rounds
    // before the pixels are copied.
    for (int i = 0; i < 10; ++i)
        PeekAndPump();
    // The warning is the only red on the dialog.
    ShownPixels shown(*m_dialog);
    // Without a copy there is nothing to count, so the test ends here instead of reporting missing
    // red.
    ASSERT_TRUE(shown.copied);
    int red = 0;
    for (int y = 0; y < shown.size.cy; ++y)
        for (int x = 0; x < shown.size.cx; ++x) {
            const COLORREF c = shown.At(x, y);
            // A pixel counts as red when its red part is above 180 and the other two are below 90:
            // pure red passes, while white, grey and black do not.
            red += GetRValue(c) > 180 && GetGValue(c) < 90 && GetBValue(c) < 90 ? 1 : 0;
        }
    // A low floor rather than an exact count, as the number of red pixels varies with the font and
    // its smoothing.
    EXPECT_GT(red, 20);
    // The red check does not end the test when it fails, so the picture is saved in that case too
    // and can be looked at.
    SavePicture("road_area_range_dialog.png");
}
