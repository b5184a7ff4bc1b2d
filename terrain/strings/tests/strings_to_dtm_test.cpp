/*
 * Converts strings with their children into named points and joining lines on a surface, and reads
 * the result back from the point database. A test writes a family file, selects a string and runs
 * the conversion dialog with a script, then compares the names on the surface and the neighbours
 * each point is lined with. Each point is named after its string and the place of its vertex,
 * counted from 1, so the expected lines can be written as names. Selection, queued answers and
 * surface contents carry over within a test, which is why loops clear the surface between passes.
 */
#include <cmath>
#include <cstdio>
#include <cstring>
#include <set>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "core/defaults.h"
#include "database/points/point_lines.h"
#include "database/points/site_display.h"
#include "database/points/surfaces.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_search.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "message_boxes.h"
#include "strings_dtm_fixture.h"
#include "strings_to_dtm.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

// Four vertices of a master in the view, 10 apart north then east.
const std::vector<DtmTestVertex> kRoad = {
    {0, 2100, 1100, 50}, {10, 2110, 1100, 51}, {20, 2110, 1110, 52}, {30, 2120, 1110, 53}};

class StringsToDtm : public StringsDtmTest {
protected:
    // The feature mark may sit on the record of either end, so both directions are tried. A
    // missing point also gives false, so the names are worth checking first.
    static bool Feature(const std::string& a, const std::string& b) {
        SURVCOORD ra{}, rb{};
        unsigned refA = 0, refB = 0;
        if (!Named(a, ra, &refA) || !Named(b, rb, &refB))
            return false;
        return dbfIsFeatureLine(rb, refA, refB) != 0 || dbfIsFeatureLine(ra, refB, refA) != 0;
    }
};

using DtmLines = std::set<std::string>;

// Point n comes from vertex n and keeps its exact coordinates. A closed string gets one more line,
// from ROAD4 back to ROAD1. Button 10273 makes plain lines and 10274 feature lines.
TEST_F(StringsToDtm, AMasterOfFourVerticesMakesItsNamedPointsAndLines) {
    const struct {
        bool closed;
        const char* kind;  // the radio button
        bool feature;
    } cases[] = {{false, "check 10273", false}, {true, "check 10274", true}};
    for (const auto& check : cases) {
        SCOPED_TRACE(check.kind);
        const std::string path = Family({{"ROAD", "", kRoad}}, check.closed);
        Select(path, "ROAD");
        // In these scripts 10364 leaves the master out and 10389 takes the children along.
        Convert(Surface(3) + "; " + check.kind + "; uncheck 10364; check 10389");
        EXPECT_EQ(NamesOn(3), (std::set<std::string>{"ROAD1", "ROAD2", "ROAD3", "ROAD4"}));
        for (int i = 0; i < 4; ++i) {
            SURVCOORD rec{};
            ASSERT_TRUE(Named("ROAD" + std::to_string(i + 1), rec));
            EXPECT_EQ(rec.x, kRoad[i].x);
            EXPECT_EQ(rec.y, kRoad[i].y);
            EXPECT_EQ(rec.z, kRoad[i].z);
        }
        EXPECT_EQ(LinedWith("ROAD1"), (check.closed ? DtmLines{"ROAD2", "ROAD4"} : DtmLines{"ROAD2"}));
        EXPECT_EQ(LinedWith("ROAD2"), (DtmLines{"ROAD1", "ROAD3"}));
        EXPECT_EQ(LinedWith("ROAD3"), (DtmLines{"ROAD2", "ROAD4"}));
        EXPECT_EQ(LinedWith("ROAD4"), (check.closed ? DtmLines{"ROAD3", "ROAD1"} : DtmLines{"ROAD3"}));
        EXPECT_EQ(Feature("ROAD1", "ROAD2"), check.feature);
        EXPECT_EQ(Feature("ROAD3", "ROAD4"), check.feature);
        // The next case starts on an empty surface.
        uiQueueAnswer(IDYES);
        EXPECT_TRUE(stringsClearSurface(3));
        EXPECT_TRUE(NamesOn(3).empty());
    }
}

