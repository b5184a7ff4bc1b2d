#pragma once
// The report lines of the setting-out listings; nothing is written without
// a report window.

#include <cstdio>

#include "output/output_wnd.h"
#include "shell/road_state.h"

inline void SetOutLine(const char* text) {
    if (COutputWnd* report = roadState().output)
        report->Add(text);
}

template <class... Values>
void SetOutPrintf(const char* format, Values... values) {
    char line[256];
    std::snprintf(line, sizeof line, format, values...);
    SetOutLine(line);
}

inline void SetOutReportSetup() {
    if (COutputWnd* report = roadState().output)
        report->Setup(1);
}
