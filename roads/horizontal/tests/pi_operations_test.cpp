// The PI operations on the real PI sheet: the PI or leg a pick belongs to,
// inserting, appending and deleting PIs, and the chainage query, checked
// against GEOS's projection onto the densified centre line on both sides.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "alignment_geos_reference.h"
#include "alignment_tools_fixture.h"
#include "cad/window/cad_window.h"
#include "roads/horizontal_tools.h"
#include "terrain/terrain_toggles.h"

namespace {

// Four PIs: up the X axis, a right turn of a right angle at B, a left one
// at C.
const char* const kZigzag =
    "A,0,0,0,1000,1000,0,0\nB,0,0,0,1000,1500,1,0\nC,0,0,0,1500,1500,2,0\nD,0,0,0,1500,2000,3,0\n";

// Up the X axis from (1000, 1000) to a radius of 100 turning 60 degrees
// right at (1000, 1500), then 400 on.
std::string OneCurve() {
    const double a = 60 * 3.14159265358979323846 / 180;
    char rows[256];
    std::snprintf(rows, sizeof rows,
                  "Start,0,0,0,1000,1000,0,0\nP1,100,0,0,1000,1500,1,0\nEnd,0,0,0,%.7f,%.7f,2,0\n",
                  1000 + 400 * std::sin(a), 1500 + 400 * std::cos(a));
    return rows;
}

}  // namespace

class PIOperationsTest : public AlignmentToolsTest {
protected:
    // Row r's name and coordinates as the sheet shows them.
    std::string RowText(CHorAlignment& alignment, int r) {
        CSpreadFrame* sheet = alignment.Sheet();
        char text[128];
        std::snprintf(text, sizeof text, "%s %.1f %.1f %.0f", sheet->TextRC(r, 1).c_str(), sheet->NumberRC(r, 5),
                      sheet->NumberRC(r, 6), sheet->NumberRC(r, 8));
        return text;
    }
    std::vector<std::string> RowTexts(CHorAlignment& alignment) {
        std::vector<std::string> rows;
        for (int r = 1; r <= alignment.Sheet()->LastRow(1); ++r)
            rows.push_back(RowText(alignment, r));
        return rows;
    }
    // A pick answered in the insert dialog by its script.
    static void Insert(CHorAlignment& alignment, const PlanPoint& at, const std::string& script = "") {
        uiQueueAnswer(IDOK, script);
        alignment.InsertPIAt(at);
    }
};

