#pragma once
// ZSoft PCX images, which the kit reads itself (GDAL has no PCX driver): one
// bit in one to four planes, two, four or eight bits in one plane (with the
// header's sixteen colours or the file's closing 256-colour palette), and
// eight bits in three or four planes (red, green, blue, a fourth left out);
// run-length coded or not. A damaged or truncated file is refused.

#include <cstddef>
#include <cstdint>

#include "platform/imaging/kit_bitmap.h"

inline constexpr std::size_t kPcxHeaderSize = 128;

struct tPcxHeader {
    int width = 0;
    int height = 0;
    int bitsPerPlane = 0;
    int planes = 0;
};

// True when the bytes begin with a PCX header the kit can decode, which it
// then describes.
bool kitReadPcxHeader(const std::uint8_t* bytes, std::size_t length, tPcxHeader& header);
// The whole image into bitmap: SUCCESS, or ERROR_FILE_FORMAT for a file that
// is not one or is damaged, ERROR_NO_MEMORY.
int kitDecodePcx(const std::uint8_t* bytes, std::size_t length, BITMAPHANDLE& bitmap);
