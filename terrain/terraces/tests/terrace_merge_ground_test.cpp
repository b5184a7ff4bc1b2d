// A terrace merged into an irregular, triangulated ground on a real point
// database: the merged lines checked against Python's own segment test.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_removal.h"
#include "terrace_merge.h"
#include "terrace_perimeter_command.h"
#include "terrace_site_fixture.h"
#include "terrain/terraces.h"
#include "terrain_families.h"

namespace {

struct GroundMergeLine {
    double y1, x1, y2, x2;
    bool terrace;  // both ends the terrace's (not named g): not looked at inside
};

std::vector<GroundMergeLine> GroundMergeLines(unsigned short surface) {
    std::vector<GroundMergeLine> lines;
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & 0xFF) != surface)
            continue;
        for (std::uint32_t to : rec.lines)
            if (to != 0 && dbfGrabCoord(other, to))
                lines.push_back({rec.y, rec.x, other.y, other.x, rec.name[0] != 'g' && other.name[0] != 'g'});
    }
    return lines;
}

// The pairs of lines meeting anywhere but at a shared end, and the lines
// but the terrace's own with a point strictly inside the polygon (given as
// y x pairs), as Python counts them.
std::pair<int, int> GroundMergePythonCheck(const std::vector<GroundMergeLine>& lines,
                                           const std::vector<std::pair<double, double>>& polygon) {
    const std::string base =
        (std::filesystem::temp_directory_path() / ("merge_ground_" + std::to_string(::getpid()))).string();
    {
        std::ofstream out(base + ".txt");
        out.precision(17);
        out << polygon.size() << '\n';
        for (const auto& [y, x] : polygon)
            out << y << ' ' << x << '\n';
        for (const GroundMergeLine& s : lines)
            out << s.y1 << ' ' << s.x1 << ' ' << s.y2 << ' ' << s.x2 << ' ' << (s.terrace ? 1 : 0) << '\n';
    }
    std::ofstream(base + ".py")
        << "import sys\n"
           "rows=[l.split() for l in open(sys.argv[1])]\n"
           "n=int(rows[0][0]); poly=[tuple(map(float,r)) for r in rows[1:1+n]]\n"
           "segs=[tuple(map(float,r[:4])) for r in rows[1+n:]]\n"
           "own=[r[4]=='1' for r in rows[1+n:]]\n"
           "def orient(a,b,c):\n"
           "  v=(b[0]-a[0])*(c[1]-a[1])-(b[1]-a[1])*(c[0]-a[0])\n"
           "  return 0 if abs(v)<1e-9 else (1 if v>0 else -1)\n"
           "def on(a,b,c):\n"
           "  return min(a[0],b[0])-1e-9<=c[0]<=max(a[0],b[0])+1e-9 and "
           "min(a[1],b[1])-1e-9<=c[1]<=max(a[1],b[1])+1e-9\n"
           "def meet(p1,p2,q1,q2):\n"
           "  o1,o2,o3,o4=orient(p1,p2,q1),orient(p1,p2,q2),orient(q1,q2,p1),orient(q1,q2,p2)\n"
           "  if o1*o2<0 and o3*o4<0: return True\n"
           "  return (o1==0 and on(p1,p2,q1)) or (o2==0 and on(p1,p2,q2)) or "
           "(o3==0 and on(q1,q2,p1)) or (o4==0 and on(q1,q2,p2))\n"
           "def inside(y,x):\n"
           "  c=False\n"
           "  for i in range(n):\n"
           "    (y1,x1),(y2,x2)=poly[i],poly[(i+1)%n]\n"
           "    if orient((y1,x1),(y2,x2),(y,x))==0 and on((y1,x1),(y2,x2),(y,x)): return False\n"
           "    if (x1>x)!=(x2>x) and y < y1+(y2-y1)*(x-x1)/(x2-x1): c=not c\n"
           "  return c\n"
           "cell=25.0\n"
           "grid={}\n"
           "for i,s in enumerate(segs):\n"
           "  for gy in range(int(min(s[0],s[2])//cell),int(max(s[0],s[2])//cell)+1):\n"
           "    for gx in range(int(min(s[1],s[3])//cell),int(max(s[1],s[3])//cell)+1):\n"
           "      grid.setdefault((gy,gx),[]).append(i)\n"
           "pairs=set()\n"
           "for members in grid.values():\n"
           "  for a in range(len(members)):\n"
           "    for b in range(a+1,len(members)):\n"
           "      i,j=members[a],members[b]\n"
           "      if (i,j) in pairs: continue\n"
           "      s,t=segs[i],segs[j]\n"
           "      p1,p2,q1,q2=s[:2],s[2:],t[:2],t[2:]\n"
           "      ends=set([p1,p2])&set([q1,q2])\n"
           "      if ends:\n"
           "        if len(ends)==2: pairs.add((i,j))\n"
           "        continue\n"
           "      if meet(p1,p2,q1,q2): pairs.add((i,j))\n"
           "through=0\n"
           "for s,o in zip(segs,own):\n"
           "  if not o and any(inside(s[0]+(s[2]-s[0])*f,s[1]+(s[3]-s[1])*f) for f in (0.25,0.5,0.75)): through+=1\n"
           "print(len(pairs),through)\n";
    const std::string command = "python3 '" + base + ".py' '" + base + ".txt' > '" + base + ".out'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    std::pair<int, int> found{-1, -1};
    std::ifstream(base + ".out") >> found.first >> found.second;
    for (const char* extension : {".txt", ".py", ".out"})
        std::filesystem::remove(base + extension);
    return found;
}

class TerraceMergeGroundTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.mode = kTerraceMerge;
        s.mergeOnNewSurface = 0;
        s.validateMerged = 0;
        terrainFamilies().terrace.escape = 0;
    }
    // Scattered ground points over y 1000..1300, x 2000..2300 on surface 1,
    // triangulated.
    void ScatteredGround(int count, std::uint32_t seed = 2024) {
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return ((seed >> 8) & 0xFFFFFF) / 16777216.0;
        };
        for (int i = 0; i < count; ++i) {
            const double y = 1000 + 300 * next(), x = 2000 + 300 * next();
            Point("g" + std::to_string(i), std::round(y * 1000) / 1000, std::round(x * 1000) / 1000,
                  20 + 0.01 * y);
        }
        Triangulate();
    }
    // A ring of terrace points on surface 2 (y x pairs), each joined to the
    // next.
    std::vector<unsigned> Ring(const std::vector<std::pair<double, double>>& ring) {
        std::vector<unsigned> refs;
        for (std::size_t i = 0; i < ring.size(); ++i)
            refs.push_back(Point("T" + std::to_string(i), ring[i].first, ring[i].second, 25, 2));
        for (std::size_t i = 0; i < refs.size(); ++i)
            Line(refs[i], refs[(i + 1) % refs.size()]);
        return refs;
    }
    static int Merge(unsigned ref) {
        CMemFile network, perimeter;
        if (!terrainTraceTerrace(ref, network, perimeter, kTerraceMostPerimeterRefs))
            return -1;
        const unsigned n = static_cast<unsigned>(network.GetLength() / 4);
        uiClearAnswers();
        uiQueueAnswer(IDYES);
        return terrainMergeTerrace(network, n, perimeter, terrainFamilies().terraceState.perimeterCount);
    }
};

// A U-shaped terrace with arms 10 wide and long straight sides, a point in
// the middle of each outer side: no join reaches across an arm into the
// notch, and no two lines of the merged ground cross.
TEST_F(TerraceMergeGroundTest, AConcaveTerraceOnAScatteredGroundCrossesNothing) {
    ScatteredGround(1500);
    const std::vector<std::pair<double, double>> ring = {
        {1120, 2120}, {1150, 2120}, {1180, 2120}, {1180, 2150}, {1180, 2210}, {1170, 2210},
        {1170, 2130}, {1130, 2130}, {1130, 2210}, {1120, 2210}, {1120, 2170},
    };
    const std::vector<unsigned> refs = Ring(ring);
    ASSERT_EQ(Merge(refs[4]), 1);
    const std::pair<int, int> found = GroundMergePythonCheck(GroundMergeLines(1), ring);
    EXPECT_EQ(found.first, 0);
    EXPECT_EQ(found.second, 0);
}

