#pragma once
// What the store and the loader ask of the CAD windows of the process: a
// point through the point input of the engine's window (typed-ahead points,
// else a click), or, for an engine without a window, as two numbers from the
// engine's prompts; and whether another window has a drawing open.

#include <string>

class tDrawingDocument;
class CCadWindow;

// 0 with the point (drawing units) in x and y; non-zero when cancelled.
int cadAskDrawingPoint(tDrawingDocument& engine, const char* prompt, double& x, double& y);
// The CAD window that shows the engine, or null.
CCadWindow* cadWindowOfEngine(tDrawingDocument& engine);
// True when a window of another engine has the drawing of this path open
// (compared without regard to case).
bool cadIsLoadedElsewhere(tDrawingDocument& engine, const std::string& path);
