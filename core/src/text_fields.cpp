/*
 * Reads numbers from text with std::from_chars, which follows no locale and throws nothing.
 * coreTextNumber and coreTextInteger skip white space, read the number at the front and ignore
 * what follows it, giving 0 on failure; coreTextWholeNumber takes the trimmed text only if it is a
 * number from end to end, and so tells a failure from a real 0.
 */
#include "core/text_fields.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

double coreTextNumber(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    // from_chars knows a minus sign but no plus, so a plus is stepped over; "+-5" keeps it and
    // gives 0, not -5.
    if (at + 1 < text.size() && text[at] == '+' && text[at + 1] != '-')
        ++at;
    double value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // "inf" and "nan" parse without an error, so they are turned into 0 here.
    return error == std::errc() && std::isfinite(value) ? value : 0;
}

std::optional<double> coreTextWholeNumber(std::string_view text) {
    text = coreTrimmedText(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-')
        text.remove_prefix(1);
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

double coreTextNumberWithoutBlanks(std::string_view text) {
    std::string digits;
    digits.reserve(text.size());
    for (const char c : text)
        if (c != ' ')
            digits += c;
    return coreTextNumber(digits);
}

int coreTextInteger(std::string_view text) {
    std::size_t at = 0;
    while (at < text.size() && IsSpace(text[at]))
        ++at;
    if (at + 1 < text.size() && text[at] == '+' && text[at + 1] != '-')
        ++at;
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data() + at, text.data() + text.size(), value);
    // The wider type shows a value outside int: "3000000000" gives 0 rather than a clipped number,
    // and "12.7" gives 12.
    return error == std::errc() && value >= INT_MIN && value <= INT_MAX ? static_cast<int>(value) : 0;
}

std::string_view coreTrimmedText(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}
