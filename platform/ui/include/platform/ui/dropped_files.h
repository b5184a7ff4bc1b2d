#pragma once
// Files dropped on a window from the desktop. A window that accepts them gets
// WM_DROPFILES with a drop handle (wParam); the handler reads the files and
// the drop point through it while it handles the message.

#include "platform/ui/wnd.h"

struct HDROP__;
using HDROP = HDROP__*;

inline constexpr UINT WM_DROPFILES = 0x0233;
inline constexpr DWORD WS_EX_ACCEPTFILES = 0x00000010;

// The window accepts dropped files (its extended style then holds
// WS_EX_ACCEPTFILES), or no longer.
void DragAcceptFiles(HWND window, BOOL accept);
// Index 0xFFFFFFFF: the number of files. Otherwise the length of that file's
// path, or, with a buffer, the number of its characters copied (at most
// size - 1, terminated); 0 for an index beyond the files.
UINT DragQueryFile(HDROP drop, UINT index, LPSTR file, UINT size);
// The drop point in the window's client coordinates; TRUE when it lies in
// the client area.
BOOL DragQueryPoint(HDROP drop, POINT* point);
