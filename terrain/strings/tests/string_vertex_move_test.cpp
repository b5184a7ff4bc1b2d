#include <cmath>
#include <numbers>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "string_edit_fixture.h"
#include "terrain/strings_commands.h"

namespace {

class StringVertexMove : public StringVertexMoveFixture {
protected:
    // Picks the vertex near (north, east) and drops it at the point.
    // The master and its chainage string share their vertices: the user
    // chooses which one is meant.
    void MoveVertex(const char* string, double north, double east, double toNorth, double toEast) {
        if (std::string(string) == "OPEN" || std::string(string) == "CHG_OPEN")
            uiQueueAnswer(IDOK, std::string("select 9087 ") + string);
        Typed(At(north, east));
        Start(stringsVertexMove);
        ASSERT_TRUE(HookRunning());
        EXPECT_EQ(Prompt(), "Indicate new position for the vertex.");
        MoveTo(toEast, toNorth);
        Click(toEast, toNorth);
        EXPECT_FALSE(HookRunning());
    }
};

TEST_F(StringVertexMove, EachMoveLeavesTheVertexWhereItWasDroppedAndTheFamilySettled) {
    const double kSkewed = 4 * std::cos(210 * std::numbers::pi / 180), kSkewedEast = 4 * std::sin(210 * std::numbers::pi / 180);
    const struct {
        const char* label;
        bool ring;
        const char* string;
        std::size_t index;  // of the vertex picked in its string
        double toNorth, toEast;
        // Where it ends (after the recalculation), its height.
        double endNorth, endEast, endZ;
    } cases[] = {
        // The kerb hangs 3 south of the first chainage vertex, 0.5 below:
        // twice as far is twice as low.
        {"offset vertex twice as far", false, "OKERB", 0, 2044, 1050, 2044, 1050, 103.0},
        {"offset vertex skewed 30 degrees", false, "OKERB", 0, 2050 + kSkewed, 1050 + kSkewedEast,
         2050 + kSkewed, 1050 + kSkewedEast, 104 - 0.5 * 4 / 3},
        {"offset vertex dragged across its parent", false, "OKERB", 0, 2053, 1050, 2050, 1050, 104},
        // A corner of the ring, the kerb to its left: dropped 3 out along the
        // bisector and 1 along the segment after it.
        // 4.0311 out where a unit offset lies 1.1180 long: an offset of
        // 3.6056, 0.15 up per unit from 106.
        {"left offset at a ring corner", true, "RKERB", 1, 2152, 1303.5, 2152, 1303.5, 106.540833},
        {"master interior vertex", false, "OPEN", 1, 2060, 1115, 2060, 1115, 104},
        // The chainage string's own vertex half way along the first segment.
        {"chainage string vertex", false, "CHG_OPEN", 1, 2053, 1081, 2053, 1081, 104},
        {"ring's first master vertex", true, "RING", 0, 2146, 1244, 2146, 1244, 106},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string& path = c.ring ? m_ring : m_open;
        const char* master = c.ring ? "RING" : "OPEN";
        const EditFamily before = Read(path);
        const EditVertex picked = Nth(before, c.string, c.index);
        MoveVertex(c.string, picked.x, picked.y, c.toNorth, c.toEast);
        const EditFamily after = Read(path);
        const EditVertex& moved = Nth(after, c.string, c.index);
        EXPECT_NEAR(moved.x, c.endNorth, 1e-4);
        EXPECT_NEAR(moved.y, c.endEast, 1e-4);
        EXPECT_NEAR(moved.z, c.endZ, 1e-4);
        ExpectSettled(path, master);
        EXPECT_NEAR(Nth(Read(path), c.string, c.index).x, c.endNorth, 1e-4);
        EXPECT_NEAR(Nth(Read(path), c.string, c.index).y, c.endEast, 1e-4);
        // The kerb hangs from the moved chainage vertex: 3 out, a little
        // more at the slight bend it now makes.
        if (std::string(c.string) == "CHG_OPEN") {
            const EditVertex kerb = AtChainage(Read(path), "OKERB", 30);
            EXPECT_GE(std::hypot(kerb.x - c.endNorth, kerb.y - c.endEast), 3 - 1e-6);
            EXPECT_LT(std::hypot(kerb.x - c.endNorth, kerb.y - c.endEast), 3.05);
        }
        // The master's other vertices stay.
        for (std::size_t i = 0; i < before.at(master).size(); ++i)
            if (std::string(c.string) != master || i != c.index) {
                EXPECT_DOUBLE_EQ(Nth(after, master, i).x, Nth(before, master, i).x) << i;
                EXPECT_DOUBLE_EQ(Nth(after, master, i).y, Nth(before, master, i).y) << i;
            }
        // Back to the start for the next case.
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

class StringVertexMoveBand : public StringVertexMove {};

TEST_F(StringVertexMoveBand, AMasterMoveReLaysItsChainageStringOnTheTwoNewSegments) {
    MoveVertex("OPEN", 2050, 1110, 2060, 1115);
    const EditFamily after = Read(m_open);
    // Half way along V0 (2050, 1050) - new V1 (2060, 1115), and along new
    // V1 - V2 (2090, 1140).
    const EditVertex first = AtChainage(after, "CHG_OPEN", 30);
    EXPECT_NEAR(first.x, 2055, 1e-9);
    EXPECT_NEAR(first.y, 1082.5, 1e-9);
    const EditVertex second = AtChainage(after, "CHG_OPEN", 85);
    EXPECT_NEAR(second.x, 2075, 1e-9);
    EXPECT_NEAR(second.y, 1127.5, 1e-9);
    EXPECT_NEAR(AtChainage(after, "CHG_OPEN", 60).x, 2060, 1e-9);
    // Beyond the two segments nothing moved.
    EXPECT_NEAR(AtChainage(after, "CHG_OPEN", 114.5).y, 1144.5, 1e-9);
    // The kerb follows 3 to the right of the new first segment, square to
    // it: the segment runs on bearing atan2(65, 10) from north.
    const double bearing = std::atan2(65.0, 10.0);
    const EditVertex kerb = AtChainage(after, "OKERB", 30);
    EXPECT_NEAR(kerb.x, 2055 - 3 * std::sin(bearing), 1e-6);
    EXPECT_NEAR(kerb.y, 1082.5 + 3 * std::cos(bearing), 1e-6);
    ExpectSettled(m_open, "OPEN");
}

TEST_F(StringVertexMoveBand, TheFirstVertexOfAnOpenMasterDrawsOnlyTheSegmentToTheNext) {
    uiQueueAnswer(IDOK, "select 9087 OPEN");
    Typed(At(2050, 1050));
    Start(stringsVertexMove);
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(SegmentsLeftBy([this] { MoveTo(1060, 2045); }), std::set<std::string>{Segment(1060, 2045, 1110, 2050)});
    // An interior vertex draws both.
    End();
    uiQueueAnswer(IDOK, "select 9087 OPEN");
    Typed(At(2090, 1140));
    Start(stringsVertexMove);
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(SegmentsLeftBy([this] { MoveTo(1130, 2095); }),
              (std::set<std::string>{Segment(1110, 2050, 1130, 2095), Segment(1130, 2095, 1149, 2090)}));
}

TEST_F(StringVertexMoveBand, EscapeAtThePickOrARightClickLeavesTheFileAsItWas) {
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "escape" : "right click");
        const std::string bytes = Bytes(m_open);
        if (escape) {
            Typed("[#]");
            Start(stringsVertexMove);
        } else {
            Typed(At(2047, 1050));
            Start(stringsVertexMove);
            ASSERT_TRUE(HookRunning());
            MoveTo(1070, 2040);
            RightClick(1070, 2040);
        }
        EXPECT_FALSE(HookRunning());
        EXPECT_EQ(Bytes(m_open), bytes);
    }
}

TEST_F(StringVertexMoveBand, AFamilyFileGoneAtTheClickIsSaidAndNothingWritten) {
    Typed(At(2047, 1050));
    Start(stringsVertexMove);
    ASSERT_TRUE(HookRunning());
    ExpectFileGoneAtClickSaid([&] { Click(1050, 2044); });
}

}  // namespace

