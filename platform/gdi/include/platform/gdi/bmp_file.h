#pragma once
// Windows bitmap files (.bmp) read into device-dependent bitmaps: 1, 4, 8,
// 16, 24 and 32 bits per pixel, uncompressed or with bit-field masks, rows
// bottom-up or top-down. Compressed (RLE, JPEG, PNG) files are refused.

#include <cstddef>
#include <cstdint>

#include "platform/gdi/gdi_objects.h"

enum class tBmpReadResult {
    ok,
    cannotOpen,   // the file cannot be opened or read
    damaged,      // not a bitmap file, or cut short
    unsupported,  // a compression or bit depth the reader does not know
};

// Reads the bytes of a whole file into bitmap, which must not be created yet.
tBmpReadResult ReadBmp(const std::uint8_t* data, std::size_t size, CBitmap& bitmap);
tBmpReadResult ReadBmpFile(const char* path, CBitmap& bitmap);
