#pragma once
// Rectangular windows and rectangles: clipping a line to a window, and the
// overlap and containment tests of rectangles.

#include "core/geometry_records.h"

// The window is (minimum corner, maximum corner). Mode 0 gives the part inside
// as the first result; mode 1 the parts outside, before the window as the first
// and after it as the second. Results not given are all zero; a line that
// misses the window comes back whole as the first result in mode 1.
void tg_clipwindow(const LINE_2D_record* window, const LINE_2D_record* line, int mode, LINE_2D_record* first,
                   LINE_2D_record* second);
// 1 with the overlap of two normalised rectangles (touching rectangles overlap
// in a rectangle of zero width or height); 0 with a zero rectangle otherwise.
int tg_rect_intersect_2d(const RECT_2D_record* first, const RECT_2D_record* second, RECT_2D_record* result);
// Each pair of bounds is accepted in either order.
int point_in_rect(const _bsRECT& rect, const PNT_2D_record& point);
int rect_in_rect(const _bsRECT& outer, const _bsRECT& inner);
