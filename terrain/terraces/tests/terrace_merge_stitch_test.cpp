// The pieces of a terrace's merge on a real point database: the ground lines
// a perimeter side cuts, the sectors and nearest ground points a perimeter
// point is joined to (against Python's own count), and the joins dropped
// for crossing a ground line.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "terrace_merge.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

constexpr double kStitchPi = std::numbers::pi;

bool StitchHasLine(unsigned a, unsigned b) {
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, a))
        return false;
    for (std::uint32_t ref : rec.lines)
        if (ref == b)
            return true;
    for (std::uint32_t ref : rec.shadows)
        if (ref == b)
            return true;
    return false;
}

void StitchMark(unsigned ref, std::uint8_t mark) {
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    rec.work[0] = mark;
    dbfStoreCoordFlags(rec, ref);
}

class TerraceMergeStitchTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        terrainFamilies().terrace.escape = 0;
    }
    // A perimeter point: a terrace copy on the ground surface, marked 2.
    static unsigned PerimeterPoint(const std::string& name, double y, double x) {
        const unsigned ref = Point(name, y, x, 12, 1);
        StitchMark(ref, 2);
        return ref;
    }
    static TerraceStitchSlots Nearest(unsigned p) {
        TerraceStitchSlots slots{};
        SURVCOORD rec{};
        EXPECT_TRUE(dbfGrabCoord(rec, p));
        terrainNearestBySector(p, rec, slots);
        return slots;
    }
};

// A side of length 5 looks for crossing ground lines from points within 25
// of its box, one of 40 within 80 (twice its length); a line whose two ends
// lie beyond that is not met.
TEST_F(TerraceMergeStitchTest, ASideCutsTheGroundLinesOfPointsWithinTwiceItsLengthAtLeast25) {
    const struct {
        double length;
        double reach;  // of the ground line's nearer end from the side
        bool cut;
    } cases[] = {
        {5, 24.9, true},  {5, 25.1, false},  {12.5, 24.9, true}, {12.5, 25.1, false},
        {20, 39.9, true}, {20, 40.1, false}, {40, 79.9, true},   {40, 80.1, false},
    };
    int k = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.length << " / " << c.reach);
        // Each case in a band of y of its own.
        const double y0 = 1050 + 90.0 * k;
        const std::string tag = std::to_string(k++);
        const unsigned a = Point("A" + tag, y0, 2400, 12, 2);
        const unsigned b = Point("B" + tag, y0 + c.length, 2400, 12, 2);
        // The ground line crosses the side square in its middle; its far end
        // lies one further out than its near one.
        const double y = y0 + c.length / 2;
        const unsigned near = Point("N" + tag, y, 2400 - c.reach, 5);
        const unsigned far = Point("F" + tag, y, 2400 + c.reach + 1, 5);
        Line(near, far);
        terrainCutGroundLines(a, b);
        EXPECT_EQ(StitchHasLine(near, far), !c.cut);
        EXPECT_EQ(StitchHasLine(far, near), !c.cut);
    }
}

// A crossing feature line goes too; a line to a terrace copy (mark 2), one
// on another surface and one beside the side stay; the side's own lines
// stay.
TEST_F(TerraceMergeStitchTest, ASideCutsFeatureLinesButNotTheTerraceOrOtherSurfaces) {
    const unsigned a = PerimeterPoint("A", 1200, 2300);
    const unsigned b = PerimeterPoint("B", 1210, 2300);
    Line(a, b);
    const unsigned f1 = Point("F1", 1202, 2290, 5), f2 = Point("F2", 1202, 2310, 5);
    Line(f1, f2, true);
    const unsigned t1 = PerimeterPoint("T1", 1204, 2290), t2 = PerimeterPoint("T2", 1204, 2310);
    Line(t1, t2);
    const unsigned s1 = Point("S1", 1206, 2290, 5, 2), s2 = Point("S2", 1206, 2310, 5, 2);
    Line(s1, s2);
    const unsigned n1 = Point("N1", 1215, 2290, 5), n2 = Point("N2", 1215, 2310, 5);
    Line(n1, n2);
    terrainCutGroundLines(a, b);
    EXPECT_FALSE(StitchHasLine(f1, f2));
    EXPECT_FALSE(StitchHasLine(f2, f1));
    EXPECT_TRUE(StitchHasLine(t1, t2));
    EXPECT_TRUE(StitchHasLine(s1, s2));
    EXPECT_TRUE(StitchHasLine(n1, n2));
    EXPECT_TRUE(StitchHasLine(a, b));
}

