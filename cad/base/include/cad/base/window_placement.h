#pragma once
// Window placements kept in the user's CAD.INI (all_paths.h), one
// section per window, so a floating window reopens where the user left it.
// Keys: Sizing (1 when the rest was written), Flags, ShowCmd, MinX, MinY,
// MaxX, MaxY, RectL, RectR, RectT, RectB.

#include "cad/base/cad_export.h"

class CWnd;

// Writes the window's placement; a minimised or maximised window, or one
// whose placement cannot be read, gets Sizing 0 and nothing else.
CAD_EXPORT void cadSaveWindowPlacement(CWnd* window, const char* section);
// With Sizing 1, puts the window back at its stored normal rectangle when the
// stored show state is hidden (0) or normal (1); otherwise leaves it as it is.
CAD_EXPORT void cadRestoreWindowPlacement(CWnd* window, const char* section);
