// The database layer makes, rebuilds and destroys the legend list window
// through these, set as the library loads.

#include <memory>

#include "map/database/map_app.h"
#include "map/database/map_legend_window.h"
#include "map/database/vl_database.h"
#include "map/ui/legend_list_wnd.h"
#include "platform/ui/shortcut_bar.h"

namespace {

CWnd* Create(COXShortcutBar* bar, UINT id) {
    auto window = std::make_unique<CLegendListWnd>();
    // The bar gives it its place when its group expands.
    if (!window->Create(bar, CRect(0, 0, 0, 0), id))
        return nullptr;
    return window.release();
}

void Destroy(CWnd* window) {
    auto* list = static_cast<CLegendListWnd*>(window);
    list->ClearList(1);
    list->DestroyWindow();
    delete list;
}

void Rebuild(CWnd* window) {
    auto* list = static_cast<CLegendListWnd*>(window);
    list->BuildList(mapGetDatabase()->m_ThemeList.get());
    // New rows may no longer fit, or fit again.
    list->UpdateScrollBars();
}

[[maybe_unused]] const bool kLegendWindowHooksSet =
    (mapSetLegendWindowHooks({&Create, &Destroy, &Rebuild}), true);

}  // namespace
