#pragma once
// The hatch and area commands: new hatches in an object of their own or in
// the current object, changing, selecting, taking and applying hatch styles,
// the flashing of hatch perimeters while one is picked, and the area query.
//
// A hatch style word: 0 no hatch; bits 24 to 27 all set name pattern (low 16
// bits) of the pattern table, drawn in the pattern's own pens when bit 16 is
// set, else in the hatch pen (the pen of the object's first element);
// otherwise an RGB solid fill. A negative word draws no hatch.

#include <cstdint>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

inline constexpr std::int32_t kHatchPatternBits = 0x0F000000;
inline constexpr std::int32_t kHatchOwnPens = 0x10000;
// The header's entry marker while the perimeter of a new hatch is entered.
inline constexpr std::uint8_t kHatchEntryMarker = 11;
// Header fields of a hatch object besides the style word.
inline constexpr std::int32_t kHatchScaleOffset = 100;    // float
inline constexpr std::int32_t kHatchAngleOffset = 108;    // float, degrees
inline constexpr std::int32_t kHatchSpacingOffset = 122;  // int16, drawing units
// A polyline's own hatch: style word, pen and scale.
inline constexpr std::int32_t kPolylineHatch = 36;       // int32
inline constexpr std::int32_t kPolylineHatchPen = 40;    // int16
inline constexpr std::int32_t kPolylineHatchScale = 44;  // float

CAD_EXPORT bool cadIsPatternStyle(std::int32_t style);
// A pattern keeps its low 16 bits and the pattern bits; any other word is kept.
CAD_EXPORT std::int32_t cadNormaliseHatchStyle(std::int32_t style);
// The pen of the object's first element (the hatch pen), 0 without one.
CAD_EXPORT std::int32_t cadHatchPen(const std::uint8_t* object);
CAD_EXPORT void cadSetHatchPen(std::uint8_t* object, std::int32_t pen);

// What the hatch dialog shows and answers.
struct tHatchDialogValues {
    std::int32_t style = 0;
    std::int32_t pen = 1;
    std::int32_t penOverride = 1;  // 1: drawn in the hatch pen
    std::int32_t flag = 1;
    double angle = 0;    // degrees
    double spacing = 0;  // world units
};
// The record the hatch dialogs edit (flag is the reserved word).
using tHatchSettings = tHatchDialogValues;
// The hatch dialog of the window, registered by the layer that has it.
using tHatchDialog = std::int16_t (*)(tCadEngine& engine, const char* prompt, tHatchDialogValues& values);
CAD_EXPORT void cadSetHatchDialog(tHatchDialog dialog);
// The values from a running macro or typed-ahead answers, else from the
// registered dialog (or, without one, the same questions asked of the user);
// the hatch scale goes to the hatch table. 0 accepted, -1 cancelled.
CAD_EXPORT std::int16_t cadHatchDialog(tCadEngine& engine, const char* prompt, tHatchDialogValues& values);

// Set: the polyline hatch dialog offers Apply with no hatch selected.
CAD_EXPORT std::int16_t& cadHatchApplySwitch();

// The current hatch angle, degrees (set by PICKHATX).
CAD_EXPORT double& cadCurrentHatchAngle();

CAD_EXPORT std::int32_t cadHatchCommand(tCadEngine& engine);           // HATCH
CAD_EXPORT std::int32_t cadHatchPerimeterCommand(tCadEngine& engine);  // HATCHPERIM
CAD_EXPORT std::int32_t cadAddHatchCommand(tCadEngine& engine);        // ADDHATCH

// HATCHWS: picks hatches until a pick finds none; the number selected.
CAD_EXPORT std::int32_t cadSelectHatchPerimeter(tCadEngine& engine);
// PICKHATX: the picked hatch's style becomes the current one; the style, or -1.
CAD_EXPORT std::int32_t cadPickHatchIndex(tCadEngine& engine);
// HATCHSYLEAPPLY: the current style on the selected hatches; the number changed.
CAD_EXPORT std::int32_t cadApplyHatchStyle(tCadEngine& engine);
// The number of selected objects that carry a hatch.
CAD_EXPORT std::int32_t cadCollectSelectedHatch(tDrawingDocument& engine);

// What HATCHSYLEAPPLY applies (all on at start); the apply dialog sets them.
struct tHatchApplyFlags {
    bool style = true, pen = true, scale = true, angle = true;
};
CAD_EXPORT tHatchApplyFlags& cadHatchApplyFlags();
// The apply dialog: false when cancelled.
using tHatchApplyDialog = bool (*)(tHatchApplyFlags& flags);
CAD_EXPORT void cadSetHatchApplyDialog(tHatchApplyDialog dialog);

// The nearest hatch to a point: hatched objects, and with polylines also
// hatched polylines. False when there is none; the virtual drawing's found
// registers hold the object and element.
CAD_EXPORT bool cadPickHatch(tDrawingDocument& engine, double x, double y, bool polylines);

// Flashing of the hatch perimeters in the view while a hatch is picked.
CAD_EXPORT void cadFlashHatches(tDrawingDocument& engine, bool on, bool polylines);
// One flash: the next of three looks (dashed line types, flash pens).
CAD_EXPORT void cadFlashStep(tDrawingDocument& engine);
// Draws the hatched objects of the view with their perimeters only.
CAD_EXPORT void cadDrawHatchPerimeters(tDrawingDocument& engine, bool polylines);
CAD_EXPORT bool cadFlashingHatches();

// The results of the last area query (the macro enquiry reads them).
struct tAreaQueryResult {
    double area = 0, perimeter = 0, centreX = 0, centreY = 0;
};
CAD_EXPORT tAreaQueryResult& cadLastAreaQuery();
CAD_EXPORT std::int32_t cadAreaQueryCommand(tCadEngine& engine);           // QRYAREA
CAD_EXPORT std::int32_t cadAreaQueryPerimeterCommand(tCadEngine& engine);  // QRYAREAPERIM
