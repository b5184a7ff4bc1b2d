#pragma once
// The steps of writing a number in fixed notation: the number scaled to a
// whole one, its digits counted and written. Inline, as a table's fields
// take them for every number of every record.

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace winFixedDigits {

inline constexpr double kTens[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                   1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

inline constexpr std::uint64_t kWholeTens[] = {1ULL,
                                               10ULL,
                                               100ULL,
                                               1000ULL,
                                               10000ULL,
                                               100000ULL,
                                               1000000ULL,
                                               10000000ULL,
                                               100000000ULL,
                                               1000000000ULL,
                                               10000000000ULL,
                                               100000000000ULL,
                                               1000000000000ULL,
                                               10000000000000ULL,
                                               100000000000000ULL,
                                               1000000000000000ULL,
                                               10000000000000000ULL,
                                               100000000000000000ULL,
                                               1000000000000000000ULL,
                                               10000000000000000000ULL};

// Two digits at a time: the text of 0 to 99.
inline constexpr char kDigitPairs[] =
    "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
    "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
    "8081828384858687888990919293949596979899";

}  // namespace winFixedDigits

// |value| x 10^decimals rounded to a whole number as fixed notation rounds
// it; false when that cannot be told or decimals is outside 0 to 15.
// The product, rounded once, lies within half a unit in its last place of
// the exact one, so when its fraction is farther than that from a half both
// round alike.
inline bool winScaledWhole(double value, int decimals, std::uint64_t& whole) {
    if (decimals < 0 || decimals > 15)
        return false;
    const double scaled = std::fabs(value) * winFixedDigits::kTens[decimals];
    if (!(scaled < 0x1p52))
        return false;
    // Not negative and below 2^52: truncation is its floor, and the signed
    // conversions both ways are exact and one instruction each, where the
    // unsigned ones take several.
    const auto below = static_cast<std::int64_t>(scaled);
    const double fraction = scaled - static_cast<double>(below);
    if (std::fabs(fraction - 0.5) <= scaled * 0x1p-52)
        return false;
    whole = static_cast<std::uint64_t>(below) + (fraction > 0.5 ? 1 : 0);
    return true;
}

// The count of decimal digits of whole (1 for 0): from its bit width, which
// gives the count or one less, and one comparison. An odd number (0 made 1)
// has the count of its even neighbour, as no power of ten above 1 is odd.
inline int winDigitCount(std::uint64_t whole) {
    const std::uint64_t odd = whole | 1;
    const int below = std::bit_width(odd) * 1233 >> 12;  // 1233 / 4096 is just below log10(2)
    return below + (odd >= winFixedDigits::kWholeTens[below] ? 1 : 0);
}

// The last count digits of whole written from the right, ending at at, and
// taken off whole; the new start. The digits go through a copy of whole:
// the characters written could be it, for all the compiler knows, which
// would read it back at every pair. Below 2^32, as most numbers a field
// holds are, a pair takes a narrow division, which costs half a wide one.
inline char* winPutDigits(std::uint64_t& whole, int count, char* at) {
    std::uint64_t rest = whole;
    for (; count >= 2 && rest > 0xFFFFFFFFU; count -= 2, rest /= 100)
        std::memcpy(at -= 2, winFixedDigits::kDigitPairs + 2 * (rest % 100), 2);
    if (rest <= 0xFFFFFFFFU) {
        auto narrow = static_cast<std::uint32_t>(rest);
        for (; count >= 2; count -= 2, narrow /= 100)
            std::memcpy(at -= 2, winFixedDigits::kDigitPairs + 2 * (narrow % 100), 2);
        rest = narrow;
    }
    if (count == 1) {
        *--at = static_cast<char>('0' + rest % 10);
        rest /= 10;
    }
    whole = rest;
    return at;
}
