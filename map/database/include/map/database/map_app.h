#pragma once
// The MAP library's entry: start-up, the one project database, opening and
// closing a map project, and the library's file version.

#include <string>

class CMDIFrameWnd;
class CCadWindow;
class COXShortcutBar;
class COutputWnd;
class CVLDatabase;

// Called once at start-up after the Database library: keeps the four
// windows (they stay the main program's), makes the project database, takes
// the CAD window's effective vertex count as the vertex buffer's step and
// reads [Global] ToolTips.
void initMapAPI(CMDIFrameWnd* frame, CCadWindow* cad, COXShortcutBar* shortcutBar, COutputWnd* output);
// The library's one project database; null only before start-up.
CVLDatabase* mapGetDatabase();
// Non-zero while a map project is open.
int mapIsOpen();
// open non-zero: opens the project of that data source name when none is
// open (the database, its parameters row, the themes, the vertex buffer, the
// display settings and the CAD window's paint and snap hooks); 0: closes the
// open project, writing the vertex buffer's capacity back to the project
// file. A close from within the map's own paint (it pumps messages) only
// stops that paint: the project stays open.
void mapInit(int open, const char* project);

// The file version of the MAP library, "Unknown" when it has none.
std::string mapGetAppVersion();
