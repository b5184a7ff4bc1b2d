// Kerb quantity formulas on an outline read from a kerb grid's Geometry
// sheet: regions, scalings, evaluation and edge picking, with GEOS measuring
// the same regions.

#include "templates/kerb_formula.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/grid_window.h"
#include "kerb_geos_reference.h"
#include "platform/ui/win_app.h"
#include "vazuv_fixture.h"

namespace {

struct KerbStep {
    double hor;
    double ver;
};

class KerbFormulaTest : public VazuvTest {
protected:
    void SetUp() override {
        VazuvTest::SetUp();
        ASSERT_TRUE(m_parent.Create(nullptr, "kerb", WS_OVERLAPPEDWINDOW, RECT{0, 0, 400, 300}, nullptr, 0));
        ASSERT_TRUE(m_grid.CreateGrid(WS_CHILD | WS_VISIBLE, RECT{0, 0, 380, 280}, &m_parent, 101));
        PeekAndPump();
        // Geometry (0) and Quantities (1), as the kerb editor's grid has them.
        m_grid.SetNumberSheets(2);
        m_grid.SetSheetNumber(0);
        m_grid.SetMaxRow(98);
        m_grid.SetMaxCol(3);
    }
    // The steps into the Geometry sheet from row 1; the sheet left current
    // is the Quantities sheet, as while a formula is edited.
    void Steps(const std::vector<KerbStep>& steps) {
        m_grid.SetSheetNumber(0);
        m_grid.Clear();
        long row = 1;
        for (const KerbStep& s : steps) {
            m_grid.SetTextRC(row, 1, std::to_string(s.hor).c_str());
            m_grid.SetTextRC(row, 2, std::to_string(s.ver).c_str());
            ++row;
        }
        m_grid.SetSheetNumber(1);
        m_grid.SetMaxRow(99);
        m_grid.SetTextRC(1, 1, "Volume");
        m_grid.SetTextRC(1, 2, "7");  // a number the outline must not take
        m_formula.AttachGrid(&m_grid, 0);
        m_formula.BuildOutline();
    }

