#pragma once
// How a dialog's controls look beyond their table: a static control showing a
// picture, push buttons their window object paints (BS_OWNERDRAW: the button
// hears WM_DRAWITEM through OnChildNotify before its parent), and which push
// button Enter presses.

#include <functional>

#include "platform/ui/tab_ctrl.h"

class CBitmap;
class CDC;
class CDialog;
class CWnd;

inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

// The system's 3-D colours of buttons (GetSysColor).
inline constexpr int COLOR_BTNSHADOW = 16;
inline constexpr int COLOR_3DHILIGHT = 20;
inline constexpr int COLOR_3DDKSHADOW = 21;
inline constexpr int COLOR_3DLIGHT = 22;

// Edges of DrawEdge: raised or sunken, outer and inner lines.
inline constexpr UINT BDR_RAISEDOUTER = 0x0001;
inline constexpr UINT BDR_SUNKENOUTER = 0x0002;
inline constexpr UINT BDR_RAISEDINNER = 0x0004;
inline constexpr UINT BDR_SUNKENINNER = 0x0008;
inline constexpr UINT EDGE_RAISED = BDR_RAISEDOUTER | BDR_RAISEDINNER;
inline constexpr UINT EDGE_SUNKEN = BDR_SUNKENOUTER | BDR_SUNKENINNER;
inline constexpr UINT BF_LEFT = 0x0001;
inline constexpr UINT BF_TOP = 0x0002;
inline constexpr UINT BF_RIGHT = 0x0004;
inline constexpr UINT BF_BOTTOM = 0x0008;
inline constexpr UINT BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;
inline constexpr UINT BF_SOFT = 0x1000;

// Paints over the control each time it has painted itself: the callback
// draws on a device context of the control's client area; an empty callback
// stops it. The callback goes with the control.
void uiSetPaintOver(CWnd& control, std::function<void(CDC& dc)> paint);
// The static control shows a copy of the bitmap in place of its text.
void uiSetPicture(CWnd& control, const CBitmap& bitmap);
// The button (push, check or radio) shows a copy of the bitmap at its own
// size before its text; a check or radio box keeps its mark beside it.
void uiSetButtonPicture(CWnd& button, const CBitmap& bitmap);
// The 3-D edge of a button or field in the system's colours, one line per
// BDR_ part (outer first) on the BF_ sides of rect.
BOOL DrawEdge(HDC dc, RECT* rect, UINT edge, UINT flags);
// The dotted focus frame, drawn inverted (a second call takes it away).
BOOL DrawFocusRect(HDC dc, const RECT* rect);
// Makes the push button id the one Enter presses; the others lose that style.
void uiSetDefaultButton(CDialog& dialog, int id);
