/*
 * Checks the helpers that read, write and copy single string vertices, measure turns between
 * bearings, spread slopes along a string and append to a family's master. The plain tests build
 * vertices or a UI_LIST in memory and look at the fields after one call. The slope tests share a
 * fixture that swaps the global string settings for known slopes and puts them back afterwards.
 * The append test works through strings written to a file, and reads them back to see which member
 * of the family changed.
 */
#include <gtest/gtest.h>

#include <numbers>
#include <vector>

#include "string_family_fixture.h"
#include "string_vertex_utils.h"
#include "terrain_families.h"

namespace {

constexpr double kPi = std::numbers::pi;

// With fromAToB false the turn runs from b to a, so swapping the bearings and flipping the flag
// give the same result: 0.5 and 1.5 are 1.0 apart one way and 2 pi - 1.0 the other. Equal bearings
// give 0, not a full turn.
TEST(StringVertexUtils, TheTurnBetweenBearingsRunsFrom0To2Pi) {
    const struct {
        double a, b;
        bool fromAToB;
        double turn;
    } cases[] = {
        {0.5, 1.5, true, 1.0},
        {1.5, 0.5, true, 2 * kPi - 1.0},
        {1.5, 0.5, false, 1.0},
        {0.5, 1.5, false, 2 * kPi - 1.0},
        {1.0, 1.0, true, 0},
        {1.0, 1.0, false, 0},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(stringsAngleBetween(c.a, c.b, c.fromAToB), c.turn, 1e-12) << c.a << " " << c.b << " " << c.fromAToB;
}

TEST(StringVertexUtils, AHeightOf9999KeepsTheVertexHeight) {
    CVertexEle v;
    v.m_z = 12;
    stringsSetVertexPoint(1, 2, kKeepHeight, &v);
    EXPECT_EQ(v.m_x, 1);
    EXPECT_EQ(v.m_y, 2);
    EXPECT_EQ(v.m_z, 12);
    // Just below the keep value is still an ordinary height and gets stored.
    stringsSetVertexPoint(3, 4, 9998.9, &v);
    EXPECT_DOUBLE_EQ(v.m_z, 9998.9);
}

TEST(StringVertexUtils, MissingVerticesGiveZeros) {
    UI_LIST list(dbfStringCompareFunc);
    addVertex(list, {5, 1, 2, 3});
    double chainage = -1;
    PNT_3D_record p = stringsVertexAt(&list, 0, chainage);
    EXPECT_EQ(chainage, 5);
    EXPECT_EQ(p.z, 3);
    // Index 1 is one past the end of this one-vertex list. The chainage still holds 5 from the
    // call before, so reading 0 shows that a miss overwrites it.
    for (const int index : {-1, 1}) {
        p = stringsVertexAt(&list, index, chainage);
        EXPECT_EQ(chainage, 0) << index;
        EXPECT_EQ(p.x, 0) << index;
    }
    p = stringsVertexAt(nullptr, 0, chainage);
    EXPECT_EQ(p.y, 0);
    EXPECT_EQ(stringsVertexPoint(nullptr).z, 0);

    CVertexEle to;
    to.m_x = 8;
    // A null source leaves the target as it was, so the 8 survives.
    stringsCopyVertexData(nullptr, &to);
    EXPECT_EQ(to.m_x, 8);
    stringsCopyVertexData(vertexAt(list, 0), &to);
    EXPECT_EQ(to.m_chainage, 5);
    EXPECT_EQ(to.m_x, 1);

    UI_LIST* owned = new UI_LIST(dbfStringCompareFunc);
    addVertex(*owned, {0, 0, 0});
    // The call also nulls the caller's pointer.
    stringsFreeList(owned);
    EXPECT_EQ(owned, nullptr);
}

TEST(StringVertexUtils, APointIsFoundOnlyAtAnActiveVertexChainage) {
    UI_LIST list(dbfStringCompareFunc);
    addVertices(list, {{0, 1, 1, 1}, {10, 2, 2, 2}, {20, 3, 3, 3}});
    PNT_3D_record p{};
    ASSERT_TRUE(stringsPointAtChainage(&list, 10, p));
    EXPECT_EQ(p.x, 2);
    // Chainage 15 lies between vertices at 10 and 20: no point is interpolated.
    EXPECT_FALSE(stringsPointAtChainage(&list, 15, p));
    vertexAt(list, 2)->m_active = 0;
    EXPECT_FALSE(stringsPointAtChainage(&list, 20, p));
}

class StringSlopes : public testing::Test {
protected:
    void SetUp() override {
        // The settings are global to the process, so they are saved before being changed and
        // restored in TearDown; otherwise later tests would run with these slopes.
        m_saved = terrainFamilies().strings;
        terrainFamilies().strings.cutSlope = 1.5;
        terrainFamilies().strings.fillSlope = 3;
        for (int i = 0; i < 5; ++i)
            addVertex(m_list, {i * 10.0, 0, 0});
    }
    void TearDown() override { terrainFamilies().strings = m_saved; }
    std::vector<float> Cuts() const {
        std::vector<float> cuts;
        for (int i = 0; i < m_list.Count(); ++i)
            cuts.push_back(vertexAt(m_list, i)->m_grade);
        return cuts;
    }
    StringSettings m_saved;
    UI_LIST m_list{dbfStringCompareFunc};
};

// The range includes both ends and runs by index in the given direction, wrapping past the list's
// end: 3 to 1 forward sets 3, 4, 0 and 1 and leaves 2. Index 7 is outside the five vertices, so
// nothing is set, yet the call still returns 1.
TEST_F(StringSlopes, ARangeWrapsAtTheEndsAndSkipsInactiveVertices) {
    const struct {
        int first, second;
        bool forward;
        std::vector<float> cuts;
    } cases[] = {
        {1, 3, true, {0, 1.5, 1.5, 1.5, 0}},
        {3, 1, true, {1.5, 1.5, 0, 1.5, 1.5}},
        {3, 1, false, {0, 1.5, 1.5, 1.5, 0}},
        {1, 3, false, {1.5, 1.5, 0, 1.5, 1.5}},
        {2, 2, true, {0, 0, 1.5, 0, 0}},
        {1, 7, true, {0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        // Vertices outside a range keep their old slope, so each case has to start from zero.
        for (int i = 0; i < m_list.Count(); ++i)
            vertexAt(m_list, i)->m_grade = 0;
        EXPECT_EQ(stringsSetRangeSlopes(c.first, c.second, &m_list, c.forward), 1);
        EXPECT_EQ(Cuts(), c.cuts) << c.first << " to " << c.second << " forward " << c.forward;
    }
    for (int i = 0; i < m_list.Count(); ++i)
        vertexAt(m_list, i)->m_grade = 0;
    vertexAt(m_list, 2)->m_active = 0;
    stringsSetRangeSlopes(1, 3, &m_list, true);
    EXPECT_EQ(Cuts(), (std::vector<float>{0, 1.5, 0, 1.5, 0}));
    EXPECT_FLOAT_EQ(vertexAt(m_list, 3)->m_grade2, 3);
}

TEST_F(StringSlopes, AVertexTakesTheSlopesOfTheFirstVertexAtOrBeyondIt) {
    for (int i = 0; i < m_list.Count(); ++i) {
        vertexAt(m_list, i)->m_grade = static_cast<float>(i);
        vertexAt(m_list, i)->m_grade2 = static_cast<float>(10 + i);
    }
    vertexAt(m_list, 2)->m_active = 0;
    const struct {
        double chainage;
        // Vertex 2, at chainage 20, is inactive, so both 12 and 20 take the slopes of vertex 3 at
        // 30. Beyond the last vertex at 40 both slopes become 9999.
        float cut, fill;
    } cases[] = {{10, 1, 11}, {12, 3, 13}, {20, 3, 13}, {40, 4, 14}, {41, 9999, 9999}};
    for (const auto& c : cases) {
        CVertexEle v;
        v.m_chainage = c.chainage;
        stringsSlopesAtChainage(&v, &m_list);
        EXPECT_FLOAT_EQ(v.m_grade, c.cut) << c.chainage;
        EXPECT_FLOAT_EQ(v.m_grade2, c.fill) << c.chainage;
    }
}

TEST_F(StringFamilyTest, AVertexIsAppendedToTheFamilyMaster) {
    Write("CENTRE", {{0, 0, 0, 100}, {10, 10, 0, 101}}, "EDGE");
    Write("EDGE", {{0, 0, 5}, {10, 10, 5}}, "TOE");
    Write("TOE", {{0, 0, 9}, {10, 10, 9}});
    // CENTRE names EDGE and EDGE names TOE, so a call given TOE has to reach CENTRE two links up;
    // TOE itself keeps its two vertices.
    stringsAppendToMaster("TOE", m_file, {20, 3, kKeepHeight}, 20);
    stringsAppendToMaster("CENTRE", m_file, {30, 4, 104}, 30);

    UI_LIST centre(dbfStringCompareFunc);
    Read("CENTRE", centre);
    ASSERT_EQ(centre.Count(), 4);
    EXPECT_EQ(vertexAt(centre, 2)->m_chainage, 20);
    EXPECT_EQ(vertexAt(centre, 2)->m_y, 3);
    EXPECT_EQ(vertexAt(centre, 2)->m_z, 101) << "the last vertex's height kept";
    EXPECT_EQ(vertexAt(centre, 3)->m_z, 104);
    EXPECT_EQ(Chainages("TOE"), (std::vector<double>{0, 10}));
}

}  // namespace
