#include "survey/exchange/text_lines.h"

#include <string_view>

#include "core/file_functions.h"

bool surveyReadTextLine(FILE* file, std::string& line) {
    // A byte order mark at the start of the file (spreadsheets write one
    // before UTF-8 text) is no part of the first line's first field.
    const bool first = std::ftell(file) == 0;
    if (!coreFileLineRead(file, line))
        return false;
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (first && line.starts_with(kByteOrderMark))
        line.erase(0, kByteOrderMark.size());
    return !line.empty() || std::feof(file) == 0;
}
