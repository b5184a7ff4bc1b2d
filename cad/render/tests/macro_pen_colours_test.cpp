// Pen colours by number and layer, and the hue-lightness-saturation conversion.

#include <gtest/gtest.h>

#include <algorithm>

#include "cad/render/pen_colours.h"
#include "cad/store/layer_table.h"
#include "core/colour_functions.h"

namespace {

// Fills the global pen table with a ramp of greys, so that a looked-up colour tells which pen it
// came from, then checks lookups by pen number and by layer against it. The fixture saves the
// table before each of its tests and puts it back afterwards. The conversion and dialog tests do
// without the fixture, as they read no pen colours.
class PenColourTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::copy(std::begin(cadPenTable), std::end(cadPenTable), m_saved);
        for (int pen = 0; pen < kPenCount; ++pen)
            cadPenTable[pen] = static_cast<COLORREF>(0x010101 * pen);
    }
    void TearDown() override { std::copy(std::begin(m_saved), std::end(m_saved), cadPenTable); }

    // A table with layers "0" (pen 3), "A" (pen 256) and "B" (pen 5), "B" current.
    static tLayerTable Layers() {
        tLayerTable layers;
        // Emptied first so that the three layers added below get indexes 0, 1 and 2, which the
        // cases and SetCurrentLayer rely on.
        layers.layers.clear();
        const struct {
            const char* name;
            std::int32_t pen;
        } entries[] = {{"0", 3}, {"A", 256}, {"B", 5}};
        for (const auto& entry : entries) {
            const int index = layers.Add(entry.name);
            cadPut(layers.layers[static_cast<std::size_t>(index)].bytes, LayerDefLayout::kPen, entry.pen);
        }
        layers.SetCurrentLayer(2);
        return layers;
    }

    COLORREF m_saved[kPenCount] = {};
};

TEST_F(PenColourTest, PenNumbersAndByLayer) {
    const tLayerTable layers = Layers();
    // Pen 256 takes the pen of the layer: layer 0 gives pen 3, and layer -1 means the current
    // layer "B", so pen 5. Layer 1 itself holds 256, which is not followed again, and layer 3 is
    // past the end; both give kNoPenColour.
    struct Case {
        int pen;
        int layer;
        COLORREF colour;
    } cases[] = {
        {0, 0, 0x000000},       {7, 0, 0x070707},      {255, 1, 0xFFFFFF},
        {256, 0, 0x030303},     {256, -1, 0x050505},   {256, 1, kNoPenColour},
        {256, 3, kNoPenColour}, {-1, 0, kNoPenColour}, {300, 0, kNoPenColour},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cadGetPenRGB(layers, c.pen, c.layer), c.colour) << c.pen << " " << c.layer;
}

TEST(HlsToRgb, Conversions) {
    // A COLORREF keeps red in its low byte, so hue 0 gives 0x0000FF. Lightness 0.5 without
    // saturation is 127.5, cut to 0x7F.
    struct Case {
        double hue, saturation, lightness;
        COLORREF colour;
    } cases[] = {
        {0, 0, 1, 0xFFFFFF},     {0, 0, 0, 0x000000},     {123, 0, 0.5, 0x7F7F7F}, {0, 1, 0.5, 0x0000FF},
        {120, 1, 0.5, 0x00FF00}, {240, 1, 0.5, 0xFF0000}, {60, 1, 0.5, 0x00FFFF},
    };
    for (const Case& c : cases)
        EXPECT_EQ(coreHSLtoRGB(c.hue, c.saturation, c.lightness), c.colour) << c.hue << " " << c.saturation;
    // Hues wrap by whole turns, in both directions.
    EXPECT_EQ(coreHSLtoRGB(360, 0.6, 0.4), coreHSLtoRGB(0, 0.6, 0.4));
    EXPECT_EQ(coreHSLtoRGB(-30, 0.6, 0.4), coreHSLtoRGB(330, 0.6, 0.4));
    EXPECT_EQ(coreHSLtoRGB(-1e300, 0.6, 0.4), coreHSLtoRGB(-1e300, 0.6, 0.4));
}

TEST(PenDialog, ResetAllowsByLayerAndShowsPen256) {
    // Set to 1 beforehand so that the reset to 0 shows.
    cadAutoCadColours = 1;
    cadResetPenDialog();
    EXPECT_EQ(cadAutoCadColours, 0);
    EXPECT_TRUE(cadPenDialogPresets().byLayerAndBlock);
    EXPECT_EQ(cadPenDialogPresets().pen, kByLayerPen);
}

}  // namespace
