// SELECTLAYER: the items of a chosen layer are added to the selection; a
// hidden layer is shown first.

#include <cstdint>

#include "cad/edit/selection.h"
#include "cad/engine/cad_engine.h"
#include "cad/macro/live_verbs.h"
#include "cad/store/layer_table.h"
#include "cad/window/layer_commands.h"

namespace {

std::int32_t SelectByLayer(tCadEngine& engine) {
    const int current = engine.GetLayerTable().GetCurrentLayer();
    const int layer = cadChooseLayer(engine, "Enter layer of items to be selected");
    // A name typed for a layer that did not exist made it current.
    cadSetCurrentLayer(engine, current);
    tLayerTable& layers = engine.GetLayerTable();
    if (layer < 0 || layer >= layers.GetCount())
        return -1;
    tLayerDef& def = layers.layers[static_cast<std::size_t>(layer)];
    if (def.GetVisibility() == 0) {
        def.SetVisibility(1);
        cadRedrawLayer(engine, layer);
    }
    return cadSelectLayerItems(engine, layer);
}

const tVerbRegistration kSelectLayerVerb{{"SELECTLAYER", SelectByLayer}};

}  // namespace
