#include "map/ui/legend_list_commands.h"

#include "map/database/map_app.h"
#include "map/database/map_legend_window.h"
#include "map/database/map_modeless_windows.h"
#include "map/ui/legend_list_wnd.h"

namespace {

// The CAD window's function goes on: showing themes asks for no point.
void ShowAll(int show) {
    if (mapIsOpen() == 0)
        return;
    if (auto* list = dynamic_cast<CLegendListWnd*>(mapLegendWindow()))
        list->ShowAllThemes(show);
}

}  // namespace

void mapShowAllThemes() {
    ShowAll(1);
}

// The record windows would show objects no longer drawn.
void mapHideAllThemes() {
    mapCloseAllModalDialogs();
    ShowAll(0);
}
