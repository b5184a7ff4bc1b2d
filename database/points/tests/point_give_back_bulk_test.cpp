// Emptied buckets given back outside safe mode, one after another: the
// bucket moved into the first freed page is not yet written there when the
// next one is given back, and the file closed afterwards still opens with
// every point that was kept.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "database/points/bulk_bucket_writes.h"
#include "database/points/point_database.h"
#include "database/points/point_records.h"
#include "point_database_fixture.h"

namespace {

class GiveBackBulk : public PointDatabaseTest {};

TEST_F(GiveBackBulk, TwoBucketsGivenBackInOneRunLeaveAFileThatOpensWithTheOtherPoints) {
    MakeAndOpen(1250, 1250, 2041);
    // Four blocks far apart, each point in a bucket (and page) of its own, in this order.
    const unsigned a = Add("A", 300, 300);
    Add("B", 2000, 2000);
    const unsigned c = Add("C", 300, 2000);
    Add("D", 2000, 300);
    ASSERT_EQ(WalkedNames(), (std::set<std::string>{"A", "B", "C", "D"}));
    {
        const CBulkBucketWrites bulk;
        // C's page takes D's bucket, the last used page's, which stays in the cache;
        // A's page then takes the bucket of what is now the last used page.
        dbfRemCoord(c);
        dbfRemCoord(a);
    }
    EXPECT_EQ(WalkedNames(), (std::set<std::string>{"B", "D"}));
    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1) << "the file no longer opens";
    EXPECT_EQ(WalkedNames(), (std::set<std::string>{"B", "D"}));
}

}  // namespace
