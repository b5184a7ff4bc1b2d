/*
 * Reads up to kImportPreviewLines lines from the start of a text file and works out from them how
 * the text is laid out. While reading, the comma flag and the tab flag each drop for good at the
 * first line that lacks the character. Detection then turns the flags into options, and the file
 * type is derived from those options alone.
 */
#include "survey/exchange/text_import_preview.h"

#include <algorithm>
#include <cstdio>
#include <memory>

#include "survey/exchange/text_lines.h"

namespace {

void TrimRight(std::string& line) {
    // A line of nothing but white space gives npos and is erased from 0, so it stays in the
    // preview as an empty string. For "ab \t" the last kept character is at 1 and the cut starts
    // at 2.
    const std::size_t end = line.find_last_not_of(" \t\r\n\v\f");
    line.erase(end == std::string::npos ? 0 : end + 1);
}

}  // namespace

int TextImportPreview::LongestLine() const {
    std::size_t longest = 0;
    for (const std::string& line : lines)
        longest = std::max(longest, line.size());
    // The cap of 2^30 fits an int, so the cast cannot come out negative.
    return static_cast<int>(std::min<std::size_t>(longest, 1U << 30));
}

std::optional<TextImportPreview> surveyReadImportPreview(const std::string& path) {
    if (path.empty())
        return std::nullopt;
    // The deleter closes the file on every later return; a unique_ptr holding null does not call
    // it.
    const std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
    if (!file)
        return std::nullopt;
    TextImportPreview preview;
    std::string line;
    // The count is tested before the read, so no line past the limit is taken from the file.
    while (preview.Count() < kImportPreviewLines && surveyReadTextLine(file.get(), line)) {
        // Whether a delimiter is in the line counts before the line loses its
        // trailing white space: a tab ending the line still delimits.
        preview.everyLineComma = preview.everyLineComma && line.find(',') != std::string::npos;
        preview.everyLineTab = preview.everyLineTab && line.find('\t') != std::string::npos;
        TrimRight(line);
        preview.lines.push_back(line);
    }
    return preview;
}

void surveyDetectDelimiter(const TextImportPreview& preview, ASCII_OPTIONS& options) {
    // Comma is asked first, so lines that all hold both characters, such as "1,2\t3", are comma
    // delimited.
    if (preview.everyLineComma)
        options.delimiter = ',';
    else if (preview.everyLineTab)
        options.delimiter = '\t';
    else
        options.delimited = false;
}

TextFileType surveyTextFileType(const ASCII_OPTIONS& options) {
    if (!options.delimited)
        return TextFileType::kFixedWidth;
    switch (options.delimiter) {
        case '\t':
            return TextFileType::kTab;
        case ',':
            return TextFileType::kComma;
        default:
            return TextFileType::kOther;
    }
}
