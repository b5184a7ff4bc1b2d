// Bank generation's corner and side cases on small terraces over plane
// grounds: nearly straight corners, a concave corner's feet, short sides,
// stations at the spacing, a vertex on the ground, bank lines that would
// cross, the overlap question, the names and Escape.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "escape_when.h"
#include "message_boxes.h"
#include "terrace_banks_fixture.h"
#include "terrace_volume.h"
#include "database/points/polygon_tracing.h"
#include "platform/win/mem_file.h"

namespace {

using Corners = std::vector<std::pair<double, double>>;
const BankPlane kBelow{8, 0, 0, 0, 0};  // the terrace at 10 is in fill all round

// The perimeter index of the vertex at (y, x).
std::size_t VertexAt(double y, double x) {
    const std::vector<unsigned>& perimeter = terrainTerraceShared().perimeter;
    for (std::size_t i = 0; i + 1 < perimeter.size(); ++i) {
        SURVCOORD rec{};
        if (dbfGrabCoord(rec, perimeter[i]) && std::fabs(rec.y - y) < 1e-6 && std::fabs(rec.x - x) < 1e-6)
            return i;
    }
    ADD_FAILURE() << "no vertex at " << y << ", " << x;
    return 0;
}

class BankCasesTest : public TerraceBanksTest {
protected:
    void SetUp() override {
        TerraceBanksTest::SetUp();
        uiClearAnswers();
    }
    unsigned VertexRef(double y, double x) { return Vertex(VertexAt(y, x)); }
    static std::vector<unsigned> EdgeNeighbours(unsigned ref) {
        std::vector<unsigned> edges;
        for (unsigned other : Neighbours(ref))
            if (IsEdge(other))
                edges.push_back(other);
        return edges;
    }
};

struct BendCase {
    double degrees;  // the top side's bend away from straight, outwards
    std::size_t hung;
};

TEST_F(BankCasesTest, ACornerWithinFiveDegreesOfStraightGetsItsBisectorBankAlone) {
    for (const BendCase c : {BendCase{4, 1}, BendCase{6, 3}}) {
        SCOPED_TRACE(c.degrees);
        RemoveAll();
        PlaneGround(kBelow, 1100, 1240, 2080, 2220);
        const double rise = 20 * std::tan(c.degrees / 2 * std::acos(-1.0) / 180);
        Terrace({{1150, 2130}, {1150, 2160}, {1170, 2160 + rise}, {1190, 2160}, {1190, 2130}}, 10);
        Generate(1.5, 2);
        EXPECT_EQ(BankNeighbours(VertexRef(1170, 2160 + rise)).size(), c.hung);
        // The square corners have their fans all the same.
        EXPECT_EQ(BankNeighbours(VertexRef(1150, 2130)).size(), 3u);
    }
}

TEST_F(BankCasesTest, AConcaveCornerIsMarkedAndItsSidesGetFeetUnderItsBank) {
    PlaneGround(kBelow, 1100, 1240, 2080, 2220);
    Terrace({{1150, 2130}, {1150, 2170}, {1170, 2170}, {1170, 2150}, {1190, 2150}, {1190, 2130}}, 10);
    Generate(1.5, 2);
    EXPECT_TRUE(MessageBoxesCaptioned("Banks overlap").empty());
    const unsigned corner = VertexRef(1170, 2150);
    EXPECT_NE(At(corner).surface & kTerraceCornerFlag, 0);
    for (std::size_t i = 0; i + 1 < terrainTerraceShared().perimeter.size(); ++i) {
        if (Vertex(i) != corner) {
            EXPECT_EQ(At(Vertex(i)).surface & kTerraceCornerFlag, 0) << i;
        }
    }
    const std::vector<unsigned> hung = BankNeighbours(corner);
    ASSERT_EQ(hung.size(), 1u);
    const BankSitePoint bank = At(hung[0]);
    // Fill at 1 : 2 from 10 down to 8 is 4 out along the bisector.
    EXPECT_NEAR(bank.y, 1170 + 4 * std::sqrt(0.5), 1e-3);
    EXPECT_NEAR(bank.x, 2150 + 4 * std::sqrt(0.5), 1e-3);
    // The corner's edge neighbours are the two feet, square under the bank.
    const std::vector<unsigned> feet = EdgeNeighbours(corner);
    ASSERT_EQ(feet.size(), 2u);
    int onSide3 = 0, onSide4 = 0;
    for (unsigned f : feet) {
        const BankSitePoint foot = At(f);
        EXPECT_EQ(foot.name, "sbza");
        EXPECT_EQ(Neighbours(f).count(hung[0]), 1u);
        EXPECT_NEAR(foot.z, 10, 1e-9);
        if (std::fabs(foot.y - 1170) < 1e-6 && std::fabs(foot.x - bank.x) < 1e-6)
            ++onSide3;
        if (std::fabs(foot.x - 2150) < 1e-6 && std::fabs(foot.y - bank.y) < 1e-6)
            ++onSide4;
    }
    EXPECT_EQ(onSide3, 1);
    EXPECT_EQ(onSide4, 1);
    // The side lines beside it replaced by the chains of edge points.
    EXPECT_EQ(Neighbours(corner).count(VertexRef(1170, 2170)), 0u);
    EXPECT_EQ(Neighbours(corner).count(VertexRef(1190, 2150)), 0u);
}

TEST_F(BankCasesTest, ASideShorterThanTheSpacingBetweenStraightCornersKeepsItsLine) {
    PlaneGround(kBelow, 1100, 1240, 2080, 2220);
    Terrace({{1150, 2130}, {1150, 2143.5}, {1150, 2146.5}, {1150, 2160}, {1190, 2160}, {1190, 2130}}, 10);
    Generate(1.5, 2);
    const unsigned a = VertexRef(1150, 2143.5), b = VertexRef(1150, 2146.5);
    EXPECT_EQ(Neighbours(a).count(b), 1u);
    for (const BankSitePoint& e : Points(kTerraceEdgeFlag))
        EXPECT_FALSE(std::fabs(e.y - 1150) < 1e-6 && e.x > 2143.5 && e.x < 2146.5) << e.x;
    // Straight corners: a bank of their own, no fan, no foot.
    EXPECT_EQ(BankNeighbours(a).size(), 1u);
    EXPECT_EQ(BankNeighbours(b).size(), 1u);
    EXPECT_EQ(At(a).surface & kTerraceCornerFlag, 0);
}

TEST_F(BankCasesTest, ASideOfTenAndATenThousandthAtSpacingFiveHasStationsAtFiveAndTen) {
    PlaneGround(kBelow, 1100, 1240, 2080, 2220);
    Terrace({{1150, 2130}, {1150, 2160}, {1160.0001, 2160}, {1160.0001, 2130}}, 10);
    Generate(1.5, 2);
    std::vector<double> north;
    for (const BankSitePoint& e : Points(kTerraceEdgeFlag))
        if (std::fabs(e.x - 2160) < 1e-6)
            north.push_back(e.y - 1150);
    std::sort(north.begin(), north.end());
    ASSERT_EQ(north.size(), 2u);
    EXPECT_NEAR(north[0], 5, 1e-6);
    EXPECT_NEAR(north[1], 10, 1e-6);
}

TEST_F(BankCasesTest, AVertexOnTheGroundGetsNoBankAndTheToesOfBothSidesRunToIt) {
    // The ground rises east and north from the terrace's level at its
    // south-west corner, the only point of the terrace on the ground.
    PlaneGround(BankPlane{10, 1150, 2130, 0.1, 0.1}, 1100, 1240, 2080, 2220);
    Terrace({{1150, 2130}, {1150, 2160}, {1190, 2160}, {1190, 2130}}, 10);
    Generate(1.5, 2);
    const unsigned v0 = Vertex(0);
    const std::vector<unsigned> hung = BankNeighbours(v0);
    ASSERT_EQ(hung.size(), 2u);
    for (unsigned b : hung) {
        // Each is a station's bank on the toe, not a corner's.
        int stations = 0, vertices = 0;
        for (unsigned other : Neighbours(b)) {
            stations += IsEdge(other) ? 1 : 0;
            vertices += !IsEdge(other) && !IsBank(other) ? 1 : 0;
        }
        EXPECT_EQ(stations, 1);
        EXPECT_EQ(vertices, 1);  // the vertex itself, by the toe line
    }
    EXPECT_EQ(At(v0).surface & kTerraceCornerFlag, 0);
}

TEST_F(BankCasesTest, BankLinesThatWouldCrossShareTheFirstCornersBank) {
    // A notch 2 wide and 20 deep in the north side; its two inner corners'
    // bisectors meet 1 out, and the fill banks run 10.
    PlaneGround(BankPlane{5, 0, 0, 0, 0}, 1100, 1240, 2070, 2230);
    Terrace({{1150, 2130}, {1150, 2170}, {1168, 2170}, {1168, 2150}, {1170, 2150}, {1170, 2170}, {1190, 2170},
             {1190, 2130}},
            10);
    for (int k = 0; k < 8; ++k)
        uiQueueAnswer(IDYES);
    Generate(1.5, 2);
    const unsigned first = VertexRef(1168, 2150), second = VertexRef(1170, 2150);
    const std::vector<unsigned> hung = BankNeighbours(first);
    ASSERT_EQ(hung.size(), 1u);
    EXPECT_TRUE(BankNeighbours(second).empty());
    // Both corners' feet hang under the one bank point.
    int feet = 0;
    for (unsigned other : Neighbours(hung[0]))
        feet += IsEdge(other) ? 1 : 0;
    EXPECT_GE(feet, 3);
    const std::vector<ModalRecord> asked = MessageBoxesCaptioned("Banks overlap");
    ASSERT_FALSE(asked.empty());
    EXPECT_EQ(asked[0].text,
              "Banks are overlapping.\nYou should either choose steeper slopes to make the banks narrower,\nor "
              "simplify your design by removing short terrace edges.\n\nDo you want to continue?");
    EXPECT_EQ(asked[0].type, static_cast<UINT>(MB_YESNO | MB_ICONQUESTION));
    // The first Yes marks the corner it was asked at.
    EXPECT_NEAR(terrainTerraceVolumeState().markerY, 1168, 1e-6);
    EXPECT_NEAR(terrainTerraceVolumeState().markerX, 2150, 1e-6);
    // The generation went on round the terrace.
    EXPECT_EQ(BankNeighbours(VertexRef(1190, 2130)).size(), 3u);
}

TEST_F(BankCasesTest, NoToTheOverlapQuestionEndsTheGenerationKeepingWhatItMade) {
    PlaneGround(BankPlane{5, 0, 0, 0, 0}, 1100, 1240, 2070, 2230);
    Terrace({{1150, 2130}, {1150, 2170}, {1168, 2170}, {1168, 2150}, {1170, 2150}, {1170, 2170}, {1190, 2170},
             {1190, 2130}},
            10);
    uiQueueAnswer(IDNO);
    Generate(1.5, 2);
    EXPECT_EQ(MessageBoxesCaptioned("Banks overlap").size(), 1u);
    // The sides before the notch's floor have their banks, those after none.
    EXPECT_EQ(BankNeighbours(VertexRef(1150, 2170)).size(), 3u);
    EXPECT_TRUE(BankNeighbours(VertexRef(1190, 2170)).empty());
    EXPECT_TRUE(BankNeighbours(VertexRef(1190, 2130)).empty());
    // The last station before the question is on the toe.
    EXPECT_FALSE(Points(kTerraceBankFlag).empty());
}

struct NamingCase {
    int serial;
    char suffix;
    const char* cut;   // the names' stems, the number between stem and suffix
    const char* fill;
    const char* edge;
};

TEST_F(BankCasesTest, BankPointsAreNumberedInTheOrderMadeAndTakeTheSuffix) {
    for (const NamingCase c : {NamingCase{1, 'a', "tbz", "bbz", "sbza"}, NamingCase{0, 0, "tbz", "bbz", "sbz"},
                               NamingCase{0, 'q', "tbzq", "bbzq", "sbzq"}}) {
        SCOPED_TRACE(c.edge);
        RemoveAll();
        // Cut to the north, fill to the south; no station on the ground.
        PlaneGround(BankPlane{10, 0, 2146, 0, 0.1}, 1100, 1240, 2080, 2220);
        Terrace({{1150, 2130}, {1150, 2160}, {1190, 2160}, {1190, 2130}}, 10);
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.addSerial = c.serial;
        s.bankSuffix = c.suffix;
        s.nameCounter = 1;
        Generate(1.5, 2);
        const std::vector<BankSitePoint> banks = Points(kTerraceBankFlag);
        ASSERT_EQ(banks.size(), 36u);
        std::set<int> numbers;
        for (const BankSitePoint& b : banks) {
            const bool cut = b.z > 10;
            const std::string stem = cut ? "tbz" : "bbz";
            ASSERT_EQ(b.name.rfind(stem, 0), 0u) << b.name;
            if (c.serial != 0) {
                std::size_t used = 0;
                numbers.insert(std::stoi(b.name.substr(3), &used));
                EXPECT_EQ(b.name.substr(3 + used), std::string(1, c.suffix));
            } else {
                EXPECT_EQ(b.name, cut ? c.cut : c.fill);
            }
        }
        for (const BankSitePoint& e : Points(kTerraceEdgeFlag))
            EXPECT_EQ(e.name, c.edge);
        if (c.serial != 0) {
            EXPECT_EQ(numbers.size(), 36u);
            EXPECT_EQ(*numbers.begin(), 1);
            EXPECT_EQ(*numbers.rbegin(), 36);
            EXPECT_EQ(s.nameCounter, 37);
            // The first made is the first vertex's bisector bank.
            const std::vector<unsigned> hung = BankNeighbours(Vertex(0));
            bool first = false;
            for (unsigned b : hung)
                first = first || At(b).name == "bbz1a" || At(b).name == "tbz1a";
            EXPECT_TRUE(first);
        } else {
            EXPECT_EQ(s.nameCounter, 1);
        }
    }
}

TEST_F(BankCasesTest, EscapeStopsTheGenerationKeepingTheSidesMade) {
    PlaneGround(kBelow, 1100, 1240, 2080, 2220);
    Terrace({{1150, 2130}, {1150, 2160}, {1190, 2160}, {1190, 2130}}, 10);
    {
        EscapeWhen escape(*this, *m_cad, "Doing side 2 of 4");
        Generate(1.5, 2);
        EXPECT_TRUE(escape.Pressed());
    }
    // The run reads the latch to end its passes.
    EXPECT_NE(terrainFamilies().terrace.escape, 0);
    // The first side is complete (its corners' fans on it); the later sides
    // were never begun.
    EXPECT_EQ(BankNeighbours(Vertex(0)).size(), 2u);
    EXPECT_EQ(BankNeighbours(Vertex(1)).size(), 2u);
    EXPECT_TRUE(BankNeighbours(VertexRef(1190, 2130)).empty());
    int west = 0, others = 0;
    for (const BankSitePoint& e : Points(kTerraceEdgeFlag))
        (std::fabs(e.y - 1150) < 1e-6 ? west : others) += 1;
    EXPECT_EQ(west, 5);
    EXPECT_EQ(others, 0);
}

}  // namespace

