#pragma once
// The fields of the text lines the exchange files hold: numbers read as the
// C library reads them, what is no finite number being 0 (a damaged field
// never becomes a coordinate beyond the numbers), and texts trimmed.

#include <optional>
#include <string_view>

// As the C library reads it: white space before it, "12abc" is 12, "12 5"
// is 12; nothing readable, or a value that is no finite number, is 0.
double coreTextNumber(std::string_view text);
// The text, blanks at its ends aside, as one finite number; none when it is
// empty or holds anything else ("12abc", "nan", "1e999").
std::optional<double> coreTextWholeNumber(std::string_view text);
// The same after the blanks are gone: "1 234.5" is 1234.5.
double coreTextNumberWithoutBlanks(std::string_view text);

// Blanks before it, a sign, its digits: "12abc" is 12; 0 when there is none
// or it passes the 32-bit range.
int coreTextInteger(std::string_view text);

// The text without the white space at its ends.
std::string_view coreTrimmedText(std::string_view text);
