#pragma once
// The built-in "Color" toolbar's picture: two rows (or columns, when it
// stands upright) of 16 cells for the CAD window's pens 1 to 31 and pen 256,
// and an end strip for the pen dialog; and what a click on it runs.

#include <string>

#include "platform/gdi/mfc_types.h"

class CCadWindow;
class CDC;

inline constexpr int kColourToolbarLength = 288;
inline constexpr int kColourToolbarDepth = 42;
// The pen of the last cell, which stands for the pens by layer.
inline constexpr int kPenByLayer = 256;

// The pen whose cell holds the point of the client area, 0 on the end strip,
// -1 elsewhere.
int ColourToolbarPenAt(const CRect& client, CPoint point);
// The command line a left click at the point runs: "#Pen n" on a cell,
// "#PEN" on the end strip, empty elsewhere.
std::string ColourToolbarCommand(const CRect& client, CPoint point);
// Paints the cells in the window's pen colours with their numbers, the
// current pen's cell highlighted, and the end strip.
void PaintColourToolbar(CDC& dc, const CRect& client, CCadWindow& window);