// ROAD, its child KERB (one vertex hanging on a chainage ROAD does not have)
// and KERB's child EDGE.
std::vector<DtmTestString> ThreeLevels() {
    return {
        {"ROAD", "KERB", {{0, 2100, 1100, 50}, {10, 2110, 1100, 51}, {20, 2120, 1100, 52}}},
        {"KERB",
         "EDGE",
         {{0, 2100, 1105, 50, 0},
          {10, 2110, 1105, 51, 10},
          {15, 2115, 1105, 51, 15},
          {20, 2120, 1105, 52, 20}}},
        {"EDGE", "", {{0, 2100, 1108, 49, 0}, {10, 2110, 1108, 50, 10}, {20, 2120, 1108, 51, 20}}},
    };
}

// A child vertex is joined by the parent chainage it carries, not by its position in the string.
// KERB4 carries 20 and so meets ROAD3, the vertex at chainage 20, while KERB3 carries 15 and gets
// lines along its own string only.
TEST_F(StringsToDtm, ChildrenAreJoinedToTheParentVerticesTheyHangOn) {
    const std::string path = Family(ThreeLevels());
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10273; uncheck 10364; check 10389");
    // Three points of ROAD, four of KERB and three of EDGE.
    EXPECT_EQ(NamesOn(2).size(), 10u);
    EXPECT_EQ(LinedWith("ROAD1"), (DtmLines{"ROAD2", "KERB1"}));
    EXPECT_EQ(LinedWith("ROAD2"), (DtmLines{"ROAD1", "ROAD3", "KERB2"}));
    EXPECT_EQ(LinedWith("ROAD3"), (DtmLines{"ROAD2", "KERB4"}));
    EXPECT_EQ(LinedWith("KERB1"), (DtmLines{"ROAD1", "KERB2", "EDGE1"}));
    EXPECT_EQ(LinedWith("KERB3"), (DtmLines{"KERB2", "KERB4"})) << "ROAD has no vertex at 15";
    EXPECT_EQ(LinedWith("KERB4"), (DtmLines{"KERB3", "ROAD3", "EDGE3"}));
    EXPECT_EQ(LinedWith("EDGE2"), (DtmLines{"EDGE1", "EDGE3", "KERB2"}));
}

TEST_F(StringsToDtm, BothChildrenHangOnTheirParentWhateverTheFirstChildHolds) {
    // LEFT, with a child of its own, is converted before RIGHT: RIGHT is
    // still joined to ROAD's points, EDGE to LEFT's.
    const std::string path = Family({
        {"ROAD", "LEFT", {{0, 2100, 1100, 50}, {10, 2110, 1100, 51}, {20, 2120, 1100, 52}}, "RIGHT"},
        {"LEFT", "EDGE", {{0, 2100, 1095, 50, 0}, {10, 2110, 1095, 51, 10}, {20, 2120, 1095, 52, 20}}},
        {"EDGE", "", {{0, 2100, 1090, 49, 0}, {10, 2110, 1090, 50, 10}, {20, 2120, 1090, 51, 20}}},
        {"RIGHT", "", {{0, 2100, 1105, 50, 0}, {10, 2110, 1105, 51, 10}, {20, 2120, 1105, 52, 20}}},
    });
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10273; uncheck 10364; check 10389");
    EXPECT_EQ(NamesOn(2).size(), 12u);
    // ROAD2 has a line to each child at chainage 10, besides its two neighbours along the string.
    EXPECT_EQ(LinedWith("ROAD2"), (DtmLines{"ROAD1", "ROAD3", "LEFT2", "RIGHT2"}));
    EXPECT_EQ(LinedWith("RIGHT1"), (DtmLines{"ROAD1", "RIGHT2"}));
    EXPECT_EQ(LinedWith("RIGHT3"), (DtmLines{"RIGHT2", "ROAD3"}));
    EXPECT_EQ(LinedWith("LEFT3"), (DtmLines{"LEFT2", "ROAD3", "EDGE3"}));
    EXPECT_EQ(LinedWith("EDGE2"), (DtmLines{"EDGE1", "EDGE3", "LEFT2"}));
}

