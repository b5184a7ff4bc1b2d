#pragma once
// Single elements appended to the current object as drawing commands and the
// window's immediate-add calls make them: each fills its type's prototype in
// the drawing state, points and lengths in drawing units as given, and adds
// it (drawn at once where the engine has a painter).

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

// The pen, line type, width, symbol block and symbol repeat of the
// line-and-arc defaults.
struct tLineArcDefaults {
    std::int32_t pen;
    int lineType;
    double width;
    int symbol;
    double symbolScale;
};
CAD_EXPORT tLineArcDefaults cadLineArcDefaults(tDrawingDocument& engine);

// A line; drawn unless its pen is 0. 0, or -1 when not added.
CAD_EXPORT int cadAddLine(tDrawingDocument& engine, double x1, double y1, double x2, double y2,
                          std::int32_t pen, int lineType, double width, int symbol);
// A line with the current defaults (the symbol line takes the repeat as its width).
CAD_EXPORT int cadAddDefaultLine(tDrawingDocument& engine, double x1, double y1, double x2, double y2);
// The four sides of the rectangle (x1, y1)-(x2, y2) as lines with the current defaults.
CAD_EXPORT void cadAddDefaultRectangle(tDrawingDocument& engine, double x1, double y1, double x2, double y2);
// An arc from start about centre to end, reverse 1 clockwise; the symbol line
// type takes the symbol repeat as its width; a ratio of 0 counts as 1.
CAD_EXPORT int cadAddArc(tDrawingDocument& engine, double sx, double sy, double cx, double cy, double ex,
                         double ey, int reverse, int lineType, std::int32_t pen, double width, int symbol,
                         double ratio, double rotation);
// A full circle about (cx, cy) of radius r with the current defaults:
// counter-clockwise from (cx + r, cy) back to itself.
CAD_EXPORT int cadAddDefaultCircle(tDrawingDocument& engine, double cx, double cy, double r);
// The text prototype made from the text default at (x, y) with that text (at
// most 3998 characters); the prototype.
CAD_EXPORT std::uint8_t* cadFillTextPrototype(tDrawingDocument& engine, double x, double y, const char* text);
// The text prototype as it stands, its length set from its text, added and drawn.
CAD_EXPORT int cadAddTextPrototype(tDrawingDocument& engine);
// An arrow from tail to head with the drawing's arrow defaults, added and drawn.
CAD_EXPORT int cadAddArrow(tDrawingDocument& engine, double tailX, double tailY, double headX, double headY);