TEST_F(PIOperationsTest, APickBelongsToTheLegItLiesBesideOrThePIWhoseBendItLiesOutside) {
    CHorAlignment* alignment = SheetOn(kZigzag);
    ASSERT_NE(alignment, nullptr);
    struct Case {
        const char* name;
        PlanPoint point;
        int segment;
        int nearest;
        int forInsert;
    } cases[] = {
        {"beside the first leg, left", {990, 1200}, 1, 1, 1},
        {"beside the middle of the second leg, outside", {1250, 1490}, 2, 2, 1},
        // Nearest B and C alike: the first is kept.
        {"beside the middle of the second leg, inside", {1250, 1510}, 2, 2, 2},
        {"beside the last leg near its end", {1510, 1950}, 3, 4, 3},
        {"in the outer wedge of the bend at B", {990, 1510}, 2, 2, 2},
        {"in the outer wedge of the bend at C", {1510, 1490}, 3, 3, 3},
        {"behind the start", {990, 900}, 1, 1, 1},
        {"beyond the end", {1500, 2100}, 4, 4, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(alignment->FindNearestPI(c.point, 0), c.nearest);
        EXPECT_EQ(horState().piCount, 4);
        EXPECT_EQ(alignment->FindNearestPI(c.point, 1), c.forInsert);
        EXPECT_EQ(alignment->FindSegment(c.point), c.segment);
    }
}

TEST_F(PIOperationsTest, APickOutsideABendAsNearThePIAsALegGoesToThePI) {
    // Outside the bend at B, 50 from B and 50 beside the leg from C to D.
    CHorAlignment* alignment = SheetOn("A,0,0,0,1000,1000,0,0\nB,0,0,0,1000,1500,1,0\nC,0,0,0,1010,1500,2,0\n"
                                       "D,0,0,0,1010,1600,3,0\n");
    ASSERT_NE(alignment, nullptr);
    alignment->FindNearestPI({0, 0}, 0);
    EXPECT_EQ(alignment->FindSegment({960, 1530}), 2);
    // A little nearer the leg, the leg has it.
    EXPECT_EQ(alignment->FindSegment({961, 1530}), 3);
}

TEST_F(PIOperationsTest, OnAnEmptyAlignmentEveryPickAppends) {
    CHorAlignment* alignment = SheetOn("");
    ASSERT_NE(alignment, nullptr);
    uiClearAnswers();
    Insert(*alignment, {1000, 1000});
    Insert(*alignment, {1000, 1500});
    Insert(*alignment, {1400, 1800});
    EXPECT_EQ(RowTexts(*alignment),
              (std::vector<std::string>{"PI0 1000.0 1000.0 0", "PI1 1000.0 1500.0 1", "PI2 1400.0 1800.0 2"}));
    EXPECT_EQ(horState().piCount, 3);
    EXPECT_EQ(horState().insertState, 2);
    EXPECT_EQ(alignment->Sheet()->Modified(), 1);
}

TEST_F(PIOperationsTest, AFirstInsertionMakesANewStartAndLaterOnesGoBetweenThePIsTheyLieBeside) {
    CHorAlignment* alignment = SheetOn(kZigzag);
    ASSERT_NE(alignment, nullptr);
    alignment->Sheet()->NumberRC(1, 8, 10);
    horState().insertState = 0;
    uiClearAnswers();
    // Nearest B, but asked for as the first point.
    Insert(*alignment, {1000, 1400}, "type 1775 S; press 1116");
    EXPECT_EQ(RowTexts(*alignment), (std::vector<std::string>{"S 1000.0 1400.0 10", "A 1000.0 1000.0 11",
                                                              "B 1000.0 1500.0 12", "C 1500.0 1500.0 13",
                                                              "D 1500.0 2000.0 14"}));
    // Beside the leg from B to C, at the number the pick gives.
    Insert(*alignment, {1300, 1510}, "type 1775 M; press 1117");
    EXPECT_EQ(RowText(*alignment, 4), "M 1300.0 1510.0 13");
    EXPECT_EQ(RowText(*alignment, 5), "C 1500.0 1500.0 14");
    // Nearest the end point: appended.
    Insert(*alignment, {1500, 2200}, "type 1775 Z; press 1117");
    EXPECT_EQ(horState().insertState, 2);
    EXPECT_EQ(alignment->Sheet()->LastRow(1), 7);
    EXPECT_EQ(RowText(*alignment, 7), "Z 1500.0 2200.0 16");
    EXPECT_EQ(horState().piCount, 7);
}

TEST_F(PIOperationsTest, ACancelledOrAFullInsertChangesNothing) {
    CHorAlignment* alignment = SheetOn(kZigzag);
    ASSERT_NE(alignment, nullptr);
    const std::vector<std::string> before = RowTexts(*alignment);
    uiClearAnswers();
    uiQueueAnswer(IDCANCEL);
    alignment->InsertPIAt({1250, 1490});
    EXPECT_EQ(RowTexts(*alignment), before);
    // The sheet's row limit reached.
    std::string rows;
    for (int r = 0; r < alignment->RowCount(); ++r)
        rows += "P" + std::to_string(r) + ",0,0,0,1000," + std::to_string(1000 + 10 * r) + "," + std::to_string(r) + ",0\n";
    alignment = SheetOn(rows);
    ASSERT_NE(alignment, nullptr);
    const int full = alignment->Sheet()->LastRow(1);
    uiClearAnswers();
    alignment->InsertPIAt({990, 1100});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0], "Spreadsheet limit exceeded\nUpdate setting for maximum rows in INI file");
    EXPECT_EQ(Dialogs(), 0);
    EXPECT_EQ(alignment->Sheet()->LastRow(1), full);
}

