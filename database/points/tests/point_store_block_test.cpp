#include <algorithm>
#include <set>
#include <string>

#include "point_database_fixture.h"

namespace {

using PointStoreBlock = PointDatabaseTest;

std::multiset<std::string> WalkNames(RRect* window) {
    std::multiset<std::string> names;
    SURVCOORD rec;
    for (unsigned ref = dbfStartCoord(rec, window); ref != 0; ref = dbfNextCoord(rec, ref))
        names.insert(rec.name);
    return names;
}

// A site of 25 x 25 blocks of 100 from the origin.
RRect BlockWindow(int column, int row) {
    return RRect{column * 100.0 + 99.999, column * 100.0, row * 100.0, row * 100.0 + 99.999};
}

// A store that takes a chain's first point into another block that has a
// chain of its own: after the database is opened again, both blocks' points
// are still walked, in the windows of the blocks they lie in, and found by name.
TEST_F(PointStoreBlock, AChainsFirstPointStoredIntoAnotherBlockKeepsEveryPointAfterReopening) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned first = Add("A1", 50, 50);  // block of column 0, row 0
    const unsigned partner = Add("A2", 60, 60);
    Add("B1", 250, 50);  // column 2, row 0
    Add("B2", 260, 60);
    SURVCOORD a = Grab(first);
    SURVCOORD b = Grab(partner);
    a.lines[0] = partner;
    b.shadows[0] = first;
    dbfStoreCoord(b, partner, 0);
    a.y = 270;
    a.z = 4;
    dbfStoreCoord(a, first, 1);
    EXPECT_EQ(a.y, 270);  // the caller's record is left as it was

    dbfCloseDbase();
    ASSERT_EQ(dbfOpenDbase(m_file.c_str(), 0), 1);

    const std::multiset<std::string> all{"A1", "A2", "B1", "B2"};
    EXPECT_EQ(WalkNames(nullptr), all);
    RRect home = BlockWindow(0, 0);
    EXPECT_EQ(WalkNames(&home), (std::multiset<std::string>{"A2"}));
    RRect other = BlockWindow(2, 0);
    EXPECT_EQ(WalkNames(&other), (std::multiset<std::string>{"A1", "B1", "B2"}));
    DBASESTATS stats{};
    ASSERT_EQ(dbfDbaseStats(stats), 1);
    EXPECT_EQ(stats.totalPoints, 4);
    EXPECT_EQ(stats.blocksWithPoints, 2);

    for (const std::string& name : all) {
        SCOPED_TRACE(name);
        unsigned ref = 0;
        SURVCOORD rec{};
        ASSERT_EQ(dbfFindName(const_cast<char*>(name.c_str()), ref, rec), 1);
        EXPECT_EQ(dbfSearchName(name.c_str(), ref, rec, 1), 1);
    }
    unsigned moved = 0;
    SURVCOORD rec{};
    ASSERT_EQ(dbfFindName(const_cast<char*>("A1"), moved, rec), 1);
    EXPECT_EQ(rec.y, 270);
    EXPECT_EQ(rec.z, 4);
    // The line followed the point to its new reference.
    unsigned linked = 0;
    ASSERT_EQ(dbfFindName(const_cast<char*>("A2"), linked, rec), 1);
    EXPECT_EQ(rec.shadows[0], moved);
    EXPECT_EQ(Grab(moved).lines[0], linked);
}

// A store that keeps the point in its block keeps its reference.
TEST_F(PointStoreBlock, AStoreWithinTheBlockKeepsTheReference) {
    MakeAndOpen(1250, 1250, 2041);
    const unsigned first = Add("A1", 50, 50);
    Add("A2", 60, 60);
    SURVCOORD a = Grab(first);
    a.y = 99;
    dbfStoreCoord(a, first, 0);
    EXPECT_STREQ(Grab(first).name, "A1");
    EXPECT_EQ(Grab(first).y, 99);
}

}  // namespace
