#pragma once
// How a dialog's controls look beyond their table: a static control showing a
// picture, push buttons their window object paints (BS_OWNERDRAW: the button
// hears WM_DRAWITEM through OnChildNotify before its parent), and which push
// button Enter presses.

#include "platform/ui/tab_ctrl.h"

class CBitmap;
class CDialog;
class CWnd;

inline constexpr DWORD BS_OWNERDRAW = 0x000B;
inline constexpr UINT ODT_BUTTON = 4;
inline constexpr UINT ODS_DISABLED = 0x0004;
inline constexpr UINT ODS_FOCUS = 0x0010;

// The static control shows a copy of the bitmap in place of its text.
void uiSetPicture(CWnd& control, const CBitmap& bitmap);
// Makes the push button id the one Enter presses; the others lose that style.
void uiSetDefaultButton(CDialog& dialog, int id);
