#include "number_text.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "platform/win/field_blanks.h"
#include "platform/win/fixed_text.h"

// Numbers go through to_chars and from_chars: the desktop's locale may write
// decimals with a comma, a dBASE file never does.

namespace tvxbase {
namespace {

using winFixedDigits::kTens;

std::string Stars(int width) {
    return std::string(static_cast<std::size_t>(width), '*');
}

// A number of at most 15 digits with no exponent, as fields hold them, read
// without from_chars: its digits and its power of ten are exact doubles, so
// the one division rounds to the same nearest double. False for any other
// text, which from_chars reads.
bool ShortDecimal(const char* at, const char* end, double& value) {
    const bool negative = at < end && *at == '-';
    if (negative)
        ++at;
    // The digits before and after the point in two runs; more than 15 wrap
    // around harmlessly, as they are then refused.
    std::uint64_t digits = 0;
    const auto digitRun = [&] {
        const char* const start = at;
        for (; at < end && static_cast<unsigned char>(*at - '0') <= 9; ++at)
            digits = digits * 10 + static_cast<unsigned char>(*at - '0');
        return static_cast<int>(at - start);
    };
    int count = digitRun(), decimals = 0;
    if (at < end && *at == '.') {
        ++at;
        decimals = digitRun();
        count += decimals;
    }
    if (count == 0 || count > 15 || (at < end && (*at == 'e' || *at == 'E')))
        return false;
    value = static_cast<double>(digits) / kTens[decimals];
    if (negative)
        value = -value;
    return true;
}

constexpr int kMostDecimals = 255;  // a field's decimals are one byte

// Blanks from out up to at in a few stores of eight, four, two or one that
// may overlap: a number field's blanks cost less so than a call to memset.
void PutBlanks(char* out, char* at) {
    const auto count = static_cast<std::size_t>(at - out);
    if (count > 16) {
        std::memset(out, ' ', count);
    } else if (count >= 8) {
        std::memcpy(out, &kWinEightBlanks, 8);
        std::memcpy(at - 8, &kWinEightBlanks, 8);
    } else if (count >= 4) {
        std::memcpy(out, &kWinEightBlanks, 4);
        std::memcpy(at - 4, &kWinEightBlanks, 4);
    } else if (count >= 2) {
        std::memcpy(out, &kWinEightBlanks, 2);
        std::memcpy(at - 2, &kWinEightBlanks, 2);
    } else if (count == 1) {
        *out = ' ';
    }
}

// A scaled whole number's digits (at most 16) ending at end, the point
// before its last decimals (at most 7), written in words of eight digits:
// the point let into the last word by shifting the decimals up a byte.
// The digits start with zeros up to the word's start, at end less 8 or 16,
// and the point's place; the caller blanks them.
void PutDigitWords(std::uint64_t whole, int decimals, char* end) {
    const std::uint64_t last = winEightDigits(static_cast<std::uint32_t>(whole % 100000000));
    char* start = end - 8;
    if (decimals == 0) {
        std::memcpy(start, &last, 8);
    } else {
        const int wholeBytes = 8 * (8 - decimals);
        const std::uint64_t before = last & ((std::uint64_t{1} << wholeBytes) - 1);
        // The last decimal goes past the word, into the byte at end less 1.
        const std::uint64_t shifted = (last >> wholeBytes << 8) << wholeBytes;
        const std::uint64_t word = before | std::uint64_t{'.'} << wholeBytes | shifted;
        std::memcpy(--start, &word, 8);
        end[-1] = static_cast<char>(last >> 56);
    }
    if (whole >= 100000000) {
        const std::uint64_t first = winEightDigits(static_cast<std::uint32_t>(whole / 100000000));
        std::memcpy(start - 8, &first, 8);
    }
}

// The scaled whole number right-aligned in room bytes at out, the point
// before its last decimals, written from the right in place; asterisks
// when it does not fit. As in PutRightAligned, a zero before the point is
// left out when only it does not fit.
void PutScaled(std::uint64_t whole, int decimals, bool negative, std::size_t room, char* out) {
    const int digits = winDigitCount(whole);
    const int wholeDigits = std::max(1, digits - decimals);
    std::size_t size = static_cast<std::size_t>(wholeDigits + (decimals > 0 ? 1 + decimals : 0)) + (negative ? 1 : 0);
    const bool zeroLeftOut = size == room + 1 && decimals > 0 && digits <= decimals;
    if (zeroLeftOut)
        --size;
    if (size > room) {
        std::memset(out, '*', room);
        return;
    }
    char* at = out + room;
    const std::size_t wordsRoom = (digits > 8 ? 16 : 8) + (decimals > 0 ? 1 : 0);
    if (!zeroLeftOut && decimals <= 7 && room >= wordsRoom) {
        PutDigitWords(whole, decimals, at);
        at -= wholeDigits + (decimals > 0 ? 1 + decimals : 0);
    } else {
        at = winPutDigits(whole, decimals, at);
        if (decimals > 0)
            *--at = '.';
        if (!zeroLeftOut)
            at = winPutDigits(whole, wholeDigits, at);
    }
    if (negative)
        *--at = '-';
    PutBlanks(out, at);
}

// A number right-aligned in room bytes at out; asterisks when it does not
// fit. A field with all but one place for decimals holds ".0125": the zero
// before the point is left out when only it does not fit.
void PutRightAligned(std::string_view number, std::size_t room, char* out) {
    const bool negative = number.starts_with('-');
    std::string_view digits = number.substr(negative ? 1 : 0);
    if (number.size() == room + 1 && digits.starts_with("0."))
        digits.remove_prefix(1);
    const std::size_t size = digits.size() + (negative ? 1 : 0);
    if (size > room) {
        std::memset(out, '*', room);
        return;
    }
    std::memset(out, ' ', room - size);
    char* at = out + room - size;
    if (negative)
        *at++ = '-';
    std::memcpy(at, digits.data(), digits.size());
}

void AppendRightAligned(std::string_view text, int width, std::string& out) {
    const auto room = static_cast<std::size_t>(width);
    if (text.size() > room) {
        out.append(room, '*');
        return;
    }
    out.append(room - text.size(), ' ');
    out.append(text);
}

}  // namespace

std::string RightAligned(const std::string& text, int width) {
    std::string aligned;
    AppendRightAligned(text, width, aligned);
    return aligned;
}

std::string NumberText(double value, int width, int decimals) {
    std::string text;
    AppendNumberText(value, width, decimals, text);
    return text;
}

void AppendNumberText(double value, int width, int decimals, std::string& out) {
    const std::size_t at = out.size();
    out.resize(at + static_cast<std::size_t>(width));
    WriteNumberText(value, width, decimals, out.data() + at);
}

namespace {

// A number that cannot be written through its scaled whole number, by the
// general conversion. Apart, so that the short numbers' way takes none of
// its stack.
[[gnu::noinline]] void WriteNumberTextInFull(double value, std::size_t room, int decimals, char* out) {
    // Room for any double written in full (at most 309 digits before the
    // point) with a field's most decimals; more do not fit any field.
    char text[kMostDecimals + 330];
    const auto [end, error] = std::isfinite(value) && decimals >= 0 && decimals <= kMostDecimals
                                  ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals)
                                  : std::to_chars_result{text, std::errc::value_too_large};
    if (error != std::errc()) {
        std::memset(out, '*', room);
        return;
    }
    PutRightAligned(std::string_view(text, static_cast<std::size_t>(end - text)), room, out);
}

}  // namespace