// A star of seven narrow points on a sparser ground, three seeds: the joins
// from a point's tip sides reach across the neighbouring points.
TEST_F(TerraceMergeGroundTest, AStarTerraceOnSparseGroundsCrossesNothing) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        ScatteredGround(800, seed);
        std::vector<std::pair<double, double>> ring;
        for (int k = 0; k < 14; ++k) {
            const double r = k % 2 == 0 ? 60 : 17, a = k * std::numbers::pi / 7 + 0.1;
            ring.push_back({std::round((1150 + r * std::sin(a)) * 1000) / 1000,
                            std::round((2150 + r * std::cos(a)) * 1000) / 1000});
        }
        const std::vector<unsigned> refs = Ring(ring);
        ASSERT_EQ(Merge(refs[1]), 1);
        const std::pair<int, int> found = GroundMergePythonCheck(GroundMergeLines(1), ring);
        EXPECT_EQ(found.first, 0);
        EXPECT_EQ(found.second, 0);
        // The next seed on an empty database.
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0;)
            ref = dbfRemCoord(ref);
    }
}

// TERRAINTERRACEMERGE run as the user runs it on the CAD window: the
// surfaces' dialog answered with the merge surface ticked, a banked
// terrace's corner picked, Yes to the question, the check's report closed.
class TerraceMergeCommandRun : public TerracePickTest {
protected:
    void Scatter(int count) {
        std::uint32_t seed = 99;
        for (int i = 0; i < count; ++i) {
            seed = seed * 1664525u + 1013904223u;
            const double y = 1000 + 300 * (((seed >> 8) & 0xFFFFFF) / 16777216.0);
            seed = seed * 1664525u + 1013904223u;
            const double x = 2000 + 300 * (((seed >> 8) & 0xFFFFFF) / 16777216.0);
            Point("g" + std::to_string(i), std::round(y * 1000) / 1000, std::round(x * 1000) / 1000, 30 - 0.01 * x);
        }
        Triangulate();
    }
    // The points and lines of a surface by names, sorted.
    static std::vector<std::string> SurfaceImage(unsigned short surface) {
        std::vector<std::string> image;
        SURVCOORD rec{}, other{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if ((rec.surface & 0xFF) != surface)
                continue;
            image.push_back(std::string(rec.name) + " " + std::to_string(rec.y) + " " + std::to_string(rec.x) +
                            " " + std::to_string(rec.z) + " " + std::to_string(rec.surface));
            for (std::uint32_t to : rec.lines)
                if (to != 0 && dbfGrabCoord(other, to))
                    image.push_back(std::string(rec.name) + "-" + other.name);
        }
        std::sort(image.begin(), image.end());
        return image;
    }
};

