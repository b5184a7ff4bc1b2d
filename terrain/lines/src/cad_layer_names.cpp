/*
 * Fills a combo box with the names of the CAD window's layers and counts them.
 */
#include "cad_layer_names.h"

#include "cad/window/cad_window.h"
#include "platform/ui/controls.h"
#include "terrain_state.h"

int terrainAddCadLayerNames(CComboBox& list) {
    CCadWindow* window = terrainState().cad;
    if (window == nullptr)
        return 0;
    int added = 0;
    for (int i = 0, count = window->gsGetLayerCount(); i < count; ++i) {
        char name[64] = {};
        short visibility = 0, lock = 0, lineType = 0;
        long pen = 0;
        float width = 0, magnification = 0, second = 0;
        // A result of 0 means the layer was read. Others are skipped, so the count can be below
        // the number of layers and a place in the list need not equal the layer's index.
        if (window->gsGetLayerDefIndex(static_cast<short>(i), name, &visibility, &lock, &pen, &lineType,
                                       &width, &magnification, &second) == 0) {
            list.AddString(name);
            ++added;
        }
    }
    return added;
}
