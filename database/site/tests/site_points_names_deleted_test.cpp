#include "site_points_names.h"

#include <gtest/gtest.h>

#include <cstring>

#include "database/points/names_table.h"
#include "platform/xbase/xbase.h"
#include "points_fixture.h"

namespace {

class SitePointNamesDeletedTest : public PointsTest {
protected:
    static int AddName(const char* name) {
        char copy[32];
        std::strcpy(copy, name);
        return dbfUpdateNamesDb(copy);
    }
};

// A table holding only deleted records is not empty: its names still stand
// in the index, so a plot that left it would list none of them again.
TEST_F(SitePointNamesDeletedTest, APlotOverOnlyDeletedNamesListsThemAgain) {
    DATA4St* table = dbfNamesDbPtr();
    ASSERT_NE(table, nullptr);
    ASSERT_EQ(AddName("GONE1"), 1);
    ASSERT_EQ(AddName("GONE2"), 1);
    for (long record = 1; record <= 2; ++record) {
        ASSERT_EQ(d4go(table, record), r4success);
        d4delete(table);
    }
    SitePointNamesBegin();
    EXPECT_EQ(dfile4recCount(table), 0);
    EXPECT_EQ(AddName("GONE1"), 1);
    EXPECT_EQ(AddName("GONE2"), 1);
    EXPECT_EQ(AddName("GONE2"), 0);
    SitePointNamesEnd();
    EXPECT_EQ(dfile4recCount(table), 2);
    ASSERT_EQ(d4seek(table, "GONE1"), r4success);
    EXPECT_EQ(d4deleted(table), 0);
}

}  // namespace
