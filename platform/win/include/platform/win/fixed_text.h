#pragma once
// Numbers in fixed notation with a given count of decimals, as "%.*f"
// writes them, without the C library's general conversion: most numbers a
// table or a listing holds are short, and for those the digits come from
// one scaled whole number. Where that cannot be sure of the digits (a
// rounding tie within the last place, too many digits, not a number), the
// answer says so and the caller takes the general conversion.

#include "platform/win/fixed_digits.h"

// The most characters winFixedText writes.
constexpr int kWinFixedTextMost = 40;
// value as "%.*f" writes it with decimals decimals at out (no terminating
// NUL): its length, or -1 when the general conversion must write it.
int winFixedText(double value, int decimals, char* out);
