#pragma once
// The text default of a drawing set in one step, as the window's API and
// the exchange set it before they add texts: height, justification, width,
// box size, line feed, font, pen, angle and the style bits.

#include <cstdint>
#include <string>

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct tTextParameters {
    double height = 0;
    std::uint8_t justification = 1;
    double width = 0;
    double boxSize = 0;  // texts smaller than this are drawn as boxes
    double lineSpacing = 0;
    std::string face;
    std::int32_t pen = 0;
    int angle = 0;  // tenths of a degree
    std::uint8_t bold = 0, italic = 0, underline = 0, strikeOut = 0, paragraph = 0, styleBit7 = 0;
    std::uint8_t pitchAndFamily = 0, charset = 0;
};

CAD_EXPORT void cadSetTextParameters(tDrawingDocument& engine, const tTextParameters& p);
