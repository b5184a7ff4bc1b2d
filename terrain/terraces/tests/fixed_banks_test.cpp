/*
 * Checks banking against a sloping plane, where the distance to each toe can be worked out by
 * formula. The fixture lays the plane out as points and lines, and Bank writes the parent EDGE and
 * its toeline TOE, runs the recalculation and reads the toes back for ExpectToe. Later tests reach
 * the same banking through a refresh of the chain, an edit of a string and the interactive
 * command. The side to bank on is a shared setting: Bank sets it, the recalculation uses it up,
 * and the fixture restores the settings afterwards.
 */
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "cad/base/macro_state.h"
#include "database/points/top_string_name.h"
#include "database/strings/derived_strings.h"
#include "database/strings/road_string_hooks.h"
#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "fixed_banks.h"
#include "strings_family_update.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_families.h"
#include "terrain_string_families.h"

namespace {

// The ground: a plane rising 0.05 northwards (x) and falling 0.02 eastwards (y).
constexpr double kNorthRise = 0.05, kEastRise = -0.02;
// Horizontal distance to one of height, so the bank's gradient is the reciprocal: 1/1.5 in cut and
// 1/2 in fill.
constexpr float kCut = 1.5f, kFill = 2.0f;

// The grid covers x 2000 to 2100 and y 1000 to 1100, but the formula gives a height anywhere,
// which lets a test place vertices beyond the surveyed ground.
double BankGround(double x, double y) {
    return 100 + kNorthRise * (x - 2000) + kEastRise * (y - 1000);
}

// A parent vertex at (x north, y east), h above the ground (below when negative).
struct BankVertexAt {
    // The chainage is given by the test, not worked out from x and y, so it must agree with the
    // distances between the vertices.
    double chainage, x, y, h;
};

// The distance along the unit direction (dx north, dy east) at which a bank
// leaving a point h above the plane meets it: falling at 1:fill or rising at 1:cut.
double AnalyticToe(double h, double dx, double dy) {
    const double groundRise = kNorthRise * dx + kEastRise * dy;
    // Found by setting the bank's height equal to the ground's: h - d / fill = rise * d, or h + d
    // / cut = rise * d. From 3 m up going east the rise is -0.02, so d = 3 / (0.5 - 0.02) = 6.25.
    // It holds while the ground is flatter than the bank, which keeps the divisor positive; h = 0
    // gives 0.
    return h > 0 ? h / (1 / kFill + groundRise) : -h / (1 / kCut - groundRise);
}

class FixedBanks : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        // Kept before any test sets the side, and put back in TearDown.
        m_saved = terrainFamilies().strings;
        // The plane as a grid of 10 m squares, each cut by its diagonal.
        unsigned refs[11][11];
        for (int i = 0; i <= 10; ++i)
            for (int j = 0; j <= 10; ++j) {
                const double x = 2000 + 10 * i, y = 1000 + 10 * j;
                // Point takes east first, then north. As the heights lie on one plane, it makes no
                // difference to the expected toes which triangle a bank crosses.
                refs[i][j] = Point("G" + std::to_string(i * 11 + j), y, x, BankGround(x, y));
            }
        JoinGrid(refs, 11, 11);
        m_path = NewTerrainFamily("EDGE");
    }
    void TearDown() override {
        terrainFamilies().strings = m_saved;
        TerrainCommandTest::TearDown();
    }
    // Writes to the fixture's own family; tests that use another family call WriteStringTo with
    // its path.
    void WriteString(FILE* file, const char* name, const char* child, UI_LIST& vertices) {
        WriteStringTo(m_path, file, name, child, vertices);
    }
    static void WriteStringTo(const std::string& path, FILE* file, const char* name, const char* child,
                              UI_LIST& vertices) {
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        // The vertices are stored under the header's position, so the header has to be added
        // first; a position of 0 means it was not.
        const std::uint32_t position = dbfAddStringHeader(&header, file, path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &vertices, 1, file), 1);
    }
    // A parent vertex from its place and height above the ground.
    static CVertexEle* ParentVertex(const BankVertexAt& a) {
        auto* p = new CVertexEle;
        p->m_chainage = a.chainage;
        p->m_x = a.x;
        p->m_y = a.y;
        // The file holds absolute heights, so the height above ground is added to the plane here.
        p->m_z = BankGround(a.x, a.y) + a.h;
        return p;
    }
    // The parent EDGE and its toeline TOE, banked on the given side by the
    // family's recalculation; TOE's vertices read back.
    void Bank(const std::vector<BankVertexAt>& at, int side, UI_LIST& toe) {
        // Must be set on each call, because a banking clears it.
        terrainFamilies().strings.side = side;
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST parent(dbfStringCompareFunc), bank(dbfStringCompareFunc);
        for (const BankVertexAt& a : at) {
            auto* p = ParentVertex(a);
            parent.Add(p);
            // The toeline begins on top of its parent, vertex for vertex. Each copy is marked 'z',
            // carries both slopes, and refers to its parent vertex by chainage so that toes can be
            // traced back to it.
            auto* t = new CVertexEle(p);
            t->m_code = 'z';
            t->m_grade = kCut;
            t->m_grade2 = kFill;
            t->m_vertexRef = a.chainage;
            bank.Add(t);
        }
        WriteString(file, "EDGE", "TOE", parent);
        WriteString(file, "TOE", "", bank);
        // Names the string to bank before its recalculation starts; the toes are worked out during
        // that call.
        stringsSetBanksHook("EDGE");
        dbfRecalcStrings("EDGE", 0, file, 1, 0);
        STR_HEADER header{};
        const std::uint32_t position = dbfGetStringHeader("TOE", &header, file);
        ASSERT_NE(position, 0u);
        dbfGetStringData(position, &toe, 0, 0, file);
        viewRoadClose(file);
        dbfStringsClose();
    }
    // The toe checked against the analytic meeting along the unit direction
    // from the parent vertex.
    static void ExpectToe(const CVertexEle& toe, const BankVertexAt& from, double dx, double dy, int side) {
        // The direction must be a unit vector, as d serves both as the length along it and as the
        // expected offset. The offset is signed: positive on the right of the string, negative on
        // the left.
        const double d = AnalyticToe(from.h, dx, dy);
        const double groundAtParent = BankGround(from.x, from.y);
        EXPECT_NEAR(toe.m_offset, side * d, 1e-3);
        EXPECT_NEAR(toe.m_x, from.x + d * dx, 1e-3);
        EXPECT_NEAR(toe.m_y, from.y + d * dy, 1e-3);
        EXPECT_NEAR(toe.m_z, BankGround(toe.m_x, toe.m_y), 1e-3) << "on the ground";
        // Measured from the parent vertex's own height, not from the ground below it, so it is
        // negative in fill.
        EXPECT_NEAR(toe.m_heightChange, toe.m_z - (groundAtParent + from.h), 1e-3);
        EXPECT_EQ(toe.m_code, 'z');
    }
    std::string m_path;
    StringSettings m_saved;
};

