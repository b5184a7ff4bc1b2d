#pragma once
// The blanks that pad a fixed-width field, passed eight bytes at a time: in
// the eight where they end, the first other byte is told by its bits (the
// bytes stand in memory order, as on the little-endian machines we run on).

#include <bit>
#include <cstdint>
#include <cstring>

inline constexpr std::uint64_t kWinEightBlanks = 0x2020202020202020;

// Where the blanks at the start of [at, end) end.
inline const char* winPastLeadingBlanks(const char* at, const char* end) {
    for (std::uint64_t eight = 0; end - at >= 8; at += 8) {
        std::memcpy(&eight, at, 8);
        if (eight != kWinEightBlanks)
            return at + std::countr_zero(eight ^ kWinEightBlanks) / 8;
    }
    while (at < end && *at == ' ')
        ++at;
    return at;
}

// Where the blanks at the end of [begin, end) start.
inline const char* winBeforeTrailingBlanks(const char* begin, const char* end) {
    for (std::uint64_t eight = 0; end - begin >= 8; end -= 8) {
        std::memcpy(&eight, end - 8, 8);
        if (eight != kWinEightBlanks)
            return end - std::countl_zero(eight ^ kWinEightBlanks) / 8;
    }
    while (end > begin && end[-1] == ' ')
        --end;
    return end;
}
