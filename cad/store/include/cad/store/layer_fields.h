#pragma once
// The fields of a layer record that the layer settings write, and the lookup
// of a layer by name ignoring case.

#include <strings.h>

#include <cstdint>

#include "cad/store/layer_table.h"

inline float cadLayerWidth(const tLayerDef& def) {
    return cadGet<float>(def.bytes, LayerDefLayout::kWidth);
}

// Both magnification fields take the value.
inline void cadSetLayerMagnification(tLayerDef& def, float value) {
    cadPut(def.bytes, LayerDefLayout::kMagX, value);
    cadPut(def.bytes, LayerDefLayout::kMagY, value);
}

inline void cadSetLayerStyle(tLayerDef& def, std::int32_t pen, std::int16_t lineType, float width) {
    cadPut(def.bytes, LayerDefLayout::kPen, pen);
    cadPut(def.bytes, LayerDefLayout::kLineType, lineType);
    cadPut(def.bytes, LayerDefLayout::kWidth, width);
}

// The index of the layer of that name ignoring case, -1 when there is none.
inline int cadFindLayerNoCase(const tLayerTable& layers, const char* name) {
    for (int i = 0; i < layers.GetCount(); ++i)
        if (strcasecmp(layers.layers[static_cast<std::size_t>(i)].GetName(), name) == 0)
            return i;
    return -1;
}