TEST_F(FixedBanks, AStraightParentIsBankedSquareOnEitherSideInCutAndFill) {
    const struct {
        int side;
        double h;
    } cases[] = {{1, 3}, {1, -3}, {-1, 3}, {-1, -2.5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "side " << c.side << ", height above ground " << c.h);
        // Northwards: the right side is east.
        const std::vector<BankVertexAt> at = {{0, 2023, 1052, c.h}, {30, 2053, 1052, c.h}, {60, 2083, 1052, c.h}};
        UI_LIST toe(dbfStringCompareFunc);
        Bank(at, c.side, toe);
        ASSERT_EQ(toe.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            // On a northward string, square to the right is (0, 1) and to the left (0, -1), so the
            // side itself is the east component. The four cases expect about 6.25, 4.37, 5.77 and
            // 3.87 m from the string.
            ExpectToe(*static_cast<CVertexEle*>(toe.Get(i)), at[i], 0, c.side, c.side);
        }
    }
    // A later recalculation must be given its side afresh.
    EXPECT_EQ(terrainFamilies().strings.side, 0) << "the side is spent";
}

TEST_F(FixedBanks, AnOutsideCornerFansIntoThreeToesAndAnInsideCornerHasOneOnTheBisector) {
    // North 30 then east 30: a right turn, whose inside is the right side.
    const std::vector<BankVertexAt> at = {{0, 2023, 1052, 5}, {30, 2053, 1052, 5}, {60, 2053, 1082, 5}};
    UI_LIST outside(dbfStringCompareFunc);
    Bank(at, -1, outside);
    ASSERT_EQ(outside.Count(), 5);
    // The outer two of the three corner toes sit 10 m of chainage either side of the corner at 30.
    // That keeps chainages in rising order, while m_vertexRef still names 30 as the vertex they
    // belong to.
    const double chainages[] = {0, 20, 30, 40, 60};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(static_cast<CVertexEle*>(outside.Get(i))->m_chainage, chainages[i], 1e-9) << i;
    for (int i = 1; i <= 3; ++i)
        EXPECT_DOUBLE_EQ(static_cast<CVertexEle*>(outside.Get(i))->m_vertexRef, 30) << "all hang from the corner";
    const auto* before = static_cast<CVertexEle*>(outside.Get(1));
    const auto* middle = static_cast<CVertexEle*>(outside.Get(2));
    const auto* after = static_cast<CVertexEle*>(outside.Get(3));
    EXPECT_NEAR(before->m_angle, -after->m_angle, 1e-6) << "opposite skews";
    EXPECT_GT(std::fabs(before->m_angle), 0.1);
    EXPECT_EQ(middle->m_angle, 0.0f);
    // North and east parts of a unit vector at 45 degrees.
    const double r = std::sqrt(0.5);
    {
        SCOPED_TRACE("west, square to the first leg");
        // From 5 m up the three toes lie at different distances because the plane slopes: about
        // 9.62 m west, 9.10 m north-west and 9.09 m north.
        ExpectToe(*before, at[1], 0, -1, -1);
    }
    {
        SCOPED_TRACE("north-west, on the bisector");
        ExpectToe(*middle, at[1], r, -r, -1);
    }
    {
        SCOPED_TRACE("north, square to the second leg");
        ExpectToe(*after, at[1], 1, 0, -1);
    }

    UI_LIST inside(dbfStringCompareFunc);
    Bank(at, 1, inside);
    ASSERT_EQ(inside.Count(), 3);
    SCOPED_TRACE("south-east, on the bisector");
    // On the inside the ground falls away along the bisector, so the single toe lies farther out,
    // at about 11.10 m.
    ExpectToe(*static_cast<CVertexEle*>(inside.Get(1)), at[1], -r, r, 1);
}

}  // namespace

