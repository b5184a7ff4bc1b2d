/*
 * Checks the five lines BuildPageHeading returns, once for a heading with room to spare and once
 * for one wider than the line.
 */
#include "page_heading.h"

#include <gtest/gtest.h>

namespace {

TEST(PageHeading, FiveLinesLaidOutForTheLineWidth) {
    const auto lines = BuildPageHeading(80, 7, "Vellmora cc", PageDate{5, 3, 2024});
    // The blanks are the width less 18: 80 - 18 = 62 here, 40 - 18 = 22 below.
    EXPECT_EQ(lines[0], std::string(62, ' ') + "Page    7");
    EXPECT_EQ(lines[1], "");
    // Five blanks, the heading, blanks and the date: 80 - 14 + 5 characters in all.
    EXPECT_EQ(lines[2], "     Vellmora cc" + std::string(80 - 8 - 11 - 14, ' ') + "5/3/2024");
    EXPECT_EQ(lines[3], "     ===========");
    EXPECT_EQ(lines[4], "");
}

TEST(PageHeading, HeadingTooLongForTheLineGetsNoPadding) {
    const std::string heading(79, 'H');
    const auto lines = BuildPageHeading(40, 123, heading, PageDate{31, 12, 1999});
    EXPECT_EQ(lines[0], std::string(22, ' ') + "Page  123");
    EXPECT_EQ(lines[2], "     " + heading + "31/12/1999");
    EXPECT_EQ(lines[3], "     " + std::string(79, '='));
}

}  // namespace
