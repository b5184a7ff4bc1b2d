// Objects off the current layer drawn in the layer table's highlighting: all
// in pen 8, or each in its layer's pen; the current layer's objects, printed
// output and the XOR mode keep their own pens.

#include <algorithm>
#include <string>
#include <vector>

#include "cad/render/layer_highlight.h"
#include "cad/render/pen_colours.h"
#include "cad/render/tdc.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class LayerHighlightTest : public WindowTest {
public:
    void SetUp() override {
        WindowTest::SetUp();
        tLayerTable& layers = Layers();
        const int roads = layers.Add("ROADS");
        cadPut(layers.layers[static_cast<std::size_t>(roads)].bytes, LayerDefLayout::kPen, std::int32_t{5});
        cadPut(layers.layers[static_cast<std::size_t>(roads)].bytes, LayerDefLayout::kWidth, 2.7f);
        UnitView();
        CCadWindow& w = Window();
        w.gsSetPrimHeader(3, 0, 0, 1, 3, 1, 0, 0, 0);  // pen 3 on ROADS
        w.gsSetLine(-50, 20, 50, 20);
        w.gsAddPrim();
        w.Engine().GetVirtualDrawing().addpat("_");
        layers.SetCurrentLayer(0);
    }
    void TearDown() override {
        OutputKind = 0;
        WindowTest::TearDown();
    }
    tLayerTable& Layers() { return Window().Engine().GetLayerTable(); }
    COLORREF PenRGB(int pen) { return cadGetPenRGB(Layers(), pen, -1); }
    // The colours of the pens the redraw selected.
    std::vector<COLORREF> PenColours() {
        CRecordingDC dc(400, 300);
        Window().DrawOn(dc);
        std::vector<COLORREF> colours;
        for (const std::string& call : dc.GetCalls()) {
            if (call.rfind("SelectPen(", 0) != 0)
                continue;
            const std::size_t comma = call.rfind(',');
            colours.push_back(static_cast<COLORREF>(std::stoul(call.substr(comma + 1))));
        }
        return colours;
    }
    bool Uses(COLORREF colour) {
        const auto colours = PenColours();
        return std::find(colours.begin(), colours.end(), colour) != colours.end();
    }
};

TEST_F(LayerHighlightTest, ObjectsOffTheCurrentLayerTakeTheHighlightPen) {
    struct Case {
        int mode;
        int current;
        int pen;
    } cases[] = {
        {kHighlightOff, 0, 3},
        {kHighlightPen8, 0, 8},
        {kHighlightRainbow, 0, 5},
        {kHighlightPen8, 1, 3},  // on the current layer: its own pen
    };
    for (const Case& c : cases) {
        Layers().SetHighlightMode(c.mode);
        Layers().SetCurrentLayer(c.current);
        EXPECT_TRUE(Uses(PenRGB(c.pen))) << c.mode << " " << c.current;
        EXPECT_EQ(Uses(PenRGB(3)), c.pen == 3) << c.mode << " " << c.current;
        EXPECT_EQ(gDrawMode, kModeNormal);
    }
}

TEST_F(LayerHighlightTest, PrintingAndXorModeKeepTheObjectsPens) {
    Layers().SetHighlightMode(kHighlightPen8);
    OutputKind = 5;
    EXPECT_FALSE(Uses(PenRGB(8)));
    OutputKind = 0;
    cadSetXorMode();
    EXPECT_FALSE(cadSetLayerOverridePen(Layers(), 1, kHighlightPen8));
    EXPECT_EQ(gDrawMode, kModeXor);
    cadSetNormalMode();
}

TEST_F(LayerHighlightTest, RainbowTakesTheLayersPenLineTypeAndWholeWidth) {
    ASSERT_TRUE(cadSetLayerOverridePen(Layers(), 1, kHighlightRainbow));
    EXPECT_EQ(gDrawMode, kModeOverride);
    EXPECT_EQ(gOverridePen, 5);
    EXPECT_EQ(gOverrideLineType, 1);
    EXPECT_EQ(gOverrideWidth, 2);
    cadSetNormalMode();
    EXPECT_FALSE(cadSetLayerOverridePen(Layers(), 7, kHighlightRainbow));  // no such layer
    EXPECT_FALSE(cadSetLayerOverridePen(Layers(), 1, 3));
    EXPECT_EQ(gDrawMode, kModeNormal);
}

}  // namespace