// The cut line is drawn once, exclusive-or, over its screen image, and the
// window draws in copy mode again afterwards.
TEST_F(TerraceMergeStitchTest, ACutLineIsDrawnOnceInExclusiveOr) {
    terrainFamilies().terrace.lineType = 1;
    const unsigned a = PerimeterPoint("A", 1200, 2150);
    const unsigned b = PerimeterPoint("B", 1240, 2150);
    const unsigned g1 = Point("G1", 1220, 2130, 5), g2 = Point("G2", 1220, 2170, 5);
    Line(g1, g2);
    const std::vector<std::string> calls = CallsWhile([&] {
        terrainCutGroundLines(a, b);
        m_cad->gsDisplayLine(1300, 2100, 1350, 2100, 1, 1, 0.0f, nullptr);
    });
    const std::string cut = Segment(1220, 2130, 1220, 2170), after = Segment(1300, 2100, 1350, 2100);
    int drawn = 0;
    std::string from;
    for (const std::string& call : calls) {
        if (call.rfind("MoveTo(", 0) == 0)
            from = call.substr(6);
        else if (call.rfind("LineTo(", 0) == 0) {
            drawn += from + "-" + call.substr(6) == cut ? 1 : 0;
            from = call.substr(6);
        }
    }
    EXPECT_EQ(drawn, 1);
    const std::map<std::string, int> modes = LastDrawModes(calls, {cut, after});
    EXPECT_EQ(modes.at(cut), 7);
    EXPECT_EQ(modes.at(after), 13);
    EXPECT_FALSE(StitchHasLine(g1, g2));
}

// Bearings from the x axis towards y; a boundary goes to the sector tried
// first.
TEST(TerraceStitchSector, BearingsFallInTheirSectorsBoundariesToTheLowerOne) {
    const double e = kStitchPi / 8;
    const struct {
        double bearing;
        int sector;
    } cases[] = {
        {0, 0},
        {-1e-13, 0},
        {e, 0},
        {e + 1e-9, 1},
        {2 * e, 1},
        {3 * e, 1},
        {3 * e + 1e-9, 2},
        {4 * e, 2},
        {kStitchPi, 4},
        {-kStitchPi / 2, 6},
        {13 * e, 6},
        {13 * e + 1e-9, 7},
        {15 * e - 1e-9, 7},
        {15 * e, 0},
        {-e, 0},
        {-e - 1e-9, 7},
        {2 * kStitchPi - 1e-15, 0},
        {std::numeric_limits<double>::quiet_NaN(), -1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(terrainStitchSector(c.bearing), c.sector) << c.bearing;
}

// Random ground points round a perimeter point: each sector's nearest within
// 20 in x and y, as Python finds it from the same points.
TEST_F(TerraceMergeStitchTest, EachSectorsNearestAgreesWithPython) {
    const double py = 1400, px = 2400;
    const unsigned p = PerimeterPoint("P", py, px);
    std::vector<unsigned> refs;
    std::vector<std::pair<double, double>> offsets;  // (dy, dx)
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return ((seed >> 8) & 0xFFFF) / 65535.0;
    };
    for (int i = 0; i < 80; ++i) {
        const double dy = std::round((next() * 52 - 26) * 1000) / 1000;
        const double dx = std::round((next() * 52 - 26) * 1000) / 1000;
        offsets.emplace_back(dy, dx);
        refs.push_back(Point("R" + std::to_string(i), py + dy, px + dx, 3 + i));
    }
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("stitch_" + std::to_string(::getpid()) + ".txt");
    {
        std::ofstream out(file);
        out.precision(17);
        for (const auto& [dy, dx] : offsets)
            out << py + dy << ' ' << px + dx << '\n';
    }
    const std::filesystem::path answer = file.string() + ".out";
    const std::string script =
        "import math,sys\n"
        "pts=[tuple(map(float,l.split())) for l in open(sys.argv[1])]\n"
        "best=[None]*8\n"
        "for i,(y,x) in enumerate(pts):\n"
        "  dy=y-1400.0; dx=x-2400.0\n"
        "  if abs(dy)>20 or abs(dx)>20: continue\n"
        "  b=math.atan2(dy,dx)\n"
        "  b=b+2*math.pi if b<0 else b\n"
        "  k=int(math.floor((b+math.pi/8)/(math.pi/4)))%8\n"
        "  d=math.hypot(dx,dy)\n"
        "  if best[k] is None or d<best[k][0]: best[k]=(d,i)\n"
        "print(' '.join(str(-1 if s is None else s[1]) for s in best))\n";
    const std::filesystem::path scriptFile = file.string() + ".py";
    std::ofstream(scriptFile) << script;
    const std::string command =
        "python3 '" + scriptFile.string() + "' '" + file.string() + "' > '" + answer.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(answer);
    std::vector<int> expected(8);
    for (int& index : expected)
        in >> index;
    std::filesystem::remove(file);
    std::filesystem::remove(answer);
    std::filesystem::remove(scriptFile);

    const TerraceStitchSlots slots = Nearest(p);
    int filled = 0;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const unsigned want = expected[k] < 0 ? 0u : refs[static_cast<std::size_t>(expected[k])];
        EXPECT_EQ(slots[k].ref, want);
        if (want != 0) {
            ++filled;
            const auto& [dy, dx] = offsets[static_cast<std::size_t>(expected[k])];
            EXPECT_NEAR(slots[k].distance, std::hypot(dy, dx), 1e-9);
            EXPECT_DOUBLE_EQ(slots[k].y, py + dy);
            EXPECT_DOUBLE_EQ(slots[k].x, px + dx);
        } else {
            EXPECT_EQ(slots[k].distance, kTerraceStitchEmpty);
        }
    }
    // The points give most sectors a candidate.
    EXPECT_GE(filled, 6);
}

