/*
 * Runs each test on a names table freshly created for a work path, and closes it afterwards. Names
 * go in through dbfUpdateNamesDb, which answers 1 for a name it lists and 0 for one it keeps out,
 * and the record count confirms the answer.
 */
#include "database/points/names_table.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "database_fixture.h"
#include "platform/xbase/xbase.h"

namespace {

class NamesTableTest : public DatabaseTest {
protected:
    void SetUp() override {
        DatabaseTest::SetUp();
        // Cleared before the table is created, so that the mark the first test finds set comes
        // from the creation.
        dbfSetNamesOld(0);
        ASSERT_TRUE(dbfCreateNamesDb(Work().c_str()));
    }
    void TearDown() override {
        dbfCloseNamesDb(Work().c_str());
        DatabaseTest::TearDown();
    }
    std::string Work() const { return (m_jobs / "Site.tbk").string(); }
    static int Add(const char* name) {
        // The copy has no length check: names passed here must stay within 31 characters.
        char copy[32];
        std::strcpy(copy, name);
        return dbfUpdateNamesDb(copy);
    }
    static long Count() { return dfile4recCount(dbfNamesDbPtr()); }
};

TEST_F(NamesTableTest, ANewTableIsEmptyAndMarksTheListOutOfDate) {
    ASSERT_NE(dbfNamesDbPtr(), nullptr);
    EXPECT_EQ(Count(), 0);
    EXPECT_EQ(dbfIsNamesOld(), 1);
    EXPECT_TRUE(std::filesystem::exists(m_jobs / "Site.dtn"));
}

TEST_F(NamesTableTest, ANameIsListedOncePaddedToSeventeenCharacters) {
    EXPECT_EQ(Add("P1"), 1);
    EXPECT_EQ(Add("P1"), 0);
    EXPECT_EQ(Add("P10"), 1);
    EXPECT_EQ(Count(), 2);
    DATA4St* table = dbfNamesDbPtr();
    // P10 also begins with P1, but the blank that pads P1 sorts before the 0, so the seek lands on
    // the shorter name.
    ASSERT_EQ(d4seek(table, "P1"), r4success);
    EXPECT_EQ(std::string(f4str(d4field(table, "NAME"))), "P1               ");
}

TEST_F(NamesTableTest, EmptyBracketedAndNumericNamesAreKeptOut) {
    for (const char* name : {"", "[Lot]", "100", "7"})
        EXPECT_EQ(Add(name), 0) << name;
    EXPECT_EQ(Count(), 0);
    // The same 100 was refused just above, so only this setting lets it in, and it works on a
    // table already open.
    coreSetDefaultInt("Survey", "NamesListNum", 1);
    EXPECT_EQ(Add("100"), 1);
}

TEST_F(NamesTableTest, TheTableHoldsNoMoreThanNamesListMax) {
    coreSetDefaultInt("Survey", "NamesListMax", 3);
    for (const char* name : {"A", "B", "C"})
        EXPECT_EQ(Add(name), 1) << name;
    EXPECT_EQ(Add("D"), 0);
    EXPECT_EQ(Count(), 3);
}

TEST_F(NamesTableTest, ClosingRemovesTheTableAndAFreshOneStartsEmpty) {
    // Gives the table a record, so that the count of 0 at the end shows that nothing survived the
    // closing.
    Add("P1");
    dbfCloseNamesDb(Work().c_str());
    EXPECT_EQ(dbfNamesDbPtr(), nullptr);
    // With no table open an add answers 0 and brings no file back.
    EXPECT_EQ(Add("P2"), 0);
    EXPECT_FALSE(std::filesystem::exists(m_jobs / "Site.dtn"));
    ASSERT_TRUE(dbfCreateNamesDb(Work().c_str()));
    EXPECT_EQ(Count(), 0);
}

}  // namespace
