#pragma once
// The font a window or control shows its text in, read and set as a LOGFONT
// (the WM_GETFONT and WM_SETFONT of the programs' system). Heights are pixels:
// negative the character height, positive the cell height.

#include "platform/gdi/gdi_defs.h"
#include "platform/ui/wnd.h"

// False for a window that does not exist.
BOOL GetWindowFont(CWnd* window, LOGFONT& font);
BOOL SetWindowFont(CWnd* window, const LOGFONT& font);
