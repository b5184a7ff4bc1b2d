#pragma once
// What a window shows, copied once and read pixel by pixel: for the tests of
// the controls above this layer.

#include "platform/gdi/dc.h"
#include "platform/ui/window_pixels.h"

struct ShownPixels {
    explicit ShownPixels(CWnd& window) : copied(uiCopyWindowPixels(window, pixels) != FALSE) {
        size = pixels.GetBitmapDimension();
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&pixels);
    }
    COLORREF At(int x, int y) const { return dc.GetPixel(x, y); }
    // How many pixels have the colour.
    int Count(COLORREF colour) const {
        int n = 0;
        for (int y = 0; y < size.cy; ++y)
            for (int x = 0; x < size.cx; ++x)
                n += At(x, y) == colour ? 1 : 0;
        return n;
    }

    CBitmap pixels;
    bool copied;
    CSize size;
    CDC dc;
};
