// The curves' superelevation tied to their rows: read back from the rows
// each curve wrote (four rows or three, at the normal crossfall or at the
// straights' own, beside transitions or straights, a curve without rows
// still given its end), one curve's rows written again with every other
// row kept as it was, and the curve nearest to a pick from either end.

#include <string>
#include <utility>
#include <vector>

#include "super_rows_fixture.h"

class CurveSlaving : public SuperRowsTest {
protected:
    // Curve 1 right-hand between straights, curve 2 left-hand between
    // transitions, curve 3 right-hand.
    void ThreeCurves() {
        Elements({{'s', 0},
                  {'c', 100, 200, 1, 6, 60, 60, 20, 20},
                  {'s', 300},
                  {'t', 400, 0, 2},
                  {'c', 450, -300, 2, 4, 60, 60, 20, 20, 100, 100},
                  {'t', 600, 0, 2},
                  {'s', 650},
                  {'c', 900, 500, 3, 3, 60, 60, 20, 20},
                  {'s', 1000},
                  {'s', 2000}});
    }
};

TEST_F(CurveSlaving, EachCurveIsReadBackFromItsRows) {
    const struct {
        const char* name;
        double straightLeft, straightRight;
        std::vector<std::vector<std::string>> rows;
        // Curves 1 and 2: rate, in, runout in, out, runout out.
        double first[5], second[5];
    } cases[] = {
        // At the normal crossfall that is also the straights': the runouts
        // read as none, the lengths less the TRH runout part.
        {"normal crossfall equal to the straights'",
         -2,
         -2,
         {{"0", "-2", "-2"},
          {"50", "-2", "-2", "0", "1"},
          {"130", "6", "-6", "0", "1"},
          {"270", "6", "-6", "0", "1"},
          {"350", "-2", "-2", "0", "1"},
          {"370", "-2", "-2", "0", "2"},
          {"460", "-5", "5", "0", "2"},
          {"640", "-2", "-2", "0", "2"},
          {"2000", "-2", "-2"}},
         {6, 60, 0, 60, 0},
         {5, 90 - 180.0 / 7, 0, 180 - 360.0 / 7, 0}},
        // The straights' crossfalls differ: a first row at the steeper on
        // both sides keeps its runout, a last row at the straights' own has
        // none and its whole length.
        {"straights at -2 and -3",
         -2,
         -3,
         {{"0", "-2", "-3"},
          {"50", "-3", "-3", "0", "1"},
          {"130", "6", "-6", "0", "1"},
          {"270", "6", "-6", "0", "1"},
          {"350", "-2", "-3", "0", "1"},
          {"2000", "-2", "-3"}},
         {6, 80 - 80.0 / 3, 80.0 / 3, 80, 0},
         {4, 60, 20, 60, 20}},
        // No crown to turn about and no rate: no runout, where 0 over 0
        // would have made the lengths no number.
        {"a normal crossfall of 0 and no rate",
         0,
         0,
         {{"0", "0", "0"},
          {"50", "0", "0", "0", "1"},
          {"130", "0", "0", "0", "1"},
          {"270", "0", "0", "0", "1"},
          {"350", "0", "0", "0", "1"},
          {"2000", "0", "0"}},
         {0, 80, 0, 80, 0},
         {4, 60, 20, 60, 20}},
    };
    ASSERT_NE(SuperRoad(true), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        roadModules().edge.straightLeft = c.straightLeft;
        roadModules().edge.straightRight = c.straightRight;
        ThreeCurves();
        m_sheet->Sheet(1, 0);
        m_sheet->DeleteRows(1, 20);
        Fill(1, c.rows);
        // A curve without rows keeps its values but not a wrong end.
        Element(7).endChainage = 0;
        m_control->ReadCurveSuper();
        for (const auto& [index, values] : {std::pair{1, c.first}, {4, c.second}}) {
            SCOPED_TRACE(index);
            const HorElement& curve = Element(index);
            EXPECT_NEAR(curve.superelevation, values[0], 1e-9);
            EXPECT_NEAR(curve.developmentIn, values[1], 1e-9);
            EXPECT_NEAR(curve.runOutIn, values[2], 1e-9);
            EXPECT_NEAR(curve.runOffOut, values[3], 1e-9);
            EXPECT_NEAR(curve.runOutOut, values[4], 1e-9);
        }
        EXPECT_DOUBLE_EQ(Element(1).developmentBeforeCurve, 66.667);
        EXPECT_DOUBLE_EQ(Element(1).runOffAfterCurve, 66.667);
        EXPECT_DOUBLE_EQ(Element(4).developmentBeforeCurve, 100);
        EXPECT_DOUBLE_EQ(Element(4).runOffAfterCurve, 100);
        EXPECT_DOUBLE_EQ(Element(1).endChainage, 300);
        EXPECT_DOUBLE_EQ(Element(4).endChainage, 600);
        EXPECT_DOUBLE_EQ(Element(7).endChainage, 1000);
        EXPECT_DOUBLE_EQ(Element(7).superelevation, 3);
    }
}

