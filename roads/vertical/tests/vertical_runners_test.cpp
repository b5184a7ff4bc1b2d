// The vertical module's runners load what their dialogs show, from the
// project and the road's design file; the speed profile asks before its
// climbing lanes go to the edge levels.

#include <sstream>

#include "core/ui_list.h"
#include "platform/ui/property_sheet.h"
#include "runner_rows_fixture.h"
#include "runners/user_lines.h"
#include "runners/vertical_runners.h"
#include "vertical/vertical_dialog_runners.h"
#include "shell/module_values.h"

// A climbing lane as the wizard lists it; the runner only counts them.
struct VerticalRunnersLane : UI_ELEMENT {};

// The runners write into the module's shared values, so a test feeds keys or a design file in,
// calls a runner and reads the result back through V(). V() hands out a reference, so a check made
// after a second load sees the new values and not a copy.
class VerticalRunners : public RunnerRowsTest {
protected:
    static VerticalValues& V() { return roadModules().vertical; }
    // The index counts from 0 while the project keys count from 1: Ground(0) is read from Line1
    // and Ground(3) from Line4.
    static const GroundLine& Ground(int n) { return V().groundLines[n]; }
};

// Each row names a runner, the keys stored before it runs, and the values to check, whose last
// number is what those keys must lead to. An empty design Range falls back on the third and fourth
// fields of RoadRange, giving 20 and 480, while a filled one wins over them, giving 40.5 and 260.
TEST_F(VerticalRunners, EveryRowLoadsItsKeys) {
    using S = RunnerStore;
    CheckRows({
        {"DisplayRangeDetailsDlg (project's range, road repaired)",
         [] { DisplayRangeDetailsDlg(); },
         {{S::Design, "Vazuv", "Range", ""},
          {S::Job, "Global", "RoadId", "0"},
          {S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"}},
         {{"start", [] { return V().range.start; }, 0.0, 20.0},
          {"stop", [] { return V().range.stop; }, 1000.0, 480.0},
          {"road", [] { return double(coreGetJobDefaultInt("Global", "RoadId", -9)); }, -9, 1}}},
        {"DisplayRangeDetailsDlg (design range)",
         [] { DisplayRangeDetailsDlg(); },
         {{S::Design, "Vazuv", "Range", "40.5,260"},
          {S::Job, "RoadRange", "Road1", "1,1,20.000,480.000,2,1"}},
         {{"start", [] { return V().range.start; }, 0.0, 40.5},
          {"stop", [] { return V().range.stop; }, 1000.0, 260.0}}},
        {"DisplayKFitDetailsDlg",
         [] { DisplayKFitDetailsDlg(); },
         {{S::Job, "VertCurve", "KCurve", "3,0.45678"}},
         {{"curve", [] { return double(V().fitCurve); }, 1, 3},
          {"K", [] { return V().kValue; }, 0.0, 0.45678}}},
        {"DisplayVerCurveFitDlg (a chainage with decimals)",
         [] { DisplayVerCurveFitDlg(); },
         {{S::Job, "VertCurve", "FitCurve", "2,123.456"}},
         {{"curve", [] { return double(V().fitCurve); }, 1, 2},
          {"chainage", [] { return V().fitChainage; }, 0.0, 123.456},
          {"elevation", [] { return V().fitElevation; }, 0.0, 0.0}}},
        {"DisplayVerCurveFitDlg (a field left empty)",
         [] { DisplayVerCurveFitDlg(); },
         {{S::Job, "VertCurve", "FitCurve", "4,,101.25"}},
         {{"curve", [] { return double(V().fitCurve); }, 1, 4},
          {"chainage", [] { return V().fitChainage; }, 0.0, 0.0},
          {"elevation", [] { return V().fitElevation; }, 0.0, 101.25}}},
        {"DisplayVerGroundDlg",
         [] { DisplayVerGroundDlg(); },
         {{S::Job, "VertCurve", "Line1", "1,5,2.5,3,9.9"},
          {S::Job, "VertCurve", "Line2", "1,6,-2,-4"},
          {S::Job, "VertCurve", "Line4", "0,,7"}},
         {{"line 1 shown", [] { return double(Ground(0).shown); }, 0, 1},
          {"line 1 pen", [] { return double(Ground(0).pen); }, 0, 5},
          {"line 1 offset", [] { return Ground(0).offset; }, 0.0, 2.5},
          {"line 1 layer", [] { return double(Ground(0).layer); }, 1, 3},
          {"line 2 point line", [] { return Ground(1).offset; }, 0.0, -2.0},
          {"line 2 layer", [] { return double(Ground(1).layer); }, 1, -4},
          {"line 3 layer", [] { return double(Ground(2).layer); }, 1, 1},
          {"line 4 pen", [] { return double(Ground(3).pen); }, 0, 0},
          {"line 4 offset", [] { return Ground(3).offset; }, 0.0, 7.0}}},
        {"DisplayVerDesignDlg",
         [] { DisplayVerDesignDlg(); },
         {{S::Job, "RoadVDesign", "Design", "1"},
          {S::Design, "DesignCriteria", "VertCurveCircular", "1"},
          {S::Job, "RoadVDesign", "Speed", "80"},
          {S::Job, "RoadHDesign", "Speed", "100"},
          {S::Job, "RoadVDesign", "Terrain", "2"},
          {S::Job, "RoadVDesign", "Pen", "7"}},
         {{"criteria", [] { return double(V().designCriteria); }, 0, 1},
          {"circular", [] { return double(V().curveCircular); }, 0, 1},
          {"vertical speed", [] { return double(V().designSpeed); }, 0, 80},
          {"horizontal speed", [] { return double(roadModules().horizontal.designSpeed); }, 0, 100},
          {"terrain", [] { return double(V().terrainType); }, 0, 2},
          {"grade pen", [] { return double(V().gradePen); }, 1, 7}}},
    });
}

TEST_F(VerticalRunners, OnlyAnAcceptedVpiEditMarksTheAlignmentChanged) {
    // A run that returns 0 must leave the changed mark alone, so the mark is checked before the
    // accepted edit sets it.
    EXPECT_EQ(DisplayVerCurveDetailsDlg(nullptr, 0, 0), 0);
    EXPECT_EQ(V().changed, 0);
    EXPECT_EQ(VerCurveDetailsEnded(IDOK), 1);
    EXPECT_EQ(V().changed, 1);
    // Cancelling reports 0 but does not take back the mark of an earlier accepted edit: changed
    // stays 1.
    EXPECT_EQ(VerCurveDetailsEnded(IDCANCEL), 0);
    EXPECT_EQ(V().changed, 1);
}

TEST_F(VerticalRunners, LeavingTheRangeDialogWithoutOkClearsThePrompt) {
    // The prompt is filled first, because an empty line at the end proves nothing if it was empty
    // at the start.
    roadState().cad->gsSetPrompt("Pick the start chainage");
    EXPECT_EQ(DisplayRangeDetailsDlg(), 0);
    EXPECT_EQ(PromptLine(), "");
}

TEST_F(VerticalRunners, UserLinesTakeTheirSectionsFirstRowsAndStayApart) {
    std::ostringstream design;
    design << "[UserLines]\n1,10.5,100.25,20,101,7\n   \n0,30,102\n";
    // Two real rows are already written, so numbering goes on from 3 and the chainage equals the
    // row's place in the section. Five rows more than the 20 checked entries are written.
    for (int row = 3; row <= 25; ++row)
        design << "1," << row << ",0,0,0,2\n";
    design << "[LIntersectLines]\n";
    // Sixty rows go in and entry 49 is the last one checked on the left. The surplus must not turn
    // up on the right side, whose single row leaves entry 1 at 0.
    for (int row = 1; row <= 60; ++row)
        design << "1," << row << ",50,0,0,1\n";
    design << "[RIntersectLines]\n9,-5,60.5,-6,61.5,9\n[Vazuv]\nRange=0,100\n";
    WriteDesign(1, design.str());
    LoadUserLines();
    const UserLine& first = V().userLines[0];
    EXPECT_EQ(first.plot, 1);
    EXPECT_DOUBLE_EQ(first.fromChainage, 10.5);
    EXPECT_DOUBLE_EQ(first.fromElevation, 100.25);
    EXPECT_DOUBLE_EQ(first.toChainage, 20.0);
    EXPECT_DOUBLE_EQ(first.toElevation, 101.0);
    EXPECT_EQ(first.pen, 7);
    // A line of blanks is no row; a short row takes the defaults of the rest.
    EXPECT_EQ(V().userLines[1].plot, 0);
    // "0,30,102" stops after the from elevation, so the to chainage falls back to 0 and the pen to
    // 1.
    EXPECT_DOUBLE_EQ(V().userLines[1].fromChainage, 30.0);
    EXPECT_DOUBLE_EQ(V().userLines[1].toChainage, 0.0);
    EXPECT_EQ(V().userLines[1].pen, 1);
    // Entry 19 is the twentieth row that counts, written with chainage 20. Had the line of blanks
    // taken a place, 19 would stand here.
    EXPECT_DOUBLE_EQ(V().userLines[19].fromChainage, 20.0);
    EXPECT_DOUBLE_EQ(V().leftIntersections[49].fromChainage, 50.0);
    EXPECT_DOUBLE_EQ(V().leftIntersections[0].fromLevel, 50.0);
    // The second to fifth fields are from chainage, from level, to chainage and to level, and
    // negative chainages are kept as written.
    const IntersectLine& right = V().rightIntersections[0];
    EXPECT_DOUBLE_EQ(right.fromChainage, -5.0);
    EXPECT_DOUBLE_EQ(right.fromLevel, 60.5);
    EXPECT_DOUBLE_EQ(right.toChainage, -6.0);
    EXPECT_DOUBLE_EQ(right.toLevel, 61.5);
    EXPECT_DOUBLE_EQ(V().rightIntersections[1].fromChainage, 0.0);

    // The ground line dialog's runner loads them too; without the rows
    // every line is cleared.
    WriteDesign(1, "[Vazuv]\nRange=0,100\n");
    DisplayVerGroundDlg();
    EXPECT_EQ(V().userLines[0].plot, 0);
    // A cleared line goes back to its defaults, so its pen is 1 and not 0.
    EXPECT_EQ(V().userLines[0].pen, 1);
    EXPECT_DOUBLE_EQ(V().userLines[19].fromChainage, 0.0);
    EXPECT_DOUBLE_EQ(V().leftIntersections[49].fromChainage, 0.0);
    EXPECT_DOUBLE_EQ(V().rightIntersections[0].toLevel, 0.0);
}

TEST_F(VerticalRunners, ClimbingLanesGoToTheEdgesOnlyWhenFinishedAndAccepted) {
    UI_LIST lanes;
    UI_LIST none;
    lanes.Add(new VerticalRunnersLane);
    const struct {
        const char* name;
        INT_PTR end;
        const UI_LIST* lanes;
        int answer;  // 0: no question
        int result;
    } cases[] = {
        {"finished, applied", ID_WIZFINISH, &lanes, IDYES, 1},
        {"finished, not applied", ID_WIZFINISH, &lanes, IDNO, 0},
        {"finished without lanes", ID_WIZFINISH, &none, 0, 0},
        {"finished without a list", ID_WIZFINISH, nullptr, 0, 0},
        {"cancelled", IDCANCEL, &lanes, 0, 0},
    };
    for (const auto& c : cases) {
        // This empties the record of shown dialogs as well as the queued answers; the count below
        // holds for one case only because of it.
        uiClearAnswers();
        if (c.answer != 0)
            uiQueueAnswer(c.answer);
        // A result of 1 needs all three: the wizard finished, a list with at least one lane, and
        // Yes to the question. A null list counts as an empty one.
        EXPECT_EQ(SpeedProfileWizardEnded(c.end, c.lanes), c.result) << c.name;
        // The assertion stops the test when no question was recorded, so front() below is not
        // called on an empty list.
        ASSERT_EQ(uiModalRecords().size(), c.answer != 0 ? 1u : 0u) << c.name;
        if (c.answer != 0) {
            const ModalRecord& asked = uiModalRecords().front();
            EXPECT_EQ(asked.caption, "Add climbing lanes");
            EXPECT_EQ(asked.text, "Do you want to apply the selected climbing lanes to your edge levels?");
            EXPECT_EQ(asked.type, UINT(MB_YESNO | MB_ICONQUESTION));
            EXPECT_EQ(asked.owner, m_frame->m_hWnd);
        }
    }
}