namespace {

// So many stations that the generation writes part way: the result is the
// terrace a single write would give, the edge and toe each one ring.
TEST_F(BankCasesTest, AGenerationOfManyStationsWritesPartWayAndStaysWhole) {
    PlaneGround(kBelow, 1120, 1190, 2110, 2180);
    Terrace({{1150, 2140}, {1150, 2150}, {1160, 2150}, {1160, 2140}}, 10);
    TerraceCommandState& s = terrainFamilies().terraceState;
    s.spacing = 0.001;
    s.searchDistance = 6;
    Generate(1.5, 2);
    const std::vector<BankSitePoint> banks = Points(kTerraceBankFlag);
    const std::vector<BankSitePoint> edges = Points(kTerraceEdgeFlag);
    // 9,999 stations a side (the last short of the corner by the spacing).
    EXPECT_EQ(edges.size(), 4u * 9999);
    EXPECT_EQ(banks.size(), 4u * 9999 + 12);
    std::vector<unsigned> toe, edge;
    for (const BankSitePoint& b : banks)
        toe.push_back(b.ref);
    for (std::size_t i = 0; i < 4; ++i)
        edge.push_back(Vertex(i));
    for (const BankSitePoint& e : edges)
        edge.push_back(e.ref);
    EXPECT_TRUE(OneRing(toe));
    EXPECT_TRUE(OneRing(edge));
    for (const BankSitePoint& b : banks)
        ASSERT_NEAR(b.z, 8, 1e-9);
}

}  // namespace