// Leaving out the master removes its points and the lines to them, but EDGE is still joined to
// KERB, since that parent was converted.
TEST_F(StringsToDtm, AnExcludedMasterLeavesItsChildrenWithoutLinesToIt) {
    const std::string path = Family(ThreeLevels());
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10273; check 10364; check 10389");
    const std::set<std::string> names = NamesOn(2);
    EXPECT_EQ(names, (std::set<std::string>{"KERB1", "KERB2", "KERB3", "KERB4", "EDGE1", "EDGE2", "EDGE3"}));
    EXPECT_EQ(LinedWith("KERB1"), (DtmLines{"KERB2", "EDGE1"}));
    EXPECT_EQ(LinedWith("KERB4"), (DtmLines{"KERB3", "EDGE3"}));
}

// With the master excluded and the children not asked for, no string is left, and the user is told
// so.
TEST_F(StringsToDtm, AnExcludedMasterWithoutItsChildrenIsNothingToDo) {
    const std::string path = Family(ThreeLevels());
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10273; check 10364; uncheck 10389");
    EXPECT_TRUE(NamesOn(2).empty());
    EXPECT_EQ(MessageBoxesCaptioned("Nothing to do!").size(), 1u);
    EXPECT_EQ(MessageBoxesCaptioned("Nothing to do!").front().text, "No strings pass the set requirements.");

    // A child alone is converted, excluded master or not.
    Select(path, "KERB");
    Convert(Surface(2) + "; check 10273; check 10364; uncheck 10389");
    EXPECT_EQ(NamesOn(2), (std::set<std::string>{"KERB1", "KERB2", "KERB3", "KERB4"}));
}

// Declining does not stop the conversion: the new points then stand beside OLD and OLD2. KEEP, on
// surface 1, must survive either answer, as just the destination surface is cleared.
TEST_F(StringsToDtm, ASurfaceWithPointsIsClearedOnlyWhenTheUserAgrees) {
    for (const int answer : {IDYES, IDNO}) {
        SCOPED_TRACE(answer);
        const std::string path = Family({{"ROAD", "", kRoad}});
        const unsigned old = Point("OLD", 1150, 2150, 5, 3);
        // A line between the old points makes the clearing deal with joined points, not just loose
        // ones.
        Line(old, Point("OLD2", 1160, 2150, 6, 3));
        Point("KEEP", 1170, 2150, 7, 1);
        Select(path, "ROAD");
        // Answers are taken in the order queued, so this one goes to the first box, the next with
        // its script to the dialog, and the last to the question about clearing.
        uiQueueAnswer(IDYES);
        uiQueueAnswer(IDOK, Surface(3) + "; check 10273");
        uiQueueAnswer(answer);  // clear the surface?
        stringsDtm();
        const std::vector<ModalRecord> asked = MessageBoxesCaptioned("Clear surface");
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked.front().text,
                  "The destination surface already contains points.\nDo you want to clear the surface?");
        std::set<std::string> expected = {"ROAD1", "ROAD2", "ROAD3", "ROAD4"};
        if (answer == IDNO)
            expected.insert({"OLD", "OLD2"});
        EXPECT_EQ(NamesOn(3), expected);
        EXPECT_EQ(NamesOn(1), (std::set<std::string>{"KEEP"}));
        // The next pass makes points of the same names, so both surfaces are emptied first.
        // Clearing an empty surface asks nothing, hence the look for KEEP before an answer is
        // queued for surface 1.
        uiQueueAnswer(IDYES);
        stringsClearSurface(3);
        SURVCOORD rec{};
        if (Named("KEEP", rec))
            uiQueueAnswer(IDYES), stringsClearSurface(1);
        uiClearAnswers();
    }
}

// The point on surface 1 shows that just the surface asked about is counted. With nothing to clear
// the call returns false.
TEST_F(StringsToDtm, AnEmptySurfaceIsNotQuestioned) {
    Point("KEEP", 1170, 2150, 7, 1);
    EXPECT_FALSE(stringsClearSurface(3));
    EXPECT_TRUE(MessageBoxesCaptioned("Clear surface").empty());
}

