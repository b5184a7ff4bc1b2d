/*
 * Runs string families through the conversion to surface points and feature lines, and through the
 * change of a string's heights, at the edges of what both accept. A conversion test writes a
 * family file, selects its master, queues the dialog's answers and then reads the database back by
 * point name and by joined pair, converted points being named after their string and vertex
 * number. The height tests instead read heights and recalculation flags back from the family file.
 * Answers come from a queue, so they must be queued in the order the command asks for them, before
 * it is run.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/surfaces.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "message_boxes.h"
#include "string_offsets.h"
#include "string_reheight.h"
#include "string_reheight_fixture.h"
#include "strings_dtm_fixture.h"
#include "strings_to_dtm.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

class DtmEdges : public StringsDtmTest {};

using EdgeLines = std::set<std::string>;

TEST_F(DtmEdges, TheSecondChildAndItsOwnChildAreConvertedAndJoined) {
    // ROAD with a left child LEFT and a right child RIGHT; RIGHT has OUTER.
    const std::string path = Family({
        {"ROAD", "LEFT", {{0, 2100, 1100, 50}, {10, 2110, 1100, 51}}, "RIGHT"},
        {"LEFT", "", {{0, 2100, 1095, 50, 0}, {10, 2110, 1095, 51, 10}}},
        {"RIGHT", "OUTER", {{0, 2100, 1105, 50, 0}, {10, 2110, 1105, 51, 10}}},
        {"OUTER", "", {{0, 2100, 1110, 49, 0}, {10, 2110, 1110, 50, 10}}},
    });
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10274; uncheck 10364; check 10389");
    // Two vertices in each of four strings give eight points. RIGHT is reached through the
    // master's second child name and OUTER through RIGHT's first, so a walk that followed first
    // children alone would stop at LEFT.
    EXPECT_EQ(NamesOn(2), (std::set<std::string>{"ROAD1", "ROAD2", "LEFT1", "LEFT2", "RIGHT1", "RIGHT2",
                                                 "OUTER1", "OUTER2"}));
    // One neighbour along the string and one on each child. OUTER2 is absent because a cross line
    // runs between a string and its own parent, and OUTER's parent is RIGHT.
    EXPECT_EQ(LinedWith("ROAD2"), (EdgeLines{"ROAD1", "LEFT2", "RIGHT2"}));
    EXPECT_EQ(LinedWith("RIGHT1"), (EdgeLines{"RIGHT2", "ROAD1", "OUTER1"}));
    EXPECT_EQ(LinedWith("OUTER2"), (EdgeLines{"OUTER1", "RIGHT2"}));
}

TEST_F(DtmEdges, AChildStartingPartWayAlongIsJoinedWhereItHangs) {
    // KERB begins at ROAD's third vertex: its first point belongs beside
    // ROAD3, not across to ROAD's start. WALL has no parent chainages and
    // keeps the join of its first vertex to the first parent vertex.
    const std::string path = Family({
        {"ROAD",
         "KERB",
         {{0, 2100, 1100, 50}, {10, 2110, 1100, 51}, {20, 2120, 1100, 52}, {30, 2130, 1100, 53}}},
        {"KERB", "", {{20, 2120, 1105, 52, 20}, {30, 2130, 1105, 53, 30}}},
        {"YARD", "WALL", {{0, 2200, 1100, 50}, {10, 2210, 1100, 51}}},
        {"WALL", "", {{0, 2200, 1105, 50}, {10, 2210, 1105, 51}}},
    });
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10274; uncheck 10364; check 10389");
    // KERB1 carries parent chainage 20, which is the chainage of ROAD3, so the cross line goes
    // there although KERB1 is the first vertex of its string.
    EXPECT_EQ(LinedWith("KERB1"), (EdgeLines{"KERB2", "ROAD3"}));
    // ROAD1 at chainage 0 has no child vertex hanging on it and keeps just the line along its own
    // string.
    EXPECT_EQ(LinedWith("ROAD1"), (EdgeLines{"ROAD2"}));
    EXPECT_EQ(LinedWith("KERB2"), (EdgeLines{"KERB1", "ROAD4"}));
    Select(path, "YARD");
    Convert(Surface(3) + "; check 10274; uncheck 10364; check 10389");
    // WALL's vertices leave the parent chainage at its default, kNoVertexRef. The first is still
    // joined to YARD1, while the second gets no cross line even though YARD2 lies right beside it.
    EXPECT_EQ(LinedWith("WALL1"), (EdgeLines{"WALL2", "YARD1"}));
    EXPECT_EQ(LinedWith("WALL2"), (EdgeLines{"WALL1"}));
}

TEST_F(DtmEdges, AFamilyOfManySectionsPastAHundredVerticesIsConvertedWhole) {
    // 120 vertices a string: three blocks of the file, numbers past 99.
    std::vector<DtmTestVertex> master, child;
    for (int i = 0; i < 120; ++i) {
        // Point numbers count from 1 and i from 0, so vertex i becomes point i + 1: i = 50 gives
        // KERB51 at x 2110 and height 49.5.
        master.push_back({2.0 * i, 2010 + 2.0 * i, 1100, 50 + 0.01 * i});
        // The last value is the parent chainage. It equals the master's chainage at the same i,
        // which gives each child vertex a cross line of its own.
        child.push_back({2.0 * i, 2010 + 2.0 * i, 1104, 49 + 0.01 * i, 2.0 * i});
    }
    const std::string path = Family({{"ROAD", "KERB", master}, {"KERB", "", child}});
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10274; uncheck 10364; check 10389");
    const std::set<std::string> names = NamesOn(2);
    ASSERT_EQ(names.size(), 240u);
    // Each open string of 120 vertices has 119 lines along it, and the 120 child vertices add one
    // cross line each, 358 in all.
    EXPECT_EQ(Lines().size(), 119u + 119u + 120u);
    // Number 100 is the first with three digits. Its neighbours ROAD99 and ROAD101 show that the
    // lines follow the vertex order and not the order of the names as text, where ROAD100 comes
    // before ROAD99.
    EXPECT_EQ(LinedWith("ROAD100"), (EdgeLines{"ROAD99", "ROAD101", "KERB100"}));
    EXPECT_EQ(LinedWith("KERB120"), (EdgeLines{"KERB119", "ROAD120"}));
    SURVCOORD rec{};
    ASSERT_TRUE(Named("KERB51", rec));
    EXPECT_EQ(rec.x, 2010 + 2.0 * 50);
    EXPECT_EQ(rec.y, 1104);
    // The plan coordinates are whole numbers and compare exactly, but 0.01 * 50 is a product of a
    // rounded decimal, so the height gets a tolerance.
    EXPECT_NEAR(rec.z, 49.5, 1e-12);
}

TEST_F(DtmEdges, AnExcludedMasterWithoutChildrenIsNothingToDoAndTheSurfaceIsKept) {
    const std::string path = Family({{"ROAD", "", {{0, 2100, 1100, 50}, {10, 2110, 1100, 51}}}});
    // Point takes y before x, the other way round from the vertices above: this one lies at y
    // 1150, x 2150 on surface 2, the surface the conversion is aimed at.
    Point("OLD", 1150, 2150, 5, 2);
    Select(path, "ROAD");
    // The answers are queued by hand instead of through Convert, because a third one has to be in
    // the queue before the command runs. Without it a wrongly shown clearing question would have
    // no answer meant for it.
    uiQueueAnswer(IDYES);
    uiQueueAnswer(IDOK, Surface(2) + "; check 10273; check 10364; check 10389");
    uiQueueAnswer(IDYES);  // were the surface offered for clearing
    stringsDtm();
    // The clearing question must not come before the command knows that it has something to
    // convert, or the user could lose OLD for nothing.
    EXPECT_TRUE(MessageBoxesCaptioned("Clear surface").empty());
    EXPECT_EQ(NamesOn(2), (std::set<std::string>{"OLD"}));
    const std::vector<ModalRecord> told = MessageBoxesCaptioned("Nothing to do!");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().text, "No strings pass the set requirements.");
}

TEST_F(DtmEdges, AClosedFamilyOfTwoVerticesHasOneLineAndEachStringClosesOnce) {
    const std::string path =
        Family({{"PAD", "RIM", {{0, 2100, 1100, 50}, {10, 2110, 1100, 51}}},
                {"RIM", "", {{0, 2100, 1105, 50, 0}, {5, 2105, 1106, 50, 5}, {10, 2110, 1105, 51, 10}}}},
               true);
    Select(path, "PAD");
    Convert(Surface(2) + "; check 10274; uncheck 10364; check 10389");
    const LineSet lines = Lines();
    // Keyed by the set of both names, so that A-B and B-A fall on the same entry. The pairs in
    // lines are ordered, and a line stored once in each direction would otherwise pass as two
    // different ones.
    std::map<std::set<std::string>, int> counted;
    for (const auto& [ends, feature] : lines) {
        EXPECT_TRUE(feature);
        ++counted[{ends.first, ends.second}];
    }
    for (const auto& [ends, n] : counted)
        EXPECT_EQ(n, 1) << *ends.begin() << "-" << *ends.rbegin();
    // With two vertices the closing line from PAD2 back to PAD1 would lie on the line already
    // there, so closing adds nothing to PAD.
    EXPECT_EQ(LinedWith("PAD1"), (EdgeLines{"PAD2", "RIM1"}));
    // RIM has three vertices, so its closing line RIM3-RIM1 is a real third side. The cross line
    // goes to PAD2, whose chainage 10 is RIM3's parent chainage.
    EXPECT_EQ(LinedWith("RIM3"), (EdgeLines{"RIM2", "RIM1", "PAD2"}));
    EXPECT_EQ(LinedWith("RIM1"), (EdgeLines{"RIM2", "RIM3", "PAD1"}));
    // One line for PAD, three around RIM and two across. RIM2 hangs on chainage 5, where PAD has
    // no vertex, and so adds no cross line.
    EXPECT_EQ(lines.size(), 1u + 3u + 2u);
}

TEST_F(DtmEdges, NamesCrossingADigitStayDistinctAndWithinAPointName) {
    // Names of 1 to 16 characters, counts either side of 9/10 and 99/100.
    for (int length : {1, 4, 13, 14, 15, 16}) {
        const std::string name = std::string("ABCDEFGHIJKLMNOP").substr(0, static_cast<std::size_t>(length));
        for (int count : {9, 10, 99, 100}) {
            std::set<std::string> made;
            for (int n = 1; n <= count; ++n) {
                // The function is given the count as well as the number, so the form of a name can
                // depend on how many digits the highest number of the string needs.
                const std::string point = stringsDtmPointName(name.c_str(), n, count);
                EXPECT_LE(point.size(), 16u) << name << " " << n;
                // The plain name and number wherever they fit.
                if (name.size() + std::to_string(count).size() <= 16) {
                    // Whether a name fits is judged by the digits of the count, not of n. With 14
                    // characters a count of 99 needs 16 and the plain form is required from 1 on;
                    // a count of 100 needs 17, and then just the length and the distinctness are
                    // checked, even for point 1.
                    EXPECT_EQ(point, name + std::to_string(n));
                }
                made.insert(point);
            }
            // The set drops duplicates, so a size equal to the count proves that no two numbers of
            // the string gave the same name.
            EXPECT_EQ(made.size(), static_cast<std::size_t>(count)) << name << " " << count;
        }
    }
}

TEST_F(DtmEdges, ClearingASurfaceRemovesEveryPointOfItAndNoOther) {
    // More points than a few buckets hold, the surface's points scattered,
    // in runs across bucket ends and filling a bucket of their own.
    struct Kept {
        double y, x, z;
        unsigned short surface;
    };
    std::map<std::string, Kept> expected;
    std::vector<unsigned> kept1;
    int onThree = 0;
    for (int i = 0; i < 2100; ++i) {
        // This rule puts 973 of the 2100 points on surface 3: the two runs, two of every seven
        // elsewhere, and two single points, 2099 being the last one made.
        const bool three = (i >= 500 && i < 1000) || i % 7 == 0 || i % 7 == 3 || (i >= 1490 && i < 1510) ||
                           i == 1999 || i == 2099;
        // The other points alternate by parity: i = 2 goes to surface 1 and i = 5 to surface 2,
        // while i = 7 is already taken by surface 3.
        const unsigned short surface = three ? 3 : static_cast<unsigned short>(1 + i % 2);
        // Rows of 60 points, 6 apart in y and 7 apart in x, each row shifted by 0.01 in y. Point
        // 61 lies at y 1016.01, x 2017, and no two points share a position.
        const double y = 1010 + (i % 60) * 6.0 + (i / 60) * 0.01;
        const double x = 2010 + (i / 60) * 7.0;
        const std::string name = "P" + std::to_string(i);
        const unsigned ref = Point(name, y, x, i * 0.5, surface);
        ASSERT_NE(ref, 0u);
        if (three) {
            ++onThree;
        } else {
            // Recorded as given to Point, so the comparison after the clearing is with the input
            // and not with an earlier read of the database.
            expected[name] = {y, x, i * 0.5, surface};
            if (surface == 1)
                kept1.push_back(ref);
        }
    }
    ASSERT_GT(onThree, 900);
    // Lines among the surface-1 points and among surface-3 points.
    for (std::size_t k = 1; k < 40; ++k)
        Line(kept1[k - 1], kept1[k], k % 2 == 0);
    SURVCOORD a{}, b{};
    unsigned ra = 0, rb = 0;
    ASSERT_TRUE(Named("P0", a, &ra));
    ASSERT_TRUE(Named("P3", b, &rb));
    // P0 and P3 are both on surface 3 (0 % 7 is 0, 3 % 7 is 3), so this line must go with its end
    // points. The 39 lines made above join surface-1 points and must stay.
    Line(ra, rb);
    const LineSet before = Lines();

    uiQueueAnswer(IDYES);
    EXPECT_TRUE(stringsClearSurface(3));
    std::map<std::string, Kept> after;
    SURVCOORD rec{};
    for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref)) {
        // Checked before the assignment below, which would silently overwrite the entry if the
        // walk returned a name twice.
        EXPECT_EQ(after.count(rec.name), 0u) << rec.name;
        // The surface number is compared from the low byte of the field; the bits above it are
        // masked off.
        after[rec.name] = {rec.y, rec.x, rec.z, static_cast<unsigned short>(rec.surface & 0xFF)};
    }
    ASSERT_EQ(after.size(), expected.size());
    for (const auto& [name, k] : expected) {
        // The existence check has to come first and has to stop the test: after[name] on a missing
        // name would insert a zeroed entry, and the failure would read as wrong coordinates.
        ASSERT_EQ(after.count(name), 1u) << name;
        EXPECT_EQ(after[name].y, k.y);
        EXPECT_EQ(after[name].x, k.x);
        EXPECT_EQ(after[name].z, k.z);
        EXPECT_EQ(after[name].surface, k.surface);
    }
    LineSet left = before;
    // Erased in both directions, because the order in which a line's two ends are reported is not
    // relied on. Erasing a key that is not there does nothing.
    left.erase({"P0", "P3"});
    left.erase({"P3", "P0"});
    EXPECT_EQ(Lines(), left);
    EXPECT_EQ(Lines().size(), 39u);
}

TEST_F(DtmEdges, FeatureLinesOfAConvertedFamilySurviveTheTriangulation) {
    // A bent master and a child on surface 1, with loose points around that
    // a plain Delaunay mesh would join across the string.
    std::vector<DtmTestVertex> master, child;
    for (int i = 0; i < 6; ++i) {
        const double x = 2060 + 30.0 * i;
        // The master zigzags by 12 between y 1150 and 1162 and the child runs 4 beside it, while
        // the loose points lie at y 1100 to 1120 on one side and 1190 to 1210 on the other.
        const double y = 1150 + (i % 2 == 0 ? 0.0 : 12.0);
        master.push_back({30.0 * i, x, y, 100.0 + i});
        child.push_back({30.0 * i, x, y + 4, 99.5 + i, 30.0 * i});
    }
    const std::string path = Family({{"CL", "EDGE", master}, {"EDGE", "", child}});
    for (int i = 0; i < 8; ++i) {
        Point("L" + std::to_string(i), 1100 + (i % 2) * 20.0, 2050 + 25.0 * i, 95);
        Point("R" + std::to_string(i), 1190 + (i % 2) * 20.0, 2050 + 25.0 * i, 97);
    }
    Select(path, "CL");
    Convert(Surface(1) + "; check 10274; uncheck 10364; check 10389");
    const LineSet made = Lines();
    // Five lines along each string of six vertices and six across. Fixing the count first keeps
    // the loop below from passing on an empty set.
    ASSERT_EQ(made.size(), 5u + 5u + 6u);
    Triangulate();
    const LineSet meshed = Lines();
    for (const auto& [ends, feature] : made) {
        // A line is looked up under both orders of its ends, and its feature flag is taken as the
        // result. An edge that is still in the mesh but has lost the flag therefore counts as
        // gone.
        const bool there = meshed.count(ends) == 1 ? meshed.at(ends)
                           : meshed.count({ends.second, ends.first}) == 1
                               ? meshed.at({ends.second, ends.first})
                               : false;
        EXPECT_TRUE(there) << ends.first << "-" << ends.second;
    }
    EXPECT_GT(meshed.size(), made.size()) << "the mesh was built around them";
}

}  // namespace

namespace {

// The helpers work on the family file directly and close it before returning, so the command under
// test, which runs between them, finds the file closed.
class ReheightEdges : public StringReheightTest {
protected:
    // ROAD of three vertices (x north, y east) and its offset child KERB,
    // 5 to the right and 0.25 below, recalculated.
    static std::string RoadAndKerb() {
        const std::string path = NewTerrainFamily("ROAD");
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        // EXPECT and not ASSERT: the fatal form returns without a value and does not compile in a
        // function that returns the path.
        EXPECT_NE(file, nullptr);
        UI_LIST master(dbfStringCompareFunc);
        const double plan[3][3] = {{0, 2120, 1150}, {20, 2140, 1150}, {40, 2160, 1150}};
        for (int i = 0; i < 3; ++i) {
            auto* v = new CVertexEle;
            v->m_chainage = plan[i][0];
            v->m_x = plan[i][1];
            v->m_y = plan[i][2];
            v->m_z = 70 + i;
            master.Add(v);
        }
        Write(file, path, "ROAD", "KERB", master);
        // These settings must be in place before the loop below, since stringsSetChildOffsets is
        // handed just the parent vertex and the new one.
        StringSettings& s = terrainFamilies().strings;
        s.childOperation = kChildVerHorOffset;
        s.firstChildValue = -0.25;
        s.secondChildValue = 5;
        s.side = 1;
        UI_LIST made(dbfStringCompareFunc);
        for (auto* p = static_cast<CVertexEle*>(master.First()); p != nullptr; p = p->Next(false)) {
            auto* v = new CVertexEle;
            stringsSetChildOffsets(p, v);
            made.Add(v);
        }
        Write(file, path, "KERB", "", made);
        dbfRecalcStrings("ROAD", 0, file, 0, 0);
        viewRoadClose(file);
        dbfStringsClose();
        return path;
    }
    // The string's heights, after a change given to each vertex.
    static std::vector<double> Heights(const std::string& path, const char* name, double add = 0) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        std::vector<double> heights;
        STR_HEADER header{};
        UI_LIST vertices(dbfStringCompareFunc);
        const std::uint32_t position = file != nullptr ? dbfGetStringHeader(name, &header, file) : 0;
        if (position != 0 && dbfGetStringData(position, &vertices, 0, 0, file)) {
            for (auto* v = static_cast<CVertexEle*>(vertices.First()); v != nullptr; v = v->Next(false)) {
                v->m_z += add;
                heights.push_back(v->m_z);
            }
            if (add != 0)
                dbfAddStringData(position, &vertices, 0, file);
        }
        viewRoadClose(file);
        dbfStringsClose();
        return heights;
    }
    // The string's recalculation flag.
    static int RecalcFlag(const std::string& path, const char* name) {
        // The flag is the header's master field. A string that is not found gives -1, which
        // matches neither the 0 nor the 1 a test expects.
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        STR_HEADER header{};
        const bool found = file != nullptr && dbfGetStringHeader(name, &header, file) != 0;
        viewRoadClose(file);
        dbfStringsClose();
        return found ? header.master : -1;
    }
    static void Recalc(const std::string& path) {
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        dbfRecalcStrings("ROAD", 0, file, 0, 0);
        viewRoadClose(file);
        dbfStringsClose();
    }
    static void ReheightWith(const std::string& path, const char* name, const std::string& script) {
        // The string must be selected first, because the command works on the selection: the first
        // answer accepts it and the second fills in the dialog.
        EXPECT_EQ(dbfStringMakeSelection(path.c_str(), name), 1);
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, script);
        EXPECT_EQ(stringsReheightString(), 1);
    }
};

TEST_F(ReheightEdges, AnOffsetChildWhoseParentMovedKeepsItsNewHeightsThroughTheRecalculation) {
    const std::string path = RoadAndKerb();
    ASSERT_EQ(Heights(path, "KERB").size(), 3u);
    // The master is raised by 3 and the family not yet recalculated.
    Heights(path, "ROAD", 3);
    // Raising the heights through the file leaves the flag at 0, so a flag found on ROAD later was
    // set by the height change of KERB.
    ASSERT_EQ(RecalcFlag(path, "ROAD"), 0);
    // ROAD now stands at 73, 74 and 75, so KERB keeps 12.5 at its first vertex if its offset there
    // is 12.5 - 73 = -60.5. An offset taken from the former height of 70 would bring it to 15.5 in
    // the recalculation.
    ReheightWith(path, "KERB", "check 10305; type 10307 12.5");
    EXPECT_EQ(RecalcFlag(path, "ROAD"), 1) << "the parent marked";
    EXPECT_EQ(RecalcFlag(path, "KERB"), 0) << "not the string itself";
    Recalc(path);
    for (double z : Heights(path, "KERB"))
        EXPECT_NEAR(z, 12.5, 1e-5);
    // The parent is marked but must not itself be moved: its heights are still 70 + i plus the 3
    // added above.
    const std::vector<double> road = Heights(path, "ROAD");
    ASSERT_EQ(road.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(road[static_cast<std::size_t>(i)], 73.0 + i);
}

TEST_F(ReheightEdges, EachHeightMethodOnAMaster) {
    // Each row holds a label for the trace, the dialog's script and the heights expected at ROAD's
    // three vertices. In the second row 0.5 is typed as well and must not show in the result,
    // which stays at -3.5.
    const struct {
        const char* what;
        std::string script;
        double expected[3];
    } cases[] = {
        {"zero", "check 10304", {0, 0, 0}},
        {"fixed, the constant left out", "check 10305; type 10307 -3.5; type 10368 0.5", {-3.5, -3.5, -3.5}},
        {"surface, method 1 adds nothing",
         "check 10306; type 10368 0; type 10309 100; select 10308 " + std::string(dbfSurfaceName(1)),
         {ReheightPlane(1150, 2120), ReheightPlane(1150, 2140), ReheightPlane(1150, 2160)}},
    };
    for (const auto& check : cases) {
        SCOPED_TRACE(check.what);
        // A new family for each case, so that it starts from heights 70, 71 and 72 and not from
        // what the case before left.
        const std::string path = RoadAndKerb();
        ReheightWith(path, "ROAD", check.script);
        const std::vector<double> got = Heights(path, "ROAD");
        ASSERT_EQ(got.size(), 3u);
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(got[static_cast<std::size_t>(i)], check.expected[i], 1e-9) << i;
    }
}

}  // namespace
