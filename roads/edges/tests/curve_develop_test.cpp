// The curves' superelevation developed into the Crossfalls sheet: a right-
// and a left-hand curve of a road computed from its PIs, opened in the
// edge editor; two curves the same way round joined, reverse curves
// running from one one-way section into the other, a curve too short for
// the join, and one curve developed again on its own after a joined pair.

#include <cmath>
#include <string>
#include <vector>

#include "slaved_road_fixture.h"
#include "super_rows_fixture.h"

namespace {

// The road's start at chainage 0 heading along X, a 90-degree bend of
// radius 300 at 800 (so its BC at 500), the end 700 on.
std::string QuarterBend(bool right) {
    return std::string("S,0,0,0,0,0,0,0\nP1,300,0,0,0,800,1,0\nE,0,0,0,") + (right ? "1000" : "-1000") +
           ",800,2,0\n";
}

}  // namespace

class CurveDevelopOnPiRoad : public SlavedRoadTest {};

TEST_F(CurveDevelopOnPiRoad, AnIsolatedCurveRunsFromTheNormalCrownToItsRateAndBack) {
    for (const bool right : {true, false}) {
        SCOPED_TRACE(right ? "right-hand" : "left-hand");
        CEdgeControl* control = PiRoad(QuarterBend(right));
        ASSERT_NE(control, nullptr);
        edgeState().designSpeedOn = 1;
        const std::vector<HorElement*> curves = Curves(*control);
        ASSERT_EQ(curves.size(), 1u);
        HorElement& curve = *curves[0];
        ASSERT_NEAR(curve.startChainage, 500.0, 1e-3);
        EXPECT_EQ(curve.radius < 0, !right);
        SetSuper(curve, 6, 60, 20, 50);
        const double ecc = curve.endChainage;
        EXPECT_NEAR(ecc, 500 + 300 * M_PI / 2, 1e-3);
        const double end = static_cast<HorElement*>(control->HorizontalElements().Last())->startChainage;

        control->RedevelopCurves(1);
        const double s = right ? 1 : -1;
        const struct {
            double chainage, left, right;
            int curve;
        } expected[] = {
            {0, -2, -2, 0},
            {450, -2, -2, 1},
            {530, 6 * s, -6 * s, 1},
            {ecc - 30, 6 * s, -6 * s, 1},
            {ecc + 30 + 20, -2, -2, 1},
            {end, -2, -2, 0},
        };
        CSpreadFrame& sheet = *control->Spread();
        sheet.Sheet(1, 0);
        ASSERT_EQ(sheet.LastFilledRow(), 6);
        for (int r = 1; r <= 6; ++r) {
            SCOPED_TRACE(r);
            const auto& e = expected[r - 1];
            EXPECT_NEAR(sheet.NumberRC(r, 1), e.chainage, 1e-6);
            EXPECT_DOUBLE_EQ(sheet.NumberRC(r, 2), e.left);
            EXPECT_DOUBLE_EQ(sheet.NumberRC(r, 3), e.right);
            EXPECT_EQ(static_cast<int>(sheet.NumberRC(r, 5)), e.curve);
        }
        EXPECT_EQ(curve.edited, 0);
        EXPECT_TRUE(uiModalRecords().empty());
        uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
    }
}

class CurveDevelopPairs : public SuperRowsTest {
protected:
    // Curve 1 right-hand from 100 to 300 at 6 %, a straight, curve 2 from
    // secondStart to secondEnd; both developed over 60 m with runouts of
    // 20, half of it outside the curve.
    void TwoCurves(double secondStart, double secondEnd, double secondRadius, double secondRate) {
        Elements({{'s', 0},
                  {'c', 100, 200, 1, 6, 60, 60, 20, 20},
                  {'s', 300},
                  {'c', secondStart, secondRadius, 2, secondRate, 60, 60, 20, 20},
                  {'s', secondEnd},
                  {'s', 1500}});
    }
};

