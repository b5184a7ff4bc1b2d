/*
 * Checks that a change to a master string is carried to its chainage string and, where vertices
 * are cut off or hidden, to the strings hanging below it. Some tests work on vertex lists in
 * memory; those on the ChainageChild fixture write a small family into a file, call the function
 * on the open file and read the strings back, so they judge what was stored. Throughout, x is
 * north and y is east, and bearings run clockwise from north.
 */
#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "database/strings/road_strings.h"
#include "database/strings/strings_file.h"
#include "string_chainage_child.h"
#include "string_family_upkeep.h"
#include "string_normals.h"
#include "string_vertex_utils.h"
#include "strings_edit_state.h"
#include "terrain_command_fixture.h"
#include "terrain_state.h"
#include "terrain_string_families.h"

namespace {

// (chainage, x north, y east, z) of a vertex, and what it hangs from.
struct ChgVertexAt {
    double chainage, x, y, z;
    double parent = kNoVertexRef;
};

// Allocates one vertex per entry and hands it to the list; the tests never delete them. It adds to
// what the list already holds, so a test can put one more vertex into a string it has read.
void ChgFill(UI_LIST& list, const std::vector<ChgVertexAt>& at) {
    for (const ChgVertexAt& a : at) {
        auto* v = new CVertexEle;
        v->m_chainage = a.chainage;
        v->m_x = a.x;
        v->m_y = a.y;
        v->m_z = a.z;
        v->m_vertexRef = a.parent;
        // Not zero, so that the relay's clearing of the angle between the ends can be seen.
        v->m_angle = 0.25f;
        list.Add(v);
    }
}

const CVertexEle& ChgAt(const UI_LIST& list, int i) {
    return *static_cast<const CVertexEle*>(list.Get(i));
}

// Chainages 0..40 every 10, all over the place in plan.
void ChgScatter(UI_LIST& list) {
    // Each height is the index plus 1, which the tests count on to tell a kept height from a
    // written one.
    ChgFill(list, {{0, 5, 5, 1}, {10, -3, 8, 2}, {20, 11, 1, 3}, {30, 0, 0, 4}, {40, 7, -2, 5}});
}

// p goes to the vertex at a and q to the one at b, whichever chainage is larger, so from 40 to 0
// the last vertex lands on p. With 10 to 30 there are two steps, and the vertex at 20 must land
// half way, at (115, 220).
TEST(StringRelayBetween, TheVerticesBetweenTakeEvenStepsAlongTheLineEitherWay) {
    struct Case {
        double a, b;
        std::vector<int> order;  // the indices from a's vertex to b's
    };
    const Case cases[] = {{0, 40, {0, 1, 2, 3, 4}}, {40, 0, {4, 3, 2, 1, 0}}, {10, 30, {1, 2, 3}}};
    const PNT_3D_record p{100, 200, 50}, q{130, 240, kKeepHeight};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a);
        UI_LIST list(dbfStringCompareFunc);
        ChgScatter(list);
        stringsRelayBetween(list, c.a, c.b, p, q);
        const int n = static_cast<int>(c.order.size()) - 1;
        for (int k = 0; k <= n; ++k) {
            const CVertexEle& v = ChgAt(list, c.order[k]);
            EXPECT_NEAR(v.m_x, 100 + 30.0 * k / n, 1e-9) << k;
            EXPECT_NEAR(v.m_y, 200 + 40.0 * k / n, 1e-9) << k;
        }
        const double keptLast = c.order.back() + 1.0;
        EXPECT_EQ(ChgAt(list, c.order.front()).m_z, 50) << "p's height";
        EXPECT_EQ(ChgAt(list, c.order.back()).m_z, keptLast) << "a height of 9999 kept";
        for (int k = 1; k < n; ++k) {
            EXPECT_EQ(ChgAt(list, c.order[k]).m_z, c.order[k] + 1.0) << "heights kept between";
            EXPECT_EQ(ChgAt(list, c.order[k]).m_angle, 0.0f) << "no skew between";
        }
    }
}

