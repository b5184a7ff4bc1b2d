// The quad-edge operators on a real mesh: each named edge has the ends and
// the neighbours the operator's meaning gives it, and the operators undo one
// another.

#include <gtest/gtest.h>

#include <random>

#include "tin_mesh_fixture.h"

namespace {

class TinTopology : public TinMeshTest {};

TEST_F(TinTopology, EveryOperatorNamesTheEdgeItsMeaningGives) {
    Init(1e6, 2e6, 50);
    std::mt19937 random(5);
    std::uniform_real_distribution<double> along(-50, 50);
    for (int i = 0; i < 200; ++i)
        ASSERT_NE(Insert(1e6 + along(random), 2e6 + along(random), i + 1).self, -1);
    for (std::int32_t q = 1; q <= m_mesh.quadEdgeCount; ++q) {
        for (const TINEDGE& e : {tinGetEdge(tinGetQuadEdge(q).e0), tinGetEdge(tinGetQuadEdge(q).e2)}) {
            SCOPED_TRACE(e.self);
            // Rotations: four turns come back, two reverse the edge.
            EXPECT_EQ(tinRot(tinRot(tinRot(tinRot(e)))).self, e.self);
            EXPECT_EQ(tinInvRot(tinRot(e)).self, e.self);
            EXPECT_EQ(tinSym(e).data, tinDest(e).self);
            EXPECT_EQ(tinSym(tinSym(e)).self, e.self);
            // Around the origin and the destination, both ways.
            EXPECT_EQ(tinOnext(e).data, e.data);
            EXPECT_EQ(tinOprev(e).data, e.data);
            EXPECT_EQ(tinOprev(tinOnext(e)).self, e.self);
            EXPECT_EQ(tinDest(tinDnext(e)).self, tinDest(e).self);
            EXPECT_EQ(tinDest(tinDprev(e)).self, tinDest(e).self);
            EXPECT_EQ(tinDprev(tinDnext(e)).self, e.self);
            // Around the left face and the right face, both ways.
            EXPECT_EQ(tinLnext(e).data, tinDest(e).self);
            EXPECT_EQ(tinDest(tinLprev(e)).self, e.data);
            EXPECT_EQ(tinLprev(tinLnext(e)).self, e.self);
            EXPECT_EQ(tinRprev(e).data, tinDest(e).self);
            EXPECT_EQ(tinDest(tinRnext(e)).self, e.data);
            EXPECT_EQ(tinRnext(tinRprev(e)).self, e.self);
            // Every face, the outside of the enclosing triangle too, has three sides.
            EXPECT_EQ(tinLnext(tinLnext(tinLnext(e))).self, e.self);
        }
    }
}

}  // namespace
