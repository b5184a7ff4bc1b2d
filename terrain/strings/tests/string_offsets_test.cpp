/*
 * Makes child strings from a three-vertex parent under different offset settings and checks where
 * the family recalculation places them. The settings live in the shared terrainFamilies() object,
 * so a test fills them in first, and the fixture puts the former values back afterwards.
 * MakeFamily then sets each child vertex from its parent vertex, writes both strings, recalculates
 * and reads the child back, so the comparisons are made on the stored result. Two further tests
 * call the offset and side functions directly, without a family file.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "database/strings/derived_strings.h"
#include "platform/ui/modal_answers.h"
#include "string_family_fixture.h"
#include "string_offsets.h"
#include "terrain_families.h"

namespace {

// The parent runs north from (0, 0) to (40, 0), then east to (40, 40)
// (x north, y east), rising 1 at each vertex.
constexpr double kParent[3][3] = {{0, 0, 100}, {40, 0, 101}, {40, 40, 102}};

// Where the family places a child vertex at the signed offset: square to
// the parent at its ends, on the corner's bisector lengthened by sqrt 2 at
// the right angle, so that both offset lines stay 'offset' from the parent.
PNT_2D_record childPlanAt(int index, double offset) {
    switch (index) {
    case 0:
        return {0, offset};
    case 1:
        // An offset of 5 gives (35, 5), inside the corner and 5 sqrt 2 from (40, 0); -5 gives (45,
        // -5), outside it.
        return {40 - offset, offset};
    default:
        return {40 - offset, 40};
    }
}

// What a and b mean depends on the type: grade in percent and horizontal offset for 0, grade and
// height difference for 1, height difference and horizontal offset for 3, horizontal offset and
// elevation for 4, grade and elevation for 5. The expected values are given per vertex because the
// parent rises, so a fixed elevation leaves a different height difference at each one.
struct OffsetCase {
    const char* what;
    int type;
    double a, b;
    double offset[3];  // unsigned: the side gives the sign
    double heightChange[3];
};

class StringOffsets : public StringFamilyTest {
protected:
    void SetUp() override {
        StringFamilyTest::SetUp();
        m_saved = terrainFamilies().strings;
    }
    void TearDown() override {
        terrainFamilies().strings = m_saved;
        StringFamilyTest::TearDown();
    }
    static void Settings(int type, double a, double b, int side) {
        StringSettings& settings = terrainFamilies().strings;
        settings.childOperation = type;
        settings.firstChildValue = a;
        settings.secondChildValue = b;
        settings.side = side;
        // Set for every operation, though only the toeline test expects these slopes in the child.
        settings.cutSlope = 1.5;
        settings.fillSlope = 2.5;
    }
    // The parent and a child made from its vertices by the settings, written
    // and recalculated as a family; the child read back.
    void MakeFamily(UI_LIST& child) {
        UI_LIST parent(dbfStringCompareFunc);
        UI_LIST made(dbfStringCompareFunc);
        for (int i = 0; i < 3; ++i) {
            // Chainages are 10 apart while the parent's sides are 40 long, so a chainage
            // recomputed from the plan would show up in the child.
            CVertexEle* p = addVertex(parent, {i * 10.0, kParent[i][0], kParent[i][1], kParent[i][2]});
            auto* fresh = new CVertexEle;
            // A failed assertion leaves only this helper; the callers' check for three child
            // vertices then stops the test.
            ASSERT_EQ(stringsSetChildOffsets(p, fresh), 1);
            made.Add(fresh);
        }
        Write("CENTRE", parent, "EDGE");
        Write("EDGE", made);
        dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);
        Read("EDGE", child);
    }
    StringSettings m_saved;
};

TEST_F(StringOffsets, EachOperationPlacesTheChildOnEitherSide) {
    const OffsetCase cases[] = {
        {"grade, horizontal offset", 0, 2, 5, {5, 5, 5}, {0.1, 0.1, 0.1}},
        {"no grade, horizontal offset", 0, 0, 5, {5, 5, 5}, {0, 0, 0}},
        {"grade, vertical offset", 1, 4, 0.5, {12.5, 12.5, 12.5}, {0.5, 0.5, 0.5}},
        {"falling grade, vertical offset", 1, -4, 0.5, {12.5, 12.5, 12.5}, {-0.5, -0.5, -0.5}},
        {"grade 0: over the parent, only higher", 1, 0, 0.5, {0, 0, 0}, {0.5, 0.5, 0.5}},
        {"vertical, horizontal offset", 3, -0.3, 4, {4, 4, 4}, {-0.3, -0.3, -0.3}},
        {"horizontal offset, elevation", 4, 6, 102, {6, 6, 6}, {2, 1, 0}},
        {"grade to an elevation", 5, 10, 103, {30, 20, 10}, {3, 2, 1}},
        {"elevation at the parent's height: no offset", 5, 10, 101, {10, 0, 10}, {1, 0, -1}},
        {"falling grade keeps the elevation", 5, -10, 103, {30, 20, 10}, {3, 2, 1}},
    };
    for (const OffsetCase& c : cases) {
        for (const int side : {1, -1}) {
            SCOPED_TRACE(testing::Message() << c.what << ", side " << side);
            Settings(c.type, c.a, c.b, side);
            UI_LIST child(dbfStringCompareFunc);
            MakeFamily(child);
            ASSERT_EQ(child.Count(), 3);
            for (int i = 0; i < 3; ++i) {
                const CVertexEle* v = vertexAt(child, i);
                // For the grade of 10 % to elevation 103 on side -1, vertex 1 lies 2 below it, so
                // its offset is -2 / 0.10 = -20 and its plan position (60, -20).
                const double offset = side * c.offset[i];
                const PNT_2D_record plan = childPlanAt(i, offset);
                EXPECT_NEAR(v->m_x, plan.x, 1e-3) << "vertex " << i;
                EXPECT_NEAR(v->m_y, plan.y, 1e-3) << "vertex " << i;
                EXPECT_NEAR(v->m_offset, offset, 1e-3) << "vertex " << i;
                EXPECT_NEAR(v->m_heightChange, c.heightChange[i], 1e-3) << "vertex " << i;
                EXPECT_NEAR(v->m_z, kParent[i][2] + c.heightChange[i], 1e-3) << "vertex " << i;
                EXPECT_EQ(v->m_grade, 0.0f) << "an offset vertex has no grade";
                EXPECT_EQ(v->m_grade2, kNotSet) << "the fresh fill slope is kept";
                EXPECT_EQ(v->m_code, 's');
                EXPECT_DOUBLE_EQ(v->m_chainage, i * 10.0);
                EXPECT_DOUBLE_EQ(v->m_vertexRef, i * 10.0);
            }
        }
    }
}

// The values 7 and 9 must leave no trace: offset and height change stay 0, the vertices stay on
// the parent's, and the result is the same for both sides.
TEST_F(StringOffsets, GradeToSurfaceMarksAToelineWithTheSlopes) {
    for (const int side : {1, -1}) {
        Settings(kChildGradeToSurface, 7, 9, side);
        UI_LIST child(dbfStringCompareFunc);
        MakeFamily(child);
        ASSERT_EQ(child.Count(), 3);
        for (int i = 0; i < 3; ++i) {
            const CVertexEle* v = vertexAt(child, i);
            EXPECT_EQ(v->m_code, 'z');
            EXPECT_EQ(v->m_offset, 0.0f);
            EXPECT_EQ(v->m_heightChange, 0.0f);
            EXPECT_FLOAT_EQ(v->m_grade, 1.5f);
            EXPECT_FLOAT_EQ(v->m_grade2, 2.5f);
            EXPECT_NEAR(v->m_x, kParent[i][0], 1e-3);
            EXPECT_NEAR(v->m_y, kParent[i][1], 1e-3);
            EXPECT_NEAR(v->m_z, kParent[i][2], 1e-3);
        }
    }
}

TEST_F(StringOffsets, AnUnknownOperationIsRefusedAfterTheChainageIsTaken) {
    uiClearAnswers();
    Settings(6, 1, 1, 1);
    CVertexEle parent;
    parent.m_chainage = 12.5;
    parent.m_x = 3;
    parent.m_pointRef = 7;
    CVertexEle child;
    // Starts at a value other than 0 and other than the parent's 7, so the 0 expected below shows
    // a reset, not a copy or an untouched field.
    child.m_pointRef = 9;
    EXPECT_EQ(stringsSetChildOffsets(&parent, &child), 0);
    EXPECT_DOUBLE_EQ(child.m_chainage, 12.5);
    EXPECT_DOUBLE_EQ(child.m_x, 3);
    EXPECT_EQ(child.m_pointRef, 0u);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "Error - undefined offset calculation type");

    EXPECT_EQ(stringsSetChildOffsets(nullptr, &child), 0);
    EXPECT_EQ(stringsSetChildOffsets(&parent, nullptr), 0);
}

// The third case has -4 on an inactive vertex, so the 2 after it decides and the side is 1; in the
// fourth the same -4 is active and gives -1.
TEST_F(StringOffsets, TheSideIsThatOfTheFirstActiveVertexWithAnOffset) {
    const struct {
        float offsets[3];
        bool firstActive;
        int side;
    } cases[] = {
        {{0, -2, 3}, true, -1},
        {{0, 1e-13f, 3}, true, 1},
        {{-4, 2, 0}, false, 1},
        {{-4, -2, 0}, true, -1},
    };
    for (const auto& c : cases) {
        UI_LIST vertices(dbfStringCompareFunc);
        for (int i = 0; i < 3; ++i)
            addVertex(vertices, {i * 1.0, i * 1.0, 0})->m_offset = c.offsets[i];
        vertexAt(vertices, 0)->m_active = c.firstActive ? 1 : 0;
        EXPECT_EQ(stringsChildSide(&vertices, 0), c.side) << c.offsets[0] << " " << c.offsets[1];
    }
}

}  // namespace
