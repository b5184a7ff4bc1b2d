#include "horizontal/walk_listing.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>

#include "horizontal/line_format.h"
#include "horizontal/walk_state.h"
#include "output/output_wnd.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

bool IsNumberChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.';
}

// A value a hair below zero prints as "-0.000": the sign goes, so that the
// listing shows 0.000 as it would for zero itself (a padded field keeps
// its width).
void DropNegativeZeroSigns(std::string& text) {
    for (std::size_t at = text.find('-'); at != std::string::npos; at = text.find('-', at + 1)) {
        if (at > 0 && IsNumberChar(text[at - 1]))
            continue;
        std::size_t end = at + 1;
        while (end < text.size() && (text[end] == '0' || text[end] == '.'))
            ++end;
        const bool zero = end > at + 1 && text.find('0', at + 1) < end;
        if (!zero || (end < text.size() && IsNumberChar(text[end])))
            continue;
        if (at > 0 && text[at - 1] == ' ')
            text[at] = ' ';
        else
            text.erase(at, 1);
    }
}

void FormatArguments(std::string& line, const char* format, va_list arguments) {
    LineFormat(line, format, arguments);
    DropNegativeZeroSigns(line);
}

// The line being written: its room is made once for a whole listing.
std::string& LineBeingWritten() {
    static std::string line;
    return line;
}

}  // namespace

std::string WalkFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text;
    FormatArguments(text, format, arguments);
    va_end(arguments);
    return text;
}

void WalkListText(const char* line) {
    if (COutputWnd* output = roadState().output)
        output->Add(line);
}

void WalkListLine(const char* format, ...) {
    if (!roadState().output)
        return;
    std::string& line = LineBeingWritten();
    va_list arguments;
    va_start(arguments, format);
    FormatArguments(line, format, arguments);
    va_end(arguments);
    WalkListText(line.c_str());
}

void WalkFileLine(const char* format, ...) {
    FILE* file = horWalk().listFile;
    if (!file || !roadWalkSettings().spreadsheetOutput)
        return;
    std::string& line = LineBeingWritten();
    va_list arguments;
    va_start(arguments, format);
    FormatArguments(line, format, arguments);
    va_end(arguments);
    // One write for the line and its end: a formatted line holds no NUL.
    line += '\n';
    std::fwrite(line.data(), 1, line.size(), file);
}
