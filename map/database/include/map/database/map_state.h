#pragma once
// What the MAP library keeps from start-up and while a project is open: the
// windows the main program handed over, the one project database and the
// open project's display settings.

#include <memory>

#include "map/database/map_display_settings.h"

class CMDIFrameWnd;
class CCadWindow;
class COXShortcutBar;
class COutputWnd;
class CVLDatabase;

struct MapState {
    // The owner of every message box and parent of every dialog.
    CMDIFrameWnd* frame = nullptr;
    // Where the map is drawn and where Escape is asked.
    CCadWindow* cad = nullptr;
    // The parent of the legend list window and holder of its group.
    COXShortcutBar* shortcutBar = nullptr;
    // Where map commands write their listings.
    COutputWnd* output = nullptr;
    std::unique_ptr<CVLDatabase> database;
    int projectOpen = 0;
    // The CAD window's effective vertex count: the vertex buffer's default
    // size and its growth step.
    int vertexStep = 2100;
    int toolTips = 1;
    MapDisplaySettings display;
    // 1 while the paint hook draws: a close made meanwhile only stops the paint.
    int drawingBusy = 0;
};

MapState& mapState();
