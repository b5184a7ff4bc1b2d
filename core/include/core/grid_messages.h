#pragma once
// What the suite's grids tell their parent windows, and the column types
// callers give them. Parents in every library handle these messages.

#include "platform/win/windefs.h"

// The current cell moved: wParam the 1-based row, lParam the 1-based column
// of the cell left.
inline constexpr UINT WM_GRIDCELLCHANGED = WM_USER + 100;
// The right button was released over a cell: wParam row, lParam column, 1-based.
inline constexpr UINT WM_GRIDRBUTTONUP = WM_USER + 102;

// Column types: the check made on leaving a cell and how a text is set.
inline constexpr int GRIDCOL_TEXT = 100;
inline constexpr int GRIDCOL_NUMBER = 101;
inline constexpr int GRIDCOL_YESNO = 102;
inline constexpr int GRIDCOL_TIME = 103;
