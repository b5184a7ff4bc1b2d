#include "map/ui/map_add_legend.h"

#include <cstdint>
#include <vector>

#include "cad/base/cad_pt.h"
#include "cad/engine/element_adding.h"
#include "cad/store/drawing_document.h"
#include "cad/store/pattern_header.h"
#include "cad/store/pattern_walk.h"
#include "cad/window/cad_window.h"
#include "core/ui_list.h"
#include "map/database/map_command_start.h"
#include "map/database/map_legend_window.h"
#include "map/database/map_messages.h"
#include "map/database/map_modeless_windows.h"
#include "map/database/map_state.h"
#include "map/legends/theme_widgets.h"
#include "map/themes/legend.h"
#include "map/themes/theme.h"
#include "map/ui/legend_list_wnd.h"

namespace {

// A legend too long for one object goes on in objects the CAD window opens
// as each fills. The step records each as empty, as it recorded the group,
// or undo would take away only the group's part.
void RecordContinuations(tDrawingDocument& engine, std::int32_t group) {
    if (tPatternHeader(engine.GetVirtualDrawing().CurrentObject()).GetSequence() == group)
        return;
    tPatternWalk walk;
    walk.data = &group;
    engine.ForEachPattern(
        [](tPatternWalk* w) {
            if (tPatternHeader(w->object).GetSequence() <= *static_cast<std::int32_t*>(w->data))
                return;
            std::vector<std::uint8_t> bare(w->object, w->object + kPatternHeaderLength);
            tPatternHeader(bare.data()).SetObjectLength(kPatternHeaderLength);
            w->document->PushUndo(bare.data());
        },
        &walk);
}

}  // namespace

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
    const std::int32_t sequence =
        tPatternHeader(window->Engine().GetVirtualDrawing().CurrentObject()).GetSequence();
    if (UI_LIST* rows = list->GetRows()) {
        for (UI_ELEMENT* e = rows->First(); e != nullptr; e = e->Next()) {
            auto* row = static_cast<CThemeWidgets*>(e);
            if (row->Theme != nullptr && row->Theme->Legend)
                row->Theme->Legend->DrawLegendinCadWindow(window, row, point, layer);
        }
    }
    RecordContinuations(window->Engine(), sequence);
    window->gsClearWorkSpace();
    // Whichever window drew them, the screen shows the legends at its next paint.
    if (CCadWindow* screen = mapState().cad; screen != nullptr)
        screen->gsSetViewDirty(true);
}

void mapAddLegend() {
    CCadWindow* cad = mapState().cad;
    if (mapStartCommand() == 0 || cad == nullptr)
        return;
    mapCloseAllModalDialogs();
    char name[1000] = "THEME_LEGEND";
    if (cad->gsGetTextFromPromptBar("Enter layer name for legend", name, 0) != 0)
        return;
    cad->gsSetPrompt("");
    int layer = cad->gsGetLayerIndexFromName(name);
    if (layer < 0)
        layer = cad->gsAddLayer(name);
    if (layer < 0) {
        mapError("Failed to create theme legend layer");
        return;
    }
    cad->SetFocus();
    _CadPt corner;
    if (cad->gsGetPointFromUser("Enter top left point of legend", &corner.x, &corner.y) == 0)
        mapAddLegend(&corner, layer, nullptr);
    cad->gsSetPrompt("");
}
