#include <gtest/gtest.h>

#include <cstring>

#include "cad/store/layer_def.h"
#include "cad/store/record_header.h"

namespace {

TEST(LayerDef, DefaultRecordBytes) {
    cadDefaultPen = 7;
    tLayerDef def;
    cadDefaultPen = 1;
    std::uint8_t copy[kLayerDefLength];
    std::memcpy(copy, def.bytes, sizeof copy);  // as written to a file and read back
    tLayerDef back;
    std::memcpy(back.bytes, copy, sizeof copy);
    EXPECT_EQ(62, cadRecordLength(copy));
    EXPECT_EQ(30, cadRecordType(copy));
    EXPECT_EQ(1, back.GetVisibility());
    EXPECT_EQ(7, back.GetPen());
    EXPECT_EQ(1, back.GetLineType());
    EXPECT_FLOAT_EQ(1.0f, back.GetMagX());
    EXPECT_STREQ("0", back.GetName());
    EXPECT_EQ(0, copy[31]);
}

TEST(LayerDef, FlagSettersKeepOtherBits) {
    tLayerDef def;
    def.SetVisibility(6);
    EXPECT_EQ(2, def.GetVisibility());
    def.SetLock(1);
    def.SetFlag4(1);
    EXPECT_EQ(2, def.GetVisibility());
    EXPECT_TRUE(def.IsLocked());
    def.SetVisibility(4);
    EXPECT_EQ(0, def.GetVisibility());
    EXPECT_FALSE(def.IsVisible());
    EXPECT_TRUE(def.IsLocked());
    EXPECT_EQ(1, def.GetFlag4());
    EXPECT_EQ(0, def.GetFlag3());
    EXPECT_EQ(0x14, cadGet<std::uint16_t>(def.bytes, 10));
}

}  // namespace
