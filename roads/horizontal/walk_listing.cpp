#include "horizontal/walk_listing.h"

#include <cstdarg>
#include <cstdio>

#include "horizontal/walk_state.h"
#include "output/output_wnd.h"
#include "shell/road_state.h"
#include "shell/walk_settings.h"

namespace {

std::string FormatArguments(const char* format, va_list arguments) {
    char text[512];
    std::vsnprintf(text, sizeof text, format, arguments);
    return text;
}

}  // namespace

std::string WalkFormat(const char* format, ...) {
    va_list arguments;
    va_start(arguments, format);
    std::string text = FormatArguments(format, arguments);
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
    va_list arguments;
    va_start(arguments, format);
    const std::string line = FormatArguments(format, arguments);
    va_end(arguments);
    WalkListText(line.c_str());
}

void WalkFileLine(const char* format, ...) {
    FILE* file = horWalk().listFile;
    if (!file || !roadWalkSettings().spreadsheetOutput)
        return;
    va_list arguments;
    va_start(arguments, format);
    std::vfprintf(file, format, arguments);
    va_end(arguments);
    std::fputc('\n', file);
}