namespace {

// Both cases bank eastwards from a string east of the grid's edge at 1100, so no bank can meet the
// plane. The toes must stay on their parent, with no offset or height change, and the user must be
// told.
TEST_F(FixedBanks, WithoutGroundTheBankIsLeftAsTheRecalculationPutIt) {
    const struct {
        const char* what;
        double east;
    } cases[] = {
        {"150 m beyond the plane's lines in every direction", 1300},
        // The lines within reach all lie behind the vertex, none along the bank.
        {"50 m east of the plane, banked eastwards", 1150},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Done for each case, as the check below reads the first modal record.
        uiClearAnswers();
        const std::vector<BankVertexAt> at = {{0, 2030, c.east, 0}, {10, 2040, c.east, 0}};
        UI_LIST toe(dbfStringCompareFunc);
        Bank(at, 1, toe);
        ASSERT_EQ(toe.Count(), 2);
        EXPECT_EQ(static_cast<CVertexEle*>(toe.Get(0))->m_offset, 0.0f);
        EXPECT_EQ(static_cast<CVertexEle*>(toe.Get(1))->m_heightChange, 0.0f);
        ASSERT_FALSE(uiModalRecords().empty());
        EXPECT_EQ(uiModalRecords()[0].text, "Unable to extract long section");
    }
}

TEST_F(FixedBanks, AChainEndingInAToelineRegistersTheBankAgainWithItsSide) {
    // EDGE names TOE as its child, while LONE has no child and no toeline vertices, so only the
    // first two can lead to a bank.
    AddTerrainString(m_path, "EDGE", {{2023, 1052}, {2053, 1052}}, "TOE");
    AddTerrainString(m_path, "TOE", {{2023, 1052}, {2053, 1052}});
    AddTerrainString(m_path, "LONE", {{2023, 1052}, {2053, 1052}});
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
    ASSERT_NE(file, nullptr);
    // TOE as a toeline on the left.
    STR_HEADER header{};
    const std::uint32_t position = dbfGetStringHeader("TOE", &header, file);
    UI_LIST vertices(dbfStringCompareFunc);
    dbfGetStringData(position, &vertices, 1, 0, file);
    for (auto* v = static_cast<CVertexEle*>(vertices.First()); v; v = v->Next(true)) {
        v->m_code = 'z';
        // The sign is what matters: a negative offset puts the toeline on the left, and the
        // refresh must turn that into side -1.
        v->m_offset = -4;
    }
    // Stored at the same position before the refresh, which is given the open file and not this
    // list.
    dbfAddStringData(position, &vertices, 1, file);

    dbfSetTopStringName("");
    // The name and side are cleared first, so that the values checked below can only have been set
    // by stringsRefreshBanks.
    terrainFamilies().strings.side = 0;
    EXPECT_FALSE(stringsRefreshBanks(file, "LONE"));
    EXPECT_STREQ(dbfTopStringName(), "");
    EXPECT_TRUE(stringsRefreshBanks(file, "EDGE"));
    EXPECT_STREQ(dbfTopStringName(), "EDGE");
    EXPECT_EQ(terrainFamilies().strings.side, -1);
    dbfSetTopStringName("");
    EXPECT_TRUE(stringsRefreshBanks(file, "TOE")) << "the toeline itself ends its chain";
    // Starting from the toeline, the name registered is still the parent's, since the parent is
    // the string to be banked.
    EXPECT_STREQ(dbfTopStringName(), "EDGE");
    viewRoadClose(file);
    dbfStringsClose();
    // The fixture's TearDown puts back the string settings but not this name, so it is emptied by
    // hand.
    dbfSetTopStringName("");
}

}  // namespace

