#include "map/ui/map_add_legend.h"

#include "cad/base/cad_pt.h"
#include "cad/engine/element_adding.h"
#include "cad/window/cad_window.h"
#include "cad/window/layer_commands.h"
#include "core/ui_list.h"
#include "map/database/map_command_start.h"
#include "map/database/map_legend_window.h"
#include "map/database/map_state.h"
#include "map/legends/theme_widgets.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_list_wnd.h"

void mapAddLegend(_CadPt* point, int layer, CCadWindow* window) {
    if (window == nullptr)
        window = mapState().cad;
    auto* list = dynamic_cast<CLegendListWnd*>(mapLegendWindow());
    if (window == nullptr || point == nullptr || list == nullptr)
        return;
    window->gsClearWorkSpace();
    // A group lies on one layer: a prim of another would start an object outside it.
    if (layer >= 0 && layer < window->gsGetLayerCount())
        window->gsSetCurrentLayer(layer);
    char group[] = "LEGEND";
    window->gsStartGroup(group);
    // The empty group is the undo step: undoing takes every legend away at once.
    cadBeginCommand(window->Engine());
    if (UI_LIST* rows = list->GetRows()) {
        for (UI_ELEMENT* e = rows->First(); e != nullptr; e = e->Next()) {
            auto* row = static_cast<CThemeWidgets*>(e);
            if (row->Theme != nullptr && row->Theme->Legend)
                row->Theme->Legend->DrawLegendinCadWindow(window, row, point, layer);
        }
    }
    window->gsClearWorkSpace();
    window->gsSetViewDirty(true);
}

void mapAddLegend() {
    CCadWindow* cad = mapState().cad;
    if (mapStartCommand() == 0 || cad == nullptr)
        return;
    _CadPt corner;
    if (cad->gsGetPointFromUser("Indicate the top left corner of the legend", &corner.x, &corner.y) != 0)
        return;
    const int layer = cadChooseLayer(cad->Engine(), "Layer for the legend", true);
    if (layer < 0)
        return;
    mapAddLegend(&corner, layer, cad);
}
