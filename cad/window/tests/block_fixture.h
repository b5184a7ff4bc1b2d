#pragma once
// Blocks for the redraw tests: a block "UNIT" of one object of lines by block
// (optionally a hatch perimeter), and inserts of it, in world units.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

#include "cad/engine/cad_engine.h"
#include "cad/store/block_records.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_header.h"

// Lines from the base point (x1, y1, x2, y2 in world units) and other
// element records after them, on a layer, hatched when hatch is not 0.
inline void AddUnitBlock(tCadEngine& e, const std::vector<std::array<double, 4>>& lines, int layer,
                         std::int32_t hatch = 0, float hatchScale = 1,
                         const std::vector<std::vector<std::uint8_t>>& others = {}) {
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
    tPatternHeader(object.data()).SetHatch(hatch);
    cadPut(object.data(), PatternLayout::kScaleX, hatchScale);
    const double unit = 1 / e.DrawingToWorldLength(1.0);
    for (const auto& ends : lines) {
        std::vector<std::uint8_t> line(e.GetPrototype(kRecLine), e.GetPrototype(kRecLine) + kLineLength);
        for (int i = 0; i < 4; ++i)
            cadPut(line.data(), LineLayout::kX1 + 8 * i, ends[static_cast<std::size_t>(i)] * unit);
        cadPut(line.data(), LineLayout::kPen, std::int32_t{0});
        line[LineLayout::kLineType] = 1;
        object.insert(object.end(), line.begin(), line.end());
    }
    for (const auto& record : others)
        object.insert(object.end(), record.begin(), record.end());
    tPatternHeader(object.data()).SetObjectLength(static_cast<std::int32_t>(object.size()));
    e.UpdateObjectExtents(object.data());
    ASSERT_TRUE(cadAddPatternToBlock(blocks, object.data(), 0));
}

// An insert of "UNIT" at a world point, turned by rotation degrees, in a pen.
inline void InsertUnit(tCadEngine& e, double x, double y, double rotation, std::int32_t pen) {
    std::uint8_t* proto = e.GetPrototype(kRecBlockInsert);
    std::vector<std::uint8_t> insert(proto, proto + kBlockInsertLength);
    e.WorldToDrawing(x, y);
    cadFillBlockInsert(insert.data(), 0, "UNIT", x, y, 0, 1, 1, 1, rotation, nullptr);
    cadPut(insert.data(), InsertLayout::kPen, pen);
    ASSERT_NE(e.AddRecord(insert.data()), nullptr);
}
