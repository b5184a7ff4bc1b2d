#pragma once
// The four kerbs of an edge-level section, kept as signed little-endian
// words at the head of the level layer's record: written as the levels are
// stored, read back by the kerb listing.

#include <cstdint>

#include "database/road/road_records.h"

enum EdgeKerbWordAt : int {
    kLeftShoulderKerbWord = 0,
    kLeftMedianKerbWord = 2,
    kRightShoulderKerbWord = 4,
    kRightMedianKerbWord = 6,
};

inline void edgePutKerbWord(LAYBASE& record, EdgeKerbWordAt at, int kerb) {
    const auto word = static_cast<std::uint16_t>(static_cast<std::int16_t>(kerb));
    record.data[at] = static_cast<std::uint8_t>(word & 0xff);
    record.data[at + 1] = static_cast<std::uint8_t>(word >> 8);
}

inline int edgeKerbWord(const LAYBASE& record, EdgeKerbWordAt at) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(record.data[at] | (record.data[at + 1] << 8)));
}
