#pragma once
// A window's placement kept under a section of a settings file (keys Status,
// Flags, MinX, MinY, MaxX, MaxY, Top, Left, Bottom, Right), so frames open
// where the user left them.

#include "platform/win/windefs.h"

class CWnd;

// The normal rectangle of a window whose placement was never stored.
inline constexpr RECT kUnstoredPlacement{0, 0, 800, 600};

// file null: the program defaults file.
void SaveWindowPlacement(CWnd* window, const char* section, const char* file);
// Once the design-environment frame was restored maximised, every later
// restored window opens maximised too. Keys not stored take unstored's sides.
void RestoreWindowPlacement(CWnd* window, const char* section, const char* file,
                            const RECT& unstored = kUnstoredPlacement);
// Whether a design-environment frame has been restored maximised.
bool WasRestoredMaximised();
