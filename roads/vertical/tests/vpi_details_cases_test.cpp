// "VPI Details" on the cases beside the straight crest: a sag takes the
// least sag K, circular curves are proposed as a radius with their arc
// length shown, and a new point before the first VPI takes its front grade
// from it. Radii worked in python: 165 / (atan 0.03 + atan 0.02) and
// 150 / (2 atan 0.03).

#include <string>
#include <vector>

#include "database/points/database_utilities.h"
#include "database/road/chainage_names.h"
#include "platform/ui/modal_answers.h"
#include "runners/dialog_runner.h"
#include "shell/module_values.h"
#include "vazuv_fixture.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vpi_details_dlg.h"
#include "vertical_hook_fixture.h"
#include "vpi_dialog_fixture.h"

class VpiDialogCases : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        roadModules().vertical = VerticalValues{};
        verticalState() = VerticalEditState{};
        VerticalValues& v = roadModules().vertical;
        v.designCriteria = 1;
        v.minKCrest = 33;
        v.minKSag = 25;
        v.minLength = 100;
        uiClearAnswers();
    }
    void TearDown() override {
        dbfSetRoadDefaultInt("DesignCriteria", "VertCurveCircular", 0);
        VazuvTest::TearDown();
    }
};

TEST_F(VpiDialogCases, CrestAndSagCurvesAreProposedFromTheirOwnLeastK) {
    const struct {
        const char* name;
        int circular;
        std::vector<VerticalPoint> points;
        double back, front;
        const char* curve;
        const char* currentK;
        const char* minimumK;
        const char* arc;
    } cases[] = {
        {"parabolic sag", 0, {VpiAt(0, 100), VpiAt(100, 97), VpiAt(250, 101.5)}, -3, 3, "150.000",
         "Current K Value = 25.00000", "Min. K Value = 25.00000", ""},
        {"circular crest", 1, {VpiAt(0, 100), VpiAt(100, 103), VpiAt(250, 100)}, 3, -2, "3300.770",
         "Current K Value = 33.00000", "Min. K Value = 33.00000", "Curve Length: 165.000"},
        {"circular sag", 1, {VpiAt(0, 100), VpiAt(100, 97), VpiAt(250, 101.5)}, -3, 3, "2500.750",
         "Current K Value = 25.00000", "Min. K Value = 25.00000", "Curve Length: 150.000"},
    };
    for (const auto& c : cases) {
        dbfSetRoadDefaultInt("DesignCriteria", "VertCurveCircular", c.circular);
        VerticalEditState& s = verticalState();
        s.selectedRow = 2;
        s.currentPoint = {c.points[1].chainage, c.points[1].level, 0.0};
        s.backGrade = c.back;
        s.frontGrade = c.front;
        s.currentK = 0.0;
        VpiShown shown;
        uiClearAnswers();
        uiQueueAnswer(IDOK);
        ASSERT_EQ(RunRoadDialog<WatchedVpiDlg>(c.points.data(), 3, 1, shown), IDOK) << c.name;
        EXPECT_EQ(shown.curve, c.curve) << c.name;
        EXPECT_EQ(shown.currentK, c.currentK) << c.name;
        EXPECT_EQ(shown.minimumK, c.minimumK) << c.name;
        EXPECT_NE(shown.kColour, RGB(255, 0, 0)) << c.name;
        if (c.circular) {
            EXPECT_EQ(shown.arc, c.arc) << c.name;
        }
    }
}

TEST_F(VpiDialogCases, ANewPointBeforeTheFirstTakesItsFrontGradeFromIt) {
    const std::vector<VerticalPoint> points{VpiAt(0, 100), VpiAt(100, 103), VpiAt(250, 100)};
    VerticalEditState& s = verticalState();
    s.selectedRow = -99;
    s.currentPoint = {-50, 99, 0.0};
    VpiShown shown;
    uiQueueAnswer(IDOK);
    ASSERT_EQ(RunRoadDialog<WatchedVpiDlg>(points.data(), 3, 0, shown), IDOK);
    EXPECT_EQ(shown.title, "New VPI Details");
    EXPECT_TRUE(shown.frontEnabled);
    EXPECT_NEAR(shown.back, 0.0, 1e-12);
    EXPECT_NEAR(shown.front, 2.0, 1e-12);
    EXPECT_NEAR(s.currentPoint.chainage, -50.0, 1e-9);
    EXPECT_NEAR(s.currentPoint.level, 99.0, 1e-9);
}

