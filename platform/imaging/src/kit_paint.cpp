#include "platform/imaging/kit_paint.h"

int L_PaintDC(CDC* dc, const BITMAPHANDLE* bitmap, const RECT* src, const RECT* dst, DWORD rop) {
    if (dc == nullptr || bitmap == nullptr || !bitmap->Allocated || src == nullptr || dst == nullptr)
        return ERROR_INV_BITMAP;
    BITMAPINFO info;
    info.bmiHeader.biWidth = bitmap->Width;
    info.bmiHeader.biHeight = -bitmap->Height;  // top row first
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    const int rows = dc->StretchDIBits(dst->left, dst->top, dst->right - dst->left, dst->bottom - dst->top,
                                       src->left, src->top, src->right - src->left, src->bottom - src->top,
                                       bitmap->Data.data(), &info, DIB_RGB_COLORS, rop);
    return rows > 0 ? SUCCESS : ERROR_INV_PARAMETER;
}
