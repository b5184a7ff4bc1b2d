#pragma once
// A MOSS GENIO alignment file as the road's readers take it: every line
// whole, split at its first "=" into a key and its data as the project's
// settings lines are (a line without "=" is all key), lines of blanks
// dropped; the comma fields of a key or data and the numbers they hold,
// finite or 0, so that a damaged file never gives a coordinate beyond them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct GenioLine {
    std::string key;
    // None without "=".
    std::optional<std::string> data;

    // The line as it was read.
    std::string Text() const { return data ? key + "=" + *data : key; }
};

// The lines of a file's text, its line ends "\n" or "\r\n".
std::vector<GenioLine> roadGenioLines(std::string_view text);
// The lines of the file; none when it cannot be read.
std::optional<std::vector<GenioLine>> roadReadGenioFile(const std::string& path);

// Field (from 1) of the comma-separated text, trimmed of blanks; none when
// the text does not reach it.
std::optional<std::string_view> roadGenioField(std::string_view text, int field);
// The field's number; 0 for a missing field or one holding no finite number.
double roadGenioNumber(std::optional<std::string_view> field);
// The number after the field's first "=" ("X2=12.5" is 12.5); 0 without one.
double roadGenioValue(std::optional<std::string_view> field);
// The number a field holds and nothing else; none for a missing or empty
// field or one damaged ("12abc", "nan", "1e999").
std::optional<double> roadGenioReadNumber(std::optional<std::string_view> field);
// The same of the text after the field's first "="; none without one.
std::optional<double> roadGenioReadValue(std::optional<std::string_view> field);
// Whether the text's first comma field is the word.
bool roadGenioFirstFieldIs(std::string_view text, std::string_view word);
