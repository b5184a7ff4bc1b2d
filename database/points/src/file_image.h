#pragma once
// Fields of packed little-endian file records, put and got at their offsets.

#include <cstddef>
#include <cstring>

#include "core/geometry_records.h"

template <typename T>
void dbfPut(unsigned char* image, std::size_t offset, T value) {
    std::memcpy(image + offset, &value,
                sizeof value);  // little-endian hosts only, as every build of the suite
}

template <typename T>
T dbfGet(const unsigned char* image, std::size_t offset) {
    T value;
    std::memcpy(&value, image + offset, sizeof value);
    return value;
}

// A rectangle as four doubles: maximum y, minimum y, minimum x, maximum x.
inline void dbfPutRRect(unsigned char* image, std::size_t offset, const RRect& rect) {
    dbfPut(image, offset, rect.maxY);
    dbfPut(image, offset + 8, rect.minY);
    dbfPut(image, offset + 16, rect.minX);
    dbfPut(image, offset + 24, rect.maxX);
}

inline RRect dbfGetRRect(const unsigned char* image, std::size_t offset) {
    return RRect{dbfGet<double>(image, offset), dbfGet<double>(image, offset + 8),
                 dbfGet<double>(image, offset + 16), dbfGet<double>(image, offset + 24)};
}
