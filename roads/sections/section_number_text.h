#pragma once
// Numbers of the section listings written as printf's "%*.3lf" and "%*d"
// write them, without printf's cost on the hundreds of rows a chainage
// lists: whole thousandths where the value is well inside a thousandth's
// rounding, printf itself at a tie, for large values and for what is not a
// number.

#include <cmath>
#include <cstdio>
#include <string>

// Appends value as "%<width>.3lf" writes it.
inline void AppendFixed3(std::string& text, double value, int width) {
    char digits[48];
    int length = 0;
    const double scaled = value * 1000.0;
    const double whole = std::floor(scaled);
    const double fraction = scaled - whole;
    if (std::isfinite(value) && std::fabs(value) < 1e7 && std::fabs(fraction - 0.5) > 1e-6) {
        long long thousandths = static_cast<long long>(fraction > 0.5 ? whole + 1 : whole);
        const bool negative = std::signbit(value);
        if (thousandths < 0)
            thousandths = -thousandths;
        char reversed[32];
        int n = 0;
        do {
            reversed[n++] = static_cast<char>('0' + thousandths % 10);
            thousandths /= 10;
            if (n == 3)
                reversed[n++] = '.';
        } while (thousandths > 0 || n <= 4);
        if (negative)
            digits[length++] = '-';
        while (n > 0)
            digits[length++] = reversed[--n];
    } else {
        length = std::snprintf(digits, sizeof digits, "%.3lf", value);
    }
    if (length < width)
        text.append(static_cast<std::size_t>(width - length), ' ');
    text.append(digits, static_cast<std::size_t>(length));
}

// Appends number as "%<width>d" writes it.
inline void AppendInt(std::string& text, int number, int width) {
    char digits[16];
    const int length = std::snprintf(digits, sizeof digits, "%d", number);
    if (length < width)
        text.append(static_cast<std::size_t>(width - length), ' ');
    text.append(digits, static_cast<std::size_t>(length));
}
