#include <gtest/gtest.h>

#include <cstring>

#include "database/points/name_filter.h"

namespace {

struct NameCase {
    const char* include;
    const char* exclude;
    const char* name;
    int passes;
};

TEST(NameFilter, NamesPassTheIncludeAndExcludePatterns) {
    const NameCase cases[] = {
        {"ALL", "NONE", "P1", 1}, {"NONE", "NONE", "P1", 0},    {"", "NONE", "", 0},
        {"A*", "A1?", "A12", 0},  {"A*", "A1?", "A2", 1},       {"A*", "A1?", "B1", 0},
        {"P#", "NONE", "P7", 1},  {"P#", "NONE", "PX", 0},      {"ALL", "K*", "K9", 0},
        {"p*", "NONE", "P1", 0},  {"ALL", "NONE", "  T4  ", 1},
    };
    for (const NameCase& c : cases) {
        NAMEFILT filter{};
        dbfResetFilter(filter);
        std::strcpy(filter.include[0], c.include);
        std::strcpy(filter.exclude[0], c.exclude);
        char name[17];
        std::strcpy(name, c.name);
        EXPECT_EQ(dbfNameFilter(name, filter.include[0]), c.passes)
            << c.include << " / " << c.exclude << " / " << c.name;
    }
}

TEST(NameFilter, AnyOfTheFivePatternsIncludesOrExcludesAndTheNameIsTrimmed) {
    NAMEFILT filter{};
    dbfResetFilter(filter);
    std::strcpy(filter.include[0], "A*");
    std::strcpy(filter.include[4], "C*");
    std::strcpy(filter.exclude[0], "X");
    std::strcpy(filter.exclude[3], "C2");
    char name[17] = " C1";
    EXPECT_EQ(dbfNameFilter(name, filter.include[0]), 1);
    EXPECT_STREQ(name, "C1");
    std::strcpy(name, "C2");
    EXPECT_EQ(dbfNameFilter(name, filter.include[0]), 0);
    std::strcpy(name, "B1");
    EXPECT_EQ(dbfNameFilter(name, filter.include[0]), 0);
}

TEST(NameFilter, TheResetFilterTakesEveryNameOnEveryActiveSurface) {
    NAMEFILT filter{};
    filter.heightMode = 4;
    filter.fenceOn = 1;
    std::strcpy(filter.fenceName, "Lot");
    dbfResetFilter(filter);
    EXPECT_EQ(filter.surface, 0x2000);
    EXPECT_STREQ(filter.include[0], "ALL");
    EXPECT_STREQ(filter.include[4], "--");
    EXPECT_STREQ(filter.exclude[0], "NONE");
    EXPECT_STREQ(filter.exclude[1], "--");
    EXPECT_EQ(filter.heightMode, 0);
    EXPECT_EQ(filter.fenceOn, 0);
    EXPECT_STREQ(filter.fenceName, "");
}

}  // namespace
