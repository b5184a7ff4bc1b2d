// The terrace top: TOP points where banks from the perimeter at the cut or
// fill slope reach the terrace level, against positions worked by hand; and
// the terrace's elevation limits.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "escape_when.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_top.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"

namespace {

// The terrace: a rectangle on surface 2 with its corners (y, x) clockwise
// from the leftmost, seen with x up; its sides cross the ground's grid lines
// off its corners, so each side's ends get TOP points of their own.
// Stored coordinates go through the projection and back: a micrometre is
// as near as positions compare.
constexpr double kMicro = 1e-6;
constexpr double kWest = 1103, kEast = 1163, kSouth = 2107, kNorth = 2147;

class TerraceBankTopTest : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        TerraceCommandState& state = terrainFamilies().terraceState;
        state.groundSurface = 1;
        state.terraceSurface = 2;
        state.cutSlope = 1.5;
        state.fillSlope = 2;
        state.platformLevel = 10;
        terrainFamilies().terrace.perimPen = 0;
        terrainFamilies().terrace.escape = 0;
    }

    // A triangulated ground of 10 m cells from (1050, 2050), heights by plan
    // position.
    static void Ground(const std::function<double(double y, double x)>& height) {
        constexpr int kSide = 16;
        std::vector<std::vector<unsigned>> refs(kSide, std::vector<unsigned>(kSide));
        for (int i = 0; i < kSide; ++i)
            for (int j = 0; j < kSide; ++j) {
                const double y = 1050 + 10.0 * j, x = 2050 + 10.0 * i;
                refs[i][j] = Point("G" + std::to_string(i) + "_" + std::to_string(j), y, x, height(y, x), 1);
            }
        JoinGrid(refs, kSide, kSide);
    }
    // The terrace's corners joined round; the reference of its first corner.
    static unsigned Terrace(double z = 10) {
        const unsigned a = Point("T1", kWest, kSouth, z, 2);
        const unsigned b = Point("T2", kWest, kNorth, z, 2);
        const unsigned c = Point("T3", kEast, kNorth, z, 2);
        const unsigned d = Point("T4", kEast, kSouth, z, 2);
        Line(a, b);
        Line(b, c);
        Line(c, d);
        Line(d, a);
        return a;
    }
    // The perimeter traced as the terrace commands trace it.
    static void Trace(unsigned ref, CMemFile& perimeter) {
        CMemFile network;
        ASSERT_EQ(dbfFindLeftMost(ref, 0, &network), 4u);
        unsigned& count = terrainFamilies().terraceState.perimeterCount;
        count = 1048576;
        ASSERT_EQ(dbfFindPolyEx(ref, 0, count, 0, &perimeter), 0);
        ASSERT_EQ(count, 5u);
    }
    // Work-surface points at the count corners (y, x), height 10, named
    // prefix and their index and joined round; their perimeter traced into
    // perimeter as the terrace commands trace it, its points in order into
    // ring (empty when the trace failed).
    static void TraceRing(const std::string& prefix, const double (*corners)[2], int count, CMemFile& perimeter,
                          std::vector<SURVCOORD>& ring) {
        std::vector<unsigned> refs;
        for (int i = 0; i < count; ++i)
            refs.push_back(Point(prefix + std::to_string(i), corners[i][0], corners[i][1], 10, 2));
        for (int i = 0; i < count; ++i)
            Line(refs[i], refs[(i + 1) % count]);
        CMemFile network;
        unsigned ref = refs[0];
        ring.clear();
        unsigned& traced = terrainFamilies().terraceState.perimeterCount;
        traced = 1048576;
        if (dbfFindLeftMost(ref, 0, &network) != static_cast<unsigned>(count) ||
            dbfFindPolyEx(ref, 0, traced, 0, &perimeter) != 0)
            return;
        ring.resize(traced);
        perimeter.SeekToBegin();
        for (SURVCOORD& corner : ring) {
            std::uint32_t at = 0;
            if (perimeter.Read(&at, 4) != 4u || !dbfGrabCoord(corner, at)) {
                ring.clear();
                return;
            }
        }
    }
    static void RemoveAll() {
        SURVCOORD rec{};
        unsigned ref = dbfStartCoord(rec, nullptr);
        while (ref != 0)
            ref = dbfRemCoordGrabNext(ref, rec);
    }
    struct Top {
        double y, x, z;
        unsigned short surface;
        unsigned ref;
    };
    // The TOP points by the side number their name carries, in the order
    // their chain joins them.
    static std::map<int, std::vector<Top>> Tops() {
        std::map<int, std::vector<Top>> tops;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (std::string(rec.name).rfind("TOP", 0) == 0)
                tops[std::stoi(rec.name + 3)].push_back({rec.y, rec.x, rec.z, rec.surface, ref});
        return tops;
    }
};

