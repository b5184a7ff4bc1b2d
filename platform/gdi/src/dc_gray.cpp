// Greyed output: drawn into a memory context, then every other inked pixel
// in the brush's colour, the chequered look of disabled text.
#include "platform/gdi/dc.h"

BOOL CDC::GrayString(CBrush* brush, GrayStringProc output, LPARAM data, int count, int x, int y, int width,
                     int height) {
    if (output == nullptr || width <= 0 || height <= 0)
        return FALSE;
    constexpr COLORREF kWhite = RGB(255, 255, 255);
    CDC memory;
    CBitmap bitmap;
    if (!memory.CreateCompatibleDC(this) || !bitmap.CreateCompatibleBitmap(this, width, height))
        return FALSE;
    CBitmap* old = memory.SelectObject(&bitmap);
    memory.FillSolidRect(0, 0, width, height, kWhite);
    memory.SetTextColor(RGB(0, 0, 0));
    memory.SetBkMode(TRANSPARENT);
    const BOOL drawn = output(memory.GetSafeHdc(), data, count);
    if (drawn) {
        const COLORREF grey = brush != nullptr ? brush->Description().lbColor : RGB(128, 128, 128);
        for (int py = 0; py < height; ++py) {
            for (int px = (py & 1); px < width; px += 2) {
                if (memory.GetPixel(px, py) != kWhite)
                    SetPixel(x + px, y + py, grey);
            }
        }
    }
    memory.SelectObject(old);
    return drawn;
}
