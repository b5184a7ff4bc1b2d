// A terrace merged into an irregular, triangulated ground on a real point
// database: the merged lines checked against Python's own segment test.

#include <gtest/gtest.h>

#include <unistd.h>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "platform/win/mem_file.h"
#include "terrace_merge.h"
#include "terrace_perimeter_command.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

// The ends stand y before x, in the order the check script reads them: the first two values are
// one end, the last two the other.
struct GroundMergeLine {
    double y1, x1, y2, x2;
};

// Walks the whole point database and turns the line references of each point on the surface into a
// pair of ends. A line held at both of its points would come out twice, and the check counts two
// lines sharing both ends as a pair, so an expected count of 0 also demands that no line is
// doubled.
std::vector<GroundMergeLine> GroundMergeLines(unsigned short surface) {
    std::vector<GroundMergeLine> lines;
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & 0xFF) != surface)
            continue;
        // A zero entry is an empty slot. Only the starting point's surface is tested, so a line
        // running to a point on another surface is kept too.
        for (std::uint32_t to : rec.lines)
            if (to != 0 && dbfGrabCoord(other, to))
                lines.push_back({rec.y, rec.x, other.y, other.x});
    }
    return lines;
}

// The pairs of lines meeting anywhere but at a shared end, and the lines
// with a point strictly inside the polygon (given as y x pairs), as Python
// counts them.
std::pair<int, int> GroundMergePythonCheck(const std::vector<GroundMergeLine>& lines,
                                           const std::vector<std::pair<double, double>>& polygon) {
    // The process number keeps test programs running at the same time from overwriting each
    // other's files.
    const std::string base =
        (std::filesystem::temp_directory_path() / ("merge_ground_" + std::to_string(::getpid()))).string();
    {
        // The block closes the stream at its end, so the data is fully written before Python opens
        // it.
        std::ofstream out(base + ".txt");
        // Seventeen digits bring a double back exactly. Python finds shared ends by comparing
        // coordinates for equality; with the default six digits 1150.123 would be written as
        // 1150.12.
        out.precision(17);
        out << polygon.size() << '\n';
        for (const auto& [y, x] : polygon)
            out << y << ' ' << x << '\n';
        for (const GroundMergeLine& s : lines)
            out << s.y1 << ' ' << s.x1 << ' ' << s.y2 << ' ' << s.x2 << '\n';
    }
    // Lines are sorted into square cells of 25 and compared only within a shared cell; the set of
    // pairs keeps two lines that share several cells from counting twice. Lines with one common
    // end are passed over. A line counts as inside when its point at a quarter, half or three
    // quarters of its length is strictly inside; a point on the polygon's edge is not, so the
    // ring's own lines don't count.
    std::ofstream(base + ".py")
        << "import sys\n"
           "rows=[l.split() for l in open(sys.argv[1])]\n"
           "n=int(rows[0][0]); poly=[tuple(map(float,r)) for r in rows[1:1+n]]\n"
           "segs=[tuple(map(float,r)) for r in rows[1+n:]]\n"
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
           "for s in segs:\n"
           "  if any(inside(s[0]+(s[2]-s[0])*f,s[1]+(s[3]-s[1])*f) for f in (0.25,0.5,0.75)): through+=1\n"
           "print(len(pairs),through)\n";
    const std::string command = "python3 '" + base + ".py' '" + base + ".txt' > '" + base + ".out'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    // If the script prints nothing, the reading fails and leaves -1, which no caller's expected 0
    // matches.
    std::pair<int, int> found{-1, -1};
    std::ifstream(base + ".out") >> found.first >> found.second;
    for (const char* extension : {".txt", ".py", ".out"})
        std::filesystem::remove(base + extension);
    return found;
}

class TerraceMergeGroundTest : public TerraceSiteTest {
protected:
    // The base sets the command state afresh, so the merge settings must follow it. With no new
    // surface asked for, the tests look for the merged lines on surface 1.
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
        // Each call moves the seed on, wrapping at 32 bits, and divides its upper 24 bits by 2 to
        // the 24th: the result is at least 0 and below 1, and the same seed gives the same ground.
        const auto next = [&seed] {
            seed = seed * 1664525u + 1013904223u;
            return ((seed >> 8) & 0xFFFFFF) / 16777216.0;
        };
        for (int i = 0; i < count; ++i) {
            // y takes its number before x; swapping the two would give another ground for the same
            // seed.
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
        // The remainder closes the ring: with 11 points the last, at index 10, is joined to index
        // 0.
        for (std::size_t i = 0; i < refs.size(); ++i)
            Line(refs[i], refs[(i + 1) % refs.size()]);
        return refs;
    }
    // Traces the terrace from one of its points, then merges what was traced. A failed trace gives
    // -1, so it can't pass for the 1 the tests expect.
    static int Merge(unsigned ref) {
        CMemFile network, perimeter;
        if (!terrainTraceTerrace(ref, network, perimeter, kTerraceMostPerimeterRefs))
            return -1;
        // The network file holds four bytes to a reference, so its length gives the count; the
        // perimeter's count is taken from the command state, after the trace.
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
    // The notch, y 1130 to 1170 beyond x 2130, lies outside this polygon, so ground lines may
    // remain there.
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
            // Even steps are tips at radius 60, odd ones the hollows at 17; 14 steps of pi/7 make
            // the full turn. Step 0 gives y 1155.990, x 2209.700.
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
        // The removal returns the reference to go on with, so the loop has no step of its own.
        // SetUp runs once for all three seeds, hence the emptying here.
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0;)
            ref = dbfRemCoord(ref);
    }
}

}  // namespace
