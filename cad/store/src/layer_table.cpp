/*
 * Keeps the layer entries in a vector beside a fixed record that stores their count, the current
 * layer and the modes. Add, Remove and FreeEntries rewrite the count after changing the vector, so
 * entries should be added or taken out through them. A new table starts with one layer, "0".
 */
#include "cad/store/layer_table.h"

#include <cstring>

#include "cad/store/record_header.h"

tLayerTable::tLayerTable() {
    cadPut(record, RecordHeaderLayout::kLength, kLayerTableLength);
    cadPut<std::int16_t>(record, RecordHeaderLayout::kType, kRecLayerTable);
    SetAllLayersOpen(true);
    Add("0");
}

void tLayerTable::SetAllLayersOpen(bool open) {
    cadPut(record, LayerTableLayout::kAllLayers, static_cast<std::int16_t>(open ? 1 : 0));
}

void tLayerTable::SetCurrentLayer(int layer) {
    cadPut(record, LayerTableLayout::kCurrent, static_cast<std::int16_t>(layer));
}

void tLayerTable::SetHighlightMode(int mode) {
    cadPut(record, LayerTableLayout::kHighlight, static_cast<std::int16_t>(mode));
}

bool tLayerTable::IsVisible(int layer) const {
    return layer >= 0 && layer < GetCount() && layers[static_cast<std::size_t>(layer)].IsVisible();
}

// Not the opposite of IsVisible: for a number outside the table both return false.
bool tLayerTable::IsHidden(int layer) const {
    return layer >= 0 && layer < GetCount() && !layers[static_cast<std::size_t>(layer)].IsVisible();
}

bool tLayerTable::IsLocked(int layer) const {
    return layer >= 0 && layer < GetCount() && layers[static_cast<std::size_t>(layer)].IsLocked();
}

// A visible, unlocked layer other than the current one can be edited only while all layers are
// open.
bool tLayerTable::IsEditable(int layer) const {
    return IsVisible(layer) && !IsLocked(layer) && (layer == GetCurrentLayer() || AllLayersOpen());
}

int tLayerTable::Add(const char* name) {
    tLayerDef def;
    def.SetName(name);
    layers.push_back(def);
    cadPut(record, LayerTableLayout::kCount, static_cast<std::int16_t>(layers.size()));
    return GetCount() - 1;
}

// Compares names exactly, capitals included, and returns the first match, or -1 if there is none.
int tLayerTable::Find(const char* name) const {
    for (int i = 0; i < GetCount(); ++i)
        if (std::strcmp(layers[static_cast<std::size_t>(i)].GetName(), name) == 0)
            return i;
    return -1;
}

// The caller must pass a valid index and then correct the current layer, which is not adjusted
// here.
void tLayerTable::Remove(int layer) {
    layers.erase(layers.begin() + layer);
    cadPut(record, LayerTableLayout::kCount, static_cast<std::int16_t>(layers.size()));
}

void tLayerTable::FreeEntries() {
    layers.clear();
    cadPut<std::int16_t>(record, LayerTableLayout::kCount, 0);
}
