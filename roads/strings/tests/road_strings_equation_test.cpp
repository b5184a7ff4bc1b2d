// The pivot of a road whose chainages jump at an equation:
// each vertex keeps the chainage the user reads and lies where the road's
// running chainage puts it, with the level the vertical alignment has
// there; both turn directions, worked by hand.

#include <cmath>
#include <functional>
#include <numbers>
#include <string>

#include "database/road/chainage_names.h"
#include "road_strings_fixture.h"

namespace {

// From 100 on the chainages read lie 50 behind the running ones.
constexpr const char* kEquation = "[LongShort]\n100,1000,50\n";
constexpr double kShift = 50.0;
constexpr double kArc = 50.0 * std::numbers::pi;  // a quarter turn on a radius of 100

double Running(double shown) {
    return shown > 100.0 + 1e-9 ? shown + kShift : shown;
}

struct PlanAt {
    double y, x;
};

// A straight north (x) of 200, a quarter turn of radius 100 to the right
// (east, +y) or the left, a straight of 100: at running chainage r.
PlanAt OnRoad(double r, double turn) {
    if (r <= 200.0)
        return {0.0, r};
    if (r <= 200.0 + kArc) {
        const double angle = (r - 200.0) / 100.0;
        return {turn * (100.0 - 100.0 * std::cos(angle)), 200.0 + 100.0 * std::sin(angle)};
    }
    return {turn * (100.0 + r - 200.0 - kArc), 300.0};
}

// The grade line 100 at 0 up 1.6 % to the VPI at running 250 (104), a
// curve of 40 there, then down to 103 at the end.
double LevelAt(double r) {
    const double end = 300.0 + kArc, g1 = 1.6, g2 = (103.0 - 104.0) * 100.0 / (end - 250.0);
    if (r <= 230.0)
        return 100.0 + g1 * r / 100.0;
    if (r >= 270.0)
        return 104.0 + g2 * (r - 250.0) / 100.0;
    const double x = r - 230.0;
    return 104.0 - g1 * 20.0 / 100.0 + g1 * x / 100.0 + (g2 - g1) * x * x / (200.0 * 40.0);
}

}  // namespace

TEST_F(RoadStringsTest, OverAChainageEquationVerticesLieAtTheirRunningChainages) {
    // The equations are the road library's own: none left for the next test.
    const struct Forget {
        std::function<void()> clear;
        ~Forget() { clear(); }
    } forget{[this] {
        WriteDesign(1, "");
        dbfLoadChgEquations();
    }};
    for (const double turn : {1.0, -1.0}) {
        SCOPED_TRACE(turn);
        char elements[512];
        // Element chainages as the file keeps them: running 200, 200 + arc
        // and 300 + arc read 50 less.
        std::snprintf(elements, sizeof elements,
                      "s,0.000,0.000,0.000000,0.000000,0,0\n"
                      "c,150.000,%.3f,0.000000,200.000000,0,1\n"
                      "s,%.6f,0.000,%.6f,300.000000,0,0\n"
                      "s,%.6f,0.000,%.6f,300.000000,0,0\n",
                      100.0 * turn, 150.0 + kArc, 100.0 * turn, 250.0 + kArc, (200.0) * turn);
        char levels[256];
        std::snprintf(levels, sizeof levels, "[LeftVertAlignment]\n0,100,0\n200,104,40\n%.6f,103,0\n", 250.0 + kArc);
        WriteDesign(1, std::string("[Vazuv]\nHorStartIndex=0\n[Carriageways]\nDual=0\n[HorizontalElements]\n") +
                           elements + levels + kEquation);
        dbfLoadChgEquations();
        ASSERT_NEAR(dbfChgEquation(110.0), 160.0, 1e-9);
        ASSERT_EQ(dbfRoadOpen(), 1);
        {
            CRoadStrings builder;
            builder.RebuildMainString(*dbfGetDesFile());
        }
        dbfRoadClose();

        const RoadStringRead main = Read("M_STRING");
        const RoadStringRead pivot = Read("M_LPIVOT");
        ASSERT_TRUE(main.found);
        ASSERT_TRUE(pivot.found);
        ASSERT_GE(pivot.vertices.size(), 40u);
        bool pastEquation = false;
        for (std::size_t i = 0; i < pivot.vertices.size(); ++i) {
            const CVertexEle& v = pivot.vertices[i];
            const double r = Running(v.m_chainage);
            pastEquation = pastEquation || r > v.m_chainage;
            const PlanAt at = OnRoad(r, turn);
            EXPECT_NEAR(v.m_y, at.y, 1e-3) << v.m_chainage;
            EXPECT_NEAR(v.m_x, at.x, 1e-3) << v.m_chainage;
            EXPECT_NEAR(v.m_z, LevelAt(r), 1e-3) << v.m_chainage;
        }
        EXPECT_TRUE(pastEquation);
        // Their chainages stay the ones read: multiples of the intervals.
        EXPECT_NEAR(pivot.vertices[12].m_chainage, 120.0, 1e-9);
        EXPECT_NEAR(pivot.vertices.back().m_chainage, 250.0 + kArc, 1e-3);
        std::remove(RoadFile(1, "sbk").c_str());
        std::remove(RoadFile(1, "str").c_str());
    }
}

TEST_F(RoadStringsTest, OverAChainageEquationPivotOffsetsRunLinearlyInRunningChainage) {
    const struct Forget {
        std::function<void()> clear;
        ~Forget() { clear(); }
    } forget{[this] {
        WriteDesign(1, "");
        dbfLoadChgEquations();
    }};
    // A straight north of 300 read as 0 to 250; the left pivot widening
    // from 5 to 7 and the right narrowing from 6 to 4 over it, as the
    // shoulders' build and the road's sections take the widths.
    WriteDesign(1, std::string("[Vazuv]\nHorStartIndex=0\n[Carriageways]\nDual=1\n[HorizontalElements]\n"
                               "s,0.000,0.000,0.000000,0.000000,0,0\ns,250.000,0.000,0.000000,300.000000,0,0\n"
                               "[LeftVertAlignment]\n0,100,0\n250,100,0\n[RightVertAlignment]\n0,100,0\n250,100,0\n"
                               "[SuperElevation_Width]\n0,5,0,0,6\n250,7,0,0,4\n") +
                       kEquation);
    dbfLoadChgEquations();
    ASSERT_EQ(dbfRoadOpen(), 1);
    {
        CRoadStrings builder;
        builder.RebuildMainString(*dbfGetDesFile());
    }
    dbfRoadClose();
    const struct {
        const char* name;
        double (*offset)(double r);
    } sides[] = {
        {"M_LPIVOT", [](double r) { return -(5.0 + 2.0 * r / 300.0); }},
        {"M_RPIVOT", [](double r) { return 6.0 - 2.0 * r / 300.0; }},
    };
    for (const auto& side : sides) {
        SCOPED_TRACE(side.name);
        const RoadStringRead pivot = Read(side.name);
        ASSERT_GE(pivot.vertices.size(), 20u);
        for (const CVertexEle& v : pivot.vertices) {
            const double r = Running(v.m_chainage);
            EXPECT_NEAR(v.m_offset, side.offset(r), 2e-5) << v.m_chainage;
            // North, so the right lies east (+y).
            EXPECT_NEAR(v.m_y, side.offset(r), 1e-3) << v.m_chainage;
            EXPECT_NEAR(v.m_x, r, 1e-3) << v.m_chainage;
        }
    }
}