namespace {

// A station where the ground meets the terrace's level is its own toe, as a
// vertex on the ground is: no bank point on top of its edge point, and the
// toe runs through it, so the banks' outline traces as one ring.
TEST_F(BankCasesTest, AStationOnTheGroundIsItsOwnToe) {
    // The level 10 is met at x 2145, a station of both long sides.
    PlaneGround(BankPlane{10, 0, 2145, 0, 0.1}, 1100, 1240, 2080, 2220);
    Terrace({{1150, 2130}, {1150, 2160}, {1190, 2160}, {1190, 2130}}, 10);
    Generate(1.5, 2);
    const std::vector<BankSitePoint> banks = Points(kTerraceBankFlag);
    ASSERT_FALSE(banks.empty());
    int onTheGround = 0;
    for (const BankSitePoint& e : Points(kTerraceEdgeFlag)) {
        for (const BankSitePoint& b : banks)
            EXPECT_GT(std::hypot(b.y - e.y, b.x - e.x), 1e-3) << e.name << " under " << b.name;
        if (std::fabs(e.x - 2145) > 1e-6)
            continue;
        ++onTheGround;
        // Its toe neighbours: the banks of the stations either side.
        EXPECT_EQ(BankNeighbours(e.ref).size(), 2u);
    }
    EXPECT_EQ(onTheGround, 2);
    unsigned start = Vertex(0);
    CMemFile network;
    ASSERT_GT(dbfFindLeftMost(start, 0, &network), 0u);
    unsigned count = 1000;
    CMemFile outline;
    EXPECT_EQ(dbfFindPolyEx(start, 0, count, 0, &outline), static_cast<int>(kPolyClosed));
}

}  // namespace
