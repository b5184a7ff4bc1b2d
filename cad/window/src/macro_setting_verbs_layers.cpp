// The macro setting verbs that need the CAD window: a layer's definition
// after making it current (SETLAYERDEF), one layer redrawn (DRAWLAYER) and
// the drawing cleared to a new one (DELALL).

#include <cstdint>

#include "cad/engine/cad_engine.h"
#include "cad/file/drawing_clear.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_setting_verbs.h"
#include "cad/store/layer_table.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"

namespace {

std::int32_t SetLayerDefaults(tCadEngine& engine) {
    const int layer = cadNewCurrentLayer(engine);
    tLayerTable& layers = engine.GetLayerTable();
    if (layer < 0 || layer >= layers.GetCount())
        return -1;
    cadAskLayerDefinition(engine, layers.layers[static_cast<std::size_t>(layer)]);
    return 0;
}

std::int32_t DrawLayer(tCadEngine& engine) {
    const int current = engine.GetLayerTable().GetCurrentLayer();
    const int layer = cadChooseLayer(engine, "New current layer");
    // A name typed for a layer that did not exist made it current.
    cadSetCurrentLayer(engine, current);
    if (layer < 0)
        return -1;
    cadRedrawLayer(engine, layer);
    return 0;
}

std::int32_t DeleteAll(tCadEngine& engine) {
    if (CCadWindow* window = cadWindowOf(engine))
        return window->ClearToNewDrawing(true);
    cadClearDrawing(engine);
    return 0;
}

const tVerbRegistration kWindowSettingVerbs{
    {"SETLAYERDEF", SetLayerDefaults},
    {"DRAWLAYER", DrawLayer},
    {"DELALL", DeleteAll},
};

}  // namespace
