#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <tuple>
#include <vector>

#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "ground_index_block.h"
#include "points_fixture.h"

namespace {

constexpr int kBlockGridSide = 75;  // a dozen buckets of points, in one block

// A point as a block holds it, with its lines' far ends, in the terms a
// whole read and a read of the changed buckets share.
using HeldPoint = std::tuple<unsigned, double, double, double, std::vector<std::pair<unsigned, double>>>;

std::vector<HeldPoint> heldPoints(const GroundIndexBlock& block) {
    std::vector<HeldPoint> held;
    for (const GroundIndexPoint& point : block.points) {
        if (point.stale)
            continue;
        std::vector<std::pair<unsigned, double>> ends;
        for (std::uint32_t k = 0; k < std::uint32_t{point.own} + point.shadows; ++k) {
            const GroundSpot& end = block.End(block.lines[point.firstLine + k]);
            ends.emplace_back(end.ref, end.z);
        }
        std::sort(ends.begin(), ends.end());
        held.emplace_back(point.at.ref, point.at.y, point.at.x, point.at.z, ends);
    }
    std::sort(held.begin(), held.end());
    return held;
}

class GroundIndexBlockTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        for (int i = 0; i < kBlockGridSide; ++i)
            for (int j = 0; j < kBlockGridSide; ++j) {
                m_grid.push_back(Add(("G" + std::to_string(i * kBlockGridSide + j)).c_str(), 3 + 0.02 * i,
                                     3 + 0.02 * j, 100 + 0.1 * i));
                if (j > 0) {
                    ASSERT_EQ(dbfAddLine(m_grid[m_grid.size() - 2], m_grid.back(), 0, 0), 1);
                }
            }
        RRect corner{};
        corner.minY = corner.maxY = corner.minX = corner.maxX = 3;
        const tPointBlocks blocks = dbfBlocksOf(corner);
        m_row = blocks.minRow;
        m_column = blocks.minColumn;
    }

    unsigned GridPoint(int i, int j) const { return m_grid[static_cast<std::size_t>(i * kBlockGridSide + j)]; }

    // The buckets of the block the log names since the count was since.
    void NoteChanges(GroundIndexBlock& block, std::uint64_t since) const {
        ASSERT_TRUE(dbfPointChangesSince(since, [&](std::uint32_t bucket, int row, int column) {
            if (row == m_row && column == m_column)
                block.pending.push_back(bucket);
        }));
        std::sort(block.pending.begin(), block.pending.end());
        block.pending.erase(std::unique(block.pending.begin(), block.pending.end()), block.pending.end());
    }

    std::vector<unsigned> m_grid;
    int m_row = 0, m_column = 0;
};

}  // namespace

// After an edit only the buckets it changed are read again: their points
// held apart, the others kept, and the block then holds what a whole read
// of it holds.
TEST_F(GroundIndexBlockTest, AnEditReadsOnlyItsBucketsAgainAndHoldsWhatAWholeReadHolds) {
    struct Edit {
        const char* what;
        std::function<void()> make;
    };
    const Edit edits[] = {
        {"a height changed",
         [&] {
             SURVCOORD rec = Grab(GridPoint(30, 20));
             rec.z += 5;
             dbfStoreCoord(rec, GridPoint(30, 20), 0);
         }},
        {"a point added with a line",
         [&] { ASSERT_EQ(dbfAddLine(Add("ADDED", 3.5, 3.7, 140), GridPoint(20, 30), 0, 0), 1); }},
        {"a line deleted", [&] { ASSERT_EQ(dbfDelLine(GridPoint(10, 4), GridPoint(10, 5), 0, 1), 1); }},
        // The last bucket fills and the chain takes a new one.
        {"a bucket's worth of points added",
         [&] {
             for (int k = 0; k < 400; ++k)
                 Add(("MORE" + std::to_string(k)).c_str(), 3.01 + 0.0035 * k, 4.01, 120);
         }},
    };
    for (const Edit& edit : edits) {
        SCOPED_TRACE(edit.what);
        const std::unique_ptr<GroundIndexBlock> block = groundReadBlock(m_row, m_column);
        // Two buckets changed stay under a quarter of the chain.
        ASSERT_GE(block->firstChain, 8u);
        const std::uint64_t since = dbfPointChanges();
        edit.make();
        NoteChanges(*block, since);
        ASSERT_FALSE(block->pending.empty());
        const std::vector<std::uint32_t> changed = block->pending;
        ASSERT_TRUE(groundReadChangedBuckets(*block, m_row, m_column));
        EXPECT_GT(block->points.size(), block->readPoints);
        for (std::size_t i = 0; i < block->points.size(); ++i) {
            const GroundIndexPoint& point = block->points[i];
            const std::uint32_t bucket = dbfBucketOfPoint(point.at.ref);
            // The walk's order of the block stands on each point's bucket.
            ASSERT_EQ(block->chain[point.ordinal], bucket);
            if (i < block->readPoints) {
                ASSERT_EQ(point.stale, std::binary_search(changed.begin(), changed.end(), bucket));
            }
        }
        EXPECT_EQ(heldPoints(*block), heldPoints(*groundReadBlock(m_row, m_column)));
    }
}

