#pragma once
// What the road window draws while a piece of code runs, read back through a
// recording device as lines and texts in pixels, so that a test names what it
// expects in the view's own units (chainage and level, or crossfall).

#include <cstdio>
#include <string>
#include <vector>

#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/gdi/recording_dc.h"

// One line as the window drew it.
struct tDrawnLine {
    COLORREF colour = 0;
    int width = 0;
    int style = 0;
    CPoint from;
    CPoint to;
};

// One text as the window drew it: its first line at its place.
struct tDrawnText {
    CPoint at;
    std::string text;
};

// The window's device calls while f runs.
template <class F>
std::vector<std::string> roadWindowCalls(F f) {
    CRecordingDC dc(640, 480);
    dbfRoadWnd()->SetDrawingDevice(&dc);
    dc.ClearCalls();
    f();
    dbfRoadWnd()->SetDrawingDevice(nullptr);
    return dc.GetCalls();
}

inline std::vector<tDrawnLine> roadDrawnLines(const std::vector<std::string>& calls) {
    std::vector<tDrawnLine> lines;
    tDrawnLine pen;
    for (const std::string& call : calls) {
        long long style = 0, width = 0, colour = 0;
        int x = 0, y = 0;
        if (std::sscanf(call.c_str(), "SelectPen(%lld,%lld,%lld)", &style, &width, &colour) == 3) {
            pen.style = static_cast<int>(style);
            pen.width = static_cast<int>(width);
            pen.colour = static_cast<COLORREF>(colour);
        } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &x, &y) == 2) {
            pen.from = CPoint(x, y);
        } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &x, &y) == 2) {
            pen.to = CPoint(x, y);
            lines.push_back(pen);
            pen.from = pen.to;
        }
    }
    return lines;
}

inline std::vector<tDrawnText> roadDrawnTexts(const std::vector<std::string>& calls) {
    std::vector<tDrawnText> texts;
    for (const std::string& call : calls) {
        int x = 0, y = 0;
        char text[256] = "";
        if (std::sscanf(call.c_str(), "TextOut(%d,%d,\"%255[^\"]", &x, &y, text) == 3)
            texts.push_back({CPoint(x, y), text});
    }
    return texts;
}

// The line between the two view points was drawn in the pen, either way.
inline bool roadLineDrawn(const std::vector<tDrawnLine>& lines, COLORREF colour, int width, double x1,
                          double y1, double x2, double y2) {
    const CPoint a = dbfRoadWindowCoords(x1, y1);
    const CPoint b = dbfRoadWindowCoords(x2, y2);
    for (const tDrawnLine& l : lines)
        if (l.colour == colour && l.width == width &&
            ((l.from == a && l.to == b) || (l.from == b && l.to == a)))
            return true;
    return false;
}
