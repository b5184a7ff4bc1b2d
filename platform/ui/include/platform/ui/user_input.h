#pragma once
// Input as the user gives it, for tests: real key and mouse events delivered
// to the part of a window that would receive them, so windows, controls and
// the grid kit react through their own handlers, editors and menus included.

#include <string>
#include <vector>

#include "platform/ui/wnd.h"

// Presses and releases the key (VK_..., 'A' to 'Z', '0' to '9') in the part of
// wnd that has the keyboard focus (wnd itself when none has). character is
// what the key types (0: nothing); keys holds MK_SHIFT and MK_CONTROL.
void uiPressKey(CWnd* wnd, UINT virtualKey, UINT keys = 0, char character = 0);
// Types each character as its key: printable characters, '\n' as Enter,
// '\t' as Tab, '\b' as Backspace.
void uiTypeText(CWnd* wnd, const char* text);
// A mouse button (MK_LBUTTON, MK_RBUTTON, MK_MBUTTON) pressed or released at a
// point of wnd's client area, in the child window or control that lies there.
void uiMouseDown(CWnd* wnd, POINT point, UINT button = MK_LBUTTON, UINT keys = 0);
void uiMouseUp(CWnd* wnd, POINT point, UINT button = MK_LBUTTON, UINT keys = 0);
// The mouse moved to a point of wnd's client area with no button held.
void uiMouseMove(CWnd* wnd, POINT point);
// Press and release; a double click is press, release, double click, release.
void uiClick(CWnd* wnd, POINT point, UINT button = MK_LBUTTON, UINT keys = 0);
void uiDoubleClick(CWnd* wnd, POINT point);
// A scroll bar control's thumb taken hold of and dragged to pos (the dialog
// hears each move), then let go (it hears the end of the drag).
void uiDragScrollThumb(CWnd* scrollBar, int pos);
void uiReleaseScrollThumb(CWnd* scrollBar);
// The mouse resting at the point: a window asked for tips or hints shows them.
void uiHover(CWnd* wnd, POINT point);
// Chooses an item of a frame's menu bar: opens the pop-up titled path[0],
// goes down through the pop-ups named next and picks the item named last (a
// title matches with or without its key hint after the tab), each one
// highlighted on the way. The frame hears WM_INITMENUPOPUP, WM_MENUSELECT
// and the menus closing, and gets the item's WM_COMMAND before this returns.
// FALSE when an item is missing or grayed.
BOOL uiChooseMenuItem(CWnd* frame, const std::vector<std::string>& path);