    CWnd m_parent;
    CGridWindow m_grid;
    CKerbFormula m_formula;
};

// A box outline: up 0.1, across 0.15, down 0.1 (P0 to P3, P0 again).
const std::vector<KerbStep> kBox = {{0, 0.1}, {0.15, 0}, {0, -0.1}};

TEST_F(KerbFormulaTest, TheOutlineSumsTheStepsToTheFirstZeroRowAndClosesOnItsStart) {
    Steps({{0, 0.1}, {0.15, 0}, {0, -0.1}, {0, 0}, {5, 5}});
    EXPECT_EQ(m_grid.GetSheetNumber(), 1);
    const std::vector<PNT_2D_record>& outline = m_formula.Outline();
    ASSERT_EQ(outline.size(), 5u);
    const double expected[][2] = {{0, 0}, {0, 0.1}, {0.15, 0.1}, {0.15, 0}, {0, 0}};
    for (std::size_t i = 0; i < outline.size(); ++i) {
        EXPECT_NEAR(outline[i].x, expected[i][0], 1e-12) << i;
        EXPECT_NEAR(outline[i].y, expected[i][1], 1e-12) << i;
    }
    Steps({});
    EXPECT_EQ(m_formula.Outline().size(), 2u);
}

struct FormulaCase {
    const char* formula;
    int set;  // SetFormula's result
    int type;
    bool evaluates;
    double value;
};

TEST_F(KerbFormulaTest, FormulasNameRegionsOfTheOutlineAndScaleTheirMeasure) {
    Steps(kBox);
    const FormulaCase cases[] = {
        {"{2-3}", 1, 1, true, 0.25},  // P1 P2 P3: 0.15 + 0.1
        {"{2-3}", 1, 0, true, 0.0075},
        {"{3-2}", 1, 1, true, 0.25},
        {"{3-2}", 1, 0, true, 0.0075},
        {"{4}", 1, 1, true, 0.15},  // the closing edge P3 P0
        {"{5}", 0, 1, false, 0},
        {"*2", 1, 0, false, 0},  // no region
        {"*2", 1, 1, false, 0},
        {"*2", 1, 2, false, 0},
        {"{1-2}/0", 1, 1, false, 0},
        {"{1-2}x2", 1, 1, false, 0},
        {"{1-2}", 1, 1, true, 0.25},
        {"{1-3}", 1, 1, true, 0.35},  // P0 P1, then P2 P3
        {"{1-3}", 1, 0, true, 0.015},
        {"Kerb{2-3} *0.5 ", 1, 1, true, 0.125},
        {"{2-3}+0.02", 1, 1, true, 0.27},
        {"{2-3}-0.015", 1, 1, true, 0.235},
        {"{2-3}/1000", 1, 1, true, 0.00025},
        {"{2-3}", 1, 2, true, 1},
        {"{2-3}*3", 1, 2, true, 3},
        {"{2-3}", 1, 3, false, 0},
        {"{0}", 1, 1, true, 0},    // the start point alone
        {"{2-3", 1, 1, false, 0},  // no closing brace: no region
    };
    for (const FormulaCase& c : cases) {
        SCOPED_TRACE(std::string(c.formula) + " type " + std::to_string(c.type));
        EXPECT_EQ(m_formula.SetFormula(c.formula), c.set);
        double value = -1;
        EXPECT_EQ(m_formula.Evaluate(c.type, value), c.evaluates);
        if (c.evaluates) {
            EXPECT_NEAR(value, c.value, 1e-12);
        }
    }
}

TEST_F(KerbFormulaTest, ARegionPickedEitherWayRoundGivesThePointsInOneOrder) {
    Steps({{0, 0.1}, {0.15, 0}, {0.05, -0.04}, {0, -0.06}, {-0.2, 0}});
    const struct {
        const char* formula;
        std::vector<int> points;  // outline point numbers
    } cases[] = {
        {"{2-3}", {1, 2, 3}},
        {"{3-2}", {1, 2, 3}},
        {"{5-4-3-1}", {2, 3, 4, 5, 0, 1}},  // 3-4-5, then 1 from its start
        {"{1-3}", {0, 1, 2, 3}},
        {"{4-1-2}", {3, 4, 0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.formula);
        ASSERT_EQ(m_formula.SetFormula(c.formula), 1);
        const std::vector<PNT_2D_record>& region = m_formula.Region();
        ASSERT_EQ(region.size(), c.points.size());
        for (std::size_t i = 0; i < region.size(); ++i) {
            EXPECT_EQ(region[i].x, m_formula.Outline()[c.points[i]].x) << i;
            EXPECT_EQ(region[i].y, m_formula.Outline()[c.points[i]].y) << i;
        }
    }
    EXPECT_EQ(m_formula.Operator(), 0);
    m_formula.ClearRegion();
    double value = 0;
    EXPECT_FALSE(m_formula.Evaluate(1, value));
}

TEST_F(KerbFormulaTest, WithoutAGridNoFormulaIsTaken) {
    CKerbFormula alone;
    alone.BuildOutline();
    EXPECT_EQ(alone.SetFormula("{1}"), 0);
    double value = 0;
    EXPECT_FALSE(alone.Evaluate(2, value));
    EXPECT_EQ(alone.NearestEdge(PNT_2D_record{0, 0}), 0);
}

TEST_F(KerbFormulaTest, APickFindsTheNearestEdgeWhoseFootLiesOnIt) {
    Steps(kBox);
    const struct {
        PNT_2D_record point;
        int edge;
    } cases[] = {
        {{0.075, 0.12}, 2},                      // above the top
        {{-0.03, 0.05}, 1},                      // left of the face
        {{0.075, -0.05}, 4},                     // below: the closing edge
        {{0.14, 0.05}, 3},   {{0.01, 0.09}, 1},  // as near the top as the face: the lower edge
        {{0.5, 0.5}, 0},                         // beside no edge
        {{-0.1, -0.1}, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(m_formula.NearestEdge(c.point), c.edge) << c.point.x << "," << c.point.y;
}

TEST_F(KerbFormulaTest, AreasAndLengthsAgreeWithGeosOnAnUnevenKerb) {
    // A barrier kerb: face, rounded top, back and a sloping tail.
    Steps({{0.02, 0.15}, {0.03, 0.03}, {0.11, 0.012}, {0.04, -0.042}, {0.01, -0.09}, {0.21, -0.04}});
    for (const char* formula : {"{1-2-3-4-5}", "{2-3-4}", "{6-5-4-3-2-1}", "{1-2-3-4-5-6-7}", "{2-4-6}"}) {
        SCOPED_TRACE(formula);
        ASSERT_EQ(m_formula.SetFormula(formula), 1);
        double area = 0;
        double length = 0;
        kerbGeosMeasures(m_formula.Region(), area, length);
        double value = 0;
        ASSERT_TRUE(m_formula.Evaluate(0, value));
        EXPECT_NEAR(value, area, 1e-12);
        ASSERT_TRUE(m_formula.Evaluate(1, value));
        EXPECT_NEAR(value, length, 1e-12);
    }
}

}  // namespace
