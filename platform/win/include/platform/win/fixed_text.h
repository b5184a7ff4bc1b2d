#pragma once
// Numbers in fixed notation with a given count of decimals, as "%.*f"
// writes them, without the C library's general conversion: most numbers a
// table or a listing holds are short, and for those the digits come from
// one scaled whole number. Where that cannot be sure of the digits (a
// rounding tie within the last place, too many digits, not a number), the
// answer says so and the caller takes the general conversion.

#include <cstdint>

// |value| x 10^decimals rounded to a whole number as fixed notation rounds
// it; false when that cannot be told or decimals is outside 0 to 15.
bool winScaledWhole(double value, int decimals, std::uint64_t& whole);
// The count of decimal digits of whole (1 for 0).
int winDigitCount(std::uint64_t whole);
// The last count digits of whole written from the right, ending at at, and
// taken off whole; the new start.
char* winPutDigits(std::uint64_t& whole, int count, char* at);

// The most characters winFixedText writes.
constexpr int kWinFixedTextMost = 40;
// value as "%.*f" writes it with decimals decimals at out (no terminating
// NUL): its length, or -1 when the general conversion must write it.
int winFixedText(double value, int decimals, char* out);
