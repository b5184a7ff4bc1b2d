#pragma once
// The lines a redraw draws, as it draws them: the reference painter of the
// redraw benchmarks draws the same lines for their ratio.

#include <cstdio>
#include <string>
#include <vector>

#include "cad/window/cad_window.h"
#include "platform/gdi/recording_dc.h"
#include "platform/gdi/reference_lines.h"

inline std::vector<tReferenceSegment> RecordedLines(CCadWindow& window, int width, int height) {
    CRecordingDC recording(width, height);
    recording.ClearCalls();
    window.DrawOn(recording);
    std::vector<tReferenceSegment> lines;
    int x = 0, y = 0;
    long pen = 0;
    for (const std::string& call : recording.GetCalls()) {
        int a = 0, b = 0;
        long colour = 0;
        if (std::sscanf(call.c_str(), "SelectPen(%d,%d,%ld)", &a, &b, &colour) == 3) {
            pen = colour;
        } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
            x = a, y = b;
        } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            lines.push_back({x, y, a, b, pen});
            pen = -1;
            x = a, y = b;
        }
    }
    return lines;
}
