#pragma once
// The Terrain library's entry: the main frame, CAD window and report window
// every terrain command works with, and the library's file version.

#include <string>

class CMDIFrameWnd;
class CCadWindow;
class COutputWnd;

// Called once at start-up after the Database library; may run again, which
// replaces the windows and rereads [Global] DefaultPen and [Global] ToolTips.
// The windows stay the main program's.
void initTerrainAPI(CMDIFrameWnd* frame, CCadWindow* cad, COutputWnd* output);

// The file version of the Terrain library, "Unknown" when it has none.
std::string terrainGetAppVersion();
