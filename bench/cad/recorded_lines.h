/*
 * Turns a recording device context's log of calls back into segments, arcs and texts that can be
 * painted again. The parser takes the calls in order, carrying position, pen, font and text colour
 * from one to the next, and passes over other kinds of call. The log comes either from drawing the
 * whole window on a fresh recording context or from running a callable while such a context stands
 * in for the window's own.
 */
#pragma once
// The lines, arcs and texts a redraw draws, as it draws them: the reference
// painter of the redraw benchmarks draws the same for their ratio.

#include <cstdio>
#include <string>
#include <vector>

#include "cad/render/tdc.h"
#include "cad/window/cad_window.h"
#include "platform/gdi/recording_dc.h"
#include "platform/gdi/reference_lines.h"

struct tRecordedDrawing {
    std::vector<tReferenceSegment> lines;
    std::vector<tReferenceArc> arcs;
    std::vector<tReferenceText> texts;
};

// The lines, arcs and texts of a recording device context's calls.
inline tRecordedDrawing RecordedDrawingOf(const std::vector<std::string>& calls) {
    tRecordedDrawing drawing;
    int x = 0, y = 0;
    long pen = 0, penColour = 0, textColour = 0;
    tReferenceText font{};
    for (const std::string& call : calls) {
        int a = 0, b = 0, c = 0;
        long colour = 0;
        char face[64] = {};
        tReferenceArc arc{};
        if (std::sscanf(call.c_str(), "SelectPen(%d,%d,%ld)", &a, &b, &colour) == 3) {
            pen = penColour = colour;
        } else if (std::sscanf(call.c_str(), "MoveTo(%d,%d)", &a, &b) == 2) {
            x = a, y = b;
        } else if (std::sscanf(call.c_str(), "LineTo(%d,%d)", &a, &b) == 2) {
            drawing.lines.push_back({x, y, a, b, pen});
            // Only the first segment after a SelectPen carries its colour: SelectPen(0,1,255) and
            // two LineTo calls give pens 255 and -1. Arcs read penColour, which keeps the 255.
            pen = -1;
            x = a, y = b;
        } else if (std::sscanf(call.c_str(), "Arc(%d,%d,%d,%d,%d,%d,%d,%d)", &arc.x1, &arc.y1, &arc.x2, &arc.y2,
                               &arc.x3, &arc.y3, &arc.x4, &arc.y4) == 8) {
            arc.pen = penColour;
            drawing.arcs.push_back(arc);
        } else if (std::sscanf(call.c_str(), "SelectFont(%d,%d,%d,%63[^)])", &a, &b, &c, face) >= 3) {
            // Three matches are enough, since an empty face name matches nothing and leaves face
            // empty.
            font.height = a, font.weight = b, font.escapement = c, font.face = face;
        } else if (std::sscanf(call.c_str(), "SetTextColor(%ld)", &colour) == 1) {
            textColour = colour;
        } else if (std::sscanf(call.c_str(), "TextOut(%d,%d,", &a, &b) == 2) {
            // For TextOut(5,7,"AB"), 17 characters long, open is 13, and 17 - 13 - 2 = 2
            // characters are kept, dropping the closing quote and bracket.
            const std::size_t open = call.find(",\"") + 2;
            tReferenceText text = font;
            text.x = a, text.y = b;
            text.text = call.substr(open, call.size() - open - 2);
            text.colour = textColour;
            drawing.texts.push_back(std::move(text));
        }
    }
    return drawing;
}

inline tRecordedDrawing RecordedDrawing(CCadWindow& window, int width, int height) {
    CRecordingDC recording(width, height);
    recording.ClearCalls();
    window.DrawOn(recording);
    return RecordedDrawingOf(recording.GetCalls());
}

// What the window draws while f runs, on a recording context of that size in
// the place of its own.
template <class F>
tRecordedDrawing RecordedDrawingWhile(CCadWindow& window, int width, int height, F&& f) {
    CRecordingDC recording(width, height);
    tDC wrapper(&recording, &window.Engine().GetLayerTable());
    tDC* old = window.SetpDC(&wrapper);
    recording.ClearCalls();
    f();
    // The window must get its own context back before wrapper and recording, both locals, are
    // destroyed.
    window.SetpDC(old);
    return RecordedDrawingOf(recording.GetCalls());
}

inline std::vector<tReferenceSegment> RecordedLines(CCadWindow& window, int width, int height) {
    return RecordedDrawing(window, width, height).lines;
}
