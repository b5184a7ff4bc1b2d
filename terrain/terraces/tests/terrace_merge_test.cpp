// A terrace merged into a triangulated ground on a real point database, as
// the terrace pick runs it: the question, the copy on the ground or merge
// surface, the ground lines crossing the perimeter cut, the perimeter
// stitched in, the ground under the terrace removed, and the merged lines
// crossing nowhere (by Python's own segment test) and passing the line
// model check.

#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "database/points/polygon_tracing.h"
#include "database/points/surfaces.h"
#include "escape_when.h"
#include "platform/win/mem_file.h"
#include "terrace_bank_removal.h"
#include "terrace_database_image.h"
#include "terrace_merge.h"
#include "terrace_perimeter_command.h"
#include "terrace_site_fixture.h"
#include "terrain_families.h"

namespace {

constexpr int kMergeGridSide = 11;

// Every reference a point has a line with, either way round.
std::multiset<unsigned> MergePartners(unsigned ref) {
    std::multiset<unsigned> partners;
    SURVCOORD rec{};
    if (!dbfGrabCoord(rec, ref))
        return partners;
    for (std::uint32_t other : rec.lines)
        if (other != 0)
            partners.insert(other);
    for (std::uint32_t other : rec.shadows)
        if (other != 0)
            partners.insert(other);
    return partners;
}

// The lines among one surface's points by their owners' and other ends'
// names, the points found where they stand.
std::set<std::pair<std::string, std::string>> MergeLineNames(unsigned short surface) {
    std::set<std::pair<std::string, std::string>> lines;
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & 0xFF) != surface)
            continue;
        for (std::uint32_t to : rec.lines)
            if (to != 0 && dbfGrabCoord(other, to))
                lines.insert({rec.name, other.name});
    }
    return lines;
}

struct MergeSegment {
    double y1, x1, y2, x2;
};

// The lines among one surface's points, each once.
std::vector<MergeSegment> MergeSurfaceLines(unsigned short surface) {
    std::vector<MergeSegment> lines;
    SURVCOORD rec{}, other{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        if ((rec.surface & 0xFF) != surface)
            continue;
        for (std::uint32_t to : rec.lines)
            if (to != 0 && dbfGrabCoord(other, to))
                lines.push_back({rec.y, rec.x, other.y, other.x});
    }
    return lines;
}

// The pairs of lines that meet anywhere but at an end they share, counted
// by Python from the lines' coordinates.
int PythonCrossings(const std::vector<MergeSegment>& lines) {
    const std::filesystem::path base =
        std::filesystem::temp_directory_path() / ("merge_lines_" + std::to_string(::getpid()));
    {
        std::ofstream out(base.string() + ".txt");
        out.precision(17);
        for (const MergeSegment& s : lines)
            out << s.y1 << ' ' << s.x1 << ' ' << s.y2 << ' ' << s.x2 << '\n';
    }
    std::ofstream(base.string() + ".py")
        << "import sys\n"
           "segs=[tuple(map(float,l.split())) for l in open(sys.argv[1])]\n"
           "def orient(a,b,c):\n"
           "  v=(b[0]-a[0])*(c[1]-a[1])-(b[1]-a[1])*(c[0]-a[0])\n"
           "  return 0 if abs(v)<1e-9 else (1 if v>0 else -1)\n"
           "def on(a,b,c):\n"
           "  return min(a[0],b[0])-1e-9<=c[0]<=max(a[0],b[0])+1e-9 and "
           "min(a[1],b[1])-1e-9<=c[1]<=max(a[1],b[1])+1e-9\n"
           "def meet(p1,p2,q1,q2):\n"
           "  o1,o2,o3,o4=orient(p1,p2,q1),orient(p1,p2,q2),orient(q1,q2,p1),orient(q1,q2,p2)\n"
           "  if o1!=o2 and o3!=o4 and o1*o2<=0 and o3*o4<=0 and (o1 or o2) and (o3 or o4): return True\n"
           "  return (o1==0 and on(p1,p2,q1)) or (o2==0 and on(p1,p2,q2)) or "
           "(o3==0 and on(q1,q2,p1)) or (o4==0 and on(q1,q2,p2))\n"
           "n=0\n"
           "for i in range(len(segs)):\n"
           "  a=segs[i][:2]; b=segs[i][2:]\n"
           "  for j in range(i+1,len(segs)):\n"
           "    c=segs[j][:2]; d=segs[j][2:]\n"
           "    ends=set([a,b])&set([c,d])\n"
           "    if ends:\n"
           "      if len(ends)==2: n+=1\n"
           "      continue\n"
           "    if meet(a,b,c,d): n+=1\n"
           "print(n)\n";
    const std::string command =
        "python3 '" + base.string() + ".py' '" + base.string() + ".txt' > '" + base.string() + ".out'";
    EXPECT_EQ(std::system(command.c_str()), 0);
    int crossings = -1;
    std::ifstream(base.string() + ".out") >> crossings;
    for (const char* extension : {".txt", ".py", ".out"})
        std::filesystem::remove(base.string() + extension);
    return crossings;
}