namespace {

class StringVertexMoveRing : public StringVertexMove {
protected:
    // SQ, a closed square with its chainage string every 20 (the closing
    // edge's vertices at 120 and 140 after the last master vertex).
    std::string Square() {
        return AddChainageFamily(
            "SQ", {{0, 2150, 1180}, {40, 2150, 1220}, {80, 2190, 1220}, {120, 2190, 1180}, {160, 2150, 1180}},
            20, [](double) { return 104; }, true);
    }
    // SQ's corner at (north, east) picked and dropped at (toNorth, toEast).
    void MoveSquareCorner(double north, double east, double toNorth, double toEast) {
        uiQueueAnswer(IDOK, "select 9087 SQ");
        Typed(At(north, east));
        Start(stringsVertexMove);
        ASSERT_TRUE(HookRunning());
        Click(toEast, toNorth);
    }
    static std::vector<std::pair<double, double>> SquarePoints(const std::string& path, const char* name) {
        std::vector<std::pair<double, double>> points;
        const EditFamily read = ReadStrings(path, {name});
        for (const EditVertex& v : read.at(name))
            points.emplace_back(v.x, v.y);
        return points;
    }
};

TEST_F(StringVertexMoveRing, TheFirstVertexOfARingReLaysTheChainageStringOverTheClosingEdge) {
    const std::string path = Square();
    MoveSquareCorner(2150, 1180, 2146, 1176);
    const auto master = SquarePoints(path, "SQ");
    const auto chg = SquarePoints(path, "CHG_SQ");
    ASSERT_EQ(master.size(), 4u);
    ASSERT_EQ(chg.size(), 8u);
    EXPECT_EQ(master[0], (std::pair<double, double>{2146, 1176}));
    // The last master vertex stays where it was: a ring holds no copy of its
    // first vertex at the end to carry along, and pulling the last one
    // towards the new first by the closing length (40 of a 40 long side)
    // would drop it on the third corner.
    EXPECT_EQ(master[3], (std::pair<double, double>{2190, 1180}));
    // Half way from the new first vertex to the second, and from the last
    // to the new first; the others as they were.
    EXPECT_NEAR(chg[1].first, 2148, 1e-9);
    EXPECT_NEAR(chg[1].second, 1198, 1e-9);
    EXPECT_NEAR(chg[7].first, 2168, 1e-9);
    EXPECT_NEAR(chg[7].second, 1178, 1e-9);
    EXPECT_NEAR(chg[5].first, 2190, 1e-9);
    EXPECT_NEAR(chg[5].second, 1200, 1e-9);
}

TEST_F(StringVertexMoveRing, AnOffsetVertexWithoutItsParentVertexIsNotMoved) {
    // The kerb's first vertex claims a parent chainage the chainage string lacks.
    RewriteString(m_open, "OKERB",
                  [](UI_LIST& vertices) { static_cast<CVertexEle*>(vertices.First())->m_vertexRef = 5; });
    const std::string bytes = Bytes(m_open);
    const EditVertex kerb = Nth(Read(m_open), "OKERB", 0);
    Typed(At(kerb.x, kerb.y));
    Start(stringsVertexMove);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Bytes(m_open), bytes);
}

}  // namespace

