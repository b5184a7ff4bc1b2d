/*
 * Passes lines to the report window, looked up afresh at each call, so the commands need not test
 * for one themselves.
 */
#include "point_identify_report.h"

#include <cstdarg>
#include <cstdio>

#include "output/output_wnd.h"
#include "terrain_state.h"

void terrainReportStart(std::initializer_list<const char*> heading) {
    COutputWnd* report = terrainState().output;
    if (report == nullptr)
        return;
    report->Setup(TRUE);
    for (const char* line : heading)
        report->Add(line);
}

void terrainReportLine(const char* format, ...) {
    COutputWnd* report = terrainState().output;
    if (report == nullptr)
        return;
    char line[512];
    va_list args;
    va_start(args, format);
    // Longer text is cut to 511 characters and the terminator.
    std::vsnprintf(line, sizeof line, format, args);
    va_end(args);
    report->Add(line);
}