// Edits one after another, each read again into the same block: what the
// earlier reads marked and kept still matches a whole read, a point gone
// from a changed bucket too.
TEST_F(GroundIndexBlockTest, EditsReadAgainOneAfterAnotherHoldWhatAWholeReadHolds) {
    const unsigned lone = Add("LONE", 3.3, 3.9, 110);
    const auto raise = [&](int i, int j) {
        SURVCOORD rec = Grab(GridPoint(i, j));
        rec.z += 5;
        dbfStoreCoord(rec, GridPoint(i, j), 0);
    };
    const struct {
        const char* what;
        std::function<void()> make;
    } edits[] = {
        {"a height changed", [&] { raise(30, 20); }},
        {"a point without lines removed", [&] { dbfRemCoord(lone); }},
        {"a point added with a line",
         [&] { ASSERT_EQ(dbfAddLine(Add("ADDED", 3.5, 3.7, 140), GridPoint(20, 30), 0, 0), 1); }},
        {"a height changed again beside the first", [&] { raise(30, 21); }},
    };
    const std::unique_ptr<GroundIndexBlock> block = groundReadBlock(m_row, m_column);
    ASSERT_GE(block->firstChain, 12u);
    for (const auto& edit : edits) {
        SCOPED_TRACE(edit.what);
        const std::uint64_t since = dbfPointChanges();
        edit.make();
        NoteChanges(*block, since);
        std::vector<std::uint32_t> changed;
        std::set_union(block->changed.begin(), block->changed.end(), block->pending.begin(),
                       block->pending.end(), std::back_inserter(changed));
        ASSERT_TRUE(groundReadChangedBuckets(*block, m_row, m_column));
        for (std::size_t i = 0; i < block->readPoints; ++i) {
            const GroundIndexPoint& point = block->points[i];
            ASSERT_EQ(point.stale, std::binary_search(changed.begin(), changed.end(), block->chain[point.ordinal]))
                << point.at.ref;
        }
        EXPECT_EQ(heldPoints(*block), heldPoints(*groundReadBlock(m_row, m_column)));
    }
}

// A record read again unchanged keeps its lines, but its reach follows a
// far end that moved among the loose points: a point added, then its
// partner moved away in the same bucket (no read point moves, so nothing
// else bounds the reaches again).
TEST_F(GroundIndexBlockTest, AnUnchangedRecordReadAgainReachesItsMovedPartner) {
    const std::unique_ptr<GroundIndexBlock> block = groundReadBlock(m_row, m_column);
    const auto readAgain = [&](const std::function<void()>& edit) {
        const std::uint64_t since = dbfPointChanges();
        edit();
        NoteChanges(*block, since);
        ASSERT_TRUE(groundReadChangedBuckets(*block, m_row, m_column));
    };
    unsigned near = 0, partner = 0;
    readAgain([&] {
        near = Add("NEAR", 3.5, 3.5, 120);
        partner = Add("PARTNER", 3.52, 3.5, 121);
        ASSERT_EQ(dbfAddLine(near, partner, 0, 0), 1);
    });
    readAgain([&] {
        SURVCOORD rec = Grab(partner);
        rec.y = 4.4;
        dbfStoreCoord(rec, partner, 0);
    });
    const auto reachOf = [](const GroundIndexBlock& held, unsigned ref) {
        for (std::size_t i = held.readPoints; i < held.points.size(); ++i)
            if (held.points[i].at.ref == ref)
                return held.points[i].reach;
        for (std::size_t i = 0; i < held.readPoints; ++i)
            if (held.points[i].at.ref == ref && !held.points[i].stale)
                return held.points[i].reach;
        return -1.0;
    };
    const std::unique_ptr<GroundIndexBlock> whole = groundReadBlock(m_row, m_column);
    EXPECT_GT(reachOf(*block, near), 0.8);
    EXPECT_EQ(reachOf(*block, near), reachOf(*whole, near));
    EXPECT_EQ(heldPoints(*block), heldPoints(*whole));
}

TEST_F(GroundIndexBlockTest, AnEditOfMostOfTheChainIsLeftToAWholeRead) {
    const std::unique_ptr<GroundIndexBlock> block = groundReadBlock(m_row, m_column);
    const std::uint64_t since = dbfPointChanges();
    for (int i = 0; i < kBlockGridSide; i += 3) {
        SURVCOORD rec = Grab(GridPoint(i, 0));
        rec.z += 1;
        dbfStoreCoord(rec, GridPoint(i, 0), 0);
    }
    NoteChanges(*block, since);
    EXPECT_GT(4 * block->pending.size(), block->firstChain);
    EXPECT_FALSE(groundReadChangedBuckets(*block, m_row, m_column));
}
