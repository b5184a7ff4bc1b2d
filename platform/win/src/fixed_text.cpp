#include "platform/win/fixed_text.h"

#include <cmath>
#include <cstring>

// The sign is the value's own, as the C library keeps it: -0.0001 with
// three decimals is "-0.000".
int winFixedText(double value, int decimals, char* out) {
    std::uint64_t whole = 0;
    if (!winScaledWhole(value, decimals, whole))
        return -1;
    const int digits = winDigitCount(whole);
    const int wholeDigits = digits > decimals ? digits - decimals : 1;
    const bool negative = std::signbit(value);
    const int size = (negative ? 1 : 0) + wholeDigits + (decimals > 0 ? 1 + decimals : 0);
    char* at = winPutDigits(whole, decimals, out + size);
    if (decimals > 0)
        *--at = '.';
    winPutDigits(whole, wholeDigits, at);
    if (negative)
        *out = '-';
    return size;
}
