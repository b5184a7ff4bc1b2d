// Many edits one after another in a few buckets of a block, the block's
// changed buckets read again after each: what it holds (lines' far ends and
// each point's reach) matches a whole read every time. The edits are those a
// bank generation and removal make: points removed and made again where
// they were, lines made and deleted, points moved and raised in between.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "database/points/point_blocks.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "ground_index_block.h"
#include "points_fixture.h"

namespace {

constexpr int kGroundEditsSide = 60;

// A point held, its reach and its lines' far ends (reference and place).
using GroundEditsHeld = std::tuple<unsigned, double, double, double, double,
                                   std::vector<std::tuple<unsigned, double, double, double>>>;

std::vector<GroundEditsHeld> groundEditsHeld(const GroundIndexBlock& block) {
    std::vector<GroundEditsHeld> held;
    for (const GroundIndexPoint& point : block.points) {
        if (point.stale)
            continue;
        std::vector<std::tuple<unsigned, double, double, double>> ends;
        for (std::uint32_t k = 0; k < std::uint32_t{point.own} + point.shadows; ++k) {
            const GroundSpot& end = block.End(block.lines[point.firstLine + k]);
            ends.emplace_back(end.ref, end.y, end.x, end.z);
        }
        std::sort(ends.begin(), ends.end());
        held.emplace_back(point.at.ref, point.at.y, point.at.x, point.at.z, point.reach, ends);
    }
    std::sort(held.begin(), held.end());
    return held;
}

class GroundIndexBlockEditsTest : public PointsTest {
protected:
    void SetUp() override {
        PointsTest::SetUp();
        for (int i = 0; i < kGroundEditsSide; ++i)
            for (int j = 0; j < kGroundEditsSide; ++j) {
                m_grid.push_back(Add(("G" + std::to_string(i * kGroundEditsSide + j)).c_str(), 3 + 0.02 * i,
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

TEST_F(GroundIndexBlockEditsTest, BanksMadeAndRemovedAgainAndAgainHoldWhatAWholeReadHolds) {
    std::mt19937 random(20261230);
    // The bank: points of their own beside a few grid points of the first buckets.
    std::vector<unsigned> bank;
    const auto gridNear = [&] { return m_grid[random() % 300]; };
    const auto makeBank = [&](int n) {
        for (int k = 0; k < n; ++k) {
            const unsigned to = gridNear();
            const SURVCOORD g = Grab(to);
            const unsigned ref = Add(("B" + std::to_string(k)).c_str(), g.y + 0.005, g.x + 0.004, g.z - 1);
            ASSERT_EQ(dbfAddLine(ref, to, 0, 0), 1);
            if (!bank.empty())
                dbfAddLine(ref, bank.back(), 0, 0);
            bank.push_back(ref);
        }
    };
    makeBank(6);
    std::unique_ptr<GroundIndexBlock> block = groundReadBlock(m_row, m_column);
    int reads = 0;
    for (int round = 0; round < 120; ++round) {
        SCOPED_TRACE(round);
        const std::uint64_t since = dbfPointChanges();
        switch (random() % 7) {
            case 0:  // the bank removed and made again
                for (unsigned ref : bank)
                    dbfRemCoord(ref);
                bank.clear();
                makeBank(3 + static_cast<int>(random() % 6));
                break;
            case 1:  // a bank point moved a little
                if (!bank.empty()) {
                    const unsigned ref = bank[random() % bank.size()];
                    SURVCOORD rec = Grab(ref);
                    rec.y += 0.003 * (static_cast<int>(random() % 5) - 2);
                    rec.x += 0.003 * (static_cast<int>(random() % 5) - 2);
                    dbfStoreCoord(rec, ref, 0);
                }
                break;
            case 2: {  // a ground point raised by another command
                const unsigned ref = gridNear();
                SURVCOORD rec = Grab(ref);
                rec.z += 0.5;
                dbfStoreCoord(rec, ref, 0);
                break;
            }
            case 3:  // a ground point moved
            {
                const unsigned ref = gridNear();
                SURVCOORD rec = Grab(ref);
                rec.x += 0.001;
                dbfStoreCoord(rec, ref, 0);
                break;
            }
            case 4:  // a line between bank points deleted or made
                if (bank.size() >= 2) {
                    const unsigned a = bank[random() % bank.size()], b = bank[random() % bank.size()];
                    if (a != b && dbfDelLine(a, b, 0, 1) != 1)
                        dbfAddLine(a, b, 0, 0);
                }
                break;
            case 5:  // a bank point removed alone
                if (!bank.empty()) {
                    const std::size_t at = random() % bank.size();
                    dbfRemCoord(bank[at]);
                    bank.erase(bank.begin() + static_cast<std::ptrdiff_t>(at));
                }
                break;
            default:  // nothing changed in the bank; a line of the ground made to it
                if (!bank.empty())
                    dbfAddLine(gridNear(), bank[random() % bank.size()], 0, 0);
                break;
        }
        NoteChanges(*block, since);
        if (block->pending.empty())
            continue;
        if (groundReadChangedBuckets(*block, m_row, m_column)) {
            ++reads;
        } else {
            block = groundReadBlock(m_row, m_column);
        }
        ASSERT_EQ(groundEditsHeld(*block), groundEditsHeld(*groundReadBlock(m_row, m_column)));
    }
    // Most rounds take the changed buckets alone, the path this checks.
    EXPECT_GT(reads, 40);
}