// Side by side: where a TOP point of the side lies for a ground height,
// worked by hand. The sides run clockwise, so the right of each is inside.
struct SideCase {
    int side;
    std::size_t points;  // ground line crossings within the side and its two ends
    // Along the side from its start: the coordinate that varies.
    bool alongX;
    double from, to;
    // The TOP point's other coordinate, the side's own moved inwards by w.
    double line;
    double inwards;  // +1 or -1
};
const SideCase kSides[] = {
    {1, 10, true, kSouth, kNorth, kWest, +1},  // northwards on the west side: east is inside
    {2, 14, false, kWest, kEast, kNorth, -1},  // eastwards on the north side: south is inside
    {3, 10, true, kNorth, kSouth, kEast, -1},  // southwards on the east side: west is inside
    {4, 14, false, kEast, kWest, kSouth, +1},  // westwards on the south side: north is inside
};

// Three cases on a level ground: 3 m below in fill at 2 gives 6
// m, at the level 0, 1 m above in cut at 1.5 gives 1.5.
TEST_F(TerraceBankTopTest, LevelGroundPutsEachSidesTopAtItsBankWidthInside) {
    const struct { double ground, w; } cases[] = {{7, 6}, {10, 0}, {11, 1.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.ground);
        RemoveAll();
        Ground([&](double, double) { return c.ground; });
        CMemFile perimeter;
        Trace(Terrace(), perimeter);
        terrainGenerateBankTop(perimeter);
        const auto tops = Tops();
        ASSERT_EQ(tops.size(), 4u);
        for (const SideCase& s : kSides) {
            SCOPED_TRACE(s.side);
            const std::vector<Top>& side = tops.at(s.side);
            ASSERT_EQ(side.size(), s.points);
            bool atStart = false, atEnd = false;
            for (const Top& t : side) {
                const double along = s.alongX ? t.x : t.y;
                const double across = s.alongX ? t.y : t.x;
                EXPECT_NEAR(across, s.line + s.inwards * c.w, kMicro);
                EXPECT_GE(along, std::min(s.from, s.to) - kMicro);
                EXPECT_LE(along, std::max(s.from, s.to) + kMicro);
                EXPECT_DOUBLE_EQ(t.z, 10);
                EXPECT_EQ(t.surface, 2);
                atStart = atStart || std::fabs(along - s.from) < kMicro;
                atEnd = atEnd || std::fabs(along - s.to) < kMicro;
            }
            EXPECT_TRUE(atStart);
            EXPECT_TRUE(atEnd);
        }
    }
}

// A ground rising eastwards, 0.1 per metre, from 5.3 on the west side to
// 11.3 on the east: fill below the level 10 and cut above it, and the north
// and south sides' TOP points move from one to the other along them.
TEST_F(TerraceBankTopTest, SlopingGroundTakesFillBelowTheLevelAndCutAbove) {
    const auto ground = [](double y, double) { return 5 + 0.1 * (y - 1100); };
    const auto width = [&](double y) {
        const double z = ground(y, 0);
        return z <= 10 ? (10 - z) * 2 : (z - 10) * 1.5;
    };
    Ground(ground);
    CMemFile perimeter;
    Trace(Terrace(), perimeter);
    terrainGenerateBankTop(perimeter);
    const auto tops = Tops();
    ASSERT_EQ(tops.size(), 4u);
    // West and east sides at one height each: 9.4 m in fill, 1.95 m in cut.
    for (const Top& t : tops.at(1))
        EXPECT_NEAR(t.y, kWest + 9.4, kMicro);
    for (const Top& t : tops.at(3))
        EXPECT_NEAR(t.y, kEast - 1.95, kMicro);
    // North side southwards from its line, south side northwards, by the
    // width at the point's own y, which the bank leaves square to the side.
    int cut = 0;
    for (const Top& t : tops.at(2)) {
        EXPECT_NEAR(t.x, kNorth - width(t.y), kMicro) << t.y;
        cut += ground(t.y, 0) > 10 ? 1 : 0;
    }
    for (const Top& t : tops.at(4))
        EXPECT_NEAR(t.x, kSouth + width(t.y), kMicro) << t.y;
    // Of the crossings, those east of y 1150 (1157, 1160 and the end 1163)
    // are in cut.
    EXPECT_EQ(cut, 3);
}