namespace {

class StringVertexMoveChild : public StringVertexMove {};

// A child vertex dropped anywhere round its parent vertex comes back there
// from the family's recalculation, its height change keeping the ratio to
// its offset: right of an open master's corner (the ring's corner is in the
// table above) and left at both ends of the ring, where the closing edge
// meets the first.
TEST_F(StringVertexMoveChild, DroppedRoundItsParentVertexItStaysWithItsSlope) {
    const struct {
        const char* label;
        bool ring;
        const char* string;
        std::size_t index;
        double toNorth, toEast;
        double z;  // worked apart: parent height plus |offset| times the slope
    } cases[] = {
        // Corner (2050, 1110), in on 90 degrees, out on 36.870: a unit offset
        // lies 1.1180 long; the drop 5.6569 out is an offset of 5.0596, 6 to
        // 1 down from 104.
        {"right of an open corner", false, "OKERB", 2, 2046, 1114, 103.156726},
        // The ring's ends are laid square to their one segment: 3 north and 1
        // east is an offset of sqrt(10), 1 south and 4 east one of sqrt(17).
        {"left of the ring's first vertex", true, "RKERB", 0, 2153, 1251, 106.474342},
        {"left of the ring's last vertex", true, "RKERB", 5, 2189, 1244, 106.618466},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string& path = c.ring ? m_ring : m_open;
        const EditFamily before = Read(path);
        const EditVertex picked = Nth(before, c.string, c.index);
        MoveVertex(c.string, picked.x, picked.y, c.toNorth, c.toEast);
        ExpectSettled(path, c.ring ? "RING" : "OPEN");
        const EditVertex moved = Nth(Read(path), c.string, c.index);
        EXPECT_NEAR(moved.x, c.toNorth, 1e-4);
        EXPECT_NEAR(moved.y, c.toEast, 1e-4);
        EXPECT_NEAR(moved.z, c.z, 1e-5);
        TearDown();
        SetUp();
    }
}

}  // namespace