namespace {

TEST_F(FixedBanks, AChangedStringWhoseChainEndsInAToelineBanksAgain) {
    AddTerrainString(m_path, "EDGE", {{2023, 1052}, {2053, 1052}}, "TOE");
    AddTerrainString(m_path, "TOE", {{2023, 1052}, {2053, 1052}});
    // A toeline on the right; then its parent raised 3 above the ground.
    ASSERT_TRUE(stringsUpdateString(m_path.c_str(), "TOE", UnopenedFamily::Quiet, [](const STR_HEADER&, UI_LIST& v) {
        for (auto* vertex = static_cast<CVertexEle*>(v.First()); vertex; vertex = vertex->Next(true)) {
            vertex->m_code = 'z';
            vertex->m_offset = 2;
            vertex->m_grade = kCut;
            vertex->m_grade2 = kFill;
        }
        return true;
    }));
    ASSERT_TRUE(stringsUpdateString(m_path.c_str(), "EDGE", UnopenedFamily::Quiet, [](const STR_HEADER&, UI_LIST& v) {
        for (auto* vertex = static_cast<CVertexEle*>(v.First()); vertex; vertex = vertex->Next(true))
            vertex->m_z = BankGround(vertex->m_x, vertex->m_y) + 3;
        return true;
    }));
    // The redraw recalculated the family, banking it on the way.
    STR_FILEHEADER fileHeader{};
    FILE* file = viewStringOpenFile(m_path.c_str(), fileHeader);
    ASSERT_NE(file, nullptr);
    STR_HEADER header{};
    UI_LIST toe(dbfStringCompareFunc);
    dbfGetStringData(dbfGetStringHeader("TOE", &header, file), &toe, 0, 0, file);
    viewRoadClose(file);
    dbfStringsClose();
    ASSERT_EQ(toe.Count(), 2);
    // A parent 3 m up banked eastwards has its toe at 6.25 m. Finding that in place of the 2
    // written earlier shows that the update banked the string again, on the right.
    for (int i = 0; i < 2; ++i)
        EXPECT_NEAR(static_cast<CVertexEle*>(toe.Get(i))->m_offset, AnalyticToe(3, 0, 1), 1e-3) << i;
}

}  // namespace