// A ground of 11 by 11 points 20 apart on surface 1 (y 1100 to 1300, x 2052
// to 2252), triangulated; the terrace on surface 2 over its middle, from
// Terrace.
class TerraceMergeTest : public TerraceSiteTest {
protected:
    void SetUp() override {
        TerraceSiteTest::SetUp();
        TerraceCommandState& s = terrainFamilies().terraceState;
        s.mode = kTerraceMerge;
        s.mergeOnNewSurface = 0;
        s.mergeSurface = 3;
        s.validateMerged = 0;
        terrainFamilies().terrace.escape = 0;
        for (int i = 0; i < kMergeGridSide; ++i)
            for (int j = 0; j < kMergeGridSide; ++j)
                m_grid[i][j] = Point(GroundName(i, j), GroundY(i), GroundX(j), 10 + 0.1 * i + 0.2 * j);
        JoinGrid(m_grid, kMergeGridSide, kMergeGridSide);
    }
    // Six perimeter points round (1175..1225, 2125..2175) and a centre
    // joined into six triangles; with the spike, a point reaching out to
    // (1155, 2142) between two ground points of the row at 1160, so that the
    // ground line between them crosses the terrace with both ends outside.
    // leftmostLast adds the leftmost point after the others.
    void Terrace(bool spike = false, bool leftmostLast = false) {
        std::vector<std::pair<double, double>> ring = {{1175, 2125}, {1175, 2150}, {1175, 2175},
                                                       {1225, 2175}, {1225, 2150}, {1225, 2125}};
        if (spike)
            ring = {{1175, 2125}, {1175, 2130}, {1155, 2142}, {1175, 2155},
                    {1175, 2175}, {1225, 2175}, {1225, 2150}, {1225, 2125}};
        m_terrace.assign(ring.size(), 0);
        if (leftmostLast)
            m_centre = Point("TC", 1200, 2150, 12, 2);
        for (std::size_t i = 0; i < ring.size(); ++i) {
            const std::size_t k = leftmostLast ? ring.size() - 1 - i : i;
            m_terrace[k] = Point("T" + std::to_string(k), ring[k].first, ring[k].second, 12, 2);
        }
        if (!leftmostLast)
            m_centre = Point("TC", 1200, 2150, 12, 2);
        for (std::size_t k = 0; k < ring.size(); ++k) {
            Line(m_terrace[k], m_terrace[(k + 1) % ring.size()]);
            Line(m_centre, m_terrace[k]);
        }
    }
    static std::string GroundName(int i, int j) { return "G" + std::to_string(i) + "_" + std::to_string(j); }
    static double GroundY(int i) { return 1100 + 20.0 * i; }
    static double GroundX(int j) { return 2052 + 20.0 * j; }
    // The names of the points the copy of a terrace point has lines with.
    static std::set<std::string> CopyLinedWith(const std::string& name) {
        std::set<std::string> names;
        SURVCOORD rec{}, other{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if ((rec.surface & 0xFF) == 1 && name == rec.name)
                for (unsigned partner : MergePartners(ref))
                    if (dbfGrabCoord(other, partner))
                        names.insert(other.name);
        return names;
    }
    static bool InsideTerrace(double y, double x) { return y > 1175 && y < 1225 && x > 2125 && x < 2175; }

    // The terrace traced from one of its points and merged; false when the
    // trace failed. The files then name the copies.
    bool Merge(int& result) {
        unsigned ref = m_terrace[3];
        if (!terrainTraceTerrace(ref, m_network, m_perimeter, kTerraceMostPerimeterRefs))
            return false;
        const unsigned n = static_cast<unsigned>(m_network.GetLength() / 4);
        result =
            terrainMergeTerrace(m_network, n, m_perimeter, terrainFamilies().terraceState.perimeterCount);
        return true;
    }
    // The same through the pick's perimeter work.
    int PerimeterCommand(unsigned& ref) {
        SURVCOORD record{};
        EXPECT_TRUE(dbfGrabCoord(record, ref));
        return terrainTerracePerimeterCommand(record, ref);
    }
    static int MergeBoxes() {
        int shown = 0;
        for (const ModalRecord& record : uiModalRecords())
            shown += record.kind == "MessageBox" && record.caption == "Merge" &&
                             record.text == "OK to merge terrace" && (record.type & MB_YESNO) == MB_YESNO &&
                             (record.type & MB_ICONQUESTION) == MB_ICONQUESTION
                         ? 1
                         : 0;
        return shown;
    }
    static bool Validated() {
        for (const ModalRecord& record : uiModalRecords())
            if (record.kind == "MessageBox" &&
                record.text.rfind("Line model scanned successfully in the current view.", 0) == 0)
                return true;
        return false;
    }

    unsigned m_grid[kMergeGridSide][kMergeGridSide] = {};
    std::vector<unsigned> m_terrace;
    unsigned m_centre = 0;
    CMemFile m_network, m_perimeter;
};

TEST_F(TerraceMergeTest, NoAtTheQuestionChangesNothing) {
    Terrace();
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    uiClearAnswers();
    uiQueueAnswer(IDNO);
    unsigned ref = m_terrace[2];
    EXPECT_EQ(PerimeterCommand(ref), 0);
    EXPECT_EQ(MergeBoxes(), 1);
    EXPECT_TRUE(TerraceImageOfDatabase() == before);
    // Nothing reached the temporary surface either.
    dbfSetRawWalk(true);
    SURVCOORD rec{};
    int temporary = 0;
    for (unsigned at = dbfStartCoord(rec, nullptr); at != 0; at = dbfNextCoord(rec, at))
        temporary += (rec.surface & 0xFF) == 0 ? 1 : 0;
    dbfSetRawWalk(false);
    EXPECT_EQ(temporary, 0);
}

// Yes: the copies join the ground, the ground under the terrace goes, the
// lines crossing the perimeter are cut, every perimeter point is stitched,
// the terrace itself stays as it was, and no two lines of the merged ground
// cross.
TEST_F(TerraceMergeTest, TheTerraceGoesIntoTheGroundAndNoLinesCross) {
    Terrace();
    // A corner the bank removal flagged keeps its flag on the copy.
    SURVCOORD corner{};
    ASSERT_TRUE(dbfGrabCoord(corner, m_terrace[2]));
    corner.surface |= kTerraceCornerFlag;
    dbfStoreCoord(corner, m_terrace[2], 0);
    const std::set<std::pair<std::string, std::string>> terraceLines = MergeLineNames(2);
    ASSERT_EQ(terraceLines.size(), 12u);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    int result = 0;
    ASSERT_TRUE(Merge(result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(MergeBoxes(), 1);
    EXPECT_FALSE(Validated());

    // The ground under the terrace is gone, the rest stays.
    SURVCOORD rec{};
    for (int i = 0; i < kMergeGridSide; ++i)
        for (int j = 0; j < kMergeGridSide; ++j) {
            SCOPED_TRACE(GroundName(i, j));
            EXPECT_EQ(Named(GroundName(i, j), rec), !InsideTerrace(GroundY(i), GroundX(j)));
        }
    // The copies on the ground surface, marked 2, found where they stand now:
    // the removal packs buckets under them.
    std::vector<unsigned> copies, perimeter;
    for (unsigned at = dbfStartCoord(rec, nullptr); at != 0; at = dbfNextCoord(rec, at)) {
        if (rec.name[0] != 'T' || (rec.surface & 0xFF) != 1)
            continue;
        SCOPED_TRACE(rec.name);
        EXPECT_EQ(rec.surface, std::string(rec.name) == "T2" ? 1 | kTerraceCornerFlag : 1);
        EXPECT_EQ(rec.work[0], 2);
        copies.push_back(at);
        if (std::string(rec.name) != "TC")
            perimeter.push_back(at);
    }
    ASSERT_EQ(copies.size(), 7u);
    const std::set<unsigned> copySet(copies.begin(), copies.end());
    // The centre keeps only its terrace lines; each perimeter point has its
    // two perimeter sides, the centre and at least one ground point, none
    // twice.
    for (unsigned ref : copies) {
        const std::multiset<unsigned> partners = MergePartners(ref);
        EXPECT_EQ(std::set<unsigned>(partners.begin(), partners.end()).size(), partners.size());
        int ground = 0, terrace = 0;
        for (unsigned other : partners)
            (copySet.count(other) == 0 ? ground : terrace) += 1;
        const bool onPerimeter = std::find(perimeter.begin(), perimeter.end(), ref) != perimeter.end();
        EXPECT_EQ(terrace, onPerimeter ? 3 : 6);
        if (onPerimeter)
            EXPECT_GE(ground, 1);
        else
            EXPECT_EQ(ground, 0);
    }
    // The terrace itself as it was, on its surface.
    EXPECT_EQ(MergeLineNames(2), terraceLines);

    // No two lines of the merged ground meet but at a shared end.
    const std::vector<MergeSegment> lines = MergeSurfaceLines(1);
    EXPECT_GT(lines.size(), 250u);
    EXPECT_EQ(PythonCrossings(lines), 0);
    // Nothing of the ground reaches inside the terrace but its copies.
    for (const MergeSegment& s : lines)
        for (const auto& [y, x] : {std::pair{s.y1, s.x1}, std::pair{s.y2, s.x2}})
            if (InsideTerrace(y, x)) {
                EXPECT_TRUE(y == 1200 && x == 2150) << y << ", " << x;
            }
}

// The check of the merged surface's line model runs when asked, and passes.
TEST_F(TerraceMergeTest, TheMergedSurfacePassesTheLineModelCheck) {
    Terrace(true);
    terrainFamilies().terraceState.validateMerged = 1;
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    int result = 0;
    ASSERT_TRUE(Merge(result));
    EXPECT_EQ(result, 1);
    EXPECT_TRUE(Validated());
    EXPECT_EQ(PythonCrossings(MergeSurfaceLines(1)), 0);
}

// A ground line crossing the terrace with both ends outside it is cut by the
// side it crosses; the lines beside it stay.
TEST_F(TerraceMergeTest, AGroundLineAcrossTheTerraceWithBothEndsOutsideIsCut) {
    Terrace(true);
    const unsigned a = m_grid[3][4], b = m_grid[3][5];  // (1160, 2132) and (1160, 2152)
    ASSERT_EQ(MergePartners(a).count(b), 1u);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    int result = 0;
    ASSERT_TRUE(Merge(result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(LinedWith(GroundName(3, 4)).count(GroundName(3, 5)), 0u);
    EXPECT_EQ(LinedWith(GroundName(3, 3)).count(GroundName(3, 4)), 1u);
    EXPECT_EQ(LinedWith(GroundName(2, 4)).count(GroundName(3, 4)), 1u);
    EXPECT_EQ(LinedWith(GroundName(2, 4)).count(GroundName(3, 5)), 1u);
    // The spike's tip is stitched to the ground round it, but not across the
    // diagonal from (1140, 2132) to (1160, 2152).
    const std::set<std::string> tip = CopyLinedWith("T2");
    EXPECT_EQ(
        tip, (std::set<std::string>{"T1", "T3", "TC", GroundName(2, 4), GroundName(3, 4), GroundName(3, 5)}));
}

// A ground point 15 beyond the perimeter carrying a mark another pass left
// is stitched like any other: the marks are cleared 20 round the perimeter,
// not only over the 10 the marking of the ground under the terrace covers.
TEST_F(TerraceMergeTest, AGroundPoint15AwayWithAStaleMarkIsStitched) {
    Terrace();
    const unsigned stale = m_grid[3][5];  // (1160, 2152), 15 from (1175, 2150)
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, stale));
    rec.work[0] = 7;
    dbfStoreCoordFlags(rec, stale);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    int result = 0;
    ASSERT_TRUE(Merge(result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(CopyLinedWith("T1").count(GroundName(3, 5)), 1u);
}

// The first perimeter point is stitched as the first and again as the last
// reference: its joins are made and drawn once each.
TEST_F(TerraceMergeTest, TheFirstPointStitchedTwiceGetsEachJoinOnce) {
    Terrace();
    terrainFamilies().terrace.lineType = 1;
    terrainFamilies().terrace.perimPen = 3;
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    int result = 0;
    const std::vector<std::string> calls = CallsWhile([&] { ASSERT_TRUE(Merge(result)); });
    EXPECT_EQ(result, 1);
    // The leftmost point (1175, 2125) starts the perimeter.
    const std::set<std::string> joined = CopyLinedWith("T0");
    std::vector<std::pair<double, double>> ground;
    for (const std::string& name : joined)
        if (name[0] == 'G') {
            SURVCOORD rec{};
            ASSERT_TRUE(Named(name, rec));
            ground.emplace_back(rec.y, rec.x);
        }
    ASSERT_GE(ground.size(), 2u);
    for (const auto& [y, x] : ground) {
        const std::string there = Segment(1175, 2125, y, x), back = Segment(y, x, 1175, 2125);
        int drawn = 0;
        std::string from;
        for (const std::string& call : calls) {
            if (call.rfind("MoveTo(", 0) == 0) {
                from = call.substr(6);
            } else if (call.rfind("LineTo(", 0) == 0) {
                const std::string segment = from + "-" + call.substr(6);
                drawn += segment == there || segment == back ? 1 : 0;
                from = call.substr(6);
            }
        }
        EXPECT_EQ(drawn, 1) << y << ", " << x;
    }
}

// With the merge surface the ground is copied there first and the terrace
// goes into the copy; the ground surface keeps its points and lines, and
// the ground surface setting comes back afterwards.
TEST_F(TerraceMergeTest, TheMergeSurfaceTakesACopyOfTheGroundAndTheTerrace) {
    Terrace(true);
    TerraceCommandState& s = terrainFamilies().terraceState;
    s.mergeOnNewSurface = 1;
    dbfSetSurfaceStatus(3, 3, 0);
    const std::set<std::pair<std::string, std::string>> ground = MergeLineNames(1);
    const std::set<std::pair<std::string, std::string>> terrace = MergeLineNames(2);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    int result = 0;
    ASSERT_TRUE(Merge(result));
    EXPECT_EQ(result, 1);
    EXPECT_EQ(s.groundSurface, 1);
    EXPECT_EQ(MergeLineNames(1), ground);
    EXPECT_EQ(MergeLineNames(2), terrace);
    // Surface 3: the ground less what lay under the terrace, and the terrace.
    std::set<std::string> names;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        if ((rec.surface & 0xFF) == 3)
            names.insert(rec.name);
    for (int i = 0; i < kMergeGridSide; ++i)
        for (int j = 0; j < kMergeGridSide; ++j)
            EXPECT_EQ(names.count(GroundName(i, j)), InsideTerrace(GroundY(i), GroundX(j)) ? 0u : 1u);
    for (const char* name : {"T0", "T1", "T2", "T3", "T4", "T5", "T6", "T7", "TC"})
        EXPECT_EQ(names.count(name), 1u) << name;
    EXPECT_EQ(names.size(), 121u - 9u + 9u);
    const std::vector<MergeSegment> lines = MergeSurfaceLines(3);
    EXPECT_GT(lines.size(), 250u);
    EXPECT_EQ(PythonCrossings(lines), 0);
}

// Run from the pick: ref ends on the terrace's leftmost point as it stands
// after the merge, though clearing the copies an unfinished merge left on
// the temporary surface moved it.
TEST_F(TerraceMergeTest, ThePickedReferenceFollowsTheLeftmostPoint) {
    for (int i = 0; i < 3; ++i)
        Point("left" + std::to_string(i), 1400, 2400 + i, 1, 0);
    Terrace(false, true);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    unsigned ref = m_terrace[3];
    EXPECT_EQ(PerimeterCommand(ref), 1);
    EXPECT_EQ(MergeBoxes(), 1);
    SURVCOORD rec{};
    ASSERT_TRUE(dbfGrabCoord(rec, ref));
    EXPECT_STREQ(rec.name, "T0");
    EXPECT_EQ(rec.surface, 2);
    // The database packed its buckets under it.
    EXPECT_NE(ref, m_terrace[0]);
}

// Escape while the ground under the terrace is marked: the terrace still
// goes in, and the ground under it stays.
TEST_F(TerraceMergeTest, EscapeWhileTheGroundIsMarkedKeepsTheGround) {
    Terrace();
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    int result = 0;
    {
        EscapeWhen escape(*this, *m_cad, "Determining ground under terrace");
        ASSERT_TRUE(Merge(result));
        EXPECT_TRUE(escape.Pressed());
    }
    EXPECT_EQ(result, 1);
    SURVCOORD rec{};
    for (int i = 0; i < kMergeGridSide; ++i)
        for (int j = 0; j < kMergeGridSide; ++j)
            EXPECT_TRUE(Named(GroundName(i, j), rec)) << GroundName(i, j);
    EXPECT_GE(CopyLinedWith("T1").size(), 4u);
}

// A merge surface holding points the user will not have replaced, and a
// temporary copy stopped by Escape: nothing of the terrace is merged.
TEST_F(TerraceMergeTest, AFailedSurfaceCopyOrTemporaryCopyMergesNothing) {
    Terrace();
    terrainFamilies().terraceState.mergeOnNewSurface = 1;
    dbfSetSurfaceStatus(3, 3, 0);
    Point("kept", 1400, 2400, 5, 3);
    const TerraceDatabaseImage before = TerraceImageOfDatabase();
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDCANCEL);  // "Data exists on destination surface"
    int result = 1;
    ASSERT_TRUE(Merge(result));
    EXPECT_EQ(result, 0);
    ASSERT_EQ(uiModalRecords().size(), 2u);
    EXPECT_EQ(uiModalRecords()[1].text, "Data exists on destination surface\nOk to delete existing points");
    EXPECT_TRUE(TerraceImageOfDatabase() == before);
    EXPECT_EQ(terrainFamilies().terraceState.groundSurface, 1);

    terrainFamilies().terraceState.mergeOnNewSurface = 0;
    const std::set<std::pair<std::string, std::string>> ground = MergeLineNames(1);
    uiClearAnswers();
    uiQueueAnswer(IDYES);
    {
        EscapeWhen escape(*this, *m_cad, "Cross referencing points");
        ASSERT_TRUE(Merge(result));
        EXPECT_TRUE(escape.Pressed());
    }
    EXPECT_EQ(result, 0);
    EXPECT_EQ(MergeLineNames(1), ground);
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
        EXPECT_NE(rec.name[0] == 'T' && (rec.surface & 0xFF) != 2, true) << rec.name;
}

}  // namespace
