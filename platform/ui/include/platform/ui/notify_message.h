#pragma once
// A notification sent to a window: it is handled before the call returns, as
// every window lives on the user-interface thread.

#include "platform/win/windefs.h"

// FALSE when wnd is no window.
BOOL SendNotifyMessage(HWND wnd, UINT message, WPARAM wParam, LPARAM lParam);