// Twelve points need two digits, so the 20 letters are cut to 14 to fit a name of 16 characters.
// The cut is the same for point 1 as for point 12, and the lines must still run on from 9 to 10.
TEST_F(StringsToDtm, ALongStringNameStillGivesEveryPointItsOwnName) {
    const std::string name = "ABCDEFGHIJKLMNOPQRST";
    std::vector<DtmTestVertex> vertices;
    for (int i = 0; i < 12; ++i)
        vertices.push_back({i * 5.0, 2100.0 + i * 5, 1100, 50});
    const std::string path = Family({{name.c_str(), "", vertices}});
    Select(path, name.c_str());
    Convert(Surface(2) + "; check 10273");
    const std::set<std::string> names = NamesOn(2);
    EXPECT_EQ(names.size(), 12u);
    EXPECT_EQ(names.count("ABCDEFGHIJKLMN1"), 1u);
    EXPECT_EQ(names.count("ABCDEFGHIJKLMN12"), 1u);
    EXPECT_EQ(LinedWith("ABCDEFGHIJKLMN9"), (DtmLines{"ABCDEFGHIJKLMN8", "ABCDEFGHIJKLMN10"}));
}

// The names of a string's points follow each other as its vertices do,
// across the numbers that take another digit, the cut name's too.
TEST_F(StringsToDtm, AStringsPointsAreNumberedOnAcrossEachNewDigit) {
    // With 120 points three digits are kept free: KERB fits as it is, while the 14 letters lose
    // their last one.
    for (const std::string name : {"KERB", "ABCDEFGHIJKLMN"}) {
        SCOPED_TRACE(name);
        std::vector<DtmTestVertex> vertices;
        for (int i = 0; i < 120; ++i)
            vertices.push_back({i * 1.0, 2100.0 + i, 1100, 50});
        const std::string path = Family({{name.c_str(), "", vertices}});
        Select(path, name.c_str());
        Convert(Surface(2) + "; check 10273");
        std::set<std::string> expected;
        // The expected names come from the naming function itself, so this checks that the
        // conversion numbers each vertex with the full count; the next test checks the names
        // letter by letter.
        for (int n = 1; n <= 120; ++n)
            expected.insert(stringsDtmPointName(name.c_str(), n, 120));
        EXPECT_EQ(NamesOn(2), expected);
        SURVCOORD rec{};
        // The numbers on both sides of each new digit, and the last. Point n must lie on vertex n
        // - 1 of the list, so 100 has x 2199.
        for (int n : {9, 10, 99, 100, 120}) {
            ASSERT_TRUE(Named(stringsDtmPointName(name.c_str(), n, 120), rec)) << n;
            EXPECT_EQ(rec.x, vertices[n - 1].x) << n;
        }
        uiQueueAnswer(IDYES);
        stringsClearSurface(2);
        uiClearAnswers();
    }
}

// A name has 16 characters, and the letters are cut to leave room for the digits of the count, or
// of the number if it is longer. For 5000 points that leaves 12 letters, even for number 123.
// Cutting by each number's own digits would let names collide: ABCDEFGHIJKLMN1XYZ would give 15
// letters and 1 for point 1, and 14 letters and 11 for point 11, both ABCDEFGHIJKLMN11.
TEST_F(StringsToDtm, PointNamesKeepTheNumberWhole) {
    const struct {
        const char* name;
        int number, count;
        const char* made;
    } cases[] = {
        {"ROAD", 1, 4, "ROAD1"},
        {"ROAD", 4, 4, "ROAD4"},
        {"ABCDEFGHIJKLMNOP", 1, 9, "ABCDEFGHIJKLMNO1"},
        {"ABCDEFGHIJKLMNOPQRST", 7, 12, "ABCDEFGHIJKLMN7"},
        {"ABCDEFGHIJKLMNOPQRST", 123, 5000, "ABCDEFGHIJKL123"},
        {"ABCDEFGHIJKLMNOPQRST", 5000, 5000, "ABCDEFGHIJKL5000"},
        {"ABCDEFGHIJKLMNOPQRST", 123, 12, "ABCDEFGHIJKLM123"},  // a number past the count cuts for itself
        // A digit at the cut cannot make one number's name another's.
        {"ABCDEFGHIJKLMN1XYZ", 1, 11, "ABCDEFGHIJKLMN1"},
        {"ABCDEFGHIJKLMN1XYZ", 11, 11, "ABCDEFGHIJKLMN11"},
    };
    for (const auto& check : cases)
        EXPECT_EQ(stringsDtmPointName(check.name, check.number, check.count), check.made)
            << check.name << " " << check.number;
    // A set drops duplicates, so its size equals the count only if no two numbers share a name.
    std::set<std::string> made;
    for (int n = 1; n <= 1200; ++n)
        made.insert(stringsDtmPointName("ABCDEFGHIJKLMN1X9", n, 1200));
    EXPECT_EQ(made.size(), 1200u);
}