// Each side's TOP points are one chain of ordinary lines in chainage order
// and nothing joins two sides' chains.
TEST_F(TerraceBankTopTest, EachSidesPointsAreChainedByOrdinaryLines) {
    Ground([](double, double) { return 7; });
    CMemFile perimeter;
    Trace(Terrace(), perimeter);
    terrainGenerateBankTop(perimeter);
    std::map<unsigned, int> sideOf;
    for (const auto& [side, points] : Tops())
        for (const Top& t : points)
            sideOf[t.ref] = side;
    std::map<int, int> lines;
    SURVCOORD rec{};
    for (const auto& [ref, side] : sideOf) {
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        for (int slot = 0; slot < kOwnLines; ++slot) {
            if (rec.lines[slot] == 0)
                continue;
            ASSERT_EQ(sideOf.count(rec.lines[slot]), 1u);
            EXPECT_EQ(sideOf[rec.lines[slot]], side);
            EXPECT_EQ(rec.features >> slot & 1, 0);
            ++lines[side];
        }
    }
    for (const SideCase& s : kSides)
        EXPECT_EQ(lines[s.side], static_cast<int>(s.points) - 1) << s.side;
    // The chain runs in order along the side: no line is longer than the
    // widest gap between crossings (7 m on the north side).
    for (const auto& [ref, side] : sideOf) {
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        SURVCOORD other{};
        for (std::uint32_t to : rec.lines)
            if (to != 0 && dbfGrabCoord(other, to)) {
                EXPECT_LE(std::hypot(other.y - rec.y, other.x - rec.x), 7 + kMicro);
            }
    }
}

// Without ground under the sides nothing is added and nothing is said.
TEST_F(TerraceBankTopTest, NoGroundAddsNothing) {
    CMemFile perimeter;
    Trace(Terrace(), perimeter);
    uiClearAnswers();
    terrainGenerateBankTop(perimeter);
    EXPECT_TRUE(Tops().empty());
    EXPECT_TRUE(uiModalRecords().empty());
}

// Escape once the first side's points are there: the top stops after that
// side and keeps them.
TEST_F(TerraceBankTopTest, EscapeStopsAfterTheSideInHand) {
    Ground([](double, double) { return 7; });
    CMemFile perimeter;
    Trace(Terrace(), perimeter);
    const long before = dbfApproxPointCount();
    EscapeWhen escape(*m_cad, [&] { return dbfApproxPointCount() > before; });
    terrainGenerateBankTop(perimeter);
    EXPECT_TRUE(escape.Pressed());
    const auto tops = Tops();
    ASSERT_EQ(tops.size(), 1u);
    EXPECT_EQ(tops.begin()->first, 1);
    EXPECT_EQ(tops.begin()->second.size(), kSides[0].points);
}

// A triangle of three bearings none square to the grid, over a ground
// sloping both ways: every side's TOP points lie within the side, at the
// width its ground at their foot gives, on the side of the opposite corner.
TEST_F(TerraceBankTopTest, SidesAtAnyBearingPutTheirTopsAtTheirFootsWidth) {
    const auto ground = [](double y, double x) { return 5 + 0.05 * (y - 1050) + 0.03 * (x - 2050); };
    Ground(ground);
    const double corners[3][2] = {{1083, 2071}, {1131, 2167}, {1172, 2093}};
    CMemFile perimeter;
    std::vector<SURVCOORD> ring;
    TraceRing("V", corners, 3, perimeter, ring);
    ASSERT_EQ(ring.size(), 4u);
    terrainGenerateBankTop(perimeter);
    const auto tops = Tops();
    ASSERT_EQ(tops.size(), 3u);
    for (int side = 1; side <= 3; ++side) {
        SCOPED_TRACE(side);
        const SURVCOORD& p = ring[side - 1];
        const SURVCOORD& o = ring[side];
        const SURVCOORD& third = ring[side == 3 ? 1 : side + 1];
        const double h = std::hypot(o.y - p.y, o.x - p.x);
        const double uy = (o.y - p.y) / h, ux = (o.x - p.x) / h;
        const double thirdSide = uy * (third.x - p.x) - ux * (third.y - p.y);
        const std::vector<Top>& points = tops.at(side);
        ASSERT_GE(points.size(), 2u);
        bool atStart = false, atEnd = false;
        for (const Top& t : points) {
            const double c = uy * (t.y - p.y) + ux * (t.x - p.x);
            const double across = uy * (t.x - p.x) - ux * (t.y - p.y);
            EXPECT_GE(c, -kMicro);
            EXPECT_LE(c, h + kMicro);
            const double z = ground(p.y + uy * c, p.x + ux * c);
            const double w = z <= 10 ? (10 - z) * 2 : (z - 10) * 1.5;
            EXPECT_NEAR(std::fabs(across), w, 1e-5) << c;
            if (w > 1e-3) {
                EXPECT_GT(across * thirdSide, 0) << c;
            }
            atStart = atStart || std::fabs(c) < kMicro;
            atEnd = atEnd || std::fabs(c - h) < kMicro;
        }
        EXPECT_TRUE(atStart);
        EXPECT_TRUE(atEnd);
    }
}

