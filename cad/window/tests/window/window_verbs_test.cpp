// The verbs the window registers run from command lines.

#include <gtest/gtest.h>

#include "cad/base/save_bits.h"
#include "macro_fixture.h"

namespace {

TEST_F(MacroTest, SaveBitsVerbSetsTheSwitchFromItsAnswer) {
    const std::int16_t before = cadSaveBits;
    EXPECT_EQ(Engine().ExecuteCommandLine("SAVEBITS 0"), 0);
    EXPECT_EQ(cadSaveBits, 0);
    EXPECT_EQ(Engine().ExecuteCommandLine("SAVEBITS 1"), 0);
    EXPECT_EQ(cadSaveBits, 1);
    cadSaveBits = before;
}

}  // namespace
