// Block inserts in the redraw: the block's line lands through the insert's
// place, scale and rotation, in the insert's pen when drawn by block, and
// shows even when its own object lies on a hidden layer.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "block_fixture.h"
#include "cad/input/data_items.h"
#include "cad/render/pen_colours.h"
#include "cad/store/hatch_table.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class BlockDrawTest : public WindowTest {
public:
    // A block "UNIT" of one object (on the given layer) holding a line by
    // block from the base point to (length, 0) world units.
    void AddBlock(double length, int layer) { AddUnitBlock(Window().Engine(), {{0, 0, length, 0}}, layer); }
    void Insert(double x, double y, double rotation, std::int32_t pen) {
        InsertUnit(Window().Engine(), x, y, rotation, pen);
    }
    std::vector<std::string> Redraw() {
        CRecordingDC dc(400, 300);
        Window().DrawOn(dc);
        return dc.GetCalls();
    }
    static bool Has(const std::vector<std::string>& calls, const std::string& call) {
        return std::find(calls.begin(), calls.end(), call) != calls.end();
    }
};

TEST_F(BlockDrawTest, InsertDrawsItsBlockInPlaceInTheInsertsPen) {
    UnitView();
    tLayerTable& layers = Window().Engine().GetLayerTable();
    const int hidden = layers.Add("HIDDEN");
    layers.layers[static_cast<std::size_t>(hidden)].SetVisibility(0);
    ASSERT_FALSE(layers.IsVisible(hidden));
    AddBlock(50, hidden);
    Insert(10.5, 20.5, 0, 3);
    Insert(-60.5, -0.5, 90, 5);
    const auto calls = Redraw();
    EXPECT_TRUE(Has(calls, "MoveTo(210,129)")) << ::testing::PrintToString(calls);
    EXPECT_TRUE(Has(calls, "LineTo(260,129)"));
    const std::string pen3 = "SelectPen(0,0," + std::to_string(cadGetPenRGB(layers, 3, -1)) + ")";
    EXPECT_TRUE(Has(calls, pen3));
    // Turned a quarter: the line runs up from the insertion point.
    EXPECT_TRUE(Has(calls, "MoveTo(139,150)"));
    EXPECT_TRUE(Has(calls, "LineTo(139,100)"));
}

TEST_F(BlockDrawTest, DataItemsOfKindTwoStayHiddenInsideInserts) {
    UnitView();
    tCadEngine& e = Window().Engine();
    cadPut(e.GetDrawingState().GetTextPrototype(), TextLayout::kHeight,
           static_cast<float>(20 / e.DrawingToWorldLength(1.0) / 10000));
    auto item = [&](int kind, const char* text) {
        std::uint8_t* prototype = e.GetDrawingState().GetDataItemPrototype();
        cadSetDataItemKind(prototype, kind);
        cadSetDataItemFlag(prototype, 1);
        std::memset(prototype + DataItemLayout::kText, 0, std::strlen(text) + 2);
        std::memcpy(prototype + DataItemLayout::kText, text, std::strlen(text));
        const auto length = static_cast<std::int32_t>((35 + std::strlen(text) + 1) / 2 * 2);  // made even
        cadPut(prototype, 0, length);
        return std::vector<std::uint8_t>(prototype, prototype + length);
    };
    AddUnitBlock(e, {{0, 0, 10, 0}}, 0, 0, 1, {item(0, "KIND ZERO"), item(2, "KIND TWO")});
    Insert(0, 0, 0, 3);
    std::vector<std::string> texts;
    for (const std::string& c : Redraw())
        if (c.rfind("TextOut(", 0) == 0)
            texts.push_back(c.substr(c.find('"')));
    EXPECT_EQ(texts, std::vector<std::string>{"\"KIND ZERO\")"});
}

TEST_F(BlockDrawTest, HatchedPerimeterByBlockHatchesInTheInsertsPen) {
    std::ofstream(m_folder / "HATCH.PAT") << "*NONE\n1.0,0\n1,0,0,0,0,0,1\n"
                                             "*LINES\n1.0,0\n7,0,0,0,0,0,0.5\n";
    cadLoadHatchTable(m_folder.string());
    ASSERT_NE(nullptr, cadHatchTable());
    UnitView();
    // A 100 world unit square hatched with lines 10 world units apart.
    const double scale = 10 / Window().Engine().DrawingToWorldLength(1.0) / (0.5 * DrawingUnitsPerMm);
    AddUnitBlock(Window().Engine(), {{0, 0, 100, 0}, {100, 0, 100, 100}, {100, 100, 0, 100}, {0, 100, 0, 0}},
                 0, 0x0F000001, static_cast<float>(scale));
    Insert(-50, -50, 0, 3);
    const auto calls = Redraw();
    cadFreeHatchTable();
    const std::string pen3 =
        "SelectPen(0,0," + std::to_string(cadGetPenRGB(Window().Engine().GetLayerTable(), 3, -1)) + ")";
    // Every hatch line lies across the square, drawn in the insert's pen.
    int strokes = 0;
    std::string pen;
    for (std::size_t i = 0; i + 1 < calls.size(); ++i) {
        if (calls[i].rfind("SelectPen(", 0) == 0)
            pen = calls[i];
        int x1, y1, x2, y2;
        if (std::sscanf(calls[i].c_str(), "MoveTo(%d,%d)", &x1, &y1) == 2 &&
            std::sscanf(calls[i + 1].c_str(), "LineTo(%d,%d)", &x2, &y2) == 2 && y1 == y2 &&
            std::abs(std::abs(x2 - x1) - 100) <= 2) {
            ++strokes;
            EXPECT_EQ(pen, pen3);
        }
    }
    EXPECT_GE(strokes, 9);
}

}  // namespace
