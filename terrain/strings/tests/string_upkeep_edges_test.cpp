#include <cmath>
#include <cstring>
#include <numbers>
#include <string>
#include <vector>

#include "database/strings/road_strings.h"
#include "database/strings/string_selection.h"
#include "database/strings/strings_file.h"
#include "string_chainage_child.h"
#include "string_family_upkeep.h"
#include "string_normals.h"
#include "strings_edit_state.h"
#include "terrain/strings_commands.h"
#include "terrain_command_fixture.h"
#include "terrain_state.h"
#include "terrain_string_families.h"

namespace {

// (chainage, x north, y east, z, parent chainage, offset) of a vertex.
struct UeVertex {
    double chainage, x, y, z = 0;
    double parent = kNoVertexRef;
    float offset = 0;
};

void UeFill(UI_LIST& list, const std::vector<UeVertex>& at) {
    for (const UeVertex& a : at) {
        auto* v = new CVertexEle;
        v->m_chainage = a.chainage;
        v->m_x = a.x;
        v->m_y = a.y;
        v->m_z = a.z;
        v->m_vertexRef = a.parent;
        v->m_offset = a.offset;
        list.Add(v);
    }
}

CVertexEle& UeAt(const UI_LIST& list, int i) {
    return *static_cast<CVertexEle*>(list.Get(i));
}

double UeApart(double a, double b) {
    return std::fabs(std::remainder(a - b, 2 * std::numbers::pi));
}

// A bent line with a straight vertex at 40: north-east, east-north-east,
// south-east, then due east twice.
const std::vector<UeVertex> kUeBent = {
    {0, 0, 0}, {10, 10, 3}, {20, 14, 12}, {30, 6, 20}, {40, 6, 30}, {50, 6, 40},
};

// The right (side 1) and left (side 0) of each vertex, from the sum of its
// segments' right-hand perpendiculars (python3).
struct UeNormalCase {
    double chainage;
    bool closed;
    double right, left;
};
const UeNormalCase kUeNormals[] = {
    {0, false, 1.862253121272764, 5.003845774862556},
    {10, false, 2.292810722641664, 5.434403376231457},
    {20, false, 3.325179570498903, 0.183586916909110},
    {30, false, 3.534291735288517, 0.392699081698724},
    {40, false, 3.141592653589793, 0.0},
    {50, false, 3.141592653589793, 0.0},
    {0, true, 0.856681586831633, 3.998274240421426},
    {10, true, 2.292810722641664, 5.434403376231457},
    {40, true, 3.141592653589793, 0.0},
    {50, true, 4.637944006579941, 1.496351352990148},
};

TEST(StringUpkeepNormals, BothSidesOfBentStraightAndJoinVerticesMatchTheSegmentsPerpendiculars) {
    UI_LIST list(dbfStringCompareFunc);
    UeFill(list, kUeBent);
    for (const UeNormalCase& c : kUeNormals) {
        SCOPED_TRACE(c.chainage);
        SCOPED_TRACE(c.closed);
        EXPECT_LT(UeApart(stringsNormalAt(c.chainage, &list, c.closed, 1), c.right), 1e-9);
        EXPECT_LT(UeApart(stringsNormalAt(c.chainage, &list, c.closed, 0), c.left), 1e-9);
    }
}

// Each vertex moved by its offset square to the string as it stood: to the
// right for a positive offset (python3, the same perpendiculars).
TEST(StringUpkeepOffsets, EachVertexMovesSquareToTheStringAsItStoodToItsOffsetsSide) {
    const float offsets[] = {1.5f, -2, 0, 1, 2.5f, -0.75f};
    const double open[6][2] = {{-0.431021828350, 1.436739427832},
                               {11.321795534927, 1.499048114080},
                               {14, 12},
                               {5.076120467489, 19.617316567635},
                               {3.5, 30},
                               {6.75, 40}};
    const double closed[6][2] = {{0.982423059023, 1.133510005735},
                                 {11.321795534927, 1.499048114080},
                                 {14, 12},
                                 {5.076120467489, 19.617316567635},
                                 {3.5, 30},
                                 {6.055782172383, 40.747922689350}};
    for (const bool ring : {false, true}) {
        SCOPED_TRACE(ring);
        UI_LIST list(dbfStringCompareFunc);
        UeFill(list, kUeBent);
        for (int i = 0; i < 6; ++i)
            UeAt(list, i).m_offset = offsets[i];
        stringsApplyOffsetsInPlace(ring, &list);
        const auto& expected = ring ? closed : open;
        for (int i = 0; i < 6; ++i) {
            EXPECT_NEAR(UeAt(list, i).m_x, expected[i][0], 1e-9) << i;
            EXPECT_NEAR(UeAt(list, i).m_y, expected[i][1], 1e-9) << i;
        }
    }
}

// A straight string offset by one amount throughout becomes its parallel.
TEST(StringUpkeepOffsets, AStraightStringOffsetThroughoutStaysStraight) {
    UI_LIST list(dbfStringCompareFunc);
    UeFill(list, {{0, 0, 0, 0, 0, 2}, {10, 10, 0, 0, 10, 2}, {20, 20, 0, 0, 20, 2}, {30, 30, 0, 0, 30, 2}});
    stringsApplyOffsetsInPlace(false, &list);
    for (int i = 0; i < 4; ++i) {
        EXPECT_NEAR(UeAt(list, i).m_x, 10.0 * i, 1e-9) << i;
        EXPECT_NEAR(UeAt(list, i).m_y, 2, 1e-9) << i;
    }
}

// A family file: M, its chainage string CHG_M, KERB below it.
class StringUpkeepEdges : public TerrainCommandTest {
protected:
    void SetUp() override {
        TerrainCommandTest::SetUp();
        m_path = NewTerrainFamily("M");
        Open();
    }
    void TearDown() override {
        Close();
        TerrainCommandTest::TearDown();
    }
    void Open() {
        STR_FILEHEADER fileHeader{};
        m_file = viewStringOpenFile(m_path.c_str(), fileHeader);
        ASSERT_NE(m_file, nullptr);
    }
    void Close() {
        if (m_file != nullptr)
            viewRoadClose(m_file);
        m_file = nullptr;
        dbfStringsClose();
    }
    void Write(const char* name, const char* child, const std::vector<UeVertex>& at) {
        UI_LIST list(dbfStringCompareFunc);
        UeFill(list, at);
        STR_HEADER header;
        dbfInitHeader(header);
        std::strcpy(header.name, name);
        std::strcpy(header.child1, child);
        header.master = 0;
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
    std::vector<double> Field(const char* name, double CVertexEle::*field) {
        UI_LIST list(dbfStringCompareFunc);
        Read(name, list);
        std::vector<double> values;
        for (auto* v = static_cast<CVertexEle*>(list.First()); v != nullptr; v = v->Next(true))
            values.push_back(v->*field);
        return values;
    }
    bool Flagged(const char* name) {
        STR_HEADER header{};
        return dbfGetStringHeader(name, &header, m_file) != 0 && header.master != 0;
    }
    std::string m_path;
    FILE* m_file = nullptr;
};

constexpr double kUeB = 20, kUeEps = 20 * 1e-12 + 1e-12;

// The chainages either side of 20 by half and by twice the tolerance.
std::vector<UeVertex> UeAround(double dy) {
    std::vector<UeVertex> at;
    for (const double c : {0.0, 10.0, kUeB - 2 * kUeEps, kUeB - kUeEps / 2, kUeB, kUeB + kUeEps / 2,
                           kUeB + 2 * kUeEps, 30.0, 40.0})
        at.push_back({c, c, dy, 0, c});
    return at;
}

TEST_F(StringUpkeepEdges, TheCutsKeepOrLoseTheVerticesWithinTheToleranceOfTheNewEnd) {
    struct Case {
        double a, b;
        int end;
        std::vector<double> chg, kerb;
    };
    const double lo2 = kUeB - 2 * kUeEps, lo = kUeB - kUeEps / 2, hi = kUeB + kUeEps / 2,
                 hi2 = kUeB + 2 * kUeEps;
    const Case cases[] = {
        // The chainage string keeps what lies within the tolerance below the
        // new start; the kerb loses what hangs within it above, and starts
        // again at 20.
        {0, kUeB, 0, {lo, kUeB, hi, hi2, 30, 40}, {kUeB, hi2, 30, 40}},
        // From the end the other way round; the kerb ends again at 20.
        {kUeB, 40, 1, {0, 10, lo2, lo, kUeB, hi}, {0, 10, lo2, kUeB}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.end);
        for (const char* name : {"M", "CHG_M", "KERB"})
            dbfDeleteString(name, m_file, m_path.c_str());
        Write("M", "CHG_M", {{0, 0, 0}, {kUeB, kUeB, 0}, {40, 40, 0}});
        Write("CHG_M", "KERB", UeAround(0));
        Write("KERB", "", UeAround(3));
        EXPECT_TRUE(stringsTruncateFamily(m_file, "CHG_M", c.a, c.b, c.end));
        EXPECT_EQ(Field("CHG_M", &CVertexEle::m_chainage), c.chg);
        EXPECT_EQ(Field("KERB", &CVertexEle::m_chainage), c.kerb);
        const std::vector<double> parents = Field("KERB", &CVertexEle::m_vertexRef);
        EXPECT_EQ(c.end == 0 ? parents.front() : parents.back(), kUeB) << "the new end hangs from 20";
    }
}

// Every vertex of the family cut: the chainage string is left empty, the
// kerb with one fresh vertex at the new start; the family still reads.
TEST_F(StringUpkeepEdges, AFamilyCutWholeReadsBackWithItsLinks) {
    Write("M", "CHG_M", {{0, 0, 0}, {10, 10, 0}});
    Write("CHG_M", "KERB", {{0, 0, 0}, {5, 5, 0}, {10, 10, 0}});
    Write("KERB", "", {{0, 0, 3, 0, 0}, {10, 10, 3, 0, 10}});
    EXPECT_TRUE(stringsTruncateFamily(m_file, "CHG_M", 0, 100, 0));
    EXPECT_TRUE(Field("CHG_M", &CVertexEle::m_chainage).empty());
    EXPECT_EQ(Field("KERB", &CVertexEle::m_chainage), std::vector<double>{100});
    EXPECT_EQ(Field("KERB", &CVertexEle::m_vertexRef), std::vector<double>{100});
    Close();
    Open();
    STR_HEADER header{};
    ASSERT_NE(dbfGetStringHeader("CHG_M", &header, m_file), 0u);
    EXPECT_STREQ(header.child1, "KERB");
    EXPECT_EQ(Field("KERB", &CVertexEle::m_chainage), std::vector<double>{100});
}

// A ring M: (0,0) 1, (0,10) 2, (10,10) 3, (10,0) 4 at chainages 0..30; its
// chainage string has one more vertex at 35, halfway back to the start.
TEST_F(StringUpkeepEdges, HeightsAreCopiedBackwardRoundTheJoinGradedByTheMastersLength) {
    Write("M", "CHG_M", {{0, 0, 0, 1}, {10, 0, 10, 2}, {20, 10, 10, 3}, {30, 10, 0, 4}});
    Write("CHG_M", "", {{0, 0, 0}, {10, 0, 10}, {20, 10, 10}, {30, 10, 0}, {35, 5, 0}});
    UI_LIST master(dbfStringCompareFunc);
    Read("M", master);
    // From 10 back over 0, 35 and 30 to 20: 2 to 3 over 30.
    stringsCopyHeightsToChild(m_file, "CHG_M", &master, 1, 2, false);
    const std::vector<double> z = Field("CHG_M", &CVertexEle::m_z);
    const std::vector<double> expected{2 + 10.0 / 30, 2, 3, 2 + 20.0 / 30, 2.5};
    ASSERT_EQ(z.size(), expected.size());
    for (std::size_t i = 0; i < z.size(); ++i)
        EXPECT_NEAR(z[i], expected[i], 1e-12) << i;
}

TEST_F(StringUpkeepEdges, HeightsCopiedBetweenCoincidentVerticesStayFinite) {
    Write("M", "CHG_M", {{0, 5, 5, 1}, {4, 5, 5, 3}});
    Write("CHG_M", "", {{0, 5, 5}, {2, 5, 5}, {4, 5, 5}});
    UI_LIST master(dbfStringCompareFunc);
    Read("M", master);
    stringsCopyHeightsToChild(m_file, "CHG_M", &master, 0, 1, true);
    EXPECT_EQ(Field("CHG_M", &CVertexEle::m_z), (std::vector<double>{1, 1, 3}));
}

// The parent's direction at a chainage: the same perpendiculars as the
// string's own, and nothing at an open parent's ends.
TEST_F(StringUpkeepEdges, TheParentNormalIsTheParentsOwnAtItsVertex) {
    Write("P", "K", kUeBent);
    Write("K", "", {{0, 0, 1, 0, 0}, {10, 10, 4, 0, 10}});
    for (const UeNormalCase& c : kUeNormals) {
        SCOPED_TRACE(c.chainage);
        SCOPED_TRACE(c.closed);
        dbfSetStringClosed(m_file, c.closed);
        const bool end = !c.closed && (c.chainage == 0 || c.chainage == 50);
        for (const int side : {0, 1}) {
            const double got = stringsParentNormal(c.chainage, "K", m_file, side);
            if (end)
                EXPECT_EQ(got, 0);
            else
                EXPECT_LT(UeApart(got, side == 1 ? c.right : c.left), 1e-9);
        }
    }
}

// A ring's plan change running over its join: the chainage string is laid
// again between the two master vertices the short way, over the join, and
// the rest of it stays where it was.
TEST_F(StringUpkeepEdges, APlanChangeOverARingsJoinLaysOnlyThatSegment) {
    struct Case {
        int picked, forward;
        std::vector<PNT_2D_record> points;  // new positions from the picked vertex on
    };
    const Case cases[] = {{3, 1, {{12, -2}, {-2, -2}}}, {0, 0, {{-2, -2}, {12, -2}}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.forward);
        for (const char* name : {"M", "CHG_M"})
            dbfDeleteString(name, m_file, m_path.c_str());
        Write("M", "CHG_M", {{0, 0, 0}, {10, 0, 10}, {20, 10, 10}, {30, 10, 0}});
        Write("CHG_M", "",
              {{0, 0, 0, 7},
               {5, 0, 5, 7},
               {10, 0, 10, 7},
               {15, 5, 10, 7},
               {20, 10, 10, 7},
               {25, 10, 5, 7},
               {30, 10, 0, 7},
               {35, 5, 0, 7}});
        dbfSetStringClosed(m_file, true);
        UI_LIST master(dbfStringCompareFunc);
        Read("M", master);
        StringEditState& edit = stringsEditState();
        const StringEditState saved = edit;
        edit.picked = c.picked;
        edit.forward = c.forward;
        CArray<PNT_2D_record>& points = terrainPlanPoints();
        points.RemoveAll();
        for (const PNT_2D_record& point : c.points)
            points.Add(point);
        stringsRelayAlongPoints(m_file, "CHG_M", &master);
        edit = saved;
        points.RemoveAll();
        const std::vector<double> x = Field("CHG_M", &CVertexEle::m_x), y = Field("CHG_M", &CVertexEle::m_y);
        const double ex[] = {-2, 0, 0, 5, 10, 10, 12, 5}, ey[] = {-2, 5, 10, 10, 10, 5, -2, -2};
        ASSERT_EQ(x.size(), 8u);
        for (int i = 0; i < 8; ++i) {
            EXPECT_NEAR(x[i], ex[i], 1e-6) << i;
            EXPECT_NEAR(y[i], ey[i], 1e-6) << i;
        }
        EXPECT_EQ(Field("CHG_M", &CVertexEle::m_z), std::vector<double>(8, 7.0)) << "heights kept";
    }
}

// An interior master vertex deleted between halves of unlike length: three
// steps on the first half of the chord, four on the second (python3).
TEST_F(StringUpkeepEdges, AnInteriorDeletionSpacesEachHalfOfTheChordByItsOwnCount) {
    Write("M", "CHG_M", {{0, 0, 0, 10}, {13, 12, 5, 20}, {33, 12, 25, 14}});
    Write("CHG_M", "",
          {{0, 0, 0},
           {5, 4, 1},
           {10, 9, 4},
           {13, 12, 5},
           {18, 12, 10},
           {23, 12, 15},
           {28, 12, 20},
           {33, 12, 25}});
    UI_LIST master(dbfStringCompareFunc);
    Read("M", master);
    stringsRelayChainageChild(m_file, "CHG_M", &master, 13);
    const double ex[] = {0, 2.0, 4.0, 6.0, 7.5, 9.0, 10.5, 12};
    const double ey[] = {0, 4.166666666666667, 8.333333333333334, 12.5, 15.625, 18.75, 21.875, 25};
    const std::vector<double> x = Field("CHG_M", &CVertexEle::m_x), y = Field("CHG_M", &CVertexEle::m_y);
    ASSERT_EQ(x.size(), 8u);
    for (int i = 0; i < 8; ++i) {
        EXPECT_NEAR(x[i], ex[i], 1e-6) << i;
        EXPECT_NEAR(y[i], ey[i], 1e-6) << i;
    }
    EXPECT_EQ(Field("CHG_M", &CVertexEle::m_z), (std::vector<double>{10, 0, 0, 12, 0, 0, 0, 14}));
}

// A damaged file whose parent links run round: the command ends, marking a
// string of the loop, and the redraw it asks for ends too.
TEST_F(StringUpkeepEdges, RecalculatingAFamilyWhoseParentsLoopEnds) {
    Write("A", "B", {{0, 0, 0}, {10, 10, 0}});
    Write("B", "A", {{0, 0, 2, 0, 0}, {10, 10, 2, 0, 10}});
    Close();
    ASSERT_EQ(dbfStringMakeSelection(m_path.c_str(), "A"), 1);
    stringsRecalc();
    Open();
    EXPECT_EQ(Field("A", &CVertexEle::m_chainage).size(), 2u);
    EXPECT_EQ(Field("B", &CVertexEle::m_chainage).size(), 2u);
}

}  // namespace
