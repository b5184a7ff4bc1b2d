/*
 * Sets the override pen for highlighting a layer, either a fixed pen and line type or the layer's
 * own pen, line type and width, and returns whether it set one. While drawing in xor or selected
 * mode it sets nothing.
 */
#include "cad/render/layer_highlight.h"

#include <cstdint>

#include "cad/render/draw_modes.h"
#include "cad/store/layer_table.h"

namespace {

constexpr std::int16_t kHighlightPen = 8;
constexpr std::int16_t kHighlightLineType = 3;

}  // namespace

bool cadSetLayerOverridePen(const tLayerTable& layers, int layer, int mode) {
    if (gDrawMode == kModeXor || gDrawMode == kModeSelected)
        return false;
    if (mode == kHighlightPen8) {
        cadSetOverridePen(kHighlightPen, kHighlightLineType, 0);
        return true;
    }
    if (mode != kHighlightRainbow || layer < 0 || layer >= layers.GetCount())
        return false;
    const tLayerDef& def = layers.layers[static_cast<std::size_t>(layer)];
    // The stored width is a float; the cast below drops its fraction.
    const float width = cadGet<float>(def.bytes, LayerDefLayout::kWidth);
    cadSetOverridePen(static_cast<std::int16_t>(def.GetPen()), def.GetLineType(),
                      static_cast<std::int16_t>(width));
    return true;
}