namespace {

TEST_F(FixedBanks, TheBankCommandMakesAToelineThatMeetsThePlane) {
    const struct {
        const char* family;
        int side;
        double h;
        // The string runs along east 1052, so a click at 1034 falls on its left and one at 1070 on
        // its right, matching the side each case expects.
        double clickEast;
    } cases[] = {{"EDGE", -1, 3, 1034}, {"PAD", 1, -2, 1070}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.family);
        const std::string path = c.family == std::string("EDGE") ? m_path : NewTerrainFamily(c.family);
        // Northwards, h above the ground: the right side is east.
        const std::vector<BankVertexAt> at = {{0, 2023, 1052, c.h}, {30, 2053, 1052, c.h}, {60, 2083, 1052, c.h}};
        STR_FILEHEADER fileHeader{};
        FILE* file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        UI_LIST master(dbfStringCompareFunc);
        for (const BankVertexAt& a : at)
            master.Add(ParentVertex(a));
        WriteStringTo(path, file, c.family, "", master);
        viewRoadClose(file);
        dbfStringsClose();
        char selected[32] = "";
        // The command works on the selected string, so one is selected here unless this family's
        // string already is.
        if (dbfGetSelectedString(selected) == 0 || std::string(selected) != c.family) {
            ASSERT_EQ(dbfStringMakeSelection(path.c_str(), c.family), 1);
        }

        uiClearAnswers();
        // The slopes typed here must equal kCut and kFill, because the expected toes are worked
        // out from those. TOE is the name under which the new string is looked up afterwards.
        uiQueueAnswer(IDOK, "select 10414 Grade to Surface; type 1089 1.5; type 1090 2; type 1092 100; "
                            "type 1091 0; type 10318 TOE");
        char click[64];
        // The point is written east first, then north. North 2040 lies between the string's ends
        // at 2023 and 2083.
        std::snprintf(click, sizeof click, "[%.3f,2040.000]", c.clickEast);
        ASSERT_TRUE(cadMacroState().SetTypedAhead(click));
        // Switched on only around the command, so the typed point is taken as its input and later
        // tests do not inherit the state.
        cadMacroState().TextActive = 1;
        stringsBanks();
        cadMacroState().TextActive = 0;

        file = viewStringOpenFile(path.c_str(), fileHeader);
        ASSERT_NE(file, nullptr);
        STR_HEADER header{};
        UI_LIST toe(dbfStringCompareFunc);
        dbfGetStringData(dbfGetStringHeader("TOE", &header, file), &toe, 0, 0, file);
        const std::string parent = std::string("CHG_") + c.family;
        // After the command the parent is found under its family's name with CHG_ in front. This
        // lookup must come after the one for TOE, as both fill the same header and the child is
        // read from it next.
        EXPECT_NE(dbfGetStringHeader(parent.c_str(), &header, file), 0u);
        EXPECT_STREQ(header.child1, "TOE");
        viewRoadClose(file);
        dbfStringsClose();
        ASSERT_EQ(toe.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(i);
            const auto& v = *static_cast<CVertexEle*>(toe.Get(i));
            ExpectToe(v, at[i], 0, c.side, c.side);
            EXPECT_FLOAT_EQ(v.m_grade, kCut);
            EXPECT_FLOAT_EQ(v.m_grade2, kFill);
        }
    }
}

}  // namespace