TEST_F(PIOperationsTest, DeletingRowOneMakesTheNextRowTheStart) {
    CHorAlignment* alignment = SheetOn(kZigzag);
    ASSERT_NE(alignment, nullptr);
    alignment->FindNearestPI({0, 0}, 0);
    uiClearAnswers();
    alignment->DeletePI(0);
    alignment->DeletePI(5);
    EXPECT_EQ(alignment->Sheet()->LastRow(1), 4);
    alignment->DeletePI(1);
    EXPECT_EQ(RowTexts(*alignment), (std::vector<std::string>{"B 1000.0 1500.0 1", "C 1500.0 1500.0 2",
                                                              "D 1500.0 2000.0 3"}));
    EXPECT_EQ(horState().piCount, 3);
    EXPECT_EQ(alignment->Rows()[0].y, 1000);
    EXPECT_EQ(alignment->Rows()[0].x, 1500);
    // An interior PI: its neighbours join.
    alignment->DeletePI(2);
    EXPECT_EQ(RowTexts(*alignment), (std::vector<std::string>{"B 1000.0 1500.0 1", "D 1500.0 2000.0 2"}));
    EXPECT_EQ(horState().piCount, 2);
}

// The start's radius cell holds the start chainage: a new start takes it
// over, and the PI that was the start (or is no longer) has no curve from it.
TEST_F(PIOperationsTest, TheStartChainageStaysWithTheStartPointAsItIsInsertedOrDeleted) {
    const char* const rows =
        "A,1000,0,0,1000,1000,0,0\nB,150,30,30,1000,1500,1,0\nC,0,0,0,1500,1500,2,0\nD,0,0,0,1500,2000,3,0\n";
    // Row by row: name, radius cell, transitions.
    auto cells = [](CHorAlignment& alignment) {
        std::vector<std::string> texts;
        CSpreadFrame* sheet = alignment.Sheet();
        for (int r = 1; r <= sheet->LastRow(1); ++r) {
            char text[96];
            std::snprintf(text, sizeof text, "%s %.0f %.0f %.0f", sheet->TextRC(r, 1).c_str(), sheet->NumberRC(r, 2),
                          sheet->NumberRC(r, 3), sheet->NumberRC(r, 4));
            texts.push_back(text);
        }
        return texts;
    };
    CHorAlignment* alignment = SheetOn(rows);
    ASSERT_NE(alignment, nullptr);
    alignment->FindNearestPI({0, 0}, 0);
    uiClearAnswers();
    alignment->DeletePI(1);
    EXPECT_EQ(cells(*alignment), (std::vector<std::string>{"B 1000 0 0", "C 0 0 0", "D 0 0 0"}));
    EXPECT_EQ(alignment->Rows()[0].radius, 1000);

    alignment = SheetOn(rows);
    ASSERT_NE(alignment, nullptr);
    horState().insertState = 0;
    uiClearAnswers();
    Insert(*alignment, {1000, 1400}, "type 1775 S; press 1116");
    EXPECT_EQ(cells(*alignment),
              (std::vector<std::string>{"S 1000 0 0", "A 0 0 0", "B 150 30 30", "C 0 0 0", "D 0 0 0"}));
    // A is an angle point, not a curve of the start chainage's radius.
    EXPECT_EQ(alignment->Rows()[1].radius, 0);
    EXPECT_EQ(alignment->Rows()[0].radius, 1000);
}

TEST_F(PIOperationsTest, TheChainageOfAPointIsItsFootOnTheAlignmentAsGeosProjectsIt) {
    CHorAlignment* alignment = SheetOn(OneCurve());
    ASSERT_NE(alignment, nullptr);
    const int count = alignment->Compute(0);
    ASSERT_EQ(count, 3);
    const AlignmentGeosReference reference(alignment->Rows(), count);
    const PlanPoint points[] = {
        {1005, 1120}, {995, 1120},              // 5 either side at chainage 120
        {1009, 1470}, {999, 1473},              // 5 inside and outside the arc
        {1300, 1700}, {1200, 1750}, {1000, 1001},  // beside the last straight, and at the start
    };
    for (const PlanPoint& p : points) {
        SCOPED_TRACE(std::to_string(p.y) + ", " + std::to_string(p.x));
        horState().piCount = alignment->Compute(0);
        horState().currentPI = alignment->FindSegment(p);
        double found[2] = {-1, -1};
        ASSERT_EQ(alignment->ChainageAtPoint(p, 0, found), 1);
        const AlignmentGeosReference::Place foot = reference.Nearest(p.y, p.x);
        // The densified arc is met square to its chords: within 2 mm this near.
        EXPECT_NEAR(found[0], foot.chainage, 2e-3);
        EXPECT_NEAR(found[1], std::hypot(foot.y - p.y, foot.x - p.x), 2e-3);
    }
    uiClearAnswers();
    horState().currentPI = alignment->FindSegment({1005, 1120});
    double found[2] = {};
    ASSERT_EQ(alignment->ChainageAtPoint({1005, 1120}, 1, found), 1);
    EXPECT_NEAR(found[0], 120, 1e-9);
    EXPECT_NEAR(found[1], 5, 1e-9);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Chainage = 120.000\n", 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find("coord = 1000.000\n"), std::string::npos);
    EXPECT_NE(Messages()[0].find("coord = 1120.000\nDistance = 5.000\nDirection = 270"), std::string::npos);
    // Without a start PI there is nothing to measure from.
    horState().currentPI = 0;
    EXPECT_EQ(alignment->ChainageAtPoint({1005, 1120}, 0, found), 0);
}

