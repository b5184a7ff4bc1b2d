// What the database can still take: whole buckets its 32-bit references can
// name, one partly filled bucket kept back for each block.

#include <cstdint>
#include <vector>

#include "point_database_fixture.h"

namespace {

using PointRoom = PointDatabaseTest;

// Buckets 1 to 8589933 have every slot a reference can name (8589933 x 500
// + 500 is the last below 2^32); 625 blocks.
constexpr std::uint64_t kEmptyRoom = (8589933ull - 625) * 500;

TEST_F(PointRoom, EachBucketTakenLeavesFiveHundredFewer) {
    EXPECT_EQ(dbfPointRoom(), 0u);  // no database open
    MakeAndOpen(1250, 1250, 2041);
    EXPECT_EQ(dbfPointRoom(), kEmptyRoom);
    const struct {
        int points;  // in one block, in all
        std::uint64_t buckets;
    } steps[] = {{1, 1}, {500, 1}, {501, 2}, {1001, 3}};
    std::vector<unsigned> refs;
    for (const auto& step : steps) {
        while (static_cast<int>(refs.size()) < step.points)
            refs.push_back(Add("A", 10 + refs.size() * 0.01, 10));
        EXPECT_EQ(dbfPointRoom(), kEmptyRoom - step.buckets * 500) << step.points;
    }
    // A point in another block takes a bucket of its own.
    Add("B", 2000, 2000);
    EXPECT_EQ(dbfPointRoom(), kEmptyRoom - 4 * 500);
}

}  // namespace
