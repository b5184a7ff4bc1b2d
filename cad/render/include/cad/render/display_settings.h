#pragma once
// How a drawing is shown: the fields of its view defaults (record type 25)
// the view settings edit, and the process-wide display values the renderer
// reads: the line-type filter (the pen filter is CurrentPlotPen), the
// plotter's fat-line scale and solid fill, and the contrast pen that the
// dashed outlines and rubber bands take over the background.

#include <cstdint>

#include "cad/base/cad_export.h"

class tDrawingDocument;

struct ViewDefaultsLayout {
    static constexpr std::int32_t kGeometry = 12;     // int16 unless noted
    static constexpr std::int32_t kAnnotations = 14;  // 0 none, 1 all, 2 text, 3 dimensions, 4 text to boxes
    static constexpr std::int32_t kCoordinates = 16;
    static constexpr std::int32_t kPolar = 18;
    static constexpr std::int32_t kHatches = 22;  // 0 none, 1 all, 2 selected
    static constexpr std::int32_t kArcCentres = 24;
    static constexpr std::int32_t kTextToBoxes = 28;     // double, fraction of the screen
    static constexpr std::int32_t kObjectsAsBoxes = 36;  // double
    static constexpr std::int32_t kTextUnits = 52;
    static constexpr std::int32_t kWidthUnits = 54;
    static constexpr std::int32_t kBackground = 62;  // int32 RGB, bit 28 once chosen
    static constexpr std::int32_t kScrollBars = 66;
    static constexpr std::int32_t kScrollInterval = 68;
    static constexpr std::int32_t kDataItems = 70;  // 0 normal, 1 all, 2 none
    static constexpr std::int32_t kBitmaps = 72;    // 0 normal, 1 all, 2 none
    static constexpr std::int32_t kBigCursor = 78;
    static constexpr std::int32_t kRulerHidden = 80;
    static constexpr std::int32_t kPointStyle = 84;  // low five bits a style, 32 circle, 64 box, 128 diamond
    static constexpr std::int32_t kPointSize = 86;   // double, mm; negative a percentage of the screen
    static constexpr std::int32_t kTextToDots = 94;  // double
};

// Bit 28 of a colour: a direct colour (here: the background has been chosen).
inline constexpr std::int32_t kChosenColourBit = 0x10000000;

// Elements of other line types are not drawn while non-zero.
extern CAD_EXPORT std::int16_t cadLineTypeFilter;
// The plotter's fat lines: widths times the scale, drawn solid or as outlines.
extern CAD_EXPORT double cadFatLineScale;
extern CAD_EXPORT std::int16_t cadSolidFatLines;
// The pen of dashed outlines and rubber bands over the background.
extern CAD_EXPORT std::int16_t cadContrastPen;

// The contrast pen from the drawing's background: the pen nearest to it, plus
// 120, modulo 256, rounded down to a multiple of 10. The new pen.
CAD_EXPORT std::int16_t cadComputeShadePens(tDrawingDocument& drawing);