// A vertex made inactive in the list in hand takes no step: the others
// still lie evenly up to the end.
TEST(StringRelayBetween, AnInactiveVertexBetweenTakesNoStep) {
    UI_LIST list(dbfStringCompareFunc);
    ChgScatter(list);
    // With index 2 out, the line has three steps instead of four: 30 / 3 = 10 north and 40 / 3 =
    // 13.33 east for each.
    static_cast<CVertexEle*>(list.Get(2))->m_active = 0;
    stringsRelayBetween(list, 0, 40, {100, 200, 50}, {130, 240, 60});
    const int active[] = {0, 1, 3, 4};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(ChgAt(list, active[k]).m_x, 100 + 10.0 * k, 1e-9) << k;
        EXPECT_NEAR(ChgAt(list, active[k]).m_y, 200 + 40.0 * k / 3, 1e-9) << k;
    }
    EXPECT_EQ(ChgAt(list, 2).m_x, 11) << "left where it was";
}

TEST(StringRelayBetween, ChainagesNotFoundOrTheSameChangeNothing) {
    // 35 is missing as the far end and 5 as the near one; 20 to 20 is a range without a step to
    // divide the line by.
    for (const auto& [a, b] : std::vector<std::pair<double, double>>{{0, 35}, {5, 40}, {20, 20}}) {
        UI_LIST list(dbfStringCompareFunc);
        ChgScatter(list);
        stringsRelayBetween(list, a, b, {100, 200, 50}, {130, 240, 60});
        UI_LIST fresh(dbfStringCompareFunc);
        ChgScatter(fresh);
        for (int i = 0; i < 5; ++i) {
            EXPECT_EQ(ChgAt(list, i).m_x, ChgAt(fresh, i).m_x) << a << " " << b;
            EXPECT_EQ(ChgAt(list, i).m_z, ChgAt(fresh, i).m_z) << a << " " << b;
        }
    }
}

// A family file: master M, its chainage string CHG_M, and KERB below it.
class ChainageChild : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_path = NewTerrainFamily("M");
        m_file = viewStringOpenFile(m_path.c_str(), m_fileHeader);
        ASSERT_NE(m_file, nullptr);
    }
    void TearDown() override {
        if (m_file != nullptr)
            viewRoadClose(m_file);
        dbfStringsClose();
        TerrainCommandTest::TearDown();
    }
    // Adds the header first, since the vertices are stored under its position; position 0 means it
    // could not be added. The child is linked by name only, so a parent can be written before the
    // child it names. The 1 goes with a newly added header; the tests pass 0 when they write the
    // vertices of a string already there.
    void Write(const char* name, const char* child, const std::vector<ChgVertexAt>& at) {
        UI_LIST list(dbfStringCompareFunc);
        ChgFill(list, at);
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        const std::uint32_t position = dbfAddStringHeader(&header, m_file, m_path.c_str());
        ASSERT_NE(position, 0u);
        ASSERT_EQ(dbfAddStringData(position, &list, 1, m_file), 1);
    }
    void Read(const char* name, UI_LIST& list) {
        STR_HEADER header{};
        list.Destroy();
        const std::uint32_t position = dbfGetStringHeader(name, &header, m_file);
        ASSERT_NE(position, 0u) << name;
        dbfGetStringData(position, &list, 0, 0, m_file);
    }
    std::vector<double> Chainages(const char* name) {
        UI_LIST list(dbfStringCompareFunc);
        Read(name, list);
        std::vector<double> chainages;
        for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
            chainages.push_back(v->m_chainage);
        return chainages;
    }
    std::vector<double> Heights(const char* name) {
        UI_LIST list(dbfStringCompareFunc);
        Read(name, list);
        std::vector<double> heights;
        for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
            heights.push_back(v->m_z);
        return heights;
    }
    // M: (2000,1000) 10, (2020,1000) 12, (2020,1020) 16 at chainages 0, 20,
    // 40; CHG_M every 5 along it at height 0; KERB every 5 hanging from it.
    void BentFamily() {
        Write("M", "CHG_M", {{0, 2000, 1000, 10}, {20, 2020, 1000, 12}, {40, 2020, 1020, 16}});
        std::vector<ChgVertexAt> chg, kerb;
        for (int c = 0; c <= 40; c += 5) {
            // The corner is at chainage 20: 15 lies at (2015, 1000) and 25 at (2020, 1005). The
            // kerb is 2 further east on both legs, which is beside the first but along the second,
            // so its places only serve to tell its vertices apart.
            const double x = c <= 20 ? 2000 + c : 2020, y = c <= 20 ? 1000 : 1000 + (c - 20);
            chg.push_back({double(c), x, y, 0});
            kerb.push_back({double(c), x, y + 2, 0, double(c)});
        }
        Write("CHG_M", "KERB", chg);
        Write("KERB", "", kerb);
    }
    std::string m_path;
    STR_FILEHEADER m_fileHeader{};
    FILE* m_file = nullptr;
};

