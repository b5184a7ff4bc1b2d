#include "map/ui/legend_list_commands.h"

#include "map/database/map_command_start.h"
#include "map/database/map_legend_window.h"
#include "map/ui/legend_list_wnd.h"

namespace {

void ShowAll(int show) {
    if (mapStartCommand() == 0)
        return;
    if (auto* list = dynamic_cast<CLegendListWnd*>(mapLegendWindow()))
        list->ShowAllThemes(show);
}

}  // namespace

void mapShowAllThemes() {
    ShowAll(1);
}

void mapHideAllThemes() {
    ShowAll(0);
}
