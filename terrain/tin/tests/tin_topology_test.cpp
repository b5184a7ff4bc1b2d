// The quad-edge operators on a real mesh: each named edge has the ends and
// the neighbours the operator's meaning gives it, and the operators undo one
// another.

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

#include "tin_edges.h"
#include "tin_mesh_fixture.h"
#include "tin_predicates.h"

namespace {

class TinTopology : public TinMeshTest {
protected:
    // 200 points scattered at survey coordinates, the same every time.
    void BuildScatter() {
        Init(1e6, 2e6, 50);
        std::mt19937 random(5);
        std::uniform_real_distribution<double> along(-50, 50);
        for (int i = 0; i < 200; ++i)
            ASSERT_NE(Insert(1e6 + along(random), 2e6 + along(random), i + 1).self, -1);
    }
};

// Every edge record's next and origin, as the pools hold them.
std::vector<std::pair<std::int32_t, std::int32_t>> TopologyLinks(const TINMESH& mesh) {
    std::vector<std::pair<std::int32_t, std::int32_t>> links;
    for (std::int32_t e = 1; e <= mesh.edgeCount; ++e)
        links.emplace_back(tinGetEdge(e).next, tinGetEdge(e).data);
    return links;
}

// A swap as the four splices that turn an edge inside its quadrilateral, and
// its new end points.
void TopologySwapBySplices(const TINEDGE& e) {
    const TINEDGE a = tinOprev(e);
    const TINEDGE b = tinOprev(tinSym(e));
    tinSplice(e, a);
    tinSplice(tinSym(e), b);
    tinSplice(e, tinLnext(a));
    tinSplice(tinSym(e), tinLnext(b));
    tinSetEndPoints(e, tinDest(a), tinDest(b));
}

// A point joined to the corners of the triangle left of e by a new edge
// spliced in at Org(e) and edges connected on around the triangle.
void TopologyJoinBySplices(TINMESH& mesh, const TINEDGE& e, const TINPOINT& p) {
    TINEDGE base = tinMakeEdgeBetween(mesh, tinOrg(e), p, 0);
    tinSplice(base, e);
    const std::int32_t first = tinSym(tinReread(base)).self;
    TINEDGE side = tinReread(e);
    do {
        base = tinConnect(mesh, side, tinSym(base));
        side = tinOprev(base);
    } while (tinDprev(side).self != first);
}

TEST_F(TinTopology, AJoinToATrianglesCornersLeavesEveryLinkAsItsSplicesWould) {
    // Triangles all over the mesh, each entered from one of its sides.
    BuildScatter();
    std::vector<std::int32_t> entered;
    for (std::int32_t e = 13; e <= m_mesh.edgeCount && entered.size() < 12; e += 4 * 29 + 2) {
        if (tinLeftFaceIsTriangle(tinGetEdge(e)))
            entered.push_back(e);
    }
    ASSERT_GE(entered.size(), 6u);
    for (const std::int32_t e : entered) {
        SCOPED_TRACE(e);
        const auto centroid = [&] {
            const TINEDGE side = tinGetEdge(e);
            const TINPOINT a = tinOrg(side), b = tinDest(side), c = tinDest(tinLnext(side));
            return TinPoint((a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3);
        };
        tinFree(m_mesh);
        BuildScatter();
        TopologyJoinBySplices(m_mesh, tinGetEdge(e), tinNewPoint(m_mesh, centroid()));
        const auto bySplices = TopologyLinks(m_mesh);
        tinFree(m_mesh);
        BuildScatter();
        const TINPOINT p = tinNewPoint(m_mesh, centroid());
        EXPECT_EQ(tinOrg(tinGetEdge(tinJoinToCorners(m_mesh, e, p.self))).self, p.self);
        EXPECT_EQ(TopologyLinks(m_mesh), bySplices);
    }
}

TEST_F(TinTopology, ASwapLeavesEveryLinkAsItsFourSplicesWould) {
    // Edges of both directions between two triangles, spread over the mesh.
    BuildScatter();
    std::vector<std::int32_t> swapped;
    for (std::int32_t q = 4; q <= m_mesh.quadEdgeCount && swapped.size() < 12; q += 37) {
        const TINEDGE e = tinGetEdge(swapped.size() % 2 == 0 ? tinGetQuadEdge(q).e0 : tinGetQuadEdge(q).e2);
        if (tinIsConstrained(e) == 0 && tinLeftFaceIsTriangle(e) && tinLeftFaceIsTriangle(tinSym(e)))
            swapped.push_back(e.self);
    }
    ASSERT_GE(swapped.size(), 6u);
    for (const std::int32_t e : swapped) {
        SCOPED_TRACE(e);
        tinFree(m_mesh);
        BuildScatter();
        TopologySwapBySplices(tinGetEdge(e));
        const auto bySplices = TopologyLinks(m_mesh);
        tinFree(m_mesh);
        BuildScatter();
        tinSwap(tinGetEdge(e));
        EXPECT_EQ(TopologyLinks(m_mesh), bySplices);
    }
}

TEST_F(TinTopology, EveryOperatorNamesTheEdgeItsMeaningGives) {
    BuildScatter();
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