TEST_F(TerraceMergeCommandRun, TheMergeFromThePickGoesIntoACopyOfTheGround) {
    Scatter(900);
    dbfSetSurfaceStatus(3, 3, 0);
    // A square top, its banks down to a square toe, feature lines; the
    // corners flagged as the bank removal leaves them.
    const double top[4][2] = {{1130, 2130}, {1130, 2170}, {1170, 2170}, {1170, 2130}};
    const double toe[4][2] = {{1122, 2122}, {1122, 2178}, {1178, 2178}, {1178, 2122}};
    unsigned t[4], b[4];
    for (int i = 0; i < 4; ++i) {
        t[i] = Point("T" + std::to_string(i + 1), top[i][0], top[i][1], 32, 2 | kTerraceCornerFlag);
        b[i] = Point("bbz" + std::to_string(i + 1) + "a", toe[i][0], toe[i][1], 28,
                     static_cast<unsigned short>(2 | kTerraceBankFlag));
    }
    for (int i = 0; i < 4; ++i) {
        Line(t[i], t[(i + 1) % 4], true);
        Line(t[i], b[i], true);
        Line(b[i], b[(i + 1) % 4], true);
    }
    const std::vector<std::string> ground = SurfaceImage(1), terrace = SurfaceImage(2);
    uiClearAnswers();
    uiQueueAnswer(IDOK, "check 1122");
    Start(terrainTerraceMerge);
    ASSERT_TRUE(HookRunning());
    uiQueueAnswer(IDYES);  // "OK to merge terrace"
    uiQueueAnswer(IDOK);   // the line model's check
    Release(1130, 2130);
    EXPECT_FALSE(HookRunning());
    EXPECT_EQ(Boxes("Merge").size(), 1u);
    bool checked = false;
    for (const ModalRecord& record : uiModalRecords())
        checked = checked || record.text.rfind("Line model scanned successfully", 0) == 0;
    EXPECT_TRUE(checked);
    // The ground and the terrace as they were; the ground surface still the
    // ground's for the next command.
    EXPECT_EQ(SurfaceImage(1), ground);
    EXPECT_EQ(SurfaceImage(2), terrace);
    EXPECT_EQ(terrainFamilies().terraceState.groundSurface, 1);
    EXPECT_EQ(coreGetJobDefaultInt("Terrain", "BaseSurf", 0), 1);
    // Surface 3: the ground outside the toe, the terrace's copies (corners
    // flagged, no bank flag), and lines crossing nowhere.
    SURVCOORD rec{};
    int copies = 0, inside = 0, outside = 0;
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & 0xFF) != 3)
            continue;
        if (rec.name[0] == 'g') {
            const bool under = rec.y > 1122 && rec.y < 1178 && rec.x > 2122 && rec.x < 2178;
            (under ? inside : outside) += 1;
            continue;
        }
        ++copies;
        EXPECT_EQ(rec.surface, rec.name[0] == 'T' ? 3 | kTerraceCornerFlag : 3) << rec.name;
    }
    EXPECT_EQ(copies, 8);
    EXPECT_EQ(inside, 0);
    int groundOutside = 0;
    for (const std::string& item : ground)
        if (item[0] == 'g' && item.find('-') == std::string::npos) {
            double y = 0, x = 0;
            std::sscanf(item.c_str(), "%*s %lf %lf", &y, &x);
            groundOutside += y > 1122 && y < 1178 && x > 2122 && x < 2178 ? 0 : 1;
        }
    EXPECT_EQ(outside, groundOutside);
    const std::vector<std::pair<double, double>> toeRing = {
        {1122, 2122}, {1122, 2178}, {1178, 2178}, {1178, 2122}};
    const std::pair<int, int> found = GroundMergePythonCheck(GroundMergeLines(3), toeRing);
    EXPECT_EQ(found.first, 0);
    EXPECT_EQ(found.second, 0);
}

}  // namespace

namespace {

// The square of 20 is closed: a ground point 20 off in x, in y or in both
// is a candidate, one a millimetre further is not.
TEST_F(TerraceMergeGroundTest, TheSquareOf20TakesItsEdgesAndCorners) {
    const double py = 1250, px = 2250;
    const unsigned p = Point("P", py, px, 12, 1);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, p));
    rec.work[0] = 2;
    dbfStoreCoordFlags(rec, p);
    const unsigned east = Point("E", py + 20, px, 5);        // bearing pi/2: sector 2
    const unsigned corner = Point("C", py - 20, px - 20, 5);  // 5 pi/4: sector 5
    const unsigned north = Point("N", py, px + 20, 5);        // sector 0
    Point("Wfar", py, px - 20.001, 5);                        // sector 4, beyond
    Point("Sfar", py - 20.001, px + 3, 5);                    // sector 6, beyond
    TerraceStitchSlots slots{};
    terrainNearestBySector(p, rec, slots);
    const unsigned expected[8] = {north, 0, east, 0, 0, corner, 0, 0};
    for (int k = 0; k < 8; ++k)
        EXPECT_EQ(slots[k].ref, expected[k]) << k;
    EXPECT_DOUBLE_EQ(slots[5].distance, std::hypot(20.0, 20.0));
}

