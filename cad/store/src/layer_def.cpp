/*
 * Builds a new layer record with its header and default values, ready to be added to a layer
 * table.
 */
#include "cad/store/layer_def.h"

#include <cstring>

#include "cad/store/record_header.h"

std::int32_t cadDefaultPen = 1;

tLayerDef::tLayerDef() {
    std::memset(bytes, 0, sizeof bytes);
    cadPut(bytes, RecordHeaderLayout::kLength, kLayerDefLength);
    cadPut<std::int16_t>(bytes, RecordHeaderLayout::kType, kRecLayerDef);
    SetVisibility(1);
    cadPut(bytes, LayerDefLayout::kMagX, 1.0f);
    cadPut(bytes, LayerDefLayout::kMagY, 1.0f);
    // The pen is read at construction, so a later change of cadDefaultPen affects only layers made
    // afterwards.
    cadPut(bytes, LayerDefLayout::kPen, cadDefaultPen);
    cadPut<std::int16_t>(bytes, LayerDefLayout::kLineType, 1);
    SetName("0");
}
