// Block inserts in the redraw: the block's line lands through the insert's
// place, scale and rotation, in the insert's pen when drawn by block, and
// shows even when its own object lies on a hidden layer.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "cad/render/pen_colours.h"
#include "cad/store/block_records.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"
#include "platform/gdi/recording_dc.h"
#include "window_fixture.h"

namespace {

class BlockDrawTest : public WindowTest {
public:
    // A block "UNIT" of one object (on the given layer) holding a line by
    // block from the base point to (length, 0) world units.
    void AddBlock(double length, int layer) {
        tCadEngine& e = Window().Engine();
        const double scale =
            cadGet<double>(e.GetDrawingState().GetDrawingDefaults(), DrawingDefaultsLayout::kScale);
        std::uint8_t header[kBlockHeaderLength];
        cadFillBlockHeader(header, 0, 0, 0, scale, "UNIT", nullptr, 0, 0);
        cadPut(header, RecordHeaderLayout::kKey, std::int32_t{0});
        StyleListbyHandle& blocks = e.GetVirtualDrawing().GetBlocks();
        ASSERT_GE(blocks.AddWithHandle("UNIT", kBlockHeaderLength, header), 0);
        std::vector<std::uint8_t> object(kPatternHeaderLength);
        std::memcpy(object.data(), e.GetPrototype(kRecPatternHeader), kPatternHeaderLength);
        tPatternHeader(object.data()).SetName("BLK");
        tPatternHeader(object.data()).SetLayer(layer);
        std::vector<std::uint8_t> line(e.GetPrototype(kRecLine), e.GetPrototype(kRecLine) + kLineLength);
        cadPut(line.data(), LineLayout::kX2, length / e.DrawingToWorldLength(1.0));
        cadPut(line.data(), LineLayout::kPen, std::int32_t{0});
        line[LineLayout::kLineType] = 1;
        object.insert(object.end(), line.begin(), line.end());
        tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
        e.UpdateObjectExtents(object.data());
        ASSERT_TRUE(cadAddPatternToBlock(blocks, object.data(), 0));
    }
    void Insert(double x, double y, double rotation, std::int32_t pen) {
        tCadEngine& e = Window().Engine();
        std::uint8_t* proto = e.GetPrototype(kRecBlockInsert);
        std::vector<std::uint8_t> insert(proto, proto + kBlockInsertLength);
        e.WorldToDrawing(x, y);
        cadFillBlockInsert(insert.data(), 0, "UNIT", x, y, 0, 1, 1, 1, rotation, nullptr);
        cadPut(insert.data(), InsertLayout::kPen, pen);
        ASSERT_NE(e.AddRecord(insert.data()), nullptr);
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

}  // namespace