// Two corners at one place make a side of no length, which has no
// direction to put a bank square to: it gives no TOP points, and neither a
// point off the terrace nor one at no place; the sides after it still get
// theirs.
TEST_F(TerraceBankTopTest, ASideOfNoLengthGivesNoTopPoints) {
    Ground([](double, double) { return 7; });
    const unsigned a = Point("T1", kWest, kSouth, 10, 2);
    const unsigned b = Point("T2", kWest, kNorth, 10, 2);
    const unsigned b2 = Point("T2b", kWest, kNorth, 10, 2);
    const unsigned c = Point("T3", kEast, kNorth, 10, 2);
    const unsigned d = Point("T4", kEast, kSouth, 10, 2);
    Line(a, b);
    Line(b, b2);
    Line(b2, c);
    Line(c, d);
    Line(d, a);
    CMemFile network, perimeter;
    unsigned ref = a;
    ASSERT_EQ(dbfFindLeftMost(ref, 0, &network), 5u);
    unsigned& count = terrainFamilies().terraceState.perimeterCount;
    count = 1048576;
    ASSERT_EQ(dbfFindPolyEx(ref, 0, count, 0, &perimeter), 0);
    ASSERT_EQ(count, 6u);
    uiClearAnswers();
    terrainGenerateBankTop(perimeter);
    const auto tops = Tops();
    EXPECT_EQ(tops.count(2), 0u);
    for (const auto& [side, points] : tops)
        for (const Top& t : points) {
            EXPECT_TRUE(std::isfinite(t.y) && std::isfinite(t.x)) << side;
            EXPECT_GE(t.y, kWest - kMicro);
            EXPECT_LE(t.y, kEast + kMicro);
            EXPECT_GE(t.x, kSouth - kMicro);
            EXPECT_LE(t.x, kNorth + kMicro);
        }
    EXPECT_EQ(tops.size(), 4u);
}

// Corners on the ground's own points, sides along and across its lines: the
// ground's crossings at a side's ends come back from the projection a hair
// before or after them, and each end still gets one TOP point of its own.
TEST_F(TerraceBankTopTest, CornersOnTheGroundsPointsGiveEachEndOneTopPoint) {
    Ground([](double y, double x) { return 7 + 0.01 * (y - 1050) + 0.02 * (x - 2050); });
    const double corners[4][2] = {{1090, 2070}, {1090, 2140}, {1170, 2160}, {1150, 2080}};
    CMemFile perimeter;
    std::vector<SURVCOORD> ring;
    TraceRing("C", corners, 4, perimeter, ring);
    ASSERT_EQ(ring.size(), 5u);
    terrainGenerateBankTop(perimeter);
    const auto tops = Tops();
    ASSERT_EQ(tops.size(), 4u);
    for (int side = 1; side <= 4; ++side) {
        SCOPED_TRACE(side);
        const SURVCOORD& p = ring[side - 1];
        const SURVCOORD& o = ring[side];
        const double h = std::hypot(o.y - p.y, o.x - p.x);
        const double uy = (o.y - p.y) / h, ux = (o.x - p.x) / h;
        int atStart = 0, atEnd = 0;
        std::vector<double> chainages;
        for (const Top& t : tops.at(side)) {
            const double c = uy * (t.y - p.y) + ux * (t.x - p.x);
            atStart += std::fabs(c) < 1e-3 ? 1 : 0;
            atEnd += std::fabs(c - h) < 1e-3 ? 1 : 0;
            chainages.push_back(c);
        }
        EXPECT_EQ(atStart, 1);
        EXPECT_EQ(atEnd, 1);
        // Nowhere along the side two TOP points at one place.
        std::sort(chainages.begin(), chainages.end());
        for (std::size_t k = 1; k < chainages.size(); ++k)
            EXPECT_GT(chainages[k] - chainages[k - 1], 1e-3) << chainages[k];
    }
}

class TerraceLimitsTest : public TerraceBankTopTest {};

