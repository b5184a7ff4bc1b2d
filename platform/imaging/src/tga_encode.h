#pragma once
// Targa images as the kit writes them (GDAL only reads them): the 18-byte
// header of an uncompressed true-colour image (type 2, 24 bits, no identifier
// or colour map, rows bottom first) and the pixels as blue, green, red bytes.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/imaging/kit_bitmap.h"

inline constexpr std::size_t kTgaHeaderSize = 18;

// The whole file; empty when the bitmap is empty or larger than a Targa file
// holds (65535 pixels a side).
std::vector<std::uint8_t> kitEncodeTga24(const BITMAPHANDLE& bitmap);
