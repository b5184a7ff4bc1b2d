// A removed point's name is marked deleted in the point-names table, so that
// the table's pack drops it; the names of the points that stay, an edited
// point's among them, are kept.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/points/names_table.h"
#include "platform/xbase/xbase.h"
#include "points_fixture.h"

namespace {

class PointRemovalNames : public PointsTest {
protected:
    static void List(const char* name) {
        std::string copy = name;
        ASSERT_EQ(dbfUpdateNamesDb(copy.data()), 1) << name;
    }
    // The names of the table's records that carry no deletion mark.
    static std::vector<std::string> Standing() {
        DATA4St* table = dbfNamesDbPtr();
        std::vector<std::string> names;
        for (long record = 1; record <= dfile4recCount(table); ++record) {
            d4go(table, record);
            if (!d4deleted(table)) {
                std::string name = f4str(d4field(table, "NAME"));
                names.push_back(name.substr(0, name.find(' ')));
            }
        }
        return names;
    }
};

TEST_F(PointRemovalNames, TheRemovedPointsNameIsMarkedAndThePackDropsItAlone) {
    ASSERT_NE(dbfNamesDbPtr(), nullptr);
    const unsigned a1 = Add("A1", 10, 20);
    Add("A10", 11, 21);
    Add("B2", 12, 22);
    for (const char* name : {"A1", "A10", "B2"})
        List(name);
    dbfRemCoord(a1);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"A10", "B2"}));
    EXPECT_EQ(dfile4recCount(dbfNamesDbPtr()), 3);
    ASSERT_EQ(d4pack(dbfNamesDbPtr()), r4success);
    EXPECT_EQ(dfile4recCount(dbfNamesDbPtr()), 2);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"A10", "B2"}));
}

TEST_F(PointRemovalNames, APointWhoseNameIsNotListedLeavesTheTableAlone) {
    const unsigned c = Add("C7", 10, 20);
    List("D1");
    dbfRemCoord(c);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"D1"}));
}

TEST_F(PointRemovalNames, AnEditedPointKeepsItsNameWhereverItMoves) {
    const unsigned e = Add("E1", 10, 20);
    List("E1");
    SURVCOORD rec = Grab(e);
    rec.y = 250000;
    rec.x = -330000;
    ASSERT_NE(dbfEditCoord(rec, e), 0u);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"E1"}));
}

}  // namespace