// Lowest and highest of the work-surface points inside, zero heights and
// other surfaces left out; the mean of the network's own points.
TEST_F(TerraceLimitsTest, LimitsComeFromTheWorkSurfaceInsideAndTheMeanFromTheNetwork) {
    const unsigned first = Terrace(10);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, first));
    rec.z = 12;
    dbfStoreCoord(rec, first, 0);
    Point("inside low", 1120, 2120, 8.5, 2);
    Point("inside zero", 1121, 2121, 0, 2);
    Point("ground below", 1122, 2122, -30, 1);
    Point("outside low", 1170, 2120, 1, 2);
    Point("outside high", 1100, 2120, 99, 2);
    unsigned ref = 0;
    Named("T3", rec, &ref);
    double lowest = 0, highest = 0, mean = 0;
    uiClearAnswers();
    ASSERT_EQ(terrainTerraceLimits(rec, ref, lowest, highest, mean), 1);
    EXPECT_DOUBLE_EQ(lowest, 8.5);
    EXPECT_DOUBLE_EQ(highest, 12);
    EXPECT_DOUBLE_EQ(mean, (12 + 10 + 10 + 10) / 4.0);
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    EXPECT_STREQ(rec.name, "T1");
    EXPECT_TRUE(uiModalRecords().empty());
}

TEST_F(TerraceLimitsTest, ATerraceWithoutHeightsFails) {
    unsigned ref = Terrace(0);
    Point("inside zero", 1120, 2120, 0, 2);
    SURVCOORD rec{};
    double lowest = 0, highest = 0, mean = 0;
    uiClearAnswers();
    EXPECT_EQ(terrainTerraceLimits(rec, ref, lowest, highest, mean), 0);
    const auto boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "The terrace has no heights");
    EXPECT_EQ(lowest, 0);
    EXPECT_EQ(highest, 0);
}

TEST_F(TerraceLimitsTest, ADeadEndIsToldAndFails) {
    const unsigned a = Point("A", 1103, 2107, 10, 2);
    const unsigned b = Point("B", 1103, 2147, 10, 2);
    const unsigned c = Point("C", 1163, 2147, 10, 2);
    Line(a, b);
    Line(b, c);
    SURVCOORD rec{};
    unsigned ref = b;
    double lowest = 0, highest = 0, mean = 0;
    uiClearAnswers();
    EXPECT_EQ(terrainTerraceLimits(rec, ref, lowest, highest, mean), 0);
    const auto boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Connecting line not found");
}

// A point without lines is a network of its own, whose outline ends at once.
TEST_F(TerraceLimitsTest, APointWithoutLinesIsADeadEnd) {
    unsigned ref = Point("lonely", 1120, 2120, 5, 2);
    SURVCOORD rec{};
    double lowest = 0, highest = 0, mean = 0;
    uiClearAnswers();
    EXPECT_EQ(terrainTerraceLimits(rec, ref, lowest, highest, mean), 0);
    const auto boxes = Boxes("Error");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Connecting line not found");
}

// An L-shaped terrace: a point in its notch lies within the perimeter's
// rectangle but outside the terrace and counts for nothing; a point on a
// side counts as inside; one a hair outside or level with corners does not.
TEST_F(TerraceLimitsTest, OnlyPointsWithinTheOutlineCount) {
    // (y, x): the L's foot runs east along the south, its leg north on the
    // west; the notch is the north-east quarter.
    const double corners[6][2] = {{1100, 2100}, {1100, 2200}, {1150, 2200},
                                  {1150, 2150}, {1200, 2150}, {1200, 2100}};
    unsigned refs[6] = {};
    for (int i = 0; i < 6; ++i)
        refs[i] = Point("L" + std::to_string(i), corners[i][0], corners[i][1], 10, 2);
    for (int i = 0; i < 6; ++i)
        Line(refs[i], refs[(i + 1) % 6]);
    Point("notch", 1180, 2180, 50, 2);                  // within the rectangle, outside
    Point("across the leg", 1170, 2150 + 1e-3, 40, 2);  // a hair outside the leg's east side
    Point("level with a corner", 1200, 2160, 60, 2);    // outside, at the leg's north corners' y
    Point("on a side", 1125, 2200, 3, 2);               // on the east side of the foot
    Point("inside", 1120, 2120, 12, 2);
    unsigned ref = refs[3];
    SURVCOORD rec{};
    double lowest = 0, highest = 0, mean = 0;
    uiClearAnswers();
    ASSERT_EQ(terrainTerraceLimits(rec, ref, lowest, highest, mean), 1);
    EXPECT_DOUBLE_EQ(lowest, 3);
    EXPECT_DOUBLE_EQ(highest, 12);
    EXPECT_DOUBLE_EQ(mean, 10);
    EXPECT_STREQ(rec.name, "L0");
}

}  // namespace
