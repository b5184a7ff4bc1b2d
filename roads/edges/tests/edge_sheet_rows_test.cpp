// The edge sheets' rows on a real spreadsheet: rows read into records (the
// rows that read as nothing, the dual width columns, blanks kept or filled,
// the chainage equations), records written back within the alignment, the
// search for the row next to and nearest to a chainage checked against a
// plain scan of the rows, and blank cells interpolated.

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "edge_sheet_fixture.h"

namespace edge_sheet_rows_test {

class EdgeSheetRowsTest : public EdgeSheetTest {
protected:
    static constexpr const char* kDesign = "[Carriageways]\nDual=0\n\n[DesignCriteria]\nTRH_Method=1\n\n";
    // Column 1 of the current sheet's rows as a plain scan sees them.
    std::vector<double> Chainages(int count) {
        std::vector<double> c;
        for (int r = 1; r <= count; ++r)
            c.push_back(m_sheet->NumberRC(r, 1));
        return c;
    }
};

TEST_F(EdgeSheetRowsTest, CrossfallRowsReadAsShownAndRowsOfZerosAfterTheFirstReadAsNothing) {
    ASSERT_NE(WithSheets(kDesign, false), nullptr);
    Fill(1, {{"0", "0", "0", "0", "0"},
             {"0", "0", "0", "", ""},
             {"50", "-2", "3", "40", "7.9"},
             {"0", "1", "0", "", ""},
             {"", "", "", "", ""},
             {"80", "-2.5", "-2", "", "3"}});
    const struct {
        int row;
        int result;
        double chainage, left, right, rounding;
        int curve;
    } cases[] = {
        {1, 1, 0, 0, 0, 0, 0},       {2, 0, 0, 0, 0, 0, 0},         {3, 1, 50, -2, 3, 40, 7},
        {4, 1, 0, 1, 0, 0, 0},       {5, 0, 0, 0, 0, 0, 0},         {6, 1, 80, -2.5, -2, 0, 3},
    };
    for (const auto& c : cases) {
        EdgePointData record;
        EXPECT_EQ(m_control->ReadRow(&record, c.row, 0, 0), c.result) << c.row;
        EXPECT_DOUBLE_EQ(record.chainage, c.chainage) << c.row;
        EXPECT_DOUBLE_EQ(record.leftCrossfall, c.left) << c.row;
        EXPECT_DOUBLE_EQ(record.rightCrossfall, c.right) << c.row;
        EXPECT_DOUBLE_EQ(record.halfRounding, c.rounding) << c.row;
        EXPECT_EQ(record.curveNumber, c.curve) << c.row;
    }
    EdgePointData record;
    EXPECT_EQ(m_control->ReadRow(&record, 0, 0, 0), 0);
    EXPECT_EQ(m_control->ReadRow(&record, 7, 0, 0), 0);
    m_control->SetSpread(nullptr);
    EXPECT_EQ(m_control->ReadRow(&record, 3, 0, 0), 0);
    EXPECT_TRUE(EdgeIsBlank(m_control->InterpolateCell(3, 2, 20)));
    EXPECT_EQ(m_control->FindRow(1, 6, 20), 0);
    EXPECT_EQ(m_control->NearestRow(&record, 20), 0);
    EXPECT_EQ(m_control->WriteRow(record, 3), 0);
}

TEST_F(EdgeSheetRowsTest, SingleWidthRowsKeepTheirBlanksOrFillThemAndARowWithoutWidthsReadsAsNothing) {
    ASSERT_NE(WithSheets(kDesign, false), nullptr);
    Fill(2, {{"10", "3", "3.5"}, {"20", "", ""}, {"40", "5", "7.5"}, {"50", "0", "2"}, {"60", "0", ""}});
    const struct {
        int row, fill, result;
        double left, right;
    } cases[] = {
        {1, 0, 1, 3, 3.5},
        {2, 0, 1, kEdgeBlankCell, kEdgeBlankCell},
        {2, 1, 1, 3 + 2.0 / 3, 3.5 + 4.0 / 3},
        {4, 0, 1, 0, 2},
        // The last row's blank reads 0: no width on either edge.
        {5, 0, 0, 0, 0},
        {5, 1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        EdgePointData record;
        EXPECT_EQ(m_control->ReadRow(&record, c.row, 1, c.fill), c.result) << c.row << "," << c.fill;
        EXPECT_NEAR(record.leftWidth, c.left, 1e-9) << c.row << "," << c.fill;
        EXPECT_NEAR(record.rightWidth, c.right, 1e-9) << c.row << "," << c.fill;
        // A row read leaves the Crossfalls sheet current; one that reads as
        // nothing leaves its own.
        EXPECT_EQ(m_sheet->Sheet(), c.result ? 1 : 2) << c.row;
    }
}

TEST_F(EdgeSheetRowsTest, DualWidthColumnsGoToTheirSlotsAndTheShoulderWidthsDecide) {
    ASSERT_NE(WithSheets(kDesign, true), nullptr);
    Fill(2, {{"10", "1", "2", "3", "4", "5", "6"}, {"20", "1", "0", "3", "4", "5", "0"}, {"30", "1", "", "3", "4", "5", "7"}});
    EdgePointData record;
    ASSERT_EQ(m_control->ReadRow(&record, 1, 1, 0), 1);
    EXPECT_EQ((std::vector<double>{record.leftClPivot, record.leftPivotSbp, record.leftPivotMbp, record.rightClPivot,
                                   record.rightPivotMbp, record.rightPivotSbp}),
              (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(m_control->ReadRow(&record, 2, 1, 0), 0);
    // The last row's blank shoulder width reads 0; the other one still holds.
    ASSERT_EQ(m_control->ReadRow(&record, 3, 1, 0), 1);
    EXPECT_EQ(record.leftPivotSbp, 0.0);
    EXPECT_EQ(record.rightPivotSbp, 7.0);
}

TEST_F(EdgeSheetRowsTest, BlankCellsInterpolateBetweenTheNearestValuesAndEndRowsReadTheirValue) {
    ASSERT_NE(WithSheets(kDesign, false), nullptr);
    Fill(2, {{"", "9", ""}, {"10", "2", "1"}, {"20", "", ""}, {"30", "4", ""}, {"35", "", "3"}, {"50", "8", ""}});
    m_sheet->Sheet(2, 0);
    const struct {
        int row, column;
        double chainage, value;
    } cases[] = {
        {3, 2, 20, 3.0},
        // Two blanks in turn: from chainage 10 to 35.
        {3, 3, 20, 1.8},
        {4, 3, 30, 2.6},
        // A chainage other than the row's own.
        {3, 2, 25, 3.5},
        {2, 2, 99, 2.0},
        // The end rows: a blank reads 0, and counts as a value.
        {6, 3, 50, 0.0},
        {1, 3, 0, 0.0},
        {5, 2, 35, 4 + 4 * 5.0 / 20},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(m_control->InterpolateCell(c.row, c.column, c.chainage), c.value, 1e-12)
            << c.row << "," << c.column;
    EXPECT_TRUE(EdgeIsBlank(m_control->InterpolateCell(0, 2, 10)));
    EXPECT_TRUE(EdgeIsBlank(m_control->InterpolateCell(7, 2, 10)));
    // Rows at one chainage give the upper value.
    Fill(2, {{"10", "2"}, {"20", "5"}, {"20", ""}, {"20", "7"}, {"30", "1"}});
    m_sheet->Sheet(2, 0);
    EXPECT_EQ(m_control->InterpolateCell(3, 2, 20), 5.0);
}

TEST_F(EdgeSheetRowsTest, WrittenRowsStayWithinTheAlignmentAndKeepTheCurveAndBlanks) {
    ASSERT_NE(WithSheets(kDesign, false), nullptr);
    Fill(1, {{"100", "-2", "-2", "", "4"}, {"300", "-2", "-2", "", "4"}});
    edgeState().haStart = 100;
    edgeState().haEnd = 500;
    EdgePointData record;
    record.chainage = 40;
    record.leftCrossfall = 3;
    record.rightCrossfall = -3;
    record.halfRounding = 30;
    EXPECT_EQ(m_control->WriteRow(record, 0), 0);
    ASSERT_EQ(m_control->WriteRow(record, 2), 1);
    m_sheet->Sheet(1, 0);
    EXPECT_EQ((std::vector<double>{m_sheet->NumberRC(2, 1), m_sheet->NumberRC(2, 2), m_sheet->NumberRC(2, 3),
                                   m_sheet->NumberRC(2, 4), m_sheet->NumberRC(2, 5)}),
              (std::vector<double>{100, 3, -3, 30, 4}));
    record.chainage = 640.5;
    ASSERT_EQ(m_control->WriteRow(record, 2), 1);
    EXPECT_EQ(m_sheet->NumberRC(2, 1), 500.0);

    m_control->SetActiveGraph(1);
    Fill(2, {{"100", "3", "3"}, {"200", "3", "3"}, {"300", "3", "3"}});
    record.chainage = 250;
    record.leftWidth = kEdgeBlankCell;
    record.rightWidth = 4.25;
    ASSERT_EQ(m_control->WriteRow(record, 2), 1);
    EXPECT_EQ(Cells(2, 2, 3)[1][1], "");
    m_sheet->Sheet(2, 0);
    EXPECT_EQ(m_sheet->NumberRC(2, 1), 250.0);
    EXPECT_EQ(m_sheet->NumberRC(2, 3), 4.25);
    EdgePointData back;
    ASSERT_EQ(m_control->ReadRow(&back, 2, 1, 0), 1);
    EXPECT_TRUE(EdgeIsBlank(back.leftWidth));
    EXPECT_EQ(back.rightWidth, 4.25);
}

TEST_F(EdgeSheetRowsTest, ChainagesAreShownThroughTheRoadsEquations) {
    // From 100 on, the chainages are shown 50 m further.
    ASSERT_NE(WithSheets("[Carriageways]\nDual=0\n\n[DesignCriteria]\nTRH_Method=1\n\n[LongShort]\n100,1000,50\n\n", false), nullptr);
    dbfLoadChgEquations();
    Fill(1, {{"50", "-2", "-2"}, {"250", "-2", "-2"}});
    EdgePointData record;
    ASSERT_EQ(m_control->ReadRow(&record, 1, 0, 0), 1);
    EXPECT_EQ(record.chainage, 50.0);
    ASSERT_EQ(m_control->ReadRow(&record, 2, 0, 0), 1);
    EXPECT_EQ(record.chainage, 300.0);
    record.chainage = 400;
    ASSERT_EQ(m_control->WriteRow(record, 2), 1);
    EXPECT_EQ(m_sheet->NumberRC(2, 1), 350.0);
    ASSERT_EQ(m_control->ReadRow(&record, 2, 0, 0), 1);
    EXPECT_EQ(record.chainage, 400.0);
}

TEST_F(EdgeSheetRowsTest, TheRowFoundIsNextToTheChainageAndTheAlignmentEndsGiveTheEndRows) {
    ASSERT_NE(WithSheets(kDesign, false), nullptr);
    Fill(1, {{"0"}, {"10"}, {"20"}, {"30"}, {"40"}});
    edgeState().haStart = 0;
    edgeState().haEnd = 40;
    const struct {
        int first, last;
        double chainage;
        int row;
    } cases[] = {
        {1, 1, 25, 0},  {1, 5, 40, 5}, {1, 5, 55, 5}, {1, 5, -3, 1}, {1, 5, 0, 1},
        {2, 3, 25, 2},  {1, 5, 20, 3}, {1, 5, 15, 3}, {1, 5, 25, 3}, {1, 5, 30, 3},
        {1, 5, 35, 4},  {1, 5, 10, 3}, {1, 5, 5, 2},
    };
    m_sheet->Sheet(1, 0);
    for (const auto& c : cases)
        EXPECT_EQ(m_control->FindRow(c.first, c.last, c.chainage), c.row) << c.first << "-" << c.last << " " << c.chainage;
    // The nearest row: halfway goes to the row found, a row's own chainage
    // to that row even when the row found is its neighbour.
    const struct {
        double chainage;
        int row;
    } nearest[] = {{15, 3}, {10, 2}, {30, 4}, {29, 4}, {4.5, 1}, {-7, 1}, {41, 5}};
    for (const auto& n : nearest) {
        EdgePointData record;
        EXPECT_EQ(m_control->NearestRow(&record, n.chainage), n.row) << n.chainage;
        EXPECT_EQ(record.chainage, 10.0 * (n.row - 1)) << n.chainage;
    }
    // A sheet of one row: the search finds nothing, the nearest is that row.
    Fill(1, {{"25", "-2", "-2"}, {""}, {""}, {""}, {""}});
    m_sheet->Sheet(1, 0);
    EXPECT_EQ(m_control->FindRow(1, 1, 12), 0);
    EdgePointData single;
    EXPECT_EQ(m_control->NearestRow(&single, 12), 1);
    EXPECT_EQ(single.chainage, 25.0);
}

// Uneven rows and chainages anywhere along them: the row found is next to
// the chainage, and the nearest row is the one a plain scan finds nearest
// (the row found when two are as near).
TEST_F(EdgeSheetRowsTest, FoundAndNearestRowsAgreeWithAScanOfTheRows) {
    ASSERT_NE(WithSheets(kDesign, false, 400), nullptr);
    std::mt19937 random(1207);
    std::uniform_real_distribution<double> step(0.5, 40.0);
    for (int graph = 0; graph <= 1; ++graph) {
        const int count = graph ? 37 : 120;
        std::vector<std::vector<std::string>> rows;
        double chainage = 12.25;
        for (int r = 0; r < count; ++r) {
            rows.push_back({std::to_string(chainage), "-2", "3"});
            chainage += std::round(step(random) * 4) / 4;
        }
        Fill(graph + 1, rows);
        m_control->SetActiveGraph(graph);
        m_sheet->Sheet(graph + 1, 0);
        const std::vector<double> c = Chainages(count);
        edgeState().haStart = c.front();
        edgeState().haEnd = c.back();
        std::uniform_real_distribution<double> along(c.front() - 20, c.back() + 20);
        std::vector<double> queries;
        for (int i = 0; i < 400; ++i)
            queries.push_back(along(random));
        // The rows and the points halfway between them.
        for (int r = 0; r + 1 < count; ++r) {
            queries.push_back(c[r]);
            queries.push_back((c[r] + c[r + 1]) / 2);
        }
        for (const double x : queries) {
            m_sheet->Sheet(graph + 1, 0);
            const int found = m_control->FindRow(1, count, x);
            ASSERT_GE(found, 1) << x;
            ASSERT_LE(found, count) << x;
            const double below = found > 1 ? c[found - 2] : -1e300;
            const double above = found < count ? c[found] : 1e300;
            EXPECT_TRUE(x >= below - 1e-9 && x <= above + 1e-9) << x << " found " << found;

            int scan = 1;
            for (int r = 2; r <= count; ++r)
                if (std::fabs(x - c[r - 1]) < std::fabs(x - c[scan - 1]))
                    scan = r;
            EdgePointData record;
            const int nearest = m_control->NearestRow(&record, x);
            const bool tie = scan != nearest && std::fabs(std::fabs(x - c[scan - 1]) - std::fabs(x - c[nearest - 1])) < 1e-9;
            if (tie)
                EXPECT_EQ(nearest, found) << x;
            else
                EXPECT_EQ(nearest, scan) << x;
            EXPECT_EQ(record.chainage, c[nearest - 1]) << x;
        }
    }
}

}  // namespace edge_sheet_rows_test

namespace edge_sheet_rows_test {

// Rows are read at the chainages the road's equations give them; the rows
// found and the blanks filled go by the same chainages, so that a chainage
// on the graph finds the row drawn there.
TEST_F(EdgeSheetRowsTest, RowsAreFoundAndBlanksFilledAtTheChainagesTheyAreReadAt) {
    ASSERT_NE(WithSheets("[Carriageways]\nDual=0\n\n[DesignCriteria]\nTRH_Method=1\n\n[LongShort]\n100,1000,50\n\n",
                         false),
              nullptr);
    dbfLoadChgEquations();
    // Shown 50, 150, 160, 170, 250: read at 50, 200, 210, 220, 300.
    Fill(1, {{"50", "-2", "-2"}, {"150", "-2", "-2"}, {"160", "-2", "-2"}, {"170", "-2", "-2"}, {"250", "-2", "-2"}});
    edgeState().haStart = 0;
    edgeState().haEnd = 400;
    m_control->SetActiveGraph(0);
    std::vector<double> read;
    EdgePointData record;
    for (int r = 1; r <= 5; ++r) {
        ASSERT_EQ(m_control->ReadRow(&record, r, 0, 0), 1);
        read.push_back(record.chainage);
    }
    ASSERT_EQ(read, (std::vector<double>{50, 200, 210, 220, 300}));
    for (const double x : {60.0, 120.0, 199.0, 204.0, 214.0, 240.0, 290.0}) {
        m_sheet->Sheet(1, 0);
        const int found = m_control->FindRow(1, 5, x);
        ASSERT_GE(found, 1) << x;
        const double below = found > 1 ? read[found - 2] : -1e300;
        const double above = found < 5 ? read[found] : 1e300;
        EXPECT_TRUE(x >= below && x <= above) << x << " found " << found;
        int scan = 1;
        for (int r = 2; r <= 5; ++r)
            if (std::fabs(x - read[r - 1]) < std::fabs(x - read[scan - 1]))
                scan = r;
        EXPECT_EQ(m_control->NearestRow(&record, x), scan) << x;
        EXPECT_EQ(record.chainage, read[scan - 1]) << x;
    }
    // A blank width halfway between 2 and 4, shown at 150, 200 and 250:
    // read at 250, halfway, it is 3.
    Fill(2, {{"150", "2", "1"}, {"200", "", "1"}, {"250", "4", "1"}});
    ASSERT_EQ(m_control->ReadRow(&record, 2, 1, 1), 1);
    EXPECT_EQ(record.chainage, 250.0);
    EXPECT_NEAR(record.leftWidth, 3.0, 1e-12);
    m_sheet->Sheet(2, 0);
    EXPECT_NEAR(m_control->InterpolateCell(2, 2, 275.0), 3.5, 1e-12);
}

}  // namespace edge_sheet_rows_test