// Following the children leads from ROAD to KERB and back to ROAD. The walk must stop there, or it
// would go round without end.
TEST_F(StringsToDtm, ChildrenThatLeadBackToTheirParentAreConvertedOnce) {
    // A damaged file: KERB names ROAD as its child.
    const std::string path = Family({
        {"ROAD", "KERB", {{0, 2100, 1100, 50}, {10, 2110, 1100, 51}}},
        {"KERB", "ROAD", {{0, 2100, 1105, 50, 0}, {10, 2110, 1105, 51, 10}}},
    });
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10273; uncheck 10364; check 10389");
    EXPECT_EQ(NamesOn(2), (std::set<std::string>{"ROAD1", "ROAD2", "KERB1", "KERB2"}));
}

TEST_F(StringsToDtm, NoStringOrACancelledDialogMakesNoPoints) {
    const std::string path = Family({{"ROAD", "", kRoad}});
    // With nothing selected the command has to ask for a string, and the typed answer below then
    // finds none.
    dbfStringClearSelection();
    ASSERT_TRUE(cadMacroState().SetTypedAhead("[#]"));
    cadMacroState().TextActive = 1;
    stringsDtm();
    // Typed text left behind, or TextActive still set, could feed the pick of a later command.
    cadMacroState().SetTypedAhead("");
    cadMacroState().TextActive = 0;
    const std::vector<ModalRecord> told = MessageBoxesCaptioned("No strings");
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told.front().text, "No nearby string was found.");

    Select(path, "ROAD");
    // The script fills in the dialog as for a real conversion, so the empty surface is due to the
    // cancel alone.
    Convert(Surface(2) + "; check 10273", IDCANCEL);
    EXPECT_TRUE(NamesOn(2).empty());
}

TEST_F(StringsToDtm, AnInvalidSurfaceMakesNoPointsAndNoLines) {
    UI_LIST vertices(dbfStringCompareFunc);
    const std::string path = Family({{"ROAD", "", kRoad}});
    // Set directly in the settings, so that the conversion meets surface 0 without the dialog
    // coming first.
    terrainFamilies().strings.destinationSurface = 0;
    terrainFamilies().strings.excludeTopLevel = 0;
    FILE* file = std::fopen(path.c_str(), "r+b");
    ASSERT_NE(file, nullptr);
    dbfResetStringFile(file, path.c_str());
    // The return value is 1 even though no point is made, so it does not tell whether the surface
    // was usable.
    EXPECT_EQ(stringsAddToDtm("ROAD", nullptr, file, 1), 1);
    std::fclose(file);
    dbfStringsClose();
    EXPECT_TRUE(Names().empty());
}

