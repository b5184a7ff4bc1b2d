#pragma once
// The clipboard: text and the program's own formats, registered by name.
// As on Windows it is opened by a window, emptied to take new data, and
// closed; the data are bytes (text in UTF-8) instead of global memory blocks.

#include <string>

#include "platform/win/windefs.h"

inline constexpr UINT CF_TEXT = 1;

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// A format number for name (0xC000 to 0xFFFF). The data travel under the
// name, so another program of the suite finds them under its own number.
UINT RegisterClipboardFormat(LPCSTR name);
BOOL IsClipboardFormatAvailable(UINT format);
// Needs the clipboard open; CF_TEXT takes text.
BOOL SetClipboardData(UINT format, const std::string& data);
// Needs the clipboard open; FALSE when the format is not there.
BOOL GetClipboardData(UINT format, std::string& data);
