#pragma once
// Rectangles in packed little-endian file records (fields through the CAD
// store's cadPut and cadGet).

#include <cstddef>

#include "cad/store/byte_io.h"
#include "core/geometry_records.h"

// A rectangle as four doubles: maximum y, minimum y, minimum x, maximum x.
inline void dbfPutRRect(unsigned char* image, std::size_t offset, const RRect& rect) {
    cadPut(image, offset, rect.maxY);
    cadPut(image, offset + 8, rect.minY);
    cadPut(image, offset + 16, rect.minX);
    cadPut(image, offset + 24, rect.maxX);
}

inline RRect dbfGetRRect(const unsigned char* image, std::size_t offset) {
    return RRect{cadGet<double>(image, offset), cadGet<double>(image, offset + 8),
                 cadGet<double>(image, offset + 16), cadGet<double>(image, offset + 24)};
}
