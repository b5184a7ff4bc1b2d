/*
 * Divides a byte count by 1024 until its unit fits, PB at most.
 */
#include "byte_size.h"

#include <cstdio>

std::string FormatByteSize(std::uint64_t bytes) {
    static const char* const kUnits[] = {"bytes", "KB", "MB", "GB", "TB", "PB"};
    double v = static_cast<double>(bytes);
    int unit = 0;
    // The small margin makes 2^40 - 1 bytes read 1.000 TB, not 1024.000 GB.
    while (v >= 1024.0 - 1.025e-9 && unit < 5) {
        v /= 1024.0;
        ++unit;
    }
    char text[64];
    std::snprintf(text, sizeof text, "%.3lf %s", v, kUnits[unit]);
    return text;
}
