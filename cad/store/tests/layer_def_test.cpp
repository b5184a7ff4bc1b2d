/*
 * Checks layer records through their raw bytes, and the layer table that holds such records. The
 * getters read straight from the bytes, so a copied record answers like its source, and several
 * flags share the 16-bit word at byte 10. For an index outside the table, hidden and visible are
 * not opposites: both are false.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "cad/store/layer_def.h"
#include "cad/store/layer_table.h"
#include "cad/store/record_header.h"

namespace {

TEST(LayerDef, DefaultRecordBytes) {
    // The constructor takes its pen from this global. It goes back to 1 before the second record
    // is built, so a 7 there can only come from the copied bytes.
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
    // Only the two lowest bits are kept: 6 becomes 2, and 4 below becomes 0.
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
    // With visibility 0, the two bits left are the lock and flag 4.
    EXPECT_EQ(0x14, cadGet<std::uint16_t>(def.bytes, 10));
}

// Objects on a layer outside the table are shown: only a table layer switched off is hidden.
TEST(LayerTable, OnlyATableLayerSwitchedOffIsHidden) {
    tLayerTable layers;
    const int off = layers.Add("OFF");
    const int on = layers.Add("ON");
    layers.layers[static_cast<std::size_t>(off)].SetVisibility(0);
    layers.layers[static_cast<std::size_t>(on)].SetVisibility(2);
    EXPECT_TRUE(layers.IsHidden(off));
    EXPECT_FALSE(layers.IsHidden(on));
    EXPECT_FALSE(layers.IsHidden(0));
    for (const int outside : {-1, layers.GetCount(), 32767}) {
        EXPECT_FALSE(layers.IsHidden(outside)) << outside;
        EXPECT_FALSE(layers.IsVisible(outside)) << outside;
    }
}

}  // namespace