TEST_F(CurveDevelopPairs, CurvesArePairedAcrossTheStraightBetweenThem) {
    const struct {
        const char* name;
        double secondStart, secondEnd, secondRadius, secondRate;
        std::vector<SuperTestRow> rows;
    } cases[] = {
        // A straight of 30 where the developments need 40: one development
        // from the first curve's rate to the flatter one's.
        {"the same way round, joined",
         330,
         600,
         400,
         4,
         {{0, -2, -2, 0},
          {50, -2, -2, 1},
          {130, 6, -6, 1},
          {300, 6, -6, 2},
          {370, 4, -4, 2},
          {570, 4, -4, 2},
          {650, -2, -2, 2},
          {1500, -2, -2, 0}}},
        // Room for the developments, not for the runouts: no normal crown
        // between them.
        {"reverse curves",
         380,
         600,
         -400,
         4,
         {{0, -2, -2, 0},
          {50, -2, -2, 1},
          {130, 6, -6, 1},
          {270, 6, -6, 1},
          {410, -4, 4, 2},
          {570, -4, 4, 2},
          {650, -2, -2, 2},
          {1500, -2, -2, 0}}},
        // Joined, the second curve 90 m long where the join needs 105: it
        // ends at two thirds of its rate, not flatter than the normal
        // crossfall.
        {"too short for the join",
         330,
         420,
         400,
         2,
         {{0, -2, -2, 0},
          {50, -2, -2, 1},
          {130, 6, -6, 1},
          {300, 6, -6, 2},
          {420, 2, -2, 2},
          {470, -2, -2, 2},
          {1500, -2, -2, 0}}},
    };
    ASSERT_NE(SuperRoad(true), nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        TwoCurves(c.secondStart, c.secondEnd, c.secondRadius, c.secondRate);
        m_control->RedevelopCurves(1);
        EXPECT_EQ(FilledRows(), static_cast<int>(c.rows.size()));
        ExpectSuperRows(SuperRows(static_cast<int>(c.rows.size())), c.rows);
        EXPECT_EQ(m_control->Warnings(), 0);
    }
}

// The pair class the second curve of a joined pair left behind does not
// hold for the first curve developed on its own: it has no curve before it.
TEST_F(CurveDevelopPairs, ACurveWithNoCurveBeforeItStartsApartInASingleRedevelopment) {
    ASSERT_NE(SuperRoad(true), nullptr);
    TwoCurves(330, 600, 400, 4);
    m_control->RedevelopCurves(1);
    const std::vector<std::vector<std::string>> whole = Cells(1, 8, 5);
    edgeState().pairClass = -2;
    Element(1).edited = 1;
    m_control->RedevelopCurves(0);
    EXPECT_EQ(Cells(1, 8, 5), whole);
}

// A joined pair's development lies on both curves' rows: the sharper
// second curve writes the row where the first leaves its rate under the
// first curve's number, or brings a first curve too short for it back to
// its start. Either curve written again on its own gives the rows of the
// whole sheet rebuilt: the second does not write that row a second time,
// the first does not lose it.
TEST_F(CurveDevelopPairs, EitherCurveOfAJoinedPairWrittenAgainGivesTheRowsOfTheRebuild) {
    ASSERT_NE(SuperRoad(true), nullptr);
    const struct {
        const char* name;
        double firstEnd, firstRadius, firstRate, secondRadius, secondRate;
    } cases[] = {
        {"the second flatter", 300, 200, 6, 400, 4},
        {"the second sharper", 300, 200, 6, 100, 8},
        {"the second sharper, the first too short", 190, 400, 4, 100, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Elements({{'s', 0},
                  {'c', 100, c.firstRadius, 1, c.firstRate, 60, 60, 20, 20},
                  {'s', c.firstEnd},
                  {'c', c.firstEnd + 30, c.secondRadius, 2, c.secondRate, 60, 60, 20, 20},
                  {'s', 600},
                  {'s', 1500}});
        m_control->RedevelopCurves(1);
        const int count = FilledRows();
        const std::vector<std::vector<std::string>> whole = Cells(1, count + 1, 5);
        for (const int index : {3, 1, 3}) {
            SCOPED_TRACE(index);
            Element(index).edited = 1;
            m_control->RedevelopCurves(0);
            EXPECT_EQ(Cells(1, count + 1, 5), whole);
        }
    }
}
