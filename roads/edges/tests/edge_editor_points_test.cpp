// The graphical edge editor's picks that open a dialog: a row edited or
// inserted through its point dialog on the graph under the cursor (an
// insert into a full sheet refused before anything is typed), and an
// auxiliary lane started on the side of the centre line it goes to.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "edge_editor_fixture.h"

namespace edge_editor_points_test {

class EdgeEditorPointsTest : public EdgeEditorTest {
protected:
    // A pick in the mode the code sets, the dialog answered.
    void PickWith(int code, double x, double y, int answer, const std::string& script) {
        Key(code);
        MoveTo(x, y);
        uiQueueAnswer(answer, script);
        Click(x, y);
        uiClearAnswers();
    }
};

TEST_F(EdgeEditorPointsTest, EditAndInsertWriteWhatTheDialogGivesOnTheGraphsSheet) {
    struct Case {
        const char* what;
        int code;
        double x, y;
        int answer;
        const char* script;
        std::vector<std::string> crossfalls, widths;
    };
    const std::vector<std::string> crossfalls{"0,-2,-2,0", "40,-6,6,5", "100,-6,6,0", "140,-2,-2,0"};
    const std::vector<std::string> widths{"0,3.5,3", "60,4,3.2", "200,4.5,3.4"};
    const Case cases[] = {
        {"edit a crossfall row",
         1,
         42,
         -5,
         IDOK,
         "type 1084 -7; type 1085 7",
         {"0,-2,-2,0", "40,-7,7,5", "100,-6,6,0", "140,-2,-2,0"},
         widths},
        {"edit cancelled", 1, 42, -5, IDCANCEL, "type 1084 -7", crossfalls, widths},
        {"edit a width row",
         1,
         62,
         18,
         IDOK,
         "type 1655 4.4",
         crossfalls,
         {"0,3.5,3", "60,4.4,3.2", "200,4.5,3.4"}},
        {"insert before the nearest row",
         0,
         75,
         -5,
         IDOK,
         "",
         {"0,-2,-2,0", "40,-6,6,5", "75,-6,6,0", "100,-6,6,0", "140,-2,-2,0"},
         widths},
        {"insert after the nearest row",
         0,
         105,
         -5,
         IDOK,
         "type 1084 -4",
         {"0,-2,-2,0", "40,-6,6,5", "100,-6,6,0", "105,-4,6,0", "140,-2,-2,0"},
         widths},
        {"insert into the widths",
         0,
         150,
         18,
         IDOK,
         "type 1656 3.3",
         crossfalls,
         {"0,3.5,3", "60,4,3.2", "150,4.5,3.3", "200,4.5,3.4"}},
        {"insert after the last row",
         0,
         170,
         -5,
         IDOK,
         "",
         {"0,-2,-2,0", "40,-6,6,5", "100,-6,6,0", "140,-2,-2,0", "170,-2,-2,0"},
         widths},
        {"insert just after the first row",
         0,
         0.5,
         -5,
         IDOK,
         "type 1084 -3",
         {"0,-2,-2,0", "0.5,-3,-2,0", "40,-6,6,5", "100,-6,6,0", "140,-2,-2,0"},
         widths},
        {"insert cancelled", 0, 75, -5, IDCANCEL, "", crossfalls, widths},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(OpenedWithRows(), nullptr);
        PickWith(c.code, c.x, c.y, c.answer, c.script);
        EXPECT_EQ(Rows(1, 4), c.crossfalls);
        EXPECT_EQ(Rows(2, 3), c.widths);
        TearDown();
        SetUp();
    }
}

TEST_F(EdgeEditorPointsTest, AnInsertIntoAFullSheetIsRefusedAndKeepsItsLastRow) {
    coreSetDefaultInt("Vazuv", "EdgeControl", 100);
    ASSERT_NE(Opened(), nullptr);
    ASSERT_EQ(m_sheet->MaxRow(), 100);
    std::vector<std::vector<std::string>> rows;
    for (int r = 0; r < 100; ++r)
        rows.push_back({std::to_string(2 * r), "-2", "-2", "0"});
    Fill(1, rows);
    Key(0);
    MoveTo(51, -3);
    uiQueueAnswer(IDOK);
    Click(51, -3);
    EXPECT_EQ(
        EdgeMessagesShown("The maximum number of Edge control points = 101, exceeds the maximum of 100"), 1);
    const std::vector<std::string> after = Rows(1, 1);
    ASSERT_EQ(after.size(), 100u);
    EXPECT_EQ(after[25], "50");
    EXPECT_EQ(after[26], "52");
    EXPECT_EQ(after.back(), "198");
}

TEST_F(EdgeEditorPointsTest, ALaneGoesToTheSideOfTheCentreLineItWasStartedOn) {
    struct Case {
        const char* what;
        bool dual;
        std::vector<std::string> widthRow;
        double y;
        // The columns of the widths sheet the lane's row at its start fills.
        std::vector<int> filled;
    };
    // The dual road's left median breakpoint lies 1 m from the centre line.
    const std::vector<std::string> dual{"1", "2", "2", "4", "5", "6"};
    const Case cases[] = {
        {"single, 2 m above: left", false, {"3", "3"}, 17, {2}},
        {"single, 2 m below: right", false, {"3", "3"}, 13, {3}},
        {"dual, 2 m above: left shoulder", true, dual, 17, {3}},
        {"dual, 0.5 m above: left median", true, dual, 15.5, {4}},
        {"dual, 0.5 m below: right median", true, dual, 14.5, {6}},
        {"dual, 2 m below: right shoulder", true, dual, 13, {7}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_NE(Opened(kStraightRoad, c.dual), nullptr);
        std::vector<std::string> first{"0"}, last{"200"};
        first.insert(first.end(), c.widthRow.begin(), c.widthRow.end());
        last.insert(last.end(), c.widthRow.begin(), c.widthRow.end());
        Fill(2, {first, last});
        Key(123);
        MoveTo(60, c.y);
        Click(60, c.y);
        EXPECT_EQ(Prompt(), "Indicate the End of the Auxiliary lane");
        MoveTo(140, c.y);
        uiQueueAnswer(IDOK, "type 1847 1; type 1919 20; type 1922 20");
        Click(140, c.y);
        uiClearAnswers();
        EXPECT_EQ(edgeEditor().secondPick, 0);
        EXPECT_EQ(Prompt(), "Indicate the Start of the Auxiliary lane, on the correct side fo the CL");
        m_sheet->Sheet(2, 0);
        int start = 0;
        for (int r = 1; r <= m_sheet->LastFilledRow(); ++r)
            if (m_sheet->NumberRC(r, 1) == 60)
                start = r;
        ASSERT_NE(start, 0);
        std::vector<int> filled;
        for (int column = 2; column <= (c.dual ? 7 : 3); ++column)
            if (!m_sheet->TextRC(start, column).empty())
                filled.push_back(column);
        EXPECT_EQ(filled, c.filled);
        m_sheet->Sheet(1, 0);
        TearDown();
        SetUp();
    }
}

}  // namespace edge_editor_points_test

namespace edge_editor_points_test {

// A width the sheet leaves blank is interpolated from the points either
// side: editing another width of that point keeps it blank.
TEST_F(EdgeEditorPointsTest, EditingAWidthPointKeepsItsInterpolatedWidthsBlank) {
    // Picked beyond the point and before it, where the row found first is
    // the one before.
    for (const double x : {62.0, 55.0, 45.0, 100.0, 31.0}) {
        SCOPED_TRACE(x);
        ASSERT_NE(OpenedWithRows(), nullptr);
        Fill(2, {{"0", "3.5", "3"}, {"60", "", "3.2"}, {"200", "4.5", "3.4"}});
        PickWith(1, x, 18, IDOK, "type 1656 3.3");
        EXPECT_EQ(Rows(2, 3), (std::vector<std::string>{"0,3.5,3", "60,,3.3", "200,4.5,3.4"}));
        TearDown();
        SetUp();
    }
}

}  // namespace edge_editor_points_test
