#pragma once
// One line of a picture the program draws: a thin pen of its own colour and
// style, the context's pen given back after it.

#include "platform/gdi/dc.h"
#include "platform/gdi/gdi_objects.h"

inline void tvPenLine(CDC& dc, COLORREF colour, int style, int x1, int y1, int x2, int y2) {
    CPen pen(style, 1, colour);
    CPen* old = dc.SelectObject(&pen);
    dc.MoveTo(x1, y1);
    dc.LineTo(x2, y2);
    dc.SelectObject(old);
}