// The square of 20 bounds x and y each: beyond it nothing is joined, however
// empty its sector, and its corners are within. Marked points, points at
// height 0 and points of other surfaces are never candidates.
TEST_F(TerraceMergeStitchTest, OnlyFreeGroundPointsWithin20InXAndYAreCandidates) {
    const double py = 1300, px = 2300;
    const unsigned p = PerimeterPoint("P", py, px);
    Point("X+", py, px + 20.5, 5);                                // sector 0, too far in x
    const unsigned corner = Point("C", py + 19.9, px + 19.9, 5);  // sector 1, 28 away
    const unsigned up = Point("Y+", py + 19.9, px, 5);            // sector 2
    Point("X-", py + 0.5, px - 20.01, 5);                         // sector 4, too far in x
    Point("Yfar", py - 20.2, px - 3, 5);                          // sector 6, too far in y
    const unsigned one = Point("M1", py - 15, px, 5);
    StitchMark(one, 1);
    const unsigned two = Point("M2", py - 16, px, 5);
    StitchMark(two, 2);
    Point("Z0", py - 17, px, 0);
    Point("S2", py - 18, px, 5, 2);
    const unsigned free = Point("F", py - 19.5, px, 5);
    const TerraceStitchSlots slots = Nearest(p);
    const unsigned expected[8] = {0, corner, up, 0, 0, 0, free, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(slots[k].ref, expected[k]) << k;
    EXPECT_NEAR(slots[1].distance, std::hypot(19.9, 19.9), 1e-9);
}

// A candidate on the bearing pi/8 goes to sector 0; of two equally near
// points in a sector the first met stays.
TEST_F(TerraceMergeStitchTest, TheBoundaryGoesToSectorZeroAndTiesKeepTheFirst) {
    const double py = 1600, px = 2600;
    const unsigned p = PerimeterPoint("P", py, px);
    const unsigned edge = Point("E", py + 10 * std::sin(kStitchPi / 8), px + 10 * std::cos(kStitchPi / 8), 5);
    const double b1 = 3 * kStitchPi / 4 - 0.1, b2 = 3 * kStitchPi / 4 + 0.1;
    const unsigned t1 = Point("T1", py + 8 * std::sin(b1), px + 8 * std::cos(b1), 5);
    const unsigned t2 = Point("T2", py + 8 * std::sin(b2), px + 8 * std::cos(b2), 5);
    // The first of the two the database's walk meets.
    RRect window{py + 20, py - 20, px - 20, px + 20};
    SURVCOORD rec{};
    unsigned first = 0;
    for (unsigned ref = dbfStartCoord(rec, &window); ref != 0 && first == 0; ref = dbfNextCoord(rec, ref))
        if (ref == t1 || ref == t2)
            first = ref;
    ASSERT_NE(first, 0u);
    const TerraceStitchSlots slots = Nearest(p);
    EXPECT_EQ(slots[0].ref, edge);
    EXPECT_EQ(slots[1].ref, 0u);
    EXPECT_EQ(slots[3].ref, first);
}

// A join that would cross a ground line is dropped; the line's own ends
// stay candidates.
TEST_F(TerraceMergeStitchTest, AJoinAcrossAGroundLineIsDropped) {
    const double py = 1200, px = 2500;
    const unsigned p = PerimeterPoint("P", py, px);
    const unsigned q = Point("Q", py - 10, px + 5, 5);  // sector 7
    const unsigned r = Point("R", py + 10, px + 5, 5);  // sector 1
    Line(q, r);
    const unsigned c = Point("C", py, px + 10, 5);  // sector 0, behind the line
    Line(c, Point("C2", py, px + 30, 5));
    TerraceStitchSlots slots = Nearest(p);
    ASSERT_EQ(slots[0].ref, c);
    ASSERT_EQ(slots[1].ref, r);
    ASSERT_EQ(slots[7].ref, q);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, p));
    terrainDropCrossingCandidates(p, rec, slots);
    EXPECT_EQ(slots[0].ref, 0u);
    EXPECT_EQ(slots[0].distance, kTerraceStitchEmpty);
    EXPECT_EQ(slots[1].ref, r);
    EXPECT_EQ(slots[7].ref, q);
}

