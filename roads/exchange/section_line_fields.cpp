/*
 * Cuts a field out of a line and turns it into a number without ever reporting an error. Text
 * finds the characters by column or delimiter, and Number and Whole pass them to LeadingDecimal
 * and LeadingWhole, which drop blanks, take the sign and convert the rest. The caller supplies the
 * scratch string, so one buffer can serve many fields.
 */
#include "exchange/section_line_fields.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cstdlib>

#include "core/string_functions.h"

namespace {

// The text without its blanks: the text itself when it holds none.
std::string_view WithoutBlanks(std::string_view text, std::string& scratch) {
    // The result views either the text or scratch, so it lasts only until one of them changes.
    // Inner blanks go too: "1 234.5" becomes "1234.5".
    if (text.find(' ') == std::string_view::npos)
        return text;
    scratch.assign(text);
    scratch.erase(std::remove(scratch.begin(), scratch.end(), ' '), scratch.end());
    return scratch;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The sign taken off the front: true when it was a minus.
bool TakeSign(std::string_view& text) {
    // std::from_chars accepts no plus sign, so the sign is taken here, and only one: "--5" leaves
    // "-5", which then reads as 0.
    if (text.empty() || (text.front() != '-' && text.front() != '+'))
        return false;
    const bool negative = text.front() == '-';
    text.remove_prefix(1);
    return negative;
}

}  // namespace

std::string_view SectionLineLayout::Text(std::string_view line, const SectionLineField& place) const {
    if (!fixed)
        return coreFindField(line, place.field, delimiter).value_or(std::string_view());
    const long long first = std::max(place.columns.first, 1);
    // Columns 3 to 10 of "ab12.5" are cut to 3 to 6 and give "12.5".
    const long long last = std::min<long long>(place.columns.last, static_cast<long long>(line.size()));
    if (first > last)
        return {};
    return line.substr(static_cast<std::size_t>(first - 1), static_cast<std::size_t>(last - first + 1));
}

double SectionLineLayout::Number(std::string_view line, const SectionLineField& place,
                                 std::string& scratch) const {
    return LeadingDecimal(Text(line, place), scratch);
}

int SectionLineLayout::Whole(std::string_view line, const SectionLineField& place,
                             std::string& scratch) const {
    return LeadingWhole(Text(line, place), scratch);
}

double LeadingDecimal(std::string_view text, std::string& scratch) {
    std::string_view rest = WithoutBlanks(text, scratch);
    const bool negative = TakeSign(rest);
    // Only digits or a point begin a number: no "inf" or "nan" comes in.
    if (rest.empty() ||
        !(IsDigit(rest.front()) || (rest.front() == '.' && rest.size() > 1 && IsDigit(rest[1]))))
        return 0.0;
    double value = 0.0;
    // Conversion stops at the first character that does not fit, so "12.5m" gives 12.5.
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    if (error != std::errc())
        return 0.0;
    return negative ? -value : value;
}

int LeadingWhole(std::string_view text, std::string& scratch) {
    std::string_view rest = WithoutBlanks(text, scratch);
    const bool negative = TakeSign(rest);
    if (rest.empty() || !IsDigit(rest.front()))
        return 0;
    long long value = 0;
    const auto [end, error] = std::from_chars(rest.data(), rest.data() + rest.size(), value);
    // A digit is known to come first, so the only error left is overflow, which saturates by sign.
    if (error != std::errc())
        return negative ? INT_MIN : INT_MAX;
    value = negative ? -value : value;
    // 3000000000 fits a long long but not an int, and becomes INT_MAX.
    return static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
}

std::size_t TrimmedLength(std::string_view line) {
    const std::size_t first = line.find_first_not_of(' ');
    // A line of blanks must leave here, as the subtraction below would give 1 for it.
    if (first == std::string_view::npos)
        return 0;
    return line.find_last_not_of(' ') - first + 1;
}
