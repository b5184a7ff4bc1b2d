// Raw walks meet the points no surface shows: the temporary surface 0 and
// inactive surfaces; ordinary walks do not, before or after.

#include <set>
#include <string>

#include "database/points/surfaces.h"
#include "point_database_fixture.h"

namespace {

class PointRawWalk : public PointDatabaseTest {
protected:
    void SetUp() override {
        PointDatabaseTest::SetUp();
        MakeAndOpen(1250, 1250, 2041);
        dbfSetSurfaceStatus(1, 3, 0);
        dbfSetSurfaceStatus(2, 0, 0);
        Add("shown", 1300, 1300, 0, 1);
        Add("temporary", 1400, 1310, 0, 0);
        Add("inactive", 1500, 1320, 0, 2);
    }
};

TEST_F(PointRawWalk, OnlyARawWalkMeetsTheHiddenPointsAndTheLimitsScanKeepsIt) {
    EXPECT_EQ(WalkedNames(), std::set<std::string>{"shown"});
    dbfSetRawWalk(true);
    const std::set<std::string> all{"shown", "temporary", "inactive"};
    EXPECT_EQ(WalkedNames(), all);
    // A walk that scans the limits again leaves the raw mode on.
    Add("another temporary", 1600, 1330, 0, 0);
    EXPECT_EQ(WalkedNames().size(), 4u);
    dbfSetRawWalk(false);
    EXPECT_EQ(WalkedNames(), std::set<std::string>{"shown"});
}

}  // namespace
