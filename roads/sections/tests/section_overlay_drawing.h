#pragma once
// The section editor's overlays as the road window drew them: the lines of
// one pen's colour in pixels, each with its ends in order, sorted, so a test
// compares them with the view points it expects whatever order they came in.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "database/roadwindow/road_window_calls.h"
#include "road_window_drawing.h"

// The pixels of the view line, its ends in order: "x1,y1 x2,y2".
inline std::string overlayPixelLine(double x1, double y1, double x2, double y2) {
    CPoint a = dbfRoadWindowCoords(x1, y1), b = dbfRoadWindowCoords(x2, y2);
    if (std::pair{b.x, b.y} < std::pair{a.x, a.y})
        std::swap(a, b);
    char text[64];
    std::snprintf(text, sizeof text, "%d,%d %d,%d", a.x, a.y, b.x, b.y);
    return text;
}

// The polyline's segments as overlayPixelLine gives them, sorted.
inline std::vector<std::string> overlayPixelPolyline(const std::vector<std::pair<double, double>>& points) {
    std::vector<std::string> lines;
    for (std::size_t i = 1; i < points.size(); ++i)
        lines.push_back(overlayPixelLine(points[i - 1].first, points[i - 1].second, points[i].first, points[i].second));
    std::sort(lines.begin(), lines.end());
    return lines;
}

// The lines drawn in the colour, sorted.
inline std::vector<std::string> overlayLinesInColour(const std::vector<std::string>& calls, COLORREF colour) {
    std::vector<std::string> lines;
    for (const tDrawnLine& l : roadDrawnLines(calls)) {
        if (l.colour != colour)
            continue;
        CPoint a = l.from, b = l.to;
        if (std::pair{b.x, b.y} < std::pair{a.x, a.y})
            std::swap(a, b);
        char text[64];
        std::snprintf(text, sizeof text, "%d,%d %d,%d", a.x, a.y, b.x, b.y);
        lines.push_back(text);
    }
    std::sort(lines.begin(), lines.end());
    return lines;
}
