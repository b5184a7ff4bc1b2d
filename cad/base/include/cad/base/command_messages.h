#pragma once
// Sending and posting WM_COMMAND as a control or menu would: the parameter is
// the notification code in the high word and the command id in the low word,
// extra goes as the message's second parameter.

#include "cad/base/cad_export.h"
#include "platform/win/windefs.h"

// The window's answer; 0 for a window that does not exist.
CAD_EXPORT LRESULT cadSendCommand(HWND window, int id, int notification, LPARAM extra);
// FALSE when the window does not exist.
CAD_EXPORT BOOL cadPostCommand(HWND window, int id, int notification, LPARAM extra);
