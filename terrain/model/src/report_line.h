#pragma once
// One formatted line of a report in the output window.

#include <cstdio>

#include "output/output_wnd.h"

template <class... Args>
void terrainReportLine(COutputWnd& out, const char* format, Args... args) {
    char text[256];
    std::snprintf(text, sizeof text, format, args...);
    out.Add(text);
}
