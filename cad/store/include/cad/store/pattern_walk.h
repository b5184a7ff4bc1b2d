#pragma once
// The walk record of the object walk over all virtual drawings, and the three
// tests with which the walk skips whole virtual drawings.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;
class tVirtualDrawing;

struct tPatternWalk {
    std::uint8_t* object = nullptr;  // set by the walk before each callback call
    // Set by the callback: -1 stops, 1 goes on with the next object, any other
    // value visits the same position again (the object there was removed).
    std::int32_t continueCode = 1;
    std::int32_t useRectangle = 0;
    double rectangle[4] = {};  // min x, min y, max x, max y in drawing units
    std::int32_t visibleLayersOnly = 0;
    std::int32_t kindFilter = 0;  // object mark filter; 100 any mark from 1 to 7
    std::int32_t changeableOnly = 0;
    tVirtualDrawing* drawing = nullptr;
    tDrawingDocument* document = nullptr;
    void* data = nullptr;  // free for the callback
};

using tPatternCallback = void (*)(tPatternWalk* walk);

// False only when the extents lie wholly beside the rectangle (touching overlaps).
CAD_EXPORT bool cadRectsOverlap(const double rect[4], const double extents[4]);
// Code 100: any of bits 1 to 7 of the summary; otherwise bit (code mod 8).
CAD_EXPORT bool cadKindFilterMatches(std::uint8_t code, std::uint8_t summary);
