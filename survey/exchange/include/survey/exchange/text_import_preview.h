#pragma once
// What the text import wizard shows of its file: the first 25 lines, each
// without its trailing white space, what they tell of the delimiter, and
// the kind of file the options make of it.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "survey/exchange/ascii_layout.h"

constexpr int kImportPreviewLines = 25;

// The ruler shown above a file's first lines: the tens over columns 10 to
// 80, the units, and a mark at every tenth column.
inline constexpr std::array<const char*, 3> kColumnRuler{
    "         1         2         3         4         5         6         7         8",
    "12345678901234567890123456789012345678901234567890123456789012345678901234567890",
    "---------+---------+---------+---------+---------+---------+---------+---------+",
};

// The kinds of file of the wizard's first page, in the order of its buttons.
enum class TextFileType { kFixedWidth = 0, kTab = 1, kComma = 2, kOther = 3 };

struct TextImportPreview {
    std::vector<std::string> lines;
    // Every line read holds a comma, a tab (so both hold for no line).
    bool everyLineComma = true;
    bool everyLineTab = true;

    int Count() const { return static_cast<int>(lines.size()); }
    int LongestLine() const;
};

// The file's first lines, read whole; none when it cannot be opened.
std::optional<TextImportPreview> surveyReadImportPreview(const std::string& path);

// What the lines tell the options: the delimiter becomes 9 when every line
// holds a tab and 44 when every line holds a comma (the comma first); when
// neither holds, delimited is switched off. Delimited is never switched on.
void surveyDetectDelimiter(const TextImportPreview& preview, ASCII_OPTIONS& options);

TextFileType surveyTextFileType(const ASCII_OPTIONS& options);