TEST_F(ChainageChild, AnInteriorMasterVertexDeletedPutsTheChainageStringOnTheChordEvenlyOnEachHalf) {
    BentFamily();
    UI_LIST master(dbfStringCompareFunc);
    Read("M", master);
    // The list passed still has the vertex at 20, and the chainage given says which one is going;
    // its neighbours at 0 and 40 are the ends of the chord. Height 13 at the midpoint is half way
    // from 10 to 16.
    stringsRelayChainageChild(m_file, "CHG_M", &master, 20);
    UI_LIST chg(dbfStringCompareFunc);
    Read("CHG_M", chg);
    ASSERT_EQ(chg.Count(), 9);
    // The chord from (2000,1000) through the midpoint (2010,1010) to
    // (2020,1020): four even steps of (2.5, 2.5) on each half.
    for (int i = 0; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ChgAt(chg, i).m_x, 2000 + 2.5 * i, 1e-9);
        EXPECT_NEAR(ChgAt(chg, i).m_y, 1000 + 2.5 * i, 1e-9);
    }
    const std::vector<double> heights = Heights("CHG_M");
    EXPECT_EQ(heights, (std::vector<double>{10, 0, 0, 0, 13, 0, 0, 0, 16}))
        << "ends and midpoint; heights kept between";
    EXPECT_EQ(Chainages("KERB").size(), 9u) << "the other strings follow at the recalculation";
}

TEST_F(ChainageChild, AMasterEndDeletedCutsTheFamilyBackToTheNewEnd) {
    struct Case {
        double removed;
        std::vector<double> chg, kerb;
    };
    const Case cases[] = {
        // The first vertex: the chainage string by chainage, the kerb by
        // parent chainage, which gets a new first vertex at 20.
        {0, {20, 25, 30, 35, 40}, {20, 25, 30, 35, 40}},
        {40, {0, 5, 10, 15, 20}, {0, 5, 10, 15, 20}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.removed);
        // Both cases use the fixture's one file, so the family of the case before is deleted
        // before it is written anew; in the first pass there is nothing to delete.
        for (const char* name : {"M", "CHG_M", "KERB"})
            dbfDeleteString(name, m_file, m_path.c_str());
        BentFamily();
        UI_LIST master(dbfStringCompareFunc);
        Read("M", master);
        stringsRelayChainageChild(m_file, "CHG_M", &master, c.removed);
        EXPECT_EQ(Chainages("CHG_M"), c.chg);
        EXPECT_EQ(Chainages("KERB"), c.kerb);
        UI_LIST kerb(dbfStringCompareFunc);
        Read("KERB", kerb);
        // The kept kerb vertices run 20 to 40 or 0 to 20, so the new end is the first or the
        // fifth. Its y shows where it was copied from: at 25 the kerb is at 1000 + 5 + 2 = 1007,
        // while on the first leg it is at 1002 throughout.
        const CVertexEle& added = ChgAt(kerb, c.removed == 0 ? 0 : 4);
        EXPECT_EQ(added.m_vertexRef, 20) << "hangs from the new end";
        // A copy of the kerb vertex next to the cut, placed again by the recalculation.
        EXPECT_EQ(added.m_y, c.removed == 0 ? 1007 : 1002);
        EXPECT_EQ(Chainages("M").size(), 3u) << "the master is the command's own";
    }
}

// A kerb vertex of its own (hanging from no parent vertex) at 32.5 stays
// where the start is cut and goes where the end is, by its own chainage.
TEST_F(ChainageChild, AVertexOfItsOwnIsCutByItsOwnChainage) {
    // Here a to b is the stretch taken off: end 0 cuts at the start and keeps from b on, end 1
    // cuts at the end and keeps up to a. 32.5 lies in 20 to 40, so only the second case removes
    // it.
    const struct {
        int end;
        double a, b;
        std::vector<double> kerb;
    } cases[] = {{0, 0, 20, {20, 25, 30, 32.5, 35, 40}}, {1, 20, 40, {0, 5, 10, 15, 20}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.end);
        for (const char* name : {"M", "CHG_M", "KERB"})
            dbfDeleteString(name, m_file, m_path.c_str());
        BentFamily();
        UI_LIST kerb(dbfStringCompareFunc);
        Read("KERB", kerb);
        ChgFill(kerb, {{32.5, 2020, 1012.5, 0}});
        STR_HEADER header{};
        dbfAddStringData(dbfGetStringHeader("KERB", &header, m_file), &kerb, 0, m_file);
        EXPECT_TRUE(stringsTruncateFamily(m_file, "CHG_M", c.a, c.b, c.end));
        EXPECT_EQ(Chainages("KERB"), c.kerb);
    }
}

