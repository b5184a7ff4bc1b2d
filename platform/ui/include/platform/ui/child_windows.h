#pragma once
// The child windows of a window, as Windows lists them from GW_CHILD on:
// the controls of a dialog and the windows made in it, oldest first.

#include <vector>

#include "platform/ui/wnd.h"

std::vector<CWnd*> uiChildWindows(const CWnd& parent);
