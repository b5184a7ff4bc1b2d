#pragma once
// The Survey library's entry: the windows every survey command works with,
// the settings read at start-up and the library's file version.

#include <string>

class CMDIFrameWnd;
class CCadWindow;
class COutputWnd;

// The library's application object, one per loaded library. It is not the
// program's CWinApp: the program has one application object, the main
// program's, and this one must not take its place.
class CSurveyApp {};

CSurveyApp& surveyApp();

// Called once at start-up after the Terrain library and before the Vazuv
// library; keeps the windows (they stay the main program's) and reads
// [Global] DefaultPen (its low byte) and [Global] ToolTips. It checks
// nothing; running again replaces the windows and rereads the settings.
void initSurveyAPI(CMDIFrameWnd* frame, CCadWindow* cad, COutputWnd* output);

// The file version of the Survey library, "Unknown" when it has none.
std::string surveyGetAppVersion();
