#pragma once
// What the terrace computations show and ask on their way: the window side
// (terrace_display.cpp) supplies the CAD window's drawing and the questions
// over the main frame, so the computations stay free of both. A member left
// null shows nothing; a question without one is answered yes.

#include "core/geometry_records.h"

struct _bsRECT;

struct TerraceDisplay {
    // A line between survey positions (y across, x up) with the CAD pen and
    // line type; exclusiveOr draws it so that drawing it again takes it away.
    void (*line)(double y1, double x1, double y2, double x2, long pen, int lineType, bool exclusiveOr) = nullptr;
    // A Yes/No question; true for Yes.
    bool (*ask)(const char* text, const char* caption) = nullptr;
    // The view onto the survey rectangle.
    void (*zoom)(const RRect& rectangle) = nullptr;
    // A volume sample's marker at survey (y, x), also kept as a CAD point
    // when the terrace settings send the volume to the CAD.
    void (*sample)(double y, double x, long pen) = nullptr;
    // The redraw hook that marks the sample where the user would not go on
    // at missing ground.
    void (*missingGroundMarker)(_bsRECT* rect) = nullptr;
};

TerraceDisplay& terrainTerraceDisplay();

// The calls through the display, each doing nothing without its member.
inline void terrainTerraceShowLine(double y1, double x1, double y2, double x2, long pen, int lineType,
                                   bool exclusiveOr = false) {
    if (auto line = terrainTerraceDisplay().line)
        line(y1, x1, y2, x2, pen, lineType, exclusiveOr);
}
inline bool terrainTerraceAsk(const char* text, const char* caption) {
    auto ask = terrainTerraceDisplay().ask;
    return ask == nullptr || ask(text, caption);
}
