#pragma once
// Painting a kit bitmap on a device context: the part src of the bitmap
// stretched into dst with a raster operation (SRCCOPY, NOTSRCCOPY ...), the
// bitmap's copies a device draws from (a device-dependent bitmap for a
// screen and a packed device-independent bitmap for a printer), and a bitmap
// made from a device-independent one (a picture rendered off screen).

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
// The pixels of a 24-bit uncompressed DIB (rows bottom first for a positive
// height, top first for a negative one, each padded to 4 bytes) into bitmap,
// made again unless it already holds an image of that size: SUCCESS,
// ERROR_INV_BITS_PER_PIXEL for another depth or a compressed DIB,
// ERROR_INV_RANGE for an empty one, ERROR_NO_MEMORY.
int L_ConvertFromDIB(BITMAPHANDLE* bitmap, const BITMAPINFOHEADER* info, const void* bits);