// Copies an unfinished merge left on the temporary surface, made before the
// terrace in its buckets: the next merge clears them, which moves the
// terrace's points its files name, and still merges the whole terrace.
TEST_F(TerraceMergeGroundTest, AMergeAfterLeftCopiesMergesTheWholeTerrace) {
    ScatteredGround(600);
    const std::vector<std::pair<double, double>> ring = {
        {1120, 2120}, {1120, 2160}, {1150, 2180}, {1180, 2160}, {1180, 2120}, {1150, 2100}};
    for (std::size_t i = 0; i < ring.size(); ++i)
        Point("L" + std::to_string(i), ring[i].first, ring[i].second, 25, 0);
    Point("LC", 1150, 2140, 25, 0);
    const std::vector<unsigned> refs = Ring(ring);
    const unsigned centre = Point("TC", 1150, 2140, 25, 2);
    for (unsigned ref : refs)
        Line(centre, ref);
    SURVCOORD rec{};
    const unsigned pick = refs[3];
    ASSERT_EQ(Merge(pick), 1);
    dbfSetRawWalk(true);
    int temporary = 0;
    for (unsigned at = dbfStartCoord(rec, nullptr); at != 0; at = dbfNextCoord(rec, at))
        temporary += (rec.surface & 0xFF) == 0 ? 1 : 0;
    dbfSetRawWalk(false);
    EXPECT_EQ(temporary, 0);
    // The clearing moved points the traced files named.
    int moved = 0;
    for (std::size_t i = 0; i < refs.size(); ++i)
        moved += !dbfGrabCoord(rec, refs[i]) || rec.name != "T" + std::to_string(i) ? 1 : 0;
    EXPECT_GT(moved, 0);
    // Every terrace point once on the ground surface; each perimeter copy
    // joined to the ground; the terrace on its own surface untouched.
    std::map<std::string, int> copies;
    SURVCOORD other{};
    for (unsigned at = dbfStartCoord(rec, nullptr); at != 0; at = dbfNextCoord(rec, at)) {
        if (rec.name[0] != 'T')
            continue;
        if ((rec.surface & 0xFF) == 2) {
            int lines = 0;
            for (std::uint32_t to : rec.lines)
                lines += to != 0 ? 1 : 0;
            for (std::uint32_t to : rec.shadows)
                lines += to != 0 ? 1 : 0;
            EXPECT_EQ(lines, std::string(rec.name) == "TC" ? 6 : 3) << rec.name;
            continue;
        }
        ASSERT_EQ(rec.surface & 0xFF, 1) << rec.name;
        int ground = 0;
        for (const auto& slots : {std::vector<std::uint32_t>(std::begin(rec.lines), std::end(rec.lines)),
                                  std::vector<std::uint32_t>(std::begin(rec.shadows), std::end(rec.shadows))})
            for (std::uint32_t to : slots)
                if (to != 0 && dbfGrabCoord(other, to) && other.name[0] == 'g')
                    ++ground;
        if (std::string(rec.name) == "TC")
            EXPECT_EQ(ground, 0);
        else
            EXPECT_GE(ground, 1) << rec.name;
        copies[rec.name] += 1;
    }
    EXPECT_EQ(copies.size(), 7u);
    for (const auto& [name, count] : copies)
        EXPECT_EQ(count, 1) << name;
    const std::pair<int, int> found = GroundMergePythonCheck(GroundMergeLines(1), ring);
    EXPECT_EQ(found.first, 0);
    EXPECT_EQ(found.second, 0);
}

}  // namespace

namespace {

// Ground points on each of the eight boundaries between sectors and a
// micro-radian either side of it, each round a perimeter point of its own:
// the boundary to the lower sector (15 pi / 8 to sector 0), the sides to
// their own, across the turn at 2 pi too.
TEST_F(TerraceMergeGroundTest, EveryBoundaryAndBothItsSidesFromRealPoints) {
    for (int k = 0; k < 8; ++k) {
        for (int side = -1; side <= 1; ++side) {
            SCOPED_TRACE(testing::Message() << "boundary " << k << " side " << side);
            const double py = 1020 + 40.0 * k, px = 2020 + 40.0 * (side + 1);
            const unsigned p = Point("P", py, px, 12, 1);
            SURVCOORD rec{};
            ASSERT_TRUE(dbfGrabCoord(rec, p));
            rec.work[0] = 2;
            dbfStoreCoordFlags(rec, p);
            const double bearing = (2 * k + 1) * std::numbers::pi / 8 + side * 1e-6;
            const unsigned q = Point("Q", py + 10 * std::sin(bearing), px + 10 * std::cos(bearing), 5);
            TerraceStitchSlots slots{};
            terrainNearestBySector(p, rec, slots);
            const int want = side <= 0 ? (k == 7 && side == 0 ? 0 : k) : (k + 1) % 8;
            for (int s = 0; s < 8; ++s)
                EXPECT_EQ(slots[s].ref, s == want ? q : 0u) << s;
        }
    }
}

}  // namespace

