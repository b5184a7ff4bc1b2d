/*
 * Keeps the layer list and the count written into the record in step: adding or clearing layers
 * rewrites that count. The constructor fills in length and type, then adds layer "0", so a new
 * table starts with one entry.
 */
#include "cad/window/layer_table.h"

#include "cad/store/record_header.h"

tLayerTable::tLayerTable() {
    cadPut(record, RecordHeaderLayout::kLength, kLayerTableLength);
    cadPut<std::int16_t>(record, RecordHeaderLayout::kType, kRecLayerTable);
    Add("0");
}

void tLayerTable::SetCurrentLayer(int layer) {
    cadPut(record, LayerTableLayout::kCurrent, static_cast<std::int16_t>(layer));
}

bool tLayerTable::IsVisible(int layer) const {
    // An index outside the table counts as not visible.
    return layer >= 0 && layer < GetCount() && layers[static_cast<std::size_t>(layer)].IsVisible();
}

bool tLayerTable::IsLocked(int layer) const {
    return layer >= 0 && layer < GetCount() && layers[static_cast<std::size_t>(layer)].IsLocked();
}

int tLayerTable::Add(const char* name) {
    tLayerDef def;
    def.SetName(name);
    layers.push_back(def);
    cadPut(record, LayerTableLayout::kCount, static_cast<std::int16_t>(layers.size()));
    return GetCount() - 1;
}

void tLayerTable::FreeEntries() {
    layers.clear();
    cadPut<std::int16_t>(record, LayerTableLayout::kCount, 0);
}
