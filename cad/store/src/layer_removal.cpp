#include "cad/store/layer_removal.h"

#include <cstdint>
#include <vector>

#include "cad/store/block_merge.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"

namespace {

struct RemovalWalk {
    tPatternWalk walk;
    int layer = 0;
};

// The index an object's layer takes once the layer is gone (its own objects: 0).
int Renumbered(int layer, int removed) {
    if (layer == removed)
        return 0;
    return layer > removed ? layer - 1 : layer;
}

void RemoveOrRenumber(tPatternWalk* walk) {
    const int removed = reinterpret_cast<RemovalWalk*>(walk)->layer;
    tVirtualDrawing& vd = *walk->drawing;
    tPatternHeader h(walk->object);
    const int layer = h.GetLayer();
    const bool current = vd.IsCurrentObject(walk->object);
    if (layer == removed && !current) {
        walk->document->EraseObject(walk->object);
        if (vd.DeletePattern(walk->object) == 0)
            walk->continueCode = 0;
        return;
    }
    if (Renumbered(layer, removed) == layer)
        return;
    h.SetLayer(static_cast<std::int16_t>(Renumbered(layer, removed)));
    if (!current)
        vd.SetChanged(true);
}

}  // namespace

void cadRemoveLayer(tDrawingDocument& engine, int layer) {
    tLayerTable& layers = engine.GetLayerTable();
    engine.GetVirtualDrawing().addpat("_");
    RemovalWalk removal;
    removal.layer = layer;
    engine.ForEachPattern(RemoveOrRenumber, &removal.walk);
    std::vector<std::int16_t> table(static_cast<std::size_t>(layers.GetCount()));
    for (int i = 0; i < layers.GetCount(); ++i)
        table[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(Renumbered(i, layer));
    cadRemapBlockLayers(engine, table.data(), layers.GetCount());
    layers.Remove(layer);
    // The current layer keeps its entry.
    if (const int current = layers.GetCurrentLayer(); current > layer)
        layers.SetCurrentLayer(current - 1);
    engine.SetDataDirty(true);
}