// The stretch needs a below b. Equal or reversed chainages give false and leave both strings with
// their nine vertices.
TEST_F(ChainageChild, TruncationRefusesChainagesOutOfOrder) {
    BentFamily();
    EXPECT_FALSE(stringsTruncateFamily(m_file, "CHG_M", 0, 0, 0));
    EXPECT_FALSE(stringsTruncateFamily(m_file, "CHG_M", 20, 20, 0));
    EXPECT_FALSE(stringsTruncateFamily(m_file, "CHG_M", 30, 20, 1));
    EXPECT_EQ(Chainages("CHG_M").size(), 9u);
    EXPECT_EQ(Chainages("KERB").size(), 9u);
}

TEST_F(ChainageChild, HidingAtAChainageTakesTheVertexOutOfEveryStringDown) {
    BentFamily();
    EXPECT_EQ(stringsHideAtChainage(m_file, "CHG_M", 15), 1);
    const std::vector<double> left{0, 5, 10, 20, 25, 30, 35, 40};
    EXPECT_EQ(Chainages("CHG_M"), left);
    EXPECT_EQ(Chainages("KERB"), left);
    EXPECT_EQ(Chainages("M").size(), 3u) << "above the string named";
}

TEST_F(ChainageChild, HeightsAreCopiedGradedByPlanDistanceEitherWay) {
    BentFamily();
    UI_LIST master(dbfStringCompareFunc);
    Read("M", master);
    // Forward over the first segment: 10 to 12 over 20.
    stringsCopyHeightsToChild(m_file, "CHG_M", &master, 0, 1, true);
    // The two numbers in the call are indices into the master list, and true runs forward. The
    // height at 5 is 10 + 2 * 5 / 20 = 10.5; the vertices past 20 are not touched.
    EXPECT_EQ(Heights("CHG_M"), (std::vector<double>{10, 10.5, 11, 11.5, 12, 0, 0, 0, 0}));
    // Backward over the second: from 16 at 40 down to 12 at 20.
    stringsCopyHeightsToChild(m_file, "CHG_M", &master, 2, 1, false);
    EXPECT_EQ(Heights("CHG_M"), (std::vector<double>{10, 10.5, 11, 11.5, 12, 13, 14, 15, 16}));
    // A master chainage the chainage string lacks: nothing written.
    static_cast<CVertexEle*>(master.Get(2))->m_chainage = 41;
    // A height that would show if the end that is found were written although the other is
    // missing: the vertex at 20 must stay at 12.
    static_cast<CVertexEle*>(master.Get(1))->m_z = 99;
    stringsCopyHeightsToChild(m_file, "CHG_M", &master, 1, 2, true);
    EXPECT_EQ(Heights("CHG_M")[4], 12);
}

TEST_F(ChainageChild, HeightsAreCopiedWithNoVertexBetweenAndRoundARing) {
    Write("M", "CHG_M", {{0, 0, 0, 1}, {10, 0, 10, 2}, {20, 10, 10, 3}, {30, 10, 0, 4}});
    Write("CHG_M", "",
          {{0, 0, 0, 0, kNoVertexRef}, {10, 0, 10, 0}, {20, 10, 10, 0}, {30, 10, 0, 0}, {35, 5, 0, 0}});
    UI_LIST chg(dbfStringCompareFunc);
    Read("CHG_M", chg);
    for (auto* v = static_cast<CVertexEle*>(chg.First()); v != nullptr; v = v->Next(true)) {
        // Values to be cleared: taking over a height must leave no offset or height change on the
        // two end vertices.
        v->m_offset = 1.5f;
        v->m_heightChange = 0.75f;
    }
    STR_HEADER header{};
    dbfAddStringData(dbfGetStringHeader("CHG_M", &header, m_file), &chg, 0, m_file);
    UI_LIST master(dbfStringCompareFunc);
    Read("M", master);
    stringsCopyHeightsToChild(m_file, "CHG_M", &master, 0, 1, true);
    Read("CHG_M", chg);
    EXPECT_EQ(ChgAt(chg, 0).m_z, 1);
    EXPECT_EQ(ChgAt(chg, 1).m_z, 2);
    for (int i : {0, 1}) {
        EXPECT_EQ(ChgAt(chg, i).m_offset, 0.0f) << i;
        EXPECT_EQ(ChgAt(chg, i).m_heightChange, 0.0f) << i;
    }
    EXPECT_EQ(ChgAt(chg, 2).m_offset, 1.5f) << "only the ends cleared";
    // From the last vertex on round to the first: 4 down to 1 over 10, the
    // vertex at 35 halfway.
    stringsCopyHeightsToChild(m_file, "CHG_M", &master, 3, 0, true);
    // Forward from index 3 to 0 runs past the list's end. The vertex at 35 is 5 along the 10 from
    // the last to the first: 4 - 3 * 5 / 10 = 2.5. Index 2 lies outside both calls and stays 0.
    EXPECT_EQ(Heights("CHG_M"), (std::vector<double>{1, 2, 0, 4, 2.5}));
}