// The right carriageway of a dual road, taken with the carriageway key:
// each operation works on its own sheet and leaves the left one alone.
class RightSideHook : public VerticalHookTest {};

TEST_F(RightSideHook, EachOperationWorksOnTheRightSheetOnly) {
    const std::string right = "20.000,99.000,0.000\n200.000,108.000,60.000\n400.000,103.000,0.000\n";
    const std::vector<std::string> left{"20.000,100.000,0.000", "200.000,110.000,80.000", "400.000,104.000,0.000"};
    struct Case {
        const char* name;
        void (*command)();
        std::vector<std::pair<double, double>> clicks;
        const char* script;
        int answer;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"insert", roadVerticalGraphicalInsert, {{300, 105}}, "type 1239 40", IDOK,
         {"20.000,99.000,0.000", "200.000,108.000,60.000", "300.000,105.000,40.000", "400.000,103.000,0.000"}},
        {"edit", roadVerticalGraphicalEdit, {{201, 108}}, "type 1303 109.5", IDOK,
         {"20.000,99.000,0.000", "200.000,109.500,60.000", "400.000,103.000,0.000"}},
        {"delete", roadVerticalGraphicalDelete, {{201, 108}}, "", IDYES,
         {"20.000,99.000,0.000", "400.000,103.000,0.000"}},
        {"move", roadVerticalGraphicalMove, {{201, 108}, {230, 111}}, "", IDOK,
         {"20.000,99.000,0.000", "230.000,111.000,60.000", "400.000,103.000,0.000"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.command, kThreeVpis, right);
        uiQueueAnswer(IDOK);
        Key(5);
        ASSERT_EQ(verticalState().activeSide, 1);
        uiClearAnswers();
        for (const auto& [chainage, level] : c.clicks) {
            uiQueueAnswer(c.answer, c.script);
            if (verticalState().moving)
                MoveTo(chainage, level);
            Click(chainage, level);
        }
        EXPECT_EQ(Rows(1), c.rows);
        EXPECT_EQ(Rows(0), left);
        // Let go unsaved before the next case opens the road again.
        uiClearAnswers();
        for (int i = 0; i < 4; ++i)
            uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        uiClearAnswers();
    }
}

// Every VPI deleted: the picture, the snapping keys, a move and a fresh
// insert on the empty sheet.
TEST_F(RightSideHook, AnEmptiedSheetTakesPaintsKeysAndANewPoint) {
    Open(roadVerticalGraphicalDelete);
    for (const auto& [chainage, level] : {std::pair{200.0, 110.0}, {400.0, 104.0}, {20.0, 100.0}}) {
        uiQueueAnswer(IDYES);
        Click(chainage, level);
    }
    EXPECT_TRUE(Rows().empty());
    uiClearAnswers();
    Drawn([] { Send(kRoadPaint); });
    for (const int key : {74, 76, 72, 3})
        Key(key, 100, 100);
    Click(100, 100);
    MoveTo(120, 101);
    EXPECT_EQ(verticalState().moving, 0);
    Key(0, 100, 100);
    uiQueueAnswer(IDOK, "type 1239 0");
    Click(100, 100);
    EXPECT_EQ(Rows(), std::vector<std::string>{"100.000,100.000,0.000"});
    Drawn([] { Send(kRoadPaint); });
}

// A road with a chainage equation: the sheet holds running chainages, as
// the picture and the levels read them, so an inserted VPI goes in where
// it was clicked.
TEST_F(RightSideHook, AnInsertOnARoadWithAnEquationGoesInWhereItWasClicked) {
    Open(roadVerticalGraphicalInsert, std::string(kThreeVpis) + "[LongShort]\n100,1000,-20\n");
    ASSERT_NEAR(dbfEquationChg(300), 320, 1e-9);
    uiQueueAnswer(IDOK, "type 1239 40");
    Click(300, 106);
    EXPECT_EQ(Rows(), (std::vector<std::string>{"20.000,100.000,0.000", "200.000,110.000,80.000",
                                                "300.000,106.000,40.000", "400.000,104.000,0.000"}));
}
