/*
 * Checks that only buttons 0 to 15 take a command, that a second command replaces the first, and
 * that clearing empties every button. The table outlives a test, so it is cleared before use.
 */
#include "cad/input/digitiser_commands.h"

#include <gtest/gtest.h>

TEST(DigitiserCommands, ButtonsOutsideTheSixteenAreIgnoredAndClearingEmptiesAll) {
    cadClearDigitiserCommands();
    cadAddDigitiserCommand(0, "ZOOMIN");
    cadAddDigitiserCommand(15, "ZOOMOUT");
    cadAddDigitiserCommand(16, "LINE");
    cadAddDigitiserCommand(-1, "CIRCLE");
    EXPECT_EQ(cadDigitiserCommand(0), "ZOOMIN");
    EXPECT_EQ(cadDigitiserCommand(15), "ZOOMOUT");
    EXPECT_EQ(cadDigitiserCommand(16), "");
    EXPECT_EQ(cadDigitiserCommand(-1), "");
    cadAddDigitiserCommand(0, "PAN");
    EXPECT_EQ(cadDigitiserCommand(0), "PAN");

    cadClearDigitiserCommands();
    for (int i = 0; i < kDigitiserButtons; ++i)
        EXPECT_EQ(cadDigitiserCommand(i), "") << i;
}