// Two perimeter points facing each other across a ground line: each is
// joined to the line's ends and to what lies on its own side, never across
// the line, and never to the other.
TEST_F(TerraceMergeStitchTest, PerimeterPointsFacingAcrossAGroundLineKeepTheirOwnSide) {
    const double y = 1200, x = 2200;
    const unsigned p1 = PerimeterPoint("P1", y, x);
    const unsigned p2 = PerimeterPoint("P2", y, x + 16);
    const unsigned q = Point("Q", y - 10, x + 10, 5);
    const unsigned r = Point("R", y + 10, x + 10, 5);
    Line(q, r);
    const unsigned g = Point("G", y, x + 19, 5);     // beyond p2
    const unsigned h = Point("H", y + 1, x - 3, 5);  // behind p1
    terrainStitchPerimeterPoint(p1);
    terrainStitchPerimeterPoint(p2);
    EXPECT_TRUE(StitchHasLine(p1, q));
    EXPECT_TRUE(StitchHasLine(p1, r));
    EXPECT_TRUE(StitchHasLine(p1, h));
    EXPECT_FALSE(StitchHasLine(p1, g));
    EXPECT_TRUE(StitchHasLine(p2, q));
    EXPECT_TRUE(StitchHasLine(p2, r));
    EXPECT_TRUE(StitchHasLine(p2, g));
    EXPECT_FALSE(StitchHasLine(p2, h));
    EXPECT_FALSE(StitchHasLine(p1, p2));
    EXPECT_TRUE(StitchHasLine(q, r));
}

// A point stitched again is given no join twice.
TEST_F(TerraceMergeStitchTest, StitchingAgainAddsNoSecondJoin) {
    const unsigned p = PerimeterPoint("P", 1500, 2500);
    const unsigned a = Point("A", 1505, 2500, 5), b = Point("B", 1500, 2510, 5);
    terrainStitchPerimeterPoint(p);
    SURVCOORD before{};
    ASSERT_TRUE(dbfGrabCoord(before, p));
    terrainStitchPerimeterPoint(p);
    SURVCOORD after{};
    ASSERT_TRUE(dbfGrabCoord(after, p));
    int joins = 0;
    for (int i = 0; i < kOwnLines; ++i) {
        EXPECT_EQ(after.lines[i], before.lines[i]);
        joins += after.lines[i] != 0 ? 1 : 0;
    }
    EXPECT_EQ(joins, 2);
    EXPECT_TRUE(StitchHasLine(p, a));
    EXPECT_TRUE(StitchHasLine(p, b));
}

}  // namespace
