/*
 * Keeps the one legend window and its group on the shortcut bar. The create hook makes the window,
 * so mapSetLegendWindowHooks has to run before mapMakeLegendWindow, and MapState must already hold
 * the bar. Hiding deletes the group but keeps the window, so that showing can insert it again;
 * mapRemoveLegendWindow gives up both.
 */
#include "map/database/map_legend_window.h"

#include "map/database/map_state.h"
#include "platform/ui/shortcut_bar.h"

namespace {

constexpr UINT kLegendWindowId = 0xE900;

MapLegendWindowHooks& Hooks() {
    static MapLegendWindowHooks hooks;
    return hooks;
}

// Once per library: the window and its group on the bar.
struct LegendWindow {
    CWnd* window = nullptr;
    // 0 while the bar has no group for the window, which can exist without one.
    ShortcutGroup group = 0;
};

LegendWindow& Legend() {
    static LegendWindow legend;
    return legend;
}

// "P\" orders the group among the bar's others and is not shown.
void InsertGroup(LegendWindow& legend, COXShortcutBar& bar) {
    legend.group = bar.InsertGroup({"P\\MAP Legend", legend.window, GetSysColor(COLOR_MENU)});
    bar.SetGroupMargin(0);
    bar.ExpandGroup(legend.group);
    bar.RedrawBar();
}

// A null bar skips the deletion, but the group is still set to 0, so a repeated call does nothing
// more.
void DeleteGroup(LegendWindow& legend, COXShortcutBar* bar) {
    if (legend.group != 0 && bar != nullptr) {
        bar->DeleteGroup(legend.group);
        bar->RedrawBar();
    }
    legend.group = 0;
}

}  // namespace

void mapSetLegendWindowHooks(const MapLegendWindowHooks& hooks) {
    Hooks() = hooks;
}

void mapMakeLegendWindow() {
    COXShortcutBar* bar = mapState().shortcutBar;
    LegendWindow& legend = Legend();
    if (bar == nullptr || Hooks().create == nullptr || legend.window != nullptr)
        return;
    legend.window = Hooks().create(bar, kLegendWindowId);
    if (legend.window != nullptr)
        InsertGroup(legend, *bar);
}

void mapShowLegendGroup(int show) {
    COXShortcutBar* bar = mapState().shortcutBar;
    LegendWindow& legend = Legend();
    if (bar == nullptr || legend.window == nullptr)
        return;
    // The test of group keeps a repeated show from inserting a second group for the same window.
    if (show != 0 && legend.group == 0)
        InsertGroup(legend, *bar);
    else if (show == 0)
        DeleteGroup(legend, bar);
}

void mapRemoveLegendWindow() {
    LegendWindow& legend = Legend();
    // The group goes first, while the window it holds still exists.
    DeleteGroup(legend, mapState().shortcutBar);
    if (legend.window != nullptr && Hooks().destroy != nullptr)
        Hooks().destroy(legend.window);
    legend.window = nullptr;
}

CWnd* mapLegendWindow() {
    return Legend().window;
}

void mapRebuildLegendWindow() {
    if (Legend().window != nullptr && Hooks().rebuild != nullptr)
        Hooks().rebuild(Legend().window);
}
