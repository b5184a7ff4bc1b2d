#pragma once
// The clipboard: text and the program's own formats, registered by name.
// As on Windows it is opened by a window, emptied to take new data, and
// closed; the data are bytes (text in UTF-8) instead of global memory blocks.

#include <string>

#include "platform/win/windefs.h"

class CBitmap;

inline constexpr UINT CF_TEXT = 1;
// Pictures for other programs: CF_BITMAP a bitmap (an image on the desktop's
// clipboard), CF_ENHMETAFILE an SVG document's text, CF_METAFILEPICT the
// bytes of a Windows metafile (an "image/x-wmf", placeable header or not).
inline constexpr UINT CF_BITMAP = 2;
inline constexpr UINT CF_METAFILEPICT = 3;
inline constexpr UINT CF_ENHMETAFILE = 14;

BOOL OpenClipboard(HWND owner);
BOOL CloseClipboard();
BOOL EmptyClipboard();
// A format number for name (0xC000 to 0xFFFF). The data travel under the
// name, so another program of the suite finds them under its own number.
UINT RegisterClipboardFormat(LPCSTR name);
BOOL IsClipboardFormatAvailable(UINT format);
// Needs the clipboard open; CF_TEXT takes text.
BOOL SetClipboardData(UINT format, const std::string& data);
// CF_BITMAP: the bitmap's pixels; needs the clipboard open.
BOOL SetClipboardData(UINT format, const CBitmap& bitmap);
// Needs the clipboard open; FALSE when the format is not there (CF_BITMAP is
// read only as pixels, not here).
BOOL GetClipboardData(UINT format, std::string& data);
