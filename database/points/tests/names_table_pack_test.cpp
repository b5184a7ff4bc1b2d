// The point-names table packed down to the names that points still carry:
// a removed point's name goes, a name another point carries stays (a name
// twice, a name entered again after a removal, an edited point's, the
// copies' of a duplicated surface), and a removal alone marks nothing.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/points/names_table.h"
#include "database/points/point_bulk.h"
#include "platform/ui/modal_answers.h"
#include "platform/xbase/xbase.h"
#include "points_fixture.h"

namespace {

class NamesTablePack : public PointsTest {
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

TEST_F(NamesTablePack, TheRemovedPointsNameGoesAndTheOthersStay) {
    ASSERT_NE(dbfNamesDbPtr(), nullptr);
    const unsigned a1 = Add("A1", 10, 20);
    Add("A10", 11, 21);
    Add("B2", 12, 22);
    for (const char* name : {"A1", "A10", "B2"})
        List(name);
    dbfRemCoord(a1);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"A1", "A10", "B2"})) << "a removal alone marks nothing";
    dbfPackNamesDb();
    EXPECT_EQ(dfile4recCount(dbfNamesDbPtr()), 2);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"A10", "B2"}));
}

TEST_F(NamesTablePack, ANameAnotherPointCarriesStays) {
    const unsigned twice = Add("T1", 10, 20, 0, 1);
    Add("T1", 10, 20, 0, 2);
    const unsigned again = Add("R1", 30, 40);
    List("T1");
    List("R1");
    dbfRemCoord(twice);
    dbfRemCoord(again);
    Add("R1", 31, 41);  // entered again after its removal
    std::string r1 = "R1";
    dbfUpdateNamesDb(r1.data());
    dbfPackNamesDb();
    EXPECT_EQ(Standing(), (std::vector<std::string>{"T1", "R1"}));
}

TEST_F(NamesTablePack, AnEditedPointKeepsItsNameWhereverItMoves) {
    const unsigned e = Add("E1", 10, 20);
    List("E1");
    SURVCOORD rec = Grab(e);
    rec.y = 250000;
    rec.x = -330000;
    ASSERT_NE(dbfEditCoord(rec, e), 0u);
    dbfPackNamesDb();
    EXPECT_EQ(Standing(), (std::vector<std::string>{"E1"}));
}

TEST_F(NamesTablePack, ADuplicatedSurfaceKeepsTheNamesItsCopiesCarry) {
    Add("S1", 10, 20, 0, 1);
    Add("S1", 10, 20, 0, 2);
    Add("Gone", 50, 50, 0, 2);
    List("S1");
    List("Gone");
    uiQueueAnswer(IDOK);  // the points already on surface 2 go
    ASSERT_EQ(dbfDuplicateSurface(1, 2), 1);
    EXPECT_EQ(Standing(), (std::vector<std::string>{"S1", "Gone"}));
    dbfPackNamesDb();
    EXPECT_EQ(Standing(), (std::vector<std::string>{"S1"}));
}

}  // namespace
