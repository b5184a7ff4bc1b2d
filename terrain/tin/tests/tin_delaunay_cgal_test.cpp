// The mesh beside CGAL's Delaunay triangulation of the same points (the
// enclosing triangle's edges left out), the triangle as tight as the
// triangulation command makes it, on
// random sets at survey coordinates fed at random and bucket by bucket as a
// point database walk gives them; and the same mesh when the pools are held
// to their least and page to disk; and cocircular sets, whose Delaunay
// triangulation only a rule for ties makes one, in any order.

#include <CGAL/Delaunay_triangulation_2.h>
#include <CGAL/Triangulation_vertex_base_with_info_2.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "tin_mesh_fixture.h"

namespace {

using Kernel = CGAL::Exact_predicates_inexact_constructions_kernel;
using Vertex = CGAL::Triangulation_vertex_base_with_info_2<std::int32_t, Kernel>;
using Delaunay = CGAL::Delaunay_triangulation_2<Kernel, CGAL::Triangulation_data_structure_2<Vertex>>;

constexpr double kFieldX = 1'000'000;
constexpr double kFieldY = 2'000'000;
constexpr double kFieldSide = 2'000;

// Uniform points in a square at survey coordinates, refs 1 to n.
std::vector<TINPOINT> RandomPoints(std::size_t n, unsigned seed) {
    std::mt19937_64 random(seed);
    std::uniform_real_distribution<double> along(0, kFieldSide);
    std::vector<TINPOINT> points(n);
    for (std::size_t i = 0; i < n; ++i)
        points[i] =
            TinPoint(kFieldX + along(random), kFieldY + along(random), static_cast<std::int32_t>(i + 1));
    return points;
}

// Bucket by bucket, rows of buckets from the bottom: the order a walk of the
// point database gives.
void BucketOrder(std::vector<TINPOINT>& points, int buckets) {
    const auto bucket = [&](const TINPOINT& p) {
        const int column = std::min(buckets - 1, static_cast<int>((p.x - kFieldX) / kFieldSide * buckets));
        const int row = std::min(buckets - 1, static_cast<int>((p.y - kFieldY) / kFieldSide * buckets));
        return row * buckets + column;
    };
    std::stable_sort(points.begin(), points.end(),
                     [&](const TINPOINT& a, const TINPOINT& b) { return bucket(a) < bucket(b); });
}

class TinDelaunay : public TinMeshTest {
protected:
    // The enclosing triangle as the command makes it: a margin of a tenth of
    // the field, legs 2.35 times it, close enough to the points that a corner
    // taken as a point would change the edges along the outside.
    std::vector<TINPOINT> Corners() const {
        const double x0 = kFieldX - 0.1 * kFieldSide, y0 = kFieldY - 0.1 * kFieldSide;
        return {TinPoint(x0, y0), TinPoint(x0 + 2.35 * kFieldSide, y0), TinPoint(x0, y0 + 2.35 * kFieldSide)};
    }
    void Triangulate(const std::vector<TINPOINT>& points) {
        const std::vector<TINPOINT> corners = Corners();
        ASSERT_EQ(tinInit(m_mesh, corners[0], corners[1], corners[2]), 1);
        for (const TINPOINT& p : points)
            ASSERT_NE(tinInsertSite(m_mesh, p, 1e-6).self, -1) << p.ref;
    }
    std::set<std::pair<int, int>> CgalPairs(const std::vector<TINPOINT>& points) const {
        std::vector<std::pair<Kernel::Point_2, std::int32_t>> input;
        for (const TINPOINT& p : points)
            input.emplace_back(Kernel::Point_2(p.x, p.y), p.ref);
        Delaunay delaunay(input.begin(), input.end());
        return CgalRefPairs(delaunay);
    }
};

TEST_F(TinDelaunay, RandomSetsGiveCgalsEdgesInEitherOrder) {
    struct Case {
        std::size_t points;
        bool buckets;
    };
    for (const Case c : {Case{1'000, false}, Case{20'000, false}, Case{20'000, true}, Case{100'000, true}}) {
        SCOPED_TRACE(std::to_string(c.points) + (c.buckets ? " bucket by bucket" : " at random"));
        std::vector<TINPOINT> points = RandomPoints(c.points, static_cast<unsigned>(c.points + c.buckets));
        if (c.buckets)
            BucketOrder(points, 40);
        Triangulate(points);
        const TinPicture picture = Picture();
        EXPECT_EQ(picture.Fault(), "");
        EXPECT_EQ(picture.NonDelaunayEdges(), 0);
        EXPECT_EQ(picture.PointCount(), c.points + 3);
        EXPECT_TRUE(picture.RefPairs() == CgalPairs(points));
        tinFree(m_mesh);
    }
}

TEST_F(TinDelaunay, CocircularSetsGiveCgalsEdgesInEveryOrder) {
    // Every cell of a lattice, and every quadrilateral of points on one
    // circle, has two Delaunay diagonals: the mesh takes CGAL's whichever
    // order the points come in.
    struct Case {
        const char* name;
        std::vector<TINPOINT> points;
    };
    std::vector<TINPOINT> lattice, circles;
    for (int i = 0; i < 40; ++i)
        for (int j = 0; j < 30; ++j)
            lattice.push_back(TinPoint(kFieldX + 500 + 2.5 * i, kFieldY + 700 + 1.25 * j));
    for (int ring = 1; ring <= 6; ++ring)
        for (int k = 0; k < 24; ++k) {
            // Multiples of 15 degrees on circles of whole radii: the points at
            // 0, 90, 180 and 270 degrees and their mirrors lie exactly on each.
            const double angle = k * M_PI / 12;
            circles.push_back(TinPoint(kFieldX + 1000 + std::round(ring * 8 * std::cos(angle) * 64) / 64,
                                       kFieldY + 1000 + std::round(ring * 8 * std::sin(angle) * 64) / 64));
        }
    for (Case c : {Case{"a lattice", lattice}, Case{"points on circles", circles}}) {
        for (std::size_t i = 0; i < c.points.size(); ++i)
            c.points[i].ref = static_cast<std::int32_t>(i + 1);
        const std::set<std::pair<int, int>> cgal = CgalPairs(c.points);
        for (const char* order : {"as made", "reversed", "shuffled"}) {
            SCOPED_TRACE(std::string(c.name) + ", " + order);
            std::vector<TINPOINT> points = c.points;
            if (order[0] == 'r')
                std::reverse(points.begin(), points.end());
            if (order[0] == 's')
                std::shuffle(points.begin(), points.end(), std::mt19937(4));
            Triangulate(points);
            const TinPicture picture = Picture();
            EXPECT_EQ(picture.Fault(), "");
            EXPECT_TRUE(picture.RefPairs() == cgal);
            tinFree(m_mesh);
        }
    }
}

TEST_F(TinDelaunay, PoolsHeldToTheirLeastPageToDiskAndGiveTheSameMesh) {
    std::vector<TINPOINT> points = RandomPoints(20'000, 11);
    BucketOrder(points, 20);
    const auto edgesOf = [&] {
        std::vector<std::tuple<int, int, int>> edges;
        for (const TinWalkedEdge& e : WalkedEdges(m_mesh))
            edges.emplace_back(e.org.self, e.dest.self, e.constrained);
        return edges;
    };
    Triangulate(points);
    const auto unforced = edgesOf();
    EXPECT_EQ(tinEdgePool().nextFileOffset, 0u);
    tinFree(m_mesh);

    // No memory budget: 50 pages a pool, the edges of some 4,000 points.
    coreSetDefaultInt("Global", "DTMRamCap", 0);
    Triangulate(points);
    EXPECT_EQ(tinEdgePool().slotCount, kTinLeastSlots);
    EXPECT_GT(tinEdgePool().nextFileOffset, 100u * 24'000);
    EXPECT_GT(tinQuadEdgePool().nextFileOffset, 0u);
    EXPECT_TRUE(edgesOf() == unforced);
    tinFree(m_mesh);
    EXPECT_TRUE(std::filesystem::is_empty(m_swap));
}

// The pages of each pool in the order they took their places in its paging
// file, folded into one figure: which pages go to disk, and when, follows
// from the order the engine uses its records' pages.
std::uint64_t PagingOrderOf(const TINPOOL& pool) {
    const std::uint64_t pageBytes = static_cast<std::uint64_t>(pool.recordsPerPage) * pool.recordSize;
    std::vector<std::uint32_t> pageAt(pool.nextFileOffset / pageBytes, 0);
    for (std::uint32_t page = 0; page < pool.pagesAllowed; ++page)
        if (pool.pageTable[page].onDisk != 0)
            pageAt[pool.pageTable[page].fileOffset / pageBytes] = page + 1;
    std::uint64_t hash = 14695981039346656037u;
    for (const std::uint32_t page : pageAt)
        hash = (hash ^ page) * 1099511628211u;
    return hash;
}

// Pages spilled in the order this feed has always spilled them, as first
// measured: a look-up of a page the insertion did not use before (a look
// ahead that touches its pages, say) moves them.
TEST_F(TinDelaunay, LeastPoolsSpillTheSamePagesInTheSameOrder) {
    std::vector<TINPOINT> points = RandomPoints(20'000, 11);
    BucketOrder(points, 20);
    coreSetDefaultInt("Global", "DTMRamCap", 0);
    Triangulate(points);
    EXPECT_EQ(tinPointPool().nextFileOffset, 0u);
    EXPECT_EQ(tinEdgePool().nextFileOffset, 4'824'000u);
    EXPECT_EQ(tinQuadEdgePool().nextFileOffset, 308'000u);
    EXPECT_EQ(PagingOrderOf(tinEdgePool()), 17052437639013749922u);
    EXPECT_EQ(PagingOrderOf(tinQuadEdgePool()), 17723506577873928946u);
    tinFree(m_mesh);
}

}  // namespace