namespace {

class StringVertexMoveMouse : public StringVertexMove {};

// The pick and the drop given by the mouse on the window, not typed: the
// vertex follows the pointer and lands where the button went down.
TEST_F(StringVertexMoveMouse, ThePickAndTheDropComeFromTheMouseOnTheWindow) {
    const EditVertex kerb = Nth(Read(m_open), "OKERB", 0);
    VertexMoveClickWhenPicking click(*m_cad, PixelParam(kerb.x, kerb.y));
    Start(stringsVertexMove);
    EXPECT_TRUE(click.clicked);
    ASSERT_TRUE(HookRunning());
    EXPECT_EQ(Prompt(), "Indicate new position for the vertex.");
    const LPARAM on = PixelParam(2043, 1052);
    const std::set<std::string> band = SegmentsLeftBy([&] { m_cad->SendMessage(WM_MOUSEMOVE, 0, on); });
    const auto [h, v] = Cursor();
    EXPECT_NEAR(h, 1052, 1.0);
    EXPECT_NEAR(v, 2043, 1.0);
    // The kerb's first vertex has only the segment to its next one.
    EXPECT_EQ(band.size(), 1u);
    m_cad->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, on);
    m_cad->SendMessage(WM_LBUTTONUP, 0, on);
    EXPECT_FALSE(HookRunning());
    ExpectSettled(m_open, "OPEN");
    const EditVertex moved = Nth(Read(m_open), "OKERB", 0);
    EXPECT_NEAR(moved.x, v, 1e-6);
    EXPECT_NEAR(moved.y, h, 1e-6);
}

}  // namespace

namespace {

class StringVertexMoveRingEnd : public StringVertexMoveRing {};

TEST_F(StringVertexMoveRingEnd, TheLastVertexOfARingReLaysTheClosingEdgeToTheFirst) {
    const std::string path = Square();
    MoveSquareCorner(2190, 1180, 2194, 1176);
    const auto master = SquarePoints(path, "SQ");
    const auto chg = SquarePoints(path, "CHG_SQ");
    ASSERT_EQ(master.size(), 4u);
    ASSERT_EQ(chg.size(), 8u);
    EXPECT_EQ(master[3], (std::pair<double, double>{2194, 1176}));
    EXPECT_EQ(master[0], (std::pair<double, double>{2150, 1180}));
    // Half way from the third corner to the new last one, and from there
    // to the first: the vertices at 100 and 140.
    EXPECT_NEAR(chg[5].first, 2192, 1e-9);
    EXPECT_NEAR(chg[5].second, 1198, 1e-9);
    EXPECT_NEAR(chg[7].first, 2172, 1e-9);
    EXPECT_NEAR(chg[7].second, 1178, 1e-9);
    EXPECT_NEAR(chg[6].first, 2194, 1e-9);
    EXPECT_NEAR(chg[6].second, 1176, 1e-9);
    EXPECT_NEAR(chg[1].first, 2150, 1e-9);
    EXPECT_NEAR(chg[1].second, 1200, 1e-9);
}

}  // namespace

namespace {

class StringVertexMoveSkewed : public StringVertexMove {};

// A skewed child vertex moved again keeps its offset line square to the
// parent: a drop 66.6 degrees off square, on its own side of the parent, is
// not pulled back onto the parent vertex, left or right.
TEST_F(StringVertexMoveSkewed, ASkewedVertexMovedAgainLandsWhereDroppedOnEitherSide) {
    const struct {
        const char* label;
        bool ring;
        const char* string;
        std::size_t index;
        double firstNorth, firstEast;    // 4 out, 30 degrees off square
        double secondNorth, secondEast;  // 3 out, 66.6 degrees off square the other way
    } cases[] = {
        {"left of a ring corner", true, "RKERB", 1, 2152.203959, 1296.661952, 2152.298133, 1301.928363},
        {"right of an open corner", false, "OKERB", 2, 2047.796041, 1113.338048, 2047.701865, 1108.071639},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string& path = c.ring ? m_ring : m_open;
        const char* master = c.ring ? "RING" : "OPEN";
        const EditVertex picked = Nth(Read(path), c.string, c.index);
        MoveVertex(c.string, picked.x, picked.y, c.firstNorth, c.firstEast);
        ExpectSettled(path, master);
        const EditVertex skewed = Nth(Read(path), c.string, c.index);
        // The corner's unit offset lies 1 / cos(26.565 degrees) long.
        EXPECT_NEAR(std::fabs(skewed.offset), 4 * std::cos(0.463648), 1e-4);
        EXPECT_NEAR(skewed.angle, 30 * std::numbers::pi / 180, 1e-5);
        EXPECT_NEAR(skewed.x, c.firstNorth, 1e-4);
        MoveVertex(c.string, skewed.x, skewed.y, c.secondNorth, c.secondEast);
        ExpectSettled(path, master);
        const EditVertex moved = Nth(Read(path), c.string, c.index);
        EXPECT_NEAR(moved.x, c.secondNorth, 1e-4);
        EXPECT_NEAR(moved.y, c.secondEast, 1e-4);
        TearDown();
        SetUp();
    }
}

}  // namespace
