/*
 * Keeps one shared import state, built on first use; a layer lookup gives -1 without a map or a
 * match.
 */
#include "cad/exchange/dwg_import_state.h"

tDwgImportState& cadDwgImportState() {
    static tDwgImportState state;
    return state;
}

int cadDwgLayerIndex(const std::string& name) {
    const auto& map = cadDwgImportState().layerMap;
    if (!map)
        return -1;
    const auto found = map->find(name);
    return found != map->end() ? found->second : -1;
}
