#pragma once
// Moving a window to a rectangle given in screen coordinates, whether it is
// a child (placed in its parent's client coordinates) or a window of its own.

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

class CWnd;

CAD_EXPORT void cadMoveChildWindow(CWnd* window, int x, int y, int width, int height, BOOL repaint);
