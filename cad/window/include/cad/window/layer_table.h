#pragma once
// The layer table of one window: its head record (type 31, 30 bytes) and its
// layer definition records.

#include <cstdint>
#include <vector>

#include "cad/store/layer_def.h"

struct LayerTableLayout {
    static constexpr std::int32_t kCount = 10;   // int16
    static constexpr std::int32_t kLocked = 12;  // int16
    static constexpr std::int32_t kHighlight = 14;
    static constexpr std::int32_t kCurrent = 16;  // int16
};
static_assert(LayerTableLayout::kCurrent + 2 <= kLayerTableLength);

class tLayerTable {
public:
    tLayerTable();

    std::uint8_t record[kLayerTableLength] = {};
    std::vector<tLayerDef> layers;
    bool allLayersOpen = false;  // objects of every layer may be edited

    int GetCount() const { return static_cast<int>(layers.size()); }
    int GetCurrentLayer() const { return cadGet<std::int16_t>(record, LayerTableLayout::kCurrent); }
    void SetCurrentLayer(int layer);
    bool IsVisible(int layer) const;
    bool IsLocked(int layer) const;
    // Adds a default layer of that name; its index.
    int Add(const char* name);
    void FreeEntries();
};
