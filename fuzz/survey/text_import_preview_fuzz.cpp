// Any bytes as the text import wizard's file: the preview (at most 25
// lines, as many as the file's line breaks make, none with a line break or
// trailing white space), the delimiter the lines tell, and every column of
// every line cut as the wizard's steps show it, fixed width under several
// break lists and delimited by comma, tab, blank and no character: a fixed
// column is a trimmed piece of its line lying between its breaks, a
// delimited one a piece of its line without the delimiter; the whole line
// for column -1.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "fuzz_support.h"
#include "survey/exchange/text_import_columns.h"
#include "survey/exchange/text_import_fields.h"
#include "survey/exchange/text_import_preview.h"

namespace {

bool Blank(char c) {
    return c == ' ' || c == '\t';
}

void CheckFixed(const std::string& line, const std::vector<int>& breaks) {
    ASCII_OPTIONS fixed;
    for (int column = 0; column < kImportListColumns; ++column) {
        const std::string cell = surveyPreviewCell(line, column, fixed, breaks);
        const LAYOUT_ITEM item = surveyBreakColumnItem(column, breaks);
        if (item.start == 0) {
            if (!cell.empty())
                std::abort();
            continue;
        }
        const std::size_t first = static_cast<std::size_t>(item.start) - 1;
        const std::size_t stop =
            item.stop >= kLayoutColumnMax ? line.size() : static_cast<std::size_t>(item.stop);
        const std::string span = first < line.size() ? line.substr(first, stop - first) : std::string();
        if (span.find(cell) == std::string::npos ||
            (!cell.empty() && (Blank(cell.front()) || Blank(cell.back()))))
            std::abort();
    }
}

void CheckDelimited(const std::string& line, int delimiter) {
    ASCII_OPTIONS o;
    o.delimited = true;
    o.delimiter = delimiter;
    std::size_t length = 0;
    for (int column = 0; column < kImportListColumns; ++column) {
        const std::string cell = surveyPreviewCell(line, column, o, {});
        if (line.find(cell) == std::string::npos ||
            cell.find(static_cast<char>(delimiter)) != std::string::npos)
            std::abort();
        length += cell.size();
    }
    if (length > line.size())
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = tvfuzz::WriteInput("points.dat", data, size);
    const auto preview = surveyReadImportPreview(path);
    if (!preview)
        std::abort();
    // At most the preview's lines of the file, the mark of UTF-8 text before
    // its first line no part of it.
    const std::size_t marked = size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF ? 3 : 0;
    const std::size_t lines = tvfuzz::TextLineCount(data + marked, size - marked);
    if (preview->Count() !=
        static_cast<int>(std::min<std::size_t>(lines, kImportPreviewLines)))
        std::abort();
    bool comma = true, tab = true;
    for (const std::string& line : preview->lines) {
        if (line.find('\n') != std::string::npos ||
            (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))))
            std::abort();
        comma = comma && line.find(',') != std::string::npos;
        tab = tab && line.find('\t') != std::string::npos;
        if (surveyPreviewCell(line, -1, ASCII_OPTIONS{}, {}) != line)
            std::abort();
        const int longest = preview->LongestLine();
        for (const std::vector<int>& cut :
             {std::vector<int>{}, std::vector<int>{std::min(longest + 1, 255)},
              std::vector<int>{1, 2, 3, 200, 255}, std::vector<int>{5, 10, 17, 40, 80}})
            CheckFixed(line, cut);
        for (const int delimiter : {int{','}, int{'\t'}, int{' '}, 0})
            CheckDelimited(line, delimiter);
    }
    // Trailing white space goes after the delimiters are seen: a comma is
    // never lost with it, a tab ending a line may be.
    if (preview->everyLineComma != comma || (tab && !preview->everyLineTab))
        std::abort();
    ASCII_OPTIONS o;
    o.delimited = true;
    o.delimiter = ';';
    surveyDetectDelimiter(*preview, o);
    if (o.delimited != (comma || preview->everyLineTab))
        std::abort();
    if (o.delimited && o.delimiter != (comma ? ',' : '\t'))
        std::abort();
    return 0;
}