namespace {

// Escape while the ground is copied onto the merge surface: nothing of the
// terrace is merged, the ground and the terrace stay as they were, and the
// ground surface is the ground's again.
TEST_F(TerraceMergeGroundTest, EscapeWhileTheGroundIsCopiedMergesNothing) {
    ScatteredGround(300);
    TerraceCommandState& s = terrainFamilies().terraceState;
    s.mergeOnNewSurface = 1;
    s.mergeSurface = 3;
    const std::vector<std::pair<double, double>> ring = {{1120, 2120}, {1120, 2160}, {1160, 2160}, {1160, 2120}};
    const std::vector<unsigned> refs = Ring(ring);
    const auto image = [](unsigned short surface) {
        std::vector<std::string> found;
        SURVCOORD rec{}, other{};
        dbfSetRawWalk(true);
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
            if ((rec.surface & 0xFF) != surface)
                continue;
            std::string item = std::string(rec.name) + " " + std::to_string(rec.surface);
            for (std::uint32_t to : rec.lines)
                if (to != 0 && dbfGrabCoord(other, to))
                    item += " " + std::string(other.name);
            found.push_back(item);
        }
        dbfSetRawWalk(false);
        std::sort(found.begin(), found.end());
        return found;
    };
    const std::vector<std::string> ground = image(1), terrace = image(2);
    int result = -1;
    {
        const EscapeWhen escape(*this, *m_cad, "Cross referencing lines");
        result = Merge(refs[0]);
        EXPECT_TRUE(escape.Pressed());
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(s.groundSurface, 1);
    EXPECT_EQ(image(1), ground);
    EXPECT_EQ(image(2), terrace);
    EXPECT_TRUE(image(0).empty());
    for (const std::string& item : image(3))
        EXPECT_NE(item[0], 'T') << item;
}

}  // namespace

namespace {

// A long ground line across the terrace whose two ends, beyond the 20 round
// the perimeter where the marks are cleared, carry mark 2 from another
// pass: the merge tells the terrace's copies by the copy itself, not by a
// mark another pass may have left, and cuts it.
TEST_F(TerraceMergeGroundTest, ALongGroundLineWithStaleMarksAtBothEndsIsCut) {
    const unsigned south = Point("gS", 1140, 2150, 20), north = Point("gN", 1260, 2150, 20);
    Line(south, north);
    for (unsigned ref : {south, north}) {
        SURVCOORD rec{};
        ASSERT_TRUE(dbfGrabCoord(rec, ref));
        rec.work[0] = 2;
        dbfStoreCoordFlags(rec, ref);
    }
    // Ground round them, so that they have somewhere to be stitched from.
    for (int i = 0; i < 4; ++i)
        Point("g" + std::to_string(i), 1140 + 120.0 * (i / 2), 2110 + 80.0 * (i % 2), 20);
    const std::vector<std::pair<double, double>> ring = {
        {1175, 2125}, {1175, 2150}, {1175, 2175}, {1225, 2175}, {1225, 2150}, {1225, 2125}};
    const std::vector<unsigned> refs = Ring(ring);
    ASSERT_EQ(Merge(refs[0]), 1);
    EXPECT_EQ(LinedWith("gS").count("gN"), 0u);
    EXPECT_EQ(LinedWith("gN").count("gS"), 0u);
    const std::pair<int, int> found = GroundMergePythonCheck(GroundMergeLines(1), ring);
    EXPECT_EQ(found.first, 0);
    EXPECT_EQ(found.second, 0);
}

}  // namespace
