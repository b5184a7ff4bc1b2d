#pragma once
// A window's placement kept under a section of a settings file (keys Status,
// Flags, MinX, MinY, MaxX, MaxY, Top, Left, Bottom, Right), so frames open
// where the user left them.

class CWnd;

// file null: the program defaults file.
void SaveWindowPlacement(CWnd* window, const char* section, const char* file);
// Once the design-environment frame was restored maximised, every later
// restored window opens maximised too. A placement never stored is 800 by
// 600 at the screen's corner.
void RestoreWindowPlacement(CWnd* window, const char* section, const char* file);
// Whether a design-environment frame has been restored maximised.
bool WasRestoredMaximised();
