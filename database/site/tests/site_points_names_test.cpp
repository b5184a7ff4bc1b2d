#include "site_points_names.h"

#include <gtest/gtest.h>

#include <cstring>

#include "database/points/names_table.h"
#include "platform/xbase/xbase.h"
#include "points_fixture.h"

namespace {

class SitePointNamesTest : public PointsTest {
protected:
    static int Add(const char* name) {
        char copy[32];
        std::strcpy(copy, name);
        return dbfUpdateNamesDb(copy);
    }
    static long Count() { return dfile4recCount(dbfNamesDbPtr()); }
};

TEST_F(SitePointNamesTest, APlotEmptiesTheTableAndListsWhatItAddsAfterwards) {
    ASSERT_NE(dbfNamesDbPtr(), nullptr);
    Add("OLD1");
    Add("OLD2");
    SitePointNamesBegin();
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(Add("NEW1"), 1);
    EXPECT_EQ(Add("NEW1"), 0);
    EXPECT_EQ(Add("NEW2"), 1);
    SitePointNamesEnd();
    EXPECT_EQ(Count(), 2);
    DATA4St* table = dbfNamesDbPtr();
    EXPECT_EQ(d4seek(table, "NEW2"), r4success);
    EXPECT_NE(d4seek(table, "OLD1"), r4success);
}

// A plot over a table already empty (each repaint's after the first) lists
// what it adds as over a full one.
TEST_F(SitePointNamesTest, APlotOverAnEmptyTableListsWhatItAdds) {
    SitePointNamesBegin();
    SitePointNamesEnd();
    ASSERT_EQ(Count(), 0);
    SitePointNamesBegin();
    EXPECT_EQ(Add("E1"), 1);
    EXPECT_EQ(Add("E1"), 0);
    SitePointNamesEnd();
    EXPECT_EQ(Count(), 1);
    EXPECT_EQ(d4seek(dbfNamesDbPtr(), "E1"), r4success);
}

TEST_F(SitePointNamesTest, TheEndOfAPlotClearsTheOutOfDateMarkOnlyWhenSet) {
    dbfSetNamesOld(1);
    SitePointNamesBegin();
    SitePointNamesEnd();
    EXPECT_EQ(dbfIsNamesOld(), 0);
    // A second plot over a list already up to date leaves the mark alone.
    SitePointNamesBegin();
    Add("P1");
    SitePointNamesEnd();
    EXPECT_EQ(dbfIsNamesOld(), 0);
    EXPECT_EQ(Count(), 1);
}

TEST_F(SitePointNamesTest, NothingHappensWithoutATable) {
    uiQueueAnswer(IDNO);
    dbfTerrainInit(0);
    ASSERT_EQ(dbfNamesDbPtr(), nullptr);
    SitePointNamesBegin();
    SitePointNamesEnd();
    dbfTerrainInit(1);
}

}  // namespace
