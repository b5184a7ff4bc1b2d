/*
 * Builds linear, angular and radial dimension records in the engine's prototype for each type and
 * adds them to the drawing. One helper fills what the three types share: three points, arrow
 * bytes, pen and text. The add functions then write their own fields and pass the type on, so the
 * element is made from the prototype. A prototype is shared state: filling the same type again
 * overwrites it, and fields that are not written keep their earlier values.
 */
#include "cad/engine/dimension_adding.h"

#include <cmath>
#include <cstring>

#include "cad/engine/element_adding.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"

namespace {

// The dimension defaults' witness line pen (int32).
constexpr std::int32_t kDimDefaultWitnessPen = 12;
// Longest text in characters, without the closing zero; a longer text is cut.
constexpr std::size_t kMostText = 148;

// The prototype of a dimension type with its points (x, y pairs from offset
// 12), no arrow-suppression bytes, the witness pen and its text.
std::uint8_t* FillDimension(tDrawingDocument& engine, int type, const double* points, int count,
                            const char* text) {
    std::uint8_t* d = engine.GetPrototype(type);
    // Three points fill offsets 12 to 59.
    for (int i = 0; i < 2 * count; ++i)
        cadPut(d, 12 + 8 * i, points[i]);
    // The linear layout's offsets for arrows and pen serve all three types, so the layouts must
    // agree on them.
    d[LinearDimLayout::kArrow1] = 0;
    d[LinearDimLayout::kArrow2] = 0;
    cadPut(d, LinearDimLayout::kPen,
           cadGet<std::int32_t>(engine.GetDrawingState().GetRecord(kRecDimDefault), kDimDefaultWitnessPen));
    const std::size_t length = text != nullptr ? strnlen(text, kMostText) : 0;
    std::uint8_t* field = d + cadTextOffset(type);
    // Clears all 149 bytes, so a shorter text keeps no tail of the previous one and is closed by a
    // zero.
    std::memset(field, 0, kMostText + 1);
    if (length > 0)
        std::memcpy(field, text, length);
    // The length depends on the text: 5 characters take 6 bytes after the text offset, 148 take
    // 150.
    cadPut(d, 0, cadTextRecordLength(type, static_cast<std::int32_t>(length)));
    return d;
}

}  // namespace

// Fills the prototype without adding it. The direction is stored in tenths: 45.25 gives 452.9999,
// floored to 452, and -45.2 gives -451.5001, floored to -452.
std::uint8_t* cadFillLinearDimension(tDrawingDocument& engine, double x1, double y1, double x2, double y2,
                                     double textX, double textY, const char* text, double direction,
                                     int mode) {
    const double points[6] = {x1, y1, x2, y2, textX, textY};
    std::uint8_t* d = FillDimension(engine, kRecLinearDim, points, 3, text);
    // Floored, not truncated: a direction below zero rounds the same way as one above.
    cadPut(d, LinearDimLayout::kAngle, static_cast<std::int16_t>(std::floor(direction * 10 + 0.4999)));
    d[LinearDimLayout::kDimType] = static_cast<std::uint8_t>(mode);
    return d;
}

int cadAddLinearDimension(tDrawingDocument& engine, double x1, double y1, double x2, double y2, double textX,
                          double textY, const char* text, double direction, int mode) {
    cadFillLinearDimension(engine, x1, y1, x2, y2, textX, textY, text, direction, mode);
    return cadAddAndDrawElement(engine, kRecLinearDim);
}

int cadAddAngularDimension(tDrawingDocument& engine, double cx, double cy, double x1, double y1, double x2,
                           double y2, double textX, double textY, int arcLength, const char* text) {
    // The centre and the two leg points take up the shared slots, so the text position is written
    // separately below.
    const double points[6] = {cx, cy, x1, y1, x2, y2};
    std::uint8_t* d = FillDimension(engine, kRecAngularDim, points, 3, text);
    cadPut(d, AngularDimLayout::kTextX, textX);
    cadPut(d, AngularDimLayout::kTextY, textY);
    // Any non-zero arcLength is stored as 1.
    d[AngularDimLayout::kKind] = static_cast<std::uint8_t>(arcLength != 0 ? 1 : 0);
    return cadAddAndDrawElement(engine, kRecAngularDim);
}

int cadAddRadialDimension(tDrawingDocument& engine, double cx, double cy, double rimX, double rimY,
                          double textX, double textY, int textOnArrow, int radius, const char* text) {
    const double points[6] = {cx, cy, rimX, rimY, textX, textY};
    std::uint8_t* d = FillDimension(engine, kRecRadialDim, points, 3, text);
    // A radial dimension has one suppression byte; the second holds the text-on-arrow flag.
    d[LinearDimLayout::kArrow2] = static_cast<std::uint8_t>(textOnArrow);
    auto flags = cadGet<std::uint32_t>(d, RadialDimLayout::kFlags);
    // Touches bit 16 alone: 0x5 becomes 0x10005 with radius set and returns to 0x5 without it.
    flags = radius != 0 ? flags | (1u << 16) : flags & ~(1u << 16);
    cadPut(d, RadialDimLayout::kFlags, flags);
    return cadAddAndDrawElement(engine, kRecRadialDim);
}
