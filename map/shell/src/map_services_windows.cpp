#include "core/window_placement.h"
#include "map/database/map_modeless_windows.h"
#include "map/project/map_redraw.h"
#include "map/shell/map_services.h"
#include "platform/ui/wnd.h"

namespace {

void Close(std::unique_ptr<CWnd>& slot, const char* placement) {
    if (!slot)
        return;
    CWindowPlacement().Save(placement, slot.get());
    slot->DestroyWindow();
    slot.reset();
}

// Closing every record window is asked for below this layer (a project
// closing, a command opening a dialog of its own).
[[maybe_unused]] const bool kCloseSet =
    (mapSetModelessWindows({&mapCloseObjectPropertyDlg, &mapCloseQBEDlg, &mapCloseThemeGridDlg}), true);

}  // namespace

MapRecordWindows& mapRecordWindows() {
    static MapRecordWindows windows;
    return windows;
}

void mapCloseObjectPropertyDlg() {
    Close(mapRecordWindows().objectProperty, "ObjectPropertyDlg");
}

int mapIsObjectPropertyDlgOpen() {
    return mapRecordWindows().objectProperty ? 1 : 0;
}

void mapCloseQBEDlg() {
    Close(mapRecordWindows().queryByExample, "QBEDlg");
}

int mapIsQBEDlgOpen() {
    return mapRecordWindows().queryByExample ? 1 : 0;
}

void mapCloseThemeGridDlg() {
    MapRecordWindows& windows = mapRecordWindows();
    if (!windows.themeGrid)
        return;
    // The objects the browser marked would stay drawn as selected.
    mapClearSelectionHighlight(windows.themeGridTheme.c_str());
    Close(windows.themeGrid, "ThemeGridDlg");
    windows.themeGridTheme.clear();
}

int mapIsThemeGridDlgOpen() {
    return mapRecordWindows().themeGrid ? 1 : 0;
}
