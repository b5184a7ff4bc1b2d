#pragma once
// What a cache file is checked against: the coordinate table's row count and
// largest ID as they stand now, whichever connection changed them.

#include <cstdint>
#include <string>

struct tCoordTableCount {
    bool read = false;  // false when the table could not be asked
    std::int32_t rows = 0;
    std::int32_t largestId = 0;  // 0 for an empty table
};

tCoordTableCount mapCountCoordRows(const std::string& table);
