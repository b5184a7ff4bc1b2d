#pragma once
// The legend list window of an open project: a group "MAP Legend" of the
// shortcut bar, made as the project opens and removed as it closes. The
// window itself belongs to the library's windows layer, which sets how it is
// made and destroyed; without them a project opens with no legend group.

#include "platform/win/windefs.h"

class CWnd;
class COXShortcutBar;

struct MapLegendWindowHooks {
    // A visible, bordered child of the bar with the control id; null when it
    // could not be made.
    CWnd* (*create)(COXShortcutBar* bar, UINT id) = nullptr;
    // Clears and destroys it.
    void (*destroy)(CWnd* window) = nullptr;
    // Builds its rows again from the project's theme list.
    void (*rebuild)(CWnd* window) = nullptr;
};

void mapSetLegendWindowHooks(const MapLegendWindowHooks& hooks);
// Makes the window and its group on the library's shortcut bar, expanded.
void mapMakeLegendWindow();
// The window's group put back on the bar (show non-zero) or taken off it,
// the window kept; nothing without the window.
void mapShowLegendGroup(int show);
// Removes the group and destroys the window (what is left of either).
void mapRemoveLegendWindow();
// The window while a project shows it, else null.
CWnd* mapLegendWindow();
// Its rows built again from the theme list, when it exists.
void mapRebuildLegendWindow();
