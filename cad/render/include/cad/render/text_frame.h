#pragma once
// The frame drawn around a text: the plain frame of a text too small to read,
// and the rounded frame of a balloon text (half circles at its ends, or one
// circle when it is taller than wide). Nothing of it is stored.

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"
#include "cad/render/text_box.h"

class tRenderer;

// One piece of a frame: a straight line from (x1, y1) to (x2, y2), or an arc
// about (cx, cy) from (x1, y1) counter-clockwise to (x2, y2) (a whole circle
// when the two coincide).
struct tFramePiece {
    bool arc = false;
    double x1 = 0, y1 = 0, cx = 0, cy = 0, x2 = 0, y2 = 0;
};

// The outline of the frame whose lower corner is (x, y), of width w along
// the direction (c, s) and height H across it.
CAD_EXPORT std::vector<tFramePiece> cadFrameOutline(double x, double y, double w, double H, double c,
                                                    double s, bool rounded);

// Where the frame of a laid-out text goes: its lower corner and height.
struct tFramePlacement {
    double x = 0, y = 0, height = 0;
};
CAD_EXPORT tFramePlacement cadTextFramePlacement(const tTextBox& box, bool rounded);

// Drawn on a renderer's view (line type 1, thinnest width); each returns 0.
// A frame outline from its lower corner, width and height along (c, s):
CAD_EXPORT int cadDrawFrameOutline(tRenderer& renderer, double x, double y, double w, double H, double c,
                                   double s, std::int32_t pen, bool rounded);
// the frame around a laid-out text (rounded: a balloon's):
CAD_EXPORT int cadDisplayTextFrame(tRenderer& renderer, const tTextBox& box, std::int32_t pen, bool rounded);
// a text element in its platform font: nothing while plotting another pen
// (pen 256 is the drawing layer's), an empty face repaired to "Arial" in
// the element, a stroke-font face ("+") left to the stroke-font code.
CAD_EXPORT int cadDrawTextRecord(tRenderer& renderer, std::uint8_t* text);
