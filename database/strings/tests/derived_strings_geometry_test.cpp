#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "database/strings/derived_strings.h"
#include "vertex_lists.h"

namespace {

struct OffsetCase {
    const char* what;
    double c0;
    double o0;
    double c1;
    double o1;
    char code;
    double angle;
    bool noMitre;
    double x;
    double y;
};

const double kHalf = 5.0 / std::sqrt(2.0);

// A parent running up x from (0, 0) to (10, 0), then turning right along y to
// (10, 10): the offset point of its corner vertex.
TEST(OffsetPoint, AtACornerIsMitredOnTheBisectorUnlessTold) {
    UI_LIST parent(dbfStringCompareFunc);
    addVertices(parent, {{0, 0, 0}, {10, 10, 0}, {20, 10, 10}});
    CVertexEle* corner = vertexAt(parent, 1);
    const OffsetCase cases[] = {
        {"mitred: 5 / sin 45 on the bisector", 10, 5, 10, 5, ' ', 0, false, 5, 5},
        {"code z: no mitre", 10, 5, 10, 5, 'z', 0, false, 10 - kHalf, kHalf},
        {"no-mitre flag", 10, 5, 10, 5, ' ', 0, true, 10 - kHalf, kHalf},
        {"interpolated offset: no mitre", 0, 0, 20, 10, ' ', 0, false, 10 - kHalf, kHalf},
        {"left of the string", 10, -5, 10, -5, 'z', 0, false, 10 + kHalf, -kHalf},
    };
    for (const OffsetCase& c : cases) {
        const PNT_2D_record point =
            dbfOffsetCoord(corner, c.c0, c.o0, c.c1, c.o1, c.code, c.angle, c.noMitre);
        EXPECT_NEAR(point.x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(point.y, c.y, 1e-9) << c.what;
    }
}

TEST(OffsetPoint, OnAStraightStringLiesSquareToTheRight) {
    UI_LIST parent(dbfStringCompareFunc);
    addVertices(parent, {{0, 0, 0}, {10, 10, 0}, {20, 20, 0}});
    const OffsetCase cases[] = {
        {"first vertex", 0, 5, 0, 5, ' ', 0, false, 0, 5},
        {"middle vertex", 10, 5, 10, 5, ' ', 0, false, 10, 5},
        {"last vertex", 20, 5, 20, 5, ' ', 0, false, 20, 5},
        {"turned by the angle", 10, 5, 10, 5, ' ', std::numbers::pi / 2, false, 15, 0},
    };
    for (const OffsetCase& c : cases) {
        CVertexEle* vertex = vertexAt(parent, static_cast<int>(c.c0 / 10));
        const PNT_2D_record point =
            dbfOffsetCoord(vertex, c.c0, c.o0, c.c1, c.o1, c.code, c.angle, c.noMitre);
        EXPECT_NEAR(point.x, c.x, 1e-9) << c.what;
        EXPECT_NEAR(point.y, c.y, 1e-9) << c.what;
    }
}

TEST(OffsetPoint, AGapLeavesTheDirectionToTheOtherSegment) {
    UI_LIST parent(dbfStringCompareFunc);
    addVertices(parent, {{0, 0, 0}, {10, 10, 0}, {20, 10, 10}});
    vertexAt(parent, 1)->m_gap = 1;
    // The segment into the corner is not part of the string: the corner takes
    // the direction of the segment after it, square and unmitred.
    PNT_2D_record point = dbfOffsetCoord(vertexAt(parent, 1), 10, 5, 10, 5, ' ', 0, false);
    EXPECT_NEAR(point.x, 5, 1e-9);
    EXPECT_NEAR(point.y, 0, 1e-9);
    vertexAt(parent, 1)->m_gap = 0;
    vertexAt(parent, 2)->m_gap = 1;
    point = dbfOffsetCoord(vertexAt(parent, 1), 10, 5, 10, 5, ' ', 0, false);
    EXPECT_NEAR(point.x, 10, 1e-9);
    EXPECT_NEAR(point.y, 5, 1e-9);
}

TEST(MatchingChainages, AddsTheParentsAndDropsTheChildsOwnButIndependentOnes) {
    UI_LIST parent(dbfStringCompareFunc);
    addVertices(parent, {{0, 0, 0},
                         {5, 5, 0},
                         {10, 10, 0},
                         {20, 20, 0},
                         {30, 30, 0},
                         {32, 32, 0},
                         {35, 35, 0, 0.5},
                         {40, 40, 0}});
    UI_LIST child(dbfStringCompareFunc);
    addVertices(child, {{0, 0, 3}, {10, 10, 3}, {15, 15, 3}, {25, 25, 3}, {30, 30, 3}, {40, 40, 3}});
    vertexAt(child, 1)->m_gap = 1;      // 5 lands on a gap: not added
    vertexAt(child, 3)->m_code = 'i';   // 20 lands on an independent vertex: not added; 25 stays
    vertexAt(parent, 5)->m_active = 0;  // 32 is no parent chainage
    dbfUpdateChildList(&parent, &child);
    EXPECT_EQ(activeChainages(child), (std::vector<double>{0, 10, 25, 30, 35, 40}));
    const CVertexEle* added = vertexAt(child, 4);
    EXPECT_EQ(added->m_offset, kNotSet) << "to be interpolated";
    EXPECT_EQ(added->m_x, 35);
    EXPECT_EQ(added->m_y, 0);
    EXPECT_EQ(added->m_z, 0.5);
}

}  // namespace