// A run stopped by a full sheet leaves a curve with its first row alone:
// the rows give no rate or length, and the curve keeps its own.
TEST_F(CurveSlaving, ACurveLeftWithOneRowKeepsTheValuesItsRowsDoNotGive) {
    ASSERT_NE(SuperRoad(true), nullptr);
    ThreeCurves();
    m_sheet->Sheet(1, 0);
    Fill(1, {{"0", "-2", "-2"}, {"50", "-2", "-2", "0", "1"}, {"2000", "-2", "-2"}});
    m_control->ReadCurveSuper();
    const HorElement& curve = Element(1);
    EXPECT_DOUBLE_EQ(curve.superelevation, 6);
    EXPECT_DOUBLE_EQ(curve.developmentIn, 60);
    EXPECT_DOUBLE_EQ(curve.runOutIn, 20);
    EXPECT_DOUBLE_EQ(curve.runOffOut, 60);
    EXPECT_DOUBLE_EQ(curve.runOutOut, 20);
}

TEST_F(CurveSlaving, RewritingOneCurveLeavesEveryOtherRowAsItWas) {
    ASSERT_NE(SuperRoad(true), nullptr);
    ThreeCurves();
    m_control->RedevelopCurves(1);
    const int rows = FilledRows();
    ASSERT_EQ(rows, 2 + 3 * 4);
    const std::vector<std::vector<std::string>> before = Cells(1, rows, 5);

    // Curve 2 steeper, and with a longer development, which moves nothing
    // of the other curves.
    HorElement& second = Element(4);
    second.superelevation = 7;
    second.developmentIn = 80;
    second.edited = 1;
    m_control->RedevelopCurves(0);
    EXPECT_EQ(FilledRows(), rows);
    const std::vector<std::vector<std::string>> after = Cells(1, rows, 5);
    for (int r = 0; r < rows; ++r) {
        SCOPED_TRACE(r + 1);
        if (r >= 5 && r <= 8) {
            EXPECT_EQ(after[r][4], "2");
            continue;
        }
        EXPECT_EQ(after[r], before[r]);
    }
    // All of its development before the curve, which starts at 450.
    const std::vector<SuperTestRow> written = SuperRows(rows);
    ExpectSuperRows(
        {written.begin() + 5, written.begin() + 9},
        {{450 - 80 - 20, -2, -2, 2}, {450, -7, 7, 2}, {600, -7, 7, 2}, {600 + 60 + 20, -2, -2, 2}});
    EXPECT_EQ(second.edited, 0);
}

TEST_F(CurveSlaving, ThePickIsTakenToTheCurveWhoseMiddleIsNearestFromTheNearerEnd) {
    ASSERT_NE(SuperRoad(true), nullptr);
    ThreeCurves();
    // The middles: 200, 525 and 950; the alignment from 0 to 2000.
    const struct {
        double pick;
        int curve;
    } cases[] = {{-50, 1}, {190, 1}, {400, 2}, {700, 2}, {760, 3}, {1100, 3}, {1900, 3}, {2500, 3}};
    for (const auto& c : cases)
        EXPECT_EQ(m_control->CurveNear(c.pick), c.curve) << c.pick;
    Elements({{'s', 0}, {'s', 500}});
    EXPECT_EQ(m_control->CurveNear(100), 0);
    Elements({});
    EXPECT_EQ(m_control->CurveNear(100), 0);
}

// Rebuilt on a sheet too small for every curve: the writing stops at the
// capacity with the row before the last kept for the closing row.
TEST_F(CurveSlaving, ARebuiltSheetTooSmallForTheCurvesKeepsItsClosingRow) {
    ASSERT_NE(SuperRoad(true, 8), nullptr);
    ThreeCurves();
    m_control->RedevelopCurves(1);
    EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{"Error: Edge capacity reached"});
    ASSERT_EQ(FilledRows(), 8);
    const std::vector<SuperTestRow> rows = SuperRows(8);
    EXPECT_EQ(rows[6].curve, 2);
    ExpectSuperRows({rows.back()}, {{2000, -2, -2, 0}});
}

// The graphical editor's slave edit: the curve dialog on the curve picked,
// its rate typed and kept; only that curve's rows change.
TEST_F(CurveSlaving, ASlaveEditRewritesThePickedCurveThroughTheCurveDialog) {
    ASSERT_NE(SuperRoad(true), nullptr);
    ThreeCurves();
    m_control->RedevelopCurves(1);
    const int rows = FilledRows();
    const std::vector<std::vector<std::string>> before = Cells(1, rows, 5);
    uiQueueAnswer(IDOK, "type 1091 7");
    uiQueueAnswer(IDYES);  // the edge levels updated
    m_control->SlaveEditAt(520);
    EXPECT_EQ(
        tMessageBoxTexts(),
        std::vector<std::string>{"Save Changes: Do you want to update the Edge levels with the new values?"});
    ASSERT_EQ(FilledRows(), rows);
    const std::vector<std::vector<std::string>> after = Cells(1, rows, 5);
    const std::vector<SuperTestRow> written = SuperRows(rows);
    for (int r = 0; r < rows; ++r) {
        SCOPED_TRACE(r + 1);
        if (r >= 5 && r <= 8)
            EXPECT_EQ(written[r].curve, 2);
        else
            EXPECT_EQ(after[r], before[r]);
    }
    for (int r : {6, 7}) {
        EXPECT_DOUBLE_EQ(written[r].left, -7);
        EXPECT_DOUBLE_EQ(written[r].right, 7);
    }

    uiClearAnswers();
    Elements({{'s', 0}, {'s', 500}});
    m_control->SlaveEditAt(100);
    EXPECT_EQ(tMessageBoxTexts(), std::vector<std::string>{"Error: No curve found at this position."});
}