TEST_F(ChainageChild, TheLongSectionsChangeReachesTheChainageStringOnly) {
    BentFamily();
    // The function under test is given a path and not the open file, so the test lets go of its
    // own handle first. Null in the same statement means the member never holds a closed one.
    m_file = (viewRoadClose(m_file), nullptr);
    dbfStringsClose();
    stringsSyncChainageChild(m_path.c_str(), "M");
    stringsSyncChainageChild(m_path.c_str(), "CHG_M");  // not a master: nothing
    m_file = viewStringOpenFile(m_path.c_str(), m_fileHeader);
    ASSERT_NE(m_file, nullptr);
    EXPECT_EQ(Heights("CHG_M"), (std::vector<double>{10, 10.5, 11, 11.5, 12, 13, 14, 15, 16}));
    EXPECT_EQ(Heights("KERB"), std::vector<double>(9, 0.0));
}

TEST_F(ChainageChild, APlanChangeLaysTheChainageStringAlongTheNewPoints) {
    BentFamily();
    UI_LIST master(dbfStringCompareFunc);
    Read("M", master);
    // The master's last two vertices moved: the range runs backward from 40.
    StringEditState& edit = stringsEditState();
    // The edit state is shared beyond this test, so it is put back right after the call, before a
    // check can fail.
    const StringEditState saved = edit;
    edit.picked = 2;
    edit.forward = 0;
    CArray<PNT_2D_record>& points = terrainPlanPoints();
    points.RemoveAll();
    // The points run in the direction of the range: the first is for the picked vertex at 40, the
    // second for the one at 20. Between them the chainage string's vertices take steps of 20 / 4 =
    // 5 east.
    points.Add({2030, 1020});
    points.Add({2030, 1000});
    stringsRelayAlongPoints(m_file, "CHG_M", &master);
    edit = saved;
    points.RemoveAll();
    UI_LIST chg(dbfStringCompareFunc);
    Read("CHG_M", chg);
    for (int i = 4; i <= 8; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(ChgAt(chg, i).m_x, 2030, 1e-9);
        EXPECT_NEAR(ChgAt(chg, i).m_y, 1000 + 5 * (i - 4), 1e-9);
        EXPECT_EQ(ChgAt(chg, i).m_z, 0) << "heights kept";
    }
    EXPECT_EQ(ChgAt(chg, 3).m_x, 2015) << "before the range";
}

constexpr double kChgPi = std::numbers::pi;

// Two bearings apart by how much, a whole turn counting as none.
double ChgBearingsApart(double a, double b) {
    // The remainder lies between minus and plus half a turn, so 0 and 2 pi count as 0 apart and it
    // does not matter in which turn a function gives its bearing.
    return std::fabs(std::remainder(a - b, 2 * kChgPi));
}

