#pragma once
// Painting a kit bitmap on a device context: the part src of the bitmap
// stretched into dst with a raster operation (SRCCOPY, NOTSRCCOPY ...), and
// the bitmap's copies a device draws from: a device-dependent bitmap for a
// screen and a packed device-independent bitmap for a printer.

#include <cstdint>
#include <vector>

#include "platform/gdi/dc.h"
#include "platform/imaging/kit_bitmap.h"

int L_PaintDC(CDC* dc, const BITMAPHANDLE* bitmap, const RECT* src, const RECT* dst, DWORD rop);
// The pixels as a device-dependent bitmap for dc (ddb must not be created yet).
int L_ConvertToDDB(CDC* dc, const BITMAPHANDLE* bitmap, CBitmap* ddb);
// The pixels as a packed DIB: its BITMAPINFOHEADER (24 bits, rows top first)
// followed by the rows, each padded to 4 bytes.
int L_ConvertToDIB(const BITMAPHANDLE* bitmap, std::vector<std::uint8_t>* dib);
