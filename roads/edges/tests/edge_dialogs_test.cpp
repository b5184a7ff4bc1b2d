// The edge module's dialogs through their runners with queued answers, and
// made modeless for what they open with: the range with its fallbacks and
// a start above the stop, the level lines' pens on single and dual roads,
// the development method.

#include <string>

#include "alignment_dialog_fixture.h"
#include "core/ini_list.h"
#include "edges/edge_commands.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "edges/edge_level_lines_dlg.h"
#include "edges/edge_range_dlg.h"
#include "edges/super_dev_method_dlg.h"
#include "roads/road_edges.h"
#include "shell/module_values.h"

// Runs the edge module's dialogs with an answer and a script of control actions queued beforehand,
// then compares what OK or Cancel left in the design file, the job's and program's settings and
// the module's values. The queue has to be filled before the runner is called, because the dialog
// is answered within that call. To see what a dialog opens with, Open makes it without a runner
// and the test reads its controls. The edge state is shared by the whole program, so it is reset
// before and after each test.
class EdgeDialogs : public AlignmentDialogTest {
protected:
    void SetUp() override {
        AlignmentDialogTest::SetUp();
        edgeState() = EdgeEditState{};
        WriteDesign(1, "[Carriageways]\nDual=0\n");
    }
    void TearDown() override {
        for (const auto& [section, key] : {std::pair{"KerbFiles", "SubtractKerbs"},
                                           {"Areas", "LayerWork"},
                                           {"Vazuv", "ApplyWorkSurf"},
                                           {"Vazuv", "EdgeSpacing"},
                                           {"RoadRange", "Road1"},
                                           {"Global", "RoadId"}})
            coreDeleteJobItem(section, key);
        // The pens are kept in the program's settings and not in the job's, so the loop above does
        // not reach them.
        coreSetDefault("Vazuv", "EdgePens", nullptr);
        edgeState() = EdgeEditState{};
        AlignmentDialogTest::TearDown();
    }
    static EdgeValues& E() { return roadModules().edge; }
    static std::string Program(const char* section, const char* key) {
        char text[256] = {};
        coreGetDefault(section, key, "<none>", text, sizeof text);
        return text;
    }
};

TEST_F(EdgeDialogs, TheRangeComesFromTheRoadsRangeLineAndOkWritesItToTheDesignFile) {
    // Road 0 is no road: the dialog falls back to Road1's range, and the number is stored as 1.
    coreSetJobDefault("Global", "RoadId", "0");
    coreSetJobDefault("RoadRange", "Road1", "1,1,20.000,480.000,2,1");
    // The script leaves start and stop alone, so the 20 and 480 written to the design file can
    // only be those of the range line.
    uiQueueAnswer(IDOK, "type 1034 1.25; uncheck 1963; select 1028 Layer 5");
    EXPECT_EQ(DisplayEdgeRangeDetailsDlg(1), 1);
    EXPECT_EQ(Design("Vazuv", "Range"), "20.000,480.000");
    EXPECT_EQ(Job("Global", "RoadId"), "1");
    EXPECT_EQ(Job("Areas", "LayerWork"), "1.250");
    EXPECT_EQ(Job("KerbFiles", "SubtractKerbs"), "0");
    EXPECT_EQ(Job("Vazuv", "ApplyWorkSurf"), "5");
    EXPECT_EQ(E().levelLayer, 5);
    EXPECT_DOUBLE_EQ(E().range.start, 20);
    EXPECT_DOUBLE_EQ(E().range.stop, 480);
}

TEST_F(EdgeDialogs, WithoutDepthAndKerbsOkKeepsBothAndAStartAboveTheStopIsRefused) {
    // Neither value is what the previous test's OK would write, and both must outlast an OK in a
    // dialog that does not show them.
    coreSetJobDefault("Areas", "LayerWork", "0.375");
    coreSetJobDefault("KerbFiles", "SubtractKerbs", "0");
    uiQueueAnswer(IDOK, "type 1019 10; type 1020 90");
    EXPECT_EQ(DisplayEdgeRangeDetailsDlg(0), 1);
    EXPECT_EQ(Job("Areas", "LayerWork"), "0.375");
    EXPECT_EQ(Job("KerbFiles", "SubtractKerbs"), "0");
    EXPECT_EQ(Design("Vazuv", "Range"), "10.000,90.000");
    Open<CEdgeRangeDetailsDlg>(0);
    for (const int id : {CEdgeRangeDetailsDlg::kDepth, CEdgeRangeDetailsDlg::kDepthLabel,
                         CEdgeRangeDetailsDlg::kSubtractKerbs})
        EXPECT_FALSE(Visible(id)) << id;
    // The refused OK leaves the dialog open; Cancel then writes nothing.
    uiClearAnswers();
    // The script presses OK (button 1) while the start, 95, lies beyond the stop, 90. The dialog
    // refuses and stays open, so the queued Cancel is what closes it.
    uiQueueAnswer(IDCANCEL, "type 1019 95; press 1");
    EXPECT_EQ(DisplayEdgeRangeDetailsDlg(1), 0);
    EXPECT_TRUE(Told("The start chainage lies beyond the stop chainage"));
    EXPECT_EQ(Design("Vazuv", "Range"), "10.000,90.000");
    // A range of one chainage is a range.
    uiClearAnswers();
    uiQueueAnswer(IDOK, "type 1019 90");
    EXPECT_EQ(DisplayEdgeRangeDetailsDlg(1), 1);
    EXPECT_EQ(Design("Vazuv", "Range"), "90.000,90.000");
}