TEST(StringNormals, SquareToAStraightEndAndOnTheBisectorRoundARing) {
    // A square ring east, north, west and south (x north, y east): it turns
    // left at each corner, so its right is the outside.
    UI_LIST ring(dbfStringCompareFunc);
    ChgFill(ring, {{0, 0, 0, 0}, {10, 0, 10, 0}, {20, 10, 10, 0}, {30, 10, 0, 0}});
    struct Case {
        double chainage;
        bool closed;
        int side;
        double bearing;
    };
    // Side 1 is the right and 0 the left. At 10 the ring arrives heading east, right side south
    // (pi), and leaves heading north, right side east (pi / 2); half way is 3 pi / 4. A chainage
    // without a vertex gives 0, which is also the true answer for north, as at 30 on the right.
    const Case cases[] = {
        {0, true, 1, 5 * kChgPi / 4},
        {0, true, 0, kChgPi / 4},  // the neighbours wrap
        {0, false, 1, kChgPi},
        {0, false, 0, 0},  // square to the first segment
        {10, false, 1, 3 * kChgPi / 4},
        {10, true, 0, 7 * kChgPi / 4},
        {30, false, 1, 0},
        {30, false, 0, kChgPi},  // the last, heading west
        {5, true, 1, 0},         // no vertex there
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chainage);
        SCOPED_TRACE(c.side);
        EXPECT_LT(ChgBearingsApart(stringsNormalAt(c.chainage, &ring, c.closed, c.side), c.bearing), 1e-9);
    }
}

TEST_F(ChainageChild, TheParentNormalWrapsOnlyOnAClosedFile) {
    Write("PAD", "EDGE", {{0, 0, 0, 0}, {10, 0, 10, 0}, {20, 10, 10, 0}, {30, 10, 0, 0}});
    Write("EDGE", "", {{0, 0, 0, 0, 0}, {10, 0, 10, 0, 10}});
    // The chainage is one of the parent's, and the parent is found from the child's name. On an
    // open file its end vertices give 0 here, although stringsNormalAt gives them a normal square
    // to their segment.
    EXPECT_NEAR(stringsParentNormal(10, "EDGE", m_file, 1), 3 * kChgPi / 4, 1e-9);
    EXPECT_EQ(stringsParentNormal(0, "EDGE", m_file, 1), 0) << "an open parent's first vertex";
    EXPECT_EQ(stringsParentNormal(30, "EDGE", m_file, 1), 0) << "and its last";
    EXPECT_EQ(stringsParentNormal(10, "PAD", m_file, 1), 0) << "a master has no parent";
    EXPECT_EQ(stringsParentNormal(15, "EDGE", m_file, 1), 0) << "no parent vertex there";
    dbfSetStringClosed(m_file, true);
    EXPECT_NEAR(stringsParentNormal(0, "EDGE", m_file, 1), 5 * kChgPi / 4, 1e-9);
    EXPECT_NEAR(stringsParentNormal(30, "EDGE", m_file, 0), 3 * kChgPi / 4, 1e-9)
        << "the inside of the corner";
}

TEST(StringApplyOffsets, OffsetsAndHeightChangesAreTakenIntoThePositions) {
    // North, a right turn to the east, on east: the right of the corner is
    // its inside, south-east.
    UI_LIST list(dbfStringCompareFunc);
    // Only the last two entries have a parent chainage, which decides below whether an applied
    // offset is cleared from the record or kept.
    ChgFill(list, {{0, 0, 0, 5}, {10, 10, 0, 5}, {20, 10, 10, 5, 20}, {30, 10, 20, 5, 30}});
    auto& v0 = *static_cast<CVertexEle*>(list.Get(0));
    auto& v1 = *static_cast<CVertexEle*>(list.Get(1));
    auto& v3 = *static_cast<CVertexEle*>(list.Get(3));
    v0.m_heightChange = 0.5f;
    v1.m_offset = 2;
    v3.m_offset = -1;
    v3.m_heightChange = -0.25f;
    stringsApplyOffsetsInPlace(false, &list);
    EXPECT_EQ(v0.m_z, 5.5);
    EXPECT_EQ(v0.m_heightChange, 0.0f) << "hangs from nothing";
    // The move is exactly 2 along the bisector, so 2 / root 2 = 1.414 on each axis; the offset is
    // not lengthened at the corner.
    EXPECT_NEAR(v1.m_x, 10 - std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(v1.m_y, std::sqrt(2.0), 1e-9);
    EXPECT_EQ(v1.m_offset, 0.0f);
    // The last vertex, heading east, moved 1 to its left (north).
    EXPECT_NEAR(v3.m_x, 11, 1e-9);
    EXPECT_NEAR(v3.m_y, 20, 1e-9);
    EXPECT_EQ(v3.m_z, 4.75);
    EXPECT_EQ(v3.m_offset, -1.0f) << "a vertex hanging from its parent keeps its record";
    EXPECT_EQ(v3.m_heightChange, -0.25f);
    const auto& v2 = *static_cast<const CVertexEle*>(list.Get(2));
    EXPECT_EQ(v2.m_x, 10);
    EXPECT_EQ(v2.m_y, 10);
}

}  // namespace