TEST_F(PIOperationsTest, TheChainageQueryReportsPicksSnappedOntoSurveyPointsAndEndsWithItsOwnAlignment) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\n" + OneCurve());
    m_cad->gsZoomRect(900, 900, 1600, 1600);
    m_cad->gsSetSnapMode(0);
    uiClearAnswers();
    roadHorizontalCoordChainage();
    ASSERT_NE(horState().current, nullptr);
    EXPECT_EQ(horState().current->Sheet(), nullptr);
    EXPECT_TRUE(m_cad->GetFunctionActive());
    auto click = [&](double h, double v) {
        m_cad->gsSetCurrCoord(h, v);
        m_cad->DLLMouseMess(2029, MK_LBUTTON, 0);
    };
    // The right button turns to choosing the start PI; picked, the points
    // follow on the standard cursor.
    m_cad->DLLMouseMess(2032, MK_RBUTTON, 0);
    m_cad->DLLMouseMess(2033, 0, 0);
    EXPECT_EQ(horState().operation, 14);
    click(1001, 1002);
    EXPECT_EQ(horState().operation, 15);
    EXPECT_EQ(horState().currentPI, 1);
    click(995, 1120);
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_EQ(Messages()[0].rfind("Chainage = 120.000\n", 0), 0u) << Messages()[0];
    EXPECT_NE(Messages()[0].find("Distance = 5.000\nDirection = 90"), std::string::npos) << Messages()[0];
    AddPoint("S1", 1006.25, 1119.5);
    ASSERT_EQ(terrainToggleSnap(), 1);
    click(1007, 1121);
    ASSERT_EQ(Messages().size(), 2u);
    EXPECT_EQ(Messages()[1].rfind("Chainage = 119.500\n", 0), 0u) << Messages()[1];
    EXPECT_NE(Messages()[1].find("Distance = 6.250\n"), std::string::npos) << Messages()[1];
    terrainToggleSnap();
    m_cad->EndFunc();
    EXPECT_EQ(horState().current, nullptr);
}

TEST_F(PIOperationsTest, TheChainageQueryOnAnAlignmentWithAPIGivenTwiceSaysWhichAtEachPick) {
    WriteDesign(1, "[Vazuv]\nHorStartIndex=0\n[HorizontalAlignment]\nStart,0,0,0,1000,1000,0,0\n"
                   "P1,100,0,0,1000,1500,1,0\nP2,0,0,0,1000,1500,2,0\nEnd,0,0,0,1400,1700,3,0\n");
    m_cad->gsZoomRect(900, 900, 1600, 1600);
    m_cad->gsSetSnapMode(0);
    uiClearAnswers();
    roadHorizontalCoordChainage();
    ASSERT_NE(horState().current, nullptr);
    auto click = [&](double h, double v) {
        m_cad->gsSetCurrCoord(h, v);
        m_cad->DLLMouseMess(2029, MK_LBUTTON, 0);
    };
    const std::string told = "PI 2 (P2) has the same coordinates as PI 1 (P1) before it";
    // A point beside the first leg, then the start PI chosen anew.
    click(995, 1120);
    EXPECT_EQ(Messages(), std::vector<std::string>{told});
    m_cad->DLLMouseMess(2032, MK_RBUTTON, 0);
    m_cad->DLLMouseMess(2033, 0, 0);
    click(1001, 1002);
    EXPECT_EQ(Messages(), (std::vector<std::string>{told, told}));
    EXPECT_EQ(horState().currentPI, 0);
    m_cad->EndFunc();
}
