#pragma once
// The layer table of one window: its head record (type 31, 30 bytes) and its
// layer definition records.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/store/layer_def.h"

struct LayerTableLayout {
    static constexpr std::int32_t kCount = 10;      // int16
    static constexpr std::int32_t kAllLayers = 12;  // int16: commands act on every shown, unlocked layer
    static constexpr std::int32_t kHighlight = 14;  // int16: highlighting of the other layers
    static constexpr std::int32_t kCurrent = 16;    // int16
};
static_assert(LayerTableLayout::kCurrent + 2 <= kLayerTableLength);

// How objects off the current layer are drawn on the screen.
inline constexpr int kHighlightOff = 0;
inline constexpr int kHighlightPen8 = 1;     // pen 8, line type 3, width 0
inline constexpr int kHighlightRainbow = 2;  // their layer's pen, line type and width

// The count is a 16-bit field.
inline constexpr int kMaxLayers = 32767;

class CAD_EXPORT tLayerTable {
public:
    tLayerTable();

    std::uint8_t record[kLayerTableLength] = {};
    std::vector<tLayerDef> layers;

    int GetCount() const { return static_cast<int>(layers.size()); }
    int GetCurrentLayer() const { return cadGet<std::int16_t>(record, LayerTableLayout::kCurrent); }
    // Only records the index; tDrawingDocument's layer operations do the rest.
    void SetCurrentLayer(int layer);
    // The layer-operation mode, kept in the record so that it is stored with
    // the drawing: commands act on every shown, unlocked layer, else on the
    // current layer only.
    bool AllLayersOpen() const { return cadGet<std::int16_t>(record, LayerTableLayout::kAllLayers) != 0; }
    void SetAllLayersOpen(bool open);
    int GetHighlightMode() const { return cadGet<std::int16_t>(record, LayerTableLayout::kHighlight); }
    void SetHighlightMode(int mode);
    bool IsVisible(int layer) const;
    // A layer of the table that is switched off; a number outside the table is not hidden.
    bool IsHidden(int layer) const;
    bool IsLocked(int layer) const;
    // Whether commands may change objects of the layer: shown, not locked, and
    // the current layer unless every layer is open.
    bool IsEditable(int layer) const;
    // A layer's magnification along x and y; 1 for a layer outside the table.
    // Inline: every point drawn or stored is scaled by them.
    double MagX(int layer) const {
        return layer >= 0 && layer < GetCount() ? layers[static_cast<std::size_t>(layer)].GetMagX() : 1.0;
    }
    double MagY(int layer) const {
        return layer >= 0 && layer < GetCount() ? layers[static_cast<std::size_t>(layer)].GetMagY() : 1.0;
    }
    // Adds a default layer of that name; its index.
    int Add(const char* name);
    // The index of the layer of exactly that name, -1 when there is none.
    int Find(const char* name) const;
    // Takes the entry out; the entries after it move down by one.
    void Remove(int layer);
    void FreeEntries();
};
