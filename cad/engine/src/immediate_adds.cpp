/*
 * Adds lines, rectangles, arcs, circles, texts and arrows directly from coordinates. Each kind of
 * element is written into the prototype of its record type, which the element adding code then
 * stores and, except for lines with pen 0, passes on for drawing. The default forms first read
 * pen, line type, width and symbol from the drawing's line and arc defaults. Text takes two calls,
 * one to fill the prototype and one to add it. Prototypes are shared, so a field left unwritten
 * keeps its last value.
 */
#include "cad/engine/immediate_adds.h"

#include <cmath>
#include <cstring>

#include "cad/engine/element_adding.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"

namespace {

// Longest text taken over, without the closing zero.
constexpr std::size_t kMostAddedText = 3998;
// The two doubles of the text default's font part that a new text starts without.
constexpr std::int32_t kClearedFontDoubles = 29, kClearedFontLength = 16;

}  // namespace

tLineArcDefaults cadLineArcDefaults(tDrawingDocument& engine) {
    const std::uint8_t* d = engine.GetDrawingState().GetLineArcDefaults();
    using L = LineArcDefaultsLayout;
    // Values are matched by position, so their order has to follow the fields of tLineArcDefaults.
    // The result is a copy that later changes to the defaults do not reach.
    return {cadGet<std::int32_t>(d, L::kPen), cadGet<std::int16_t>(d, L::kLineType),
            cadGet<double>(d, L::kWidth), cadGet<std::int16_t>(d, L::kSymbol), cadGet<float>(d, L::kRepeat)};
}

int cadAddLine(tDrawingDocument& engine, double x1, double y1, double x2, double y2, std::int32_t pen,
               int lineType, double width, int symbol) {
    std::uint8_t* line = engine.GetPrototype(kRecLine);
    cadPut(line, LineLayout::kX1, x1);
    cadPut(line, LineLayout::kY1, y1);
    cadPut(line, LineLayout::kX2, x2);
    cadPut(line, LineLayout::kY2, y2);
    cadPut(line, LineLayout::kPen, pen);
    // One byte in the record, so the line type must lie within 0 to 255.
    line[LineLayout::kLineType] = static_cast<std::uint8_t>(lineType);
    cadPut(line, LineLayout::kWidth, static_cast<float>(width));
    cadPut(line, LineLayout::kStyle, static_cast<std::int16_t>(symbol));
    // A symbol line's by-layer pens resolve on the layer it goes to.
    if (lineType == kSymbolLineType)
        engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
    // Pen 0 is stored without being drawn. Either way the result is 0, or -1 when no element was
    // stored.
    if (pen != 0)
        return cadAddAndDrawElement(engine, kRecLine);
    return cadAddElement(engine, kRecLine) != nullptr ? 0 : -1;
}

int cadAddDefaultLine(tDrawingDocument& engine, double x1, double y1, double x2, double y2) {
    const tLineArcDefaults d = cadLineArcDefaults(engine);
    // In a symbol line the width field carries the symbol scale.
    return cadAddLine(engine, x1, y1, x2, y2, d.pen, d.lineType,
                      d.lineType == kSymbolLineType ? d.symbolScale : d.width, d.symbol);
}

// Makes four separate lines, each starting where the last one ended: (0, 0) and (4, 3) run through
// (4, 0), (4, 3), (0, 3) and back to (0, 0).
void cadAddDefaultRectangle(tDrawingDocument& engine, double x1, double y1, double x2, double y2) {
    cadAddDefaultLine(engine, x1, y1, x2, y1);
    cadAddDefaultLine(engine, x2, y1, x2, y2);
    cadAddDefaultLine(engine, x2, y2, x1, y2);
    cadAddDefaultLine(engine, x1, y2, x1, y1);
}

