/*
 * Checks how names for exported shapefiles are made: file names are cut to eight characters and
 * field names to ten, then put in upper case and kept unique. Small cases compare whole result
 * lists, so order counts as well as spelling. Two bulk tests add long runs of clashing names and
 * check length, character set and uniqueness pair by pair. A clash is settled by a letter counted
 * from the name's position, so the same names in another order can come out differently.
 */
#include "map/exchange/shape_file_names.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

using Names = std::vector<std::string>;

struct NamingCase {
    const char* what;
    Names given;
    Names expected;
};

class ShapeFileNamesTest : public testing::TestWithParam<NamingCase> {};

TEST_P(ShapeFileNamesTest, FileNamesAreCutUpperCaseAndUnique) {
    EXPECT_EQ(mapShapeFileNames(GetParam().given), GetParam().expected) << GetParam().what;
}

INSTANTIATE_TEST_SUITE_P(
    Themes, ShapeFileNamesTest,
    testing::Values(
        NamingCase{"a clash of full-length names replaces the eighth letter by B (position 1, clash at 0)",
                   {"Water Pipes North", "Water Pipes South"}, {"WATER_PI", "WATER_PB"}},
        NamingCase{"trailing blanks of the cut go before the upper case and the underscores",
                   {"Roads   x", "a b"}, {"ROADS", "A_B"}},
        NamingCase{"a short name gets the letter appended; its position counts, not the clash's",
                   {"Wells", "Pumps", "wells"}, {"WELLS", "PUMPS", "WELLSC"}},
        NamingCase{"a letter that clashes again is replaced in the next pass",
                   {"Parcels1", "Parcels1", "Parcels1"}, {"PARCELS1", "PARCELSB", "PARCELSC"}},
        NamingCase{"names equal only without regard to case are no clash after the upper case is made",
                   {"ab", "AB"}, {"AB", "ABB"}},
        NamingCase{"a path separator of either kind is no folder: the files stay in the folder chosen",
                   {"../../ab", "a\\b"}, {".._.._AB", "A_B"}}));

TEST(ShapeFieldNamesTest, TheKeyColumnIsLeftOutAndPositionsCountIt) {
    // The first column is dropped by its place, not its name: "ID" below goes just as "GG_ID"
    // does. CONSTRUCTION_TYPE is at position 2, so its tenth letter becomes 65 + 2, "C".
    EXPECT_EQ(mapShapeFieldNames({"GG_ID", "CONSTRUCTION_DATE", "CONSTRUCTION_TYPE", "Owner name"}),
              (Names{"CONSTRUCTI", "CONSTRUCTC", "OWNER_NAME"}));
    EXPECT_EQ(mapShapeFieldNames({"GG_ID"}), Names{});
    // Position 2, the clash with the first exported field (h 0): 65 + 2 + 0.
    EXPECT_EQ(mapShapeFieldNames({"ID", "area", "AREA"}), (Names{"AREA", "AREAC"}));
}

// What a dBase reader takes as one name: upper case, letters, digits, "_".
bool FitForDBase(const std::string& name, std::size_t limit) {
    if (name.empty() || name.size() > limit)
        return false;
    // The casts matter: isupper and isdigit are undefined for a negative char, which a byte beyond
    // ASCII can be.
    for (char c : name)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

TEST(ShapeFieldNamesTest, ManyClashesPastTheAlphabetStayUniqueLettersAndDigits) {
    Names columns{"GG_ID"};
    for (int i = 0; i < 60; ++i)
        columns.push_back("CONSTRUCTION_" + std::to_string(i));
    // Sixty names share nine letters, but a last character has only 37 choices (26 letters, 10
    // digits, "_"), so some must change earlier too. Index 7, at position 8, would get "I", which
    // the first name CONSTRUCTI already ends in.
    const Names names = mapShapeFieldNames(columns);
    // The first 26 follow the plain rule; past "Z" the letter wraps.
    EXPECT_EQ(names[1], "CONSTRUCTC");
    EXPECT_EQ(names[24], "CONSTRUCTZ");
    EXPECT_EQ(names[25], "CONSTRUCTA");
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(FitForDBase(names[i], 10)) << i << " " << names[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(names[i], names[j]) << i << " and " << j;
    }
}

TEST(ShapeFileNamesTest, ManyThemesOfOneCutNameGetFilesOfTheirOwn) {
    // Forty again exceeds the 37 possible last characters.
    const Names names = mapShapeFileNames(Names(40, "Water Pipes"));
    for (std::size_t i = 0; i < names.size(); ++i) {
        EXPECT_TRUE(FitForDBase(names[i], 8)) << i << " " << names[i];
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_NE(names[i], names[j]) << i << " and " << j;
    }
}
