#pragma once
// Numbers in fixed notation with a given count of decimals, as "%.*f"
// writes them, without the C library's general conversion: most numbers a
// table or a listing holds are short, and for those the digits come from
// one scaled whole number. Where that cannot be sure of the digits (a
// rounding tie within the last place, too many digits, not a number), the
// answer says so and the caller takes the general conversion.

#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/win/fixed_digits.h"

// The most characters winFixedText writes, and the room its writing takes:
// the digits go in blocks of sixteen, past the number's own end.
constexpr int kWinFixedTextMost = 40;

// A number ready for its text: its length known before it is written, so
// that a padded field can take it in place.
struct tWinFixedNumber {
    std::uint64_t whole = 0;  // |value| x 10^decimals, rounded
    int decimals = 0;
    int wholeDigits = 1;  // before the point, at least the one zero
    bool negative = false;
    int size = 0;  // the characters of its text
};

// false when the general conversion must write value. The sign is the
// value's own, as the C library keeps it: -0.0001 with three decimals is
// "-0.000".
inline bool winPrepareFixed(double value, int decimals, tWinFixedNumber& number) {
    if (!winScaledWhole(value, decimals, number.whole))
        return false;
    const int digits = winDigitCount(number.whole);
    number.decimals = decimals;
    number.wholeDigits = digits > decimals ? digits - decimals : 1;
    number.negative = std::signbit(value);
    number.size = (number.negative ? 1 : 0) + number.wholeDigits + (decimals > 0 ? 1 + decimals : 0);
    return true;
}

// The eight decimal digits of eight < 10^8, leading zeros kept, as eight
// characters in the order they are read (first in the lowest byte): split
// in halves, quarters and digits within one word rather than one digit or
// pair at a time.
inline std::uint64_t winEightDigits(std::uint32_t eight) {
    std::uint64_t lanes = (eight / 10000) | (std::uint64_t{eight % 10000} << 32);
    // In each 32-bit lane, below 10^4: x * 10486 >> 20 is x / 100.
    std::uint64_t high = (lanes * 10486 >> 20) & 0x0000007F0000007FULL;
    lanes = high | ((lanes - high * 100) << 16);
    // In each 16-bit lane, below 100: x * 103 >> 10 is x / 10.
    high = (lanes * 103 >> 10) & 0x000F000F000F000FULL;
    lanes = high | ((lanes - high * 10) << 8);
    return lanes + 0x3030303030303030ULL;
}

// number's text at out, which has room for kWinFixedTextMost characters;
// the characters past its size are left as they come.
inline void winWriteFixed(const tWinFixedNumber& number, char* out) {
    // Sixteen digits, leading zeros kept (the scaled whole is below 2^52),
    // and sixteen more bytes to copy from in blocks.
    char digits[32] = {};
    const std::uint64_t low = number.whole % 100000000;
    const std::uint64_t high = number.whole / 100000000;
    const std::uint64_t lowText = winEightDigits(static_cast<std::uint32_t>(low));
    const std::uint64_t highText = high == 0 ? 0x3030303030303030ULL : winEightDigits(static_cast<std::uint32_t>(high));
    std::memcpy(digits, &highText, 8);
    std::memcpy(digits + 8, &lowText, 8);
    char* at = out;
    if (number.negative)
        *at++ = '-';
    std::memcpy(at, digits + 16 - number.decimals - number.wholeDigits, 16);
    at += number.wholeDigits;
    if (number.decimals > 0) {
        *at++ = '.';
        std::memcpy(at, digits + 16 - number.decimals, 16);
    }
}

// value as "%.*f" writes it with decimals decimals at out (no terminating
// NUL), out having room for kWinFixedTextMost characters: its length, or -1
// when the general conversion must write it.
int winFixedText(double value, int decimals, char* out);
