// Emptied buckets given back outside safe mode in the orders that move a
// bucket more than once before it is written: a moved bucket moved again, a
// moved bucket itself given back, a cache whose every slot holds a changed
// bucket. The file closed afterwards opens with every kept point where it
// was.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_lines.h"
#include "database/points/point_records.h"
#include "point_cache.h"
#include "point_database_fixture.h"

namespace {

class GiveBackMoves : public PointDatabaseTest, public ::testing::WithParamInterface<unsigned> {
protected:
    void SetUp() override {
        PointDatabaseTest::SetUp();
        m_kept = dbfCacheSize();
        dbfAllocateCache(GetParam());
    }
    void TearDown() override {
        dbfCloseDbase();
        dbfAllocateCache(m_kept);
        PointDatabaseTest::TearDown();
    }
    // Every point by name: its position and height.
    static std::map<std::string, std::string> Points() {
        std::map<std::string, std::string> points;
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            points[rec.name] =
                std::to_string(rec.y) + "," + std::to_string(rec.x) + "," + std::to_string(rec.z);
        return points;
    }
    static unsigned RefOf(const std::string& name) {
        SURVCOORD rec{};
        for (unsigned ref = dbfStartCoord(rec, nullptr); ref != 0; ref = dbfNextCoord(rec, ref))
            if (name == rec.name)
                return ref;
        return 0;
    }
    // Blocks A..F far apart, a point each, in this order: bucket and page 1..6.
    void SixBlocks() {
        MakeAndOpen(1250, 1250, 2041);
        for (int i = 0; i < 6; ++i) {
            const std::string name(1, static_cast<char>('A' + i));
            Add(name.c_str(), 150 + 400 * i, 2350 - 400 * i, i);
        }
        // Written and committed: nothing of them is cached at the start.
        dbfCloseDbase();
        ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);
    }
    void Remove(const std::string& name) {
        const unsigned ref = RefOf(name);
        ASSERT_NE(ref, 0u) << name;
        dbfRemCoord(ref);
    }
    std::map<std::string, std::string> Reopened() {
        dbfCloseDbase();
        uiClearAnswers();
        EXPECT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1)
            << (uiModalRecords().empty() ? "the file no longer opens" : uiModalRecords()[0].text);
        return Points();
    }
    unsigned m_kept = 0;
};

TEST_P(GiveBackMoves, ABucketMovedTwiceAndAMovedBucketGivenBackLeaveTheKeptPoints) {
    SixBlocks();
    auto expected = Points();
    {
        const CBulkBucketWrites bulk;
        Remove("B");  // F moves from page 6 to 2
        Remove("C");  // E moves from page 5 to 3
        Remove("E");  // the moved E given back: D moves from page 4 to 3
        Remove("A");  // D, moved to page 3, moves again to 1
    }
    for (const char* gone : {"A", "B", "C", "E"})
        expected.erase(gone);
    EXPECT_EQ(Points(), expected);
    // A new block takes the first free page again.
    Add("G", 2350, 150, 9);
    expected = Points();
    EXPECT_EQ(expected.size(), 3u);
    EXPECT_EQ(Reopened(), expected);
}

TEST_P(GiveBackMoves, GiveBacksWithEverySlotHoldingAChangedBucketLeaveTheKeptPoints) {
    SixBlocks();
    {
        const CBulkBucketWrites bulk;
        // A second point in each block: every slot holds a changed bucket.
        for (int i = 0; i < 6; ++i) {
            const std::string name = std::string(1, static_cast<char>('A' + i)) + "2";
            Add(name.c_str(), 160 + 400 * i, 2340 - 400 * i, 10 + i);
        }
        for (const char* name : {"B", "B2", "C", "C2", "E", "E2", "A", "A2"})
            Remove(name);
    }
    const auto expected = Points();
    EXPECT_EQ(expected.size(), 4u);
    EXPECT_EQ(Reopened(), expected);
}

// A give-back holds the freed bucket while it takes the last page's, so two
// slots at the least (the program's cache has hundreds).
INSTANTIATE_TEST_SUITE_P(Slots, GiveBackMoves, ::testing::Values(2u, 3u, 64u));

}  // namespace