TEST_F(EdgeDialogs, TheRangeDialogAsItOpensForGeneration) {
    // The design file from SetUp has no range, so the dialog opens on these module values, shown
    // to three decimals: 860.5 as "860.500".
    E().range = {120.0, 860.5};
    E().layerWorkDepth = 0.15;
    E().subtractKerbs = 1;
    E().levelLayer = 3;
    Open<CEdgeRangeDetailsDlg>(1);
    EXPECT_EQ(Text(CEdgeRangeDetailsDlg::kStart), "120.000");
    EXPECT_EQ(Text(CEdgeRangeDetailsDlg::kStop), "860.500");
    EXPECT_EQ(Text(CEdgeRangeDetailsDlg::kDepth), "0.150");
    EXPECT_EQ(Text(CEdgeRangeDetailsDlg::kLayer), "Layer 3");
    EXPECT_TRUE(Checked(CEdgeRangeDetailsDlg::kSubtractKerbs));
    SavePicture("edge_range_details.png");
}

TEST_F(EdgeDialogs, TheLevelLinesKeepTheHiddenPensOfASingleRoadAndRoundTheSpacing) {
    // Six pens followed by the text size. All the pens differ, so one that is lost or moved would
    // show.
    coreSetDefault("Vazuv", "EdgePens", "11,12,13,14,15,16,3");
    // The spacing is stored to one decimal, 12.345 as "12.3". The text size 4 replaces the seventh
    // number, and the six pens stay although a single road hides some of their controls.
    uiQueueAnswer(IDOK, "type 1648 12.345; type 1846 4");
    EXPECT_EQ(DisplayEdgeLevelLinesDlg(), 1);
    EXPECT_EQ(Program("Vazuv", "EdgePens"), "11,12,13,14,15,16,4");
    EXPECT_EQ(Job("Vazuv", "EdgeSpacing"), "12.3");
    const int pens[6] = {11, 12, 13, 14, 15, 16};
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(edgeState().pens[i], pens[i]) << i;
    EXPECT_EQ(edgeState().textSize, 4);
    // Cancel changes nothing.
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL, "type 1846 9");
    EXPECT_EQ(DisplayEdgeLevelLinesDlg(), 0);
    EXPECT_EQ(Program("Vazuv", "EdgePens"), "11,12,13,14,15,16,4");
    const struct {
        int dual;
        bool shown;
    } roads[] = {{0, false}, {1, true}};
    for (const auto& road : roads) {
        // The dialog goes by this state and not by the design file, which says Dual=0 throughout.
        // The dual road comes last, so the saved picture shows all the controls.
        edgeState().dualCarriageway = road.dual;
        Open<EdgeLevelLinesDlg>();
        for (const int id : {EdgeLevelLinesDlg::kMedian, EdgeLevelLinesDlg::kMedianLabel,
                             EdgeLevelLinesDlg::kPivot, EdgeLevelLinesDlg::kPivotLabel})
            EXPECT_EQ(Visible(id), road.shown) << road.dual << " " << id;
        EXPECT_EQ(Text(EdgeLevelLinesDlg::kTextHeight), "4");
    }
    SavePicture("edge_level_lines.png");
}

TEST_F(EdgeDialogs, TheDevelopmentMethodOpensOnTheRoadsAndOnlyOkWritesIt) {
    const struct {
        const char* name;
        const char* stored;
        int answer;
        const char* script;
        bool trhShown;
        const char* after;
    } cases[] = {
        {"none stored: TRH", nullptr, IDOK, "", true, "1"},
        {"TRH to none", "1", IDOK, "check 1840", true, "0"},
        {"none to TRH", "0", IDOK, "check 1839", false, "1"},
        {"cancelled", "1", IDCANCEL, "check 1840", true, "1"},
    };
    for (const auto& c : cases) {
        if (c.stored)
            dbfSetRoadDefault("DesignCriteria", "TRH_Method", c.stored);
        else
            dbfGetDesFile()->DeleteItem("DesignCriteria", "TRH_Method");
        Open<CSuperDevMethod>();
        // What the dialog opens with is checked before the runner is called, since the runner's OK
        // may change the stored method.
        EXPECT_EQ(Checked(CSuperDevMethod::kTrh), c.trhShown) << c.name;
        EXPECT_EQ(Checked(CSuperDevMethod::kNoTrh), !c.trhShown) << c.name;
        uiClearAnswers();
        uiQueueAnswer(c.answer, c.script);
        RoadSetSuperDevelopment();
        EXPECT_EQ(Design("DesignCriteria", "TRH_Method"), c.stored || c.answer == IDOK ? c.after : "<none>")
            << c.name;
    }
    // The current edge control takes the road's method.
    CEdgeControl* control = CEdgeControl::Create(0);
    ASSERT_NE(control, nullptr);
    // Set to 1 first, so that the 0 below can only have come from the dialog's OK.
    control->SetTrhMethod(1);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1840");
    RoadSetSuperDevelopment();
    EXPECT_EQ(control->TrhMethod(), 0);
    dbfKillCurrentClass();
    SavePicture("super_development.png");
}

TEST_F(EdgeDialogs, AControlMadeOnARoadWithoutAMethodAsksForItOnce) {
    dbfGetDesFile()->DeleteItem("DesignCriteria", "TRH_Method");
    uiClearAnswers();
    // Queued before Create, because the control asks for the method while it is being made.
    uiQueueAnswer(IDOK, "check 1840");
    CEdgeControl* control = CEdgeControl::Create(0);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->TrhMethod(), 0);
    EXPECT_EQ(Design("DesignCriteria", "TRH_Method"), "0");
    dbfKillCurrentClass();
    // Stored now: the next control asks nothing.
    uiClearAnswers();
    // The 0 stored by the first control counts as an answer, not as a missing method, so no dialog
    // is recorded this time.
    control = CEdgeControl::Create(0);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(control->TrhMethod(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
    dbfKillCurrentClass();
}
