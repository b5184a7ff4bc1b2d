#include <gtest/gtest.h>

#include <cmath>

#include "database/strings/derived_strings.h"
#include "string_family_fixture.h"

namespace {

struct DerivedCase {
    const char* what;
    ChildVertex child;
    double y;   // across the parent, which runs up x at y = 0
    double dz;  // level above the parent's
};

TEST_F(StringFamilyTest, ChildVerticesTakeTheirOffsetAndLevelFromTheParent) {
    const DerivedCase cases[] = {
        {"offset 5 and a height change", {10, 5, 0.5f}, 5, 0.5},
        {"grade 2 % at offset -3, no height change", {10, -3, 0, 2}, -3, 0.06},
        {"grade 2 % and height change -0.1 set the offset", {10, 7, -0.1f, 2}, -5, -0.1},
        {"code z: the height change alone", {10, 4, 0.25f, 2, 'z'}, 4, 0.25},
    };
    for (const DerivedCase& c : cases) {
        Write("CENTRE", {{0, 0, 0, 100}, {10, 10, 0, 101}, {20, 20, 0, 102}}, "EDGE");
        WriteChild("EDGE", {{0, c.child.offset, c.child.heightChange, c.child.grade, c.child.code},
                            c.child,
                            {20, c.child.offset, c.child.heightChange, c.child.grade, c.child.code}});
        dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);

        UI_LIST edge(dbfStringCompareFunc);
        STR_HEADER header;
        Read("EDGE", edge, &header);
        ASSERT_EQ(edge.Count(), 3) << c.what;
        const CVertexEle* middle = vertexAt(edge, 1);
        EXPECT_NEAR(middle->m_x, 10, 1e-6) << c.what;
        EXPECT_NEAR(middle->m_y, c.y, 1e-5) << c.what;
        EXPECT_NEAR(middle->m_z, 101 + c.dz, 1e-5) << c.what;
        EXPECT_EQ(header.master, 0) << "recalculated from its parent: " << c.what;
    }
}

TEST_F(StringFamilyTest, AChildVertexAtACornerIsMitredButForCodeZ) {
    // Up x to (10, 0), then right along y to (10, 10).
    Write("CENTRE", {{0, 0, 0}, {10, 10, 0}, {20, 10, 10}}, "RIGHT", "ZED");
    WriteChild("RIGHT", {{0, 5}, {10, 5}, {20, 5}});
    WriteChild("ZED", {{0, 5, 0, 0, 'z'}, {10, 5, 0, 0, 'z'}, {20, 5, 0, 0, 'z'}});
    dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);

    UI_LIST right(dbfStringCompareFunc);
    Read("RIGHT", right);
    ASSERT_EQ(right.Count(), 3);
    EXPECT_NEAR(vertexAt(right, 0)->m_y, 5, 1e-9);
    EXPECT_NEAR(vertexAt(right, 1)->m_x, 5, 1e-9) << "5 / sin 45 from the corner on the bisector";
    EXPECT_NEAR(vertexAt(right, 1)->m_y, 5, 1e-9);
    EXPECT_NEAR(vertexAt(right, 2)->m_x, 5, 1e-9);
    EXPECT_NEAR(vertexAt(right, 2)->m_y, 10, 1e-9);

    UI_LIST zed(dbfStringCompareFunc);
    Read("ZED", zed);
    ASSERT_EQ(zed.Count(), 3);
    EXPECT_NEAR(std::hypot(vertexAt(zed, 1)->m_x - 10, vertexAt(zed, 1)->m_y), 5, 1e-9) << "no mitre";
}

TEST_F(StringFamilyTest, AnUnsetOffsetIsInterpolatedFromItsNeighbours) {
    Write("CENTRE", {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}, {30, 30, 0}}, "EDGE");
    WriteChild("EDGE", {{0, 2, 1}, {10, kNotSet}, {20, 6, 3}, {30, kNotSet}});
    dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);

    UI_LIST edge(dbfStringCompareFunc);
    Read("EDGE", edge);
    ASSERT_EQ(edge.Count(), 4);
    EXPECT_FLOAT_EQ(vertexAt(edge, 1)->m_offset, 4);
    EXPECT_NEAR(vertexAt(edge, 1)->m_y, 4, 1e-5);
    EXPECT_NEAR(vertexAt(edge, 1)->m_z, 2, 1e-5);
    EXPECT_FLOAT_EQ(vertexAt(edge, 3)->m_offset, 6) << "one set neighbour: its values";
    EXPECT_NEAR(vertexAt(edge, 3)->m_z, 3, 1e-5);
}

TEST_F(StringFamilyTest, AChildVertexWhoseOffsetCrossesThePreviousGoesFromTheWholeFamily) {
    // A hairpin to the right: the inside offset at its second bend crosses
    // the one at its first.
    Write("CENTRE", {{0, 0, 0}, {10, 10, 0}, {11, 10, 1}, {21, 0, 1}}, "INSIDE");
    WriteChild("INSIDE", {{0, 5}, {10, 5}, {11, 5}, {21, 5}}, "INSIDE2");
    WriteChild("INSIDE2", {{0, 1}, {10, 1}, {11, 1}, {21, 1}});
    dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);

    EXPECT_EQ(Chainages("INSIDE"), (std::vector<double>{0, 10, 21}));
    EXPECT_EQ(Chainages("INSIDE2"), (std::vector<double>{0, 10, 21}));
    UI_LIST inside2(dbfStringCompareFunc);
    STR_HEADER header;
    Read("INSIDE2", inside2, &header);
    EXPECT_EQ(header.master, 0) << "derived from the inside string in turn";
}

TEST_F(StringFamilyTest, LoopRemovalCutsTheLoopAChildClosesOverItself) {
    Write("CENTRE",
          {{0, 0, 0},
           {10, 10, 0},
           {20, 20, 0},
           {30, 30, 0},
           {40, 40, 0},
           {50, 50, 0},
           {60, 60, 0},
           {70, 70, 0}},
          "CURL", "KEPT");
    // Unset offsets with no set neighbour: the children keep their own
    // coordinates, a curl whose fifth segment crosses its second.
    UI_LIST curl(dbfStringCompareFunc);
    addVertices(curl, {{0, 0, 0},
                       {10, 10, 0},
                       {20, 20, 0},
                       {30, 24, 4},
                       {40, 20, 8},
                       {50, 16, 4},
                       {60, 18, -4},
                       {70, 20, -10}});
    for (auto* v = static_cast<CVertexEle*>(curl.First()); v; v = v->Next(true)) {
        v->m_offset = kNotSet;
    }
    Write("CURL", curl);
    WriteChild("KEPT", {{0, kNotSet}, {10, kNotSet}, {20, kNotSet}, {30, kNotSet}});

    dbfRecalcStrings("CENTRE", 0, m_file, 0, 0);
    EXPECT_EQ(Chainages("CURL").size(), 8u) << "without the loop flag nothing goes";

    dbfRecalcStrings("CENTRE", 0, m_file, 0, 1);
    EXPECT_EQ(Chainages("CURL"), (std::vector<double>{0, 10, 20, 60, 70}));
    EXPECT_EQ(Chainages("KEPT"), (std::vector<double>{0, 10, 20, 30}));
}

}  // namespace
