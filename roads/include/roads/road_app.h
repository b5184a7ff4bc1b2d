#pragma once
// The Vazuv library's entry: the windows every road command works with, the
// settings read at start-up, the library's file version and the prompt line
// the road commands talk to the user on.

#include <string>

class CMDIFrameWnd;
class CCadWindow;
class COutputWnd;

// Called once at start-up after the Terrain library; may run again, which
// replaces the windows and rereads the pens and [Global] ToolTips. The
// windows stay the main program's; the number of roads is the Database
// library's (dbfMaxRoads).
void initRoadAPI(CMDIFrameWnd* frame, CCadWindow* cad, COutputWnd* output);

// The file version of the Vazuv library, "Unknown" when it has none.
std::string roadGetAppVersion();

// Keeps a copy of the text for the next RdShowPrompt; null counts as empty.
void RdSetPrompt(const char* text);
// Puts the kept text on the CAD window's prompt line and repaints the window
// at once; an empty text clears the line.
void RdShowPrompt();