int cadAddArc(tDrawingDocument& engine, double sx, double sy, double cx, double cy, double ex, double ey,
              int reverse, int lineType, std::int32_t pen, double width, int symbol, double ratio,
              double rotation) {
    std::uint8_t* arc = engine.GetPrototype(kRecArc);
    const double points[6] = {sx, sy, cx, cy, ex, ey};
    // Start, centre and end lie in the record as six doubles in a row, in this order.
    for (int i = 0; i < 6; ++i)
        cadPut(arc, ArcLayout::kStartX + 8 * i, points[i]);
    cadPut(arc, ArcLayout::kCw, static_cast<std::int16_t>(reverse));
    arc[ArcLayout::kLineType] = static_cast<std::uint8_t>(lineType);
    cadPut(arc, ArcLayout::kPen, pen);
    // The caller's width is ignored for a symbol arc. cadAddLine leaves this choice to its caller,
    // which is why cadAddDefaultLine makes it there.
    if (lineType == kSymbolLineType)
        width = cadLineArcDefaults(engine).symbolScale;
    cadPut(arc, ArcLayout::kWidth, static_cast<float>(width));
    cadPut(arc, ArcLayout::kStyle, static_cast<std::int16_t>(symbol));
    // A ratio within 1e-12 of zero is stored as 1, so passing 0 gives a circular arc. Other ratios
    // go in as given, narrowed to float.
    cadPut(arc, ArcLayout::kAspect, static_cast<float>(std::fabs(ratio) < 1e-12 ? 1.0 : ratio));
    cadPut(arc, ArcLayout::kAngle, static_cast<float>(rotation));
    return cadAddAndDrawElement(engine, kRecArc);
}

int cadAddDefaultCircle(tDrawingDocument& engine, double cx, double cy, double r) {
    const tLineArcDefaults d = cadLineArcDefaults(engine);
    // A circle is an arc that ends where it starts: centre (5, 5) with radius 2 starts and ends at
    // (7, 5).
    return cadAddArc(engine, cx + r, cy, cx, cy, cx + r, cy, 0, d.lineType, d.pen, d.width, d.symbol, 1.0, 0);
}

std::uint8_t* cadFillTextPrototype(tDrawingDocument& engine, double x, double y, const char* text) {
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* t = state.GetTextPrototype();
    // The copy has to come before the clearing below, which zeroes bytes 29 to 44 of the part just
    // copied.
    std::memcpy(t + TextLayout::kDefaults, state.GetTextDefault(), kTextDefaultLength);
    std::memset(t + TextLayout::kDefaults + kClearedFontDoubles, 0, kClearedFontLength);
    cadPut<std::int32_t>(t, 6, 0);
    cadPut(t, TextLayout::kX, x);
    cadPut(t, TextLayout::kY, y);
    // Null counts as a text of length 0, and a longer text is cut at 3998 characters.
    const std::size_t length = text != nullptr ? strnlen(text, kMostAddedText) : 0;
    std::memcpy(t + TextLayout::kText, text != nullptr ? text : "", length);
    // Closes the text, since the prototype may still hold a longer one behind it. The record
    // length is left to cadAddTextPrototype.
    t[TextLayout::kText + length] = 0;
    return t;
}

int cadAddTextPrototype(tDrawingDocument& engine) {
    std::uint8_t* t = engine.GetDrawingState().GetTextPrototype();
    // Measured from the prototype itself, so a text changed after the filling step still gets the
    // right record length.
    const auto length = static_cast<std::int32_t>(
        strnlen(reinterpret_cast<const char*>(t + TextLayout::kText), TextLayout::kMaxText));
    cadPut(t, 0, cadTextRecordLength(kRecText, length));
    return cadAddAndDrawElement(engine, kRecText);
}

int cadAddArrow(tDrawingDocument& engine, double tailX, double tailY, double headX, double headY) {
    tDrawingState& state = engine.GetDrawingState();
    std::uint8_t* arrow = engine.GetPrototype(kRecArrow);
    // The style part comes whole from the drawing's arrow defaults; the caller gives only the two
    // ends, tail first.
    std::memcpy(arrow + ArrowLayout::kStyle, state.GetRecord(kRecArrowDefaults), kArrowDefaultsLength);
    cadPut(arrow, ArrowLayout::kX1, tailX);
    cadPut(arrow, ArrowLayout::kY1, tailY);
    cadPut(arrow, ArrowLayout::kX2, headX);
    cadPut(arrow, ArrowLayout::kY2, headY);
    return cadAddAndDrawElement(engine, kRecArrow);
}