namespace {

// Where the plan point lies off the line from a to b: positive on its left.
double BankLeftOf(const BankVertexAt& a, const BankVertexAt& b, double x, double y) {
    // The cross product of the leg and the point's offset from a. Its size is the distance off the
    // line times the leg's length: from (0, 0) to (10, 0), a point at (5, -2) gives 20, on the
    // left.
    return (b.y - a.y) * (x - a.x) - (b.x - a.x) * (y - a.y);
}

TEST_F(FixedBanks, AZigzagPastSeveralBlocksMeetsThePlaneAtEveryToe) {
    // Sixty vertices northwards, stepping east and back, alternately above
    // and below the ground: corners both ways, in cut and in fill.
    std::vector<BankVertexAt> at;
    for (int i = 0; i < 60; ++i)
        at.push_back({0, 2010 + 1.3 * i, 1050.0 + (i % 2) * 0.6, i % 2 == 0 ? 0.5 : -0.4});
    // Each chainage builds on the one before it, so the loop runs in order from the first vertex,
    // which stays at 0.
    for (std::size_t i = 1; i < at.size(); ++i)
        at[i].chainage = at[i - 1].chainage + std::hypot(at[i].x - at[i - 1].x, at[i].y - at[i - 1].y);
    for (const int side : {1, -1}) {
        SCOPED_TRACE(testing::Message() << "side " << side);
        UI_LIST toe(dbfStringCompareFunc);
        Bank(at, side, toe);
        // Three toes where the string turns away from the bank, one elsewhere.
        int expected = 2;
        for (std::size_t i = 1; i + 1 < at.size(); ++i) {
            // The 58 inner vertices turn left and right by turns, 29 each way, so on either side
            // 29 of them fan. Both sides therefore expect 2 + 29 * 3 + 29 = 118 toes, the 2 being
            // the string's ends.
            const double turn = (at[i].x - at[i - 1].x) * (at[i + 1].y - at[i].y) -
                                (at[i].y - at[i - 1].y) * (at[i + 1].x - at[i].x);
            // turn > 0: a right turn (north to east), outside on the left.
            expected += (turn > 0) == (side < 0) ? 3 : 1;
        }
        ASSERT_EQ(toe.Count(), expected);
        double lastChainage = -1;
        for (int i = 0; i < toe.Count(); ++i) {
            SCOPED_TRACE(i);
            const auto* t = static_cast<const CVertexEle*>(toe.Get(i));
            // Strictly rising, which also covers the toes of one fan and those of neighbouring
            // corners only 1.43 m apart.
            EXPECT_GT(t->m_chainage, lastChainage);
            lastChainage = t->m_chainage;
            const BankVertexAt* from = nullptr;
            std::size_t k = 0;
            for (; k < at.size(); ++k)
                if (std::fabs(at[k].chainage - t->m_vertexRef) < 1e-9) {
                    from = &at[k];
                    break;
                }
            ASSERT_NE(from, nullptr);
            const double d = std::hypot(t->m_x - from->x, t->m_y - from->y);
            const double z = BankGround(from->x, from->y) + from->h;
            EXPECT_NEAR(std::fabs(t->m_offset), d, 1e-3);
            EXPECT_NEAR(t->m_z, BankGround(t->m_x, t->m_y), 1e-3) << "on the ground";
            // With the plane check above this fixes the toe as a point common to bank and ground,
            // without needing the direction the bank took.
            EXPECT_NEAR(t->m_z, from->h > 0 ? z - d / kFill : z + d / kCut, 1e-3) << "on the bank";
            // On the bank's side of the leg that reaches the vertex it hangs from.
            if (k > 0) {
                // Multiplying by the side makes one test serve both: a toe on the right gives a
                // negative BankLeftOf, one on the left a positive. The first vertex has no leg
                // reaching it and is left out.
                EXPECT_LT(side * BankLeftOf(at[k - 1], at[k], t->m_x, t->m_y), 1e-6);
            }
        }
    }
}

}  // namespace
