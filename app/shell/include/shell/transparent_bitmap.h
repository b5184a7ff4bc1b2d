#pragma once
// Draws a bitmap leaving the pixels of one colour (the key) transparent.

#include "platform/gdi/gdi_defs.h"

class CBitmap;
class CDC;

// Draws bitmap with its top-left corner at (x, y) of dc; where it holds the
// key colour the picture under it stays. The bitmap is left as it was.
void DrawTransparentBitmap(CDC* dc, CBitmap* bitmap, int x, int y, COLORREF key);