// The conversion must join exactly the vertices that dbfBinarySearch would find. With the
// truncation, 10.0009 and the parent's 10.0004 both become 10.000 and match, while 10.001 does
// not; likewise 20.2501 matches 20.25 and 20.249 does not.
TEST_F(StringsToDtm, TheParentLookUpMatchesTheChainageSearch) {
    // Parent chainages and the child's parent chainages looked up: exact,
    // within the three decimals' truncation, between, beyond both ends.
    const std::vector<DtmTestVertex> parent = {
        {0, 2100, 1100, 50}, {10.0004, 2110, 1100, 51}, {20.25, 2120, 1100, 52}, {35, 2130, 1100, 53}};
    std::vector<DtmTestVertex> child;
    const double asked[] = {0, 10, 10.0009, 10.001, 20.25, 20.2501, 20.249, 35, 36, -1};
    for (std::size_t i = 0; i < std::size(asked); ++i)
        child.push_back({double(i), 2100.0 + i, 1105, 50, asked[i]});
    const std::string path = Family({{"ROAD", "KERB", parent}, {"KERB", "", child}});
    Select(path, "ROAD");
    Convert(Surface(2) + "; check 10273; uncheck 10364; check 10389");

    // The parent chainages go into a list in the same order as in the file, so an index found here
    // points to the same vertex as the point number.
    UI_LIST list(dbfStringCompareFunc);
    for (const DtmTestVertex& v : parent) {
        auto* e = new CVertexEle;
        e->m_chainage = v.chainage;
        list.Add(e);
    }
    for (std::size_t i = 0; i < std::size(asked); ++i) {
        SCOPED_TRACE(asked[i]);
        int found = 0;
        const int index = dbfBinarySearch(&list, asked[i], found);
        // Vertices are counted from 0 and point names from 1, for the child here and for the
        // parent below.
        const std::string kerb = "KERB" + std::to_string(i + 1);
        const DtmLines lined = LinedWith(kerb);
        const bool joined = found != 0 && lined.count("ROAD" + std::to_string(index + 1)) == 1;
        EXPECT_EQ(joined, found != 0);
        // Counts the lines to ROAD points, which catches a second line or one to the wrong vertex.
        // For a chainage that is not found this is the real check, as joined is then false anyway.
        int roads = 0;
        for (const std::string& end : lined)
            roads += end.rfind("ROAD", 0) == 0 ? 1 : 0;
        EXPECT_EQ(roads, found != 0 ? 1 : 0);
    }
}

}  // namespace

namespace {

// A meandering master, a kerb 8 to its right and a verge 8 beyond the kerb,
// each child vertex hanging on the parent vertex beside it.
std::vector<DtmTestString> ShownFamily() {
    std::vector<DtmTestString> family = {{"EDGE", "KERB", {}}, {"KERB", "VERGE", {}}, {"VERGE", "", {}}};
    const double offsets[] = {0, 8, 16};
    // Nine vertices 10 apart going north, with the three strings 8 apart to the east. At i = 4
    // north is 2080 and EDGE lies at about 1073.6 east, KERB at 1081.6 and VERGE at 1089.6, with
    // heights 100, 99.7 and 99.4. The master carries no parent chainage; the children carry 10 *
    // i.
    for (int i = 0; i < 9; ++i) {
        const double north = 2040 + 10 * i;
        const double east = 1060 + 15 * std::sin(i / 2.0);
        for (int level = 0; level < 3; ++level)
            family[level].vertices.push_back({10.0 * i, north, east + offsets[level], 100.0 - level * 0.3,
                                              level == 0 ? kNoVertexRef : 10.0 * i});
    }
    return family;
}

}  // namespace

TEST_F(StringsToDtm, AFamilyConvertedToLinesInTheCadWindow) {
    const std::string path = Family(ShownFamily());
    Select(path, "EDGE");
    Convert(Surface(1) + "; check 10274; uncheck 10364; check 10389");
    // Three strings of nine vertices each. KERB5 below sits in the middle level, so it has
    // neighbours along its string and on both sides.
    ASSERT_EQ(NamesOn(1).size(), 27u);
    EXPECT_EQ(LinedWith("KERB5"), (DtmLines{"KERB4", "KERB6", "EDGE5", "VERGE5"}));
    // The points and their lines shown over the strings.
    coreSetJobDefault("Terrain", "DisplayControl", "1,1,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,1");
    // The stored text has no effect on the display until it is read in again, so this comes before
    // the refresh.
    dbfGetDisplaySettings();
    m_cad->MoveWindow(0, 0, 900, 640);
    // Covers the family with a margin: it spans about 1049 to 1091 east and 2040 to 2120 north.
    View(1020, 2030, 1110, 2130);
    m_cad->gsSetViewDirty(true);
    m_cad->gsRefresh();
    // Lets pending window messages, painting among them, be handled before the picture is taken.
    for (int i = 0; i < 20; ++i)
        PeekAndPump();
    KeepPicture(*m_cad, "string_family_dtm_lines.png", 5000);
}