// Most numbers are short: they are written through their scaled whole
// number, the others by the general conversion, with the same digits.
void WriteNumberText(double value, int width, int decimals, char* out) {
    const auto room = static_cast<std::size_t>(width);
    std::uint64_t whole = 0;
    if (winScaledWhole(value, decimals, whole))
        return PutScaled(whole, decimals, std::signbit(value), room, out);
    WriteNumberTextInFull(value, room, decimals, out);
}

std::string WholeText(long value, int width, int decimals) {
    if (decimals > 0)
        return NumberText(static_cast<double>(value), width, decimals);
    char text[24];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return error == std::errc() ? RightAligned(std::string(text, end), width) : Stars(width);
}

std::string ShortestText(double value, int width) {
    char text[40];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value, std::chars_format::general, 15);
    return error == std::errc() ? RightAligned(std::string(text, end), width) : Stars(width);
}

bool AllBlanks(std::string_view text) {
    return winPastLeadingBlanks(text.data(), text.data() + text.size()) == text.data() + text.size();
}

// Fifteen digits survive a double both ways, so a text of them the reading
// and the writing take from the same decimals to the same decimals.
bool IsWrittenNumber(std::string_view text, int decimals) {
    const char* const end = text.data() + text.size();
    const char* at = winPastLeadingBlanks(text.data(), end);
    if (at == end || decimals < 0)
        return false;
    if (*at == '-')
        ++at;
    const auto pastDigits = [end](const char* from) {
        while (from < end && static_cast<unsigned char>(*from - '0') <= 9)
            ++from;
        return from;
    };
    const char* const first = at;
    at = pastDigits(at);
    const auto whole = at - first;
    if (whole == 0 || (whole > 1 && *first == '0'))
        return false;
    if (decimals > 0 && (at == end || *at++ != '.'))
        return false;
    const char* const point = at;
    at = pastDigits(at);
    return at == end && at - point == decimals && whole + (at - point) <= 15;
}

double TextNumber(std::string_view text) {
    const char* at = text.data();
    const char* const end = at + text.size();
    // Any white space before the number, as the C library's readers skip it.
    at = winPastLeadingBlanks(at, end);
    // A digit, sign or point is no space in any locale: the locale's test
    // is asked only of other characters.
    const auto plainlyNoSpace = [](char c) { return (c >= '0' && c <= '9') || c == '-' || c == '+' || c == '.'; };
    while (at < end && !plainlyNoSpace(*at) && std::isspace(static_cast<unsigned char>(*at)))
        ++at;
    if (at < end && *at == '+')
        ++at;
    double value = 0.0;
    if (ShortDecimal(at, end, value))
        return value;
    const auto [stop, error] = std::from_chars(at, end, value);
    return error != std::errc() || stop == at || !std::isfinite(value) ? 0.0 : value;
}

std::string NumberKey(double value) {
    std::string key;
    AppendNumberKey(value, key);
    return key;
}

void AppendNumberKey(double value, std::string& out) {
    if (value == 0.0)
        value = 0.0;  // one key for both zeros
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Negative numbers sort backwards by their bits, and below the positive ones.
    bits = (bits >> 63) ? ~bits : bits | (std::uint64_t{1} << 63);
    for (int i = 0; i < 8; ++i)
        out.push_back(static_cast<char>(bits >> (8 * (7 - i))));
}

}  // namespace tvxbase
