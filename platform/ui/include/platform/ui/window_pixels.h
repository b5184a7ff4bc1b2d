#pragma once
// The pixels a window shows, as a bitmap a device context can read.

#include "platform/win/windefs.h"

class CBitmap;
class CWnd;

// Paints the window (with its children) as it shows now into bitmap, which
// must not be created yet: its size is the window's. FALSE when the window
// does not exist.
BOOL uiCopyWindowPixels(CWnd& window, CBitmap& bitmap);
