#pragma once
// Painting a kit bitmap on a device context: the part src of the bitmap
// stretched into dst with a raster operation (SRCCOPY, NOTSRCCOPY ...).

#include "platform/gdi/dc.h"
#include "platform/imaging/kit_bitmap.h"

int L_PaintDC(CDC* dc, const BITMAPHANDLE* bitmap, const RECT* src, const RECT* dst, DWORD rop);
