// Line types found by the names other programs give them.
#include <gtest/gtest.h>

#include <string>

#include "cad/store/line_type_table.h"

namespace {

TEST(LineTypeName, IsoNamesAreShortenedAndUnknownNamesAreContinuous) {
    tLineTypeTable& table = cadLineTypes();
    // The table is shared by the whole program, so it is copied here and put back at the end.
    const tLineTypeTable saved = table;
    table.Clear();
    ASSERT_TRUE(table.Define("1 CONTINUOUS 1 1 100"));
    ASSERT_TRUE(table.Define("2 ISO03 4 8 50 60"));
    // The name is changed in place: prefix and W100 are cut off before the search.
    std::string name = "ACAD_ISO03W100";
    EXPECT_EQ(cadLineTypeIndexFromName(name), 2);
    EXPECT_EQ(name, "ISO03");
    name = "iso03";
    EXPECT_EQ(cadLineTypeIndexFromName(name), 2);
    name = "DASHDOT";
    EXPECT_EQ(cadLineTypeIndexFromName(name), 1);
    name = "ACAD_ISO03W10";  // too short to be shortened
    EXPECT_EQ(cadLineTypeIndexFromName(name), 1);
    EXPECT_EQ(name, "ACAD_ISO03W10");
    // With an empty table the answer is still 1, and the name keeps its full length.
    table.Clear();
    name = "ACAD_ISO03W100";
    EXPECT_EQ(cadLineTypeIndexFromName(name), 1);
    EXPECT_EQ(name, "ACAD_ISO03W100");
    table = saved;
}

}  // namespace
