// The immediate-add calls: each fills the drawing state's prototype of its
// type and appends it to the current object, points and lengths in drawing
// units as given; the symbol index read back by number.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "cad/draw/symbol_files.h"
#include "cad/engine/dimension_adding.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/geometry_lines.h"
#include "cad/input/data_items.h"
#include "cad/input/object_marks.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/window/cad_window.h"

namespace {

constexpr std::size_t kMostAddedText = 3998;
// The two doubles of the text default's font part that a new text starts without.
constexpr std::int32_t kClearedFontDoubles = 29, kClearedFontLength = 16;

struct tLineArcDefaults {
    std::int32_t pen;
    int lineType;
    double width;
    int symbol;
    double symbolScale;
};

tLineArcDefaults CurrentDefaults(tCadEngine& engine) {
    const std::uint8_t* d = engine.GetDrawingState().GetLineArcDefaults();
    using L = LineArcDefaultsLayout;
    return {cadGet<std::int32_t>(d, L::kPen), cadGet<std::int16_t>(d, L::kLineType),
            cadGet<double>(d, L::kWidth), cadGet<std::int16_t>(d, L::kSymbol), cadGet<float>(d, L::kRepeat)};
}

int AddLine(tCadEngine& engine, double x1, double y1, double x2, double y2, std::int32_t pen, int lineType,
            double width, int symbol) {
    std::uint8_t* line = engine.GetPrototype(kRecLine);
    cadPut(line, LineLayout::kX1, x1);
    cadPut(line, LineLayout::kY1, y1);
    cadPut(line, LineLayout::kX2, x2);
    cadPut(line, LineLayout::kY2, y2);
    cadPut(line, LineLayout::kPen, pen);
    line[LineLayout::kLineType] = static_cast<std::uint8_t>(lineType);
    cadPut(line, LineLayout::kWidth, static_cast<float>(width));
    cadPut(line, LineLayout::kStyle, static_cast<std::int16_t>(symbol));
    // A symbol line's by-layer pens resolve on the layer it goes to.
    if (lineType == kSymbolLineType)
        engine.SetDrawLayer(engine.GetLayerTable().GetCurrentLayer());
    if (pen != 0)
        return cadAddAndDrawElement(engine, kRecLine);
    cadAddElement(engine, kRecLine);
    return 0;
}

}  // namespace

int CCadWindow::gsAddLine(double x1, double y1, double x2, double y2, int pen, int lineType, double width,
                          int symbol) {
    return AddLine(*engine, x1, y1, x2, y2, pen, lineType, lineType == kSymbolLineType ? 1.0 : width, symbol);
}

int CCadWindow::gsAddLine(double x1, double y1, double x2, double y2) {
    const tLineArcDefaults d = CurrentDefaults(*engine);
    return AddLine(*engine, x1, y1, x2, y2, d.pen, d.lineType,
                   d.lineType == kSymbolLineType ? d.symbolScale : d.width, d.symbol);
}

int CCadWindow::gsAddRect(double x1, double y1, double x2, double y2, int pen, int lineType) {
    gsAddLine(x1, y1, x2, y1, pen, lineType, 0, 0);
    gsAddLine(x2, y1, x2, y2, pen, lineType, 0, 0);
    gsAddLine(x2, y2, x1, y2, pen, lineType, 0, 0);
    gsAddLine(x1, y2, x1, y1, pen, lineType, 0, 0);
    return 0;
}

int CCadWindow::gsAddRect(double x1, double y1, double x2, double y2) {
    gsAddLine(x1, y1, x2, y1);
    gsAddLine(x2, y1, x2, y2);
    gsAddLine(x2, y2, x1, y2);
    gsAddLine(x1, y2, x1, y1);
    return 0;
}

int CCadWindow::gsAddArc(double sx, double sy, double cx, double cy, double ex, double ey, int reverse,
                         int lineType, long pen, double width, int symbol, double ratio, double rotation) {
    std::uint8_t* arc = engine->GetPrototype(kRecArc);
    const double points[6] = {sx, sy, cx, cy, ex, ey};
    for (int i = 0; i < 6; ++i)
        cadPut(arc, ArcLayout::kStartX + 8 * i, points[i]);
    cadPut(arc, ArcLayout::kCw, static_cast<std::int16_t>(reverse));
    arc[ArcLayout::kLineType] = static_cast<std::uint8_t>(lineType);
    cadPut(arc, ArcLayout::kPen, static_cast<std::int32_t>(pen));
    if (lineType == kSymbolLineType)
        width = CurrentDefaults(*engine).symbolScale;
    cadPut(arc, ArcLayout::kWidth, static_cast<float>(width));
    cadPut(arc, ArcLayout::kStyle, static_cast<std::int16_t>(symbol));
    cadPut(arc, ArcLayout::kAspect, static_cast<float>(std::fabs(ratio) < 1e-12 ? 1.0 : ratio));
    cadPut(arc, ArcLayout::kAngle, static_cast<float>(rotation));
    return cadAddAndDrawElement(*engine, kRecArc);
}

int CCadWindow::gsAddCircle(double cx, double cy, double x, double y) {
    const double radius = std::hypot(x - cx, y - cy);
    const tLineArcDefaults d = CurrentDefaults(*engine);
    return gsAddArc(cx + radius, cy, cx, cy, cx + radius, cy, 0, d.lineType, d.pen, d.width, d.symbol, 1.0,
                    0);
}

int CCadWindow::gsAddText(double x, double y, const char* text) {
    tDrawingState& state = engine->GetDrawingState();
    std::uint8_t* t = state.GetTextPrototype();
    std::memcpy(t + TextLayout::kDefaults, state.GetTextDefault(), kTextDefaultLength);
    std::memset(t + TextLayout::kDefaults + kClearedFontDoubles, 0, kClearedFontLength);
    cadPut<std::int32_t>(t, 6, 0);
    cadPut(t, TextLayout::kX, x);
    cadPut(t, TextLayout::kY, y);
    const std::size_t length = text != nullptr ? strnlen(text, kMostAddedText) : 0;
    std::memcpy(t + TextLayout::kText, text != nullptr ? text : "", length);
    t[TextLayout::kText + length] = 0;
    return gsAddText();
}

int CCadWindow::gsAddText() {
    std::uint8_t* t = engine->GetDrawingState().GetTextPrototype();
    const auto length = static_cast<std::int32_t>(
        strnlen(reinterpret_cast<const char*>(t + TextLayout::kText), TextLayout::kMaxText));
    cadPut(t, 0, cadTextRecordLength(kRecText, length));
    return cadAddAndDrawElement(*engine, kRecText);
}

int CCadWindow::gsAddData(double x, double y, short kind, int value, short flag, const char* text) {
    cadFillDataItem(*engine, x, y, kind, value, flag, text);
    cadAddElement(*engine, kRecDataItem);
    if (engine->GetVirtualDrawing().GetLoadMark() == 0 && m_renderer->CanRedraw)
        cadDrawCursorMark(*this, x, y);
    return 0;
}

int CCadWindow::gsAddData(double x, double y, const char* text, bool flag) {
    return gsAddData(x, y, 0, 0, flag ? 1 : 0, text);
}

int CCadWindow::gsAddDim(double x1, double y1, double x2, double y2, double x3, double y3, const char* text,
                         double angle, short style) {
    cadAddLinearDimension(*engine, x1, y1, x2, y2, x3, y3, text, angle, style);
    return 0;
}

int CCadWindow::gsAddArcDim(double cx, double cy, double x1, double y1, double x2, double y2, double x3,
                            double y3, short arcLength, const char* text) {
    return cadAddAngularDimension(*engine, cx, cy, x1, y1, x2, y2, x3, y3, arcLength, text);
}

int CCadWindow::gsAddRadialDim(double cx, double cy, double x1, double y1, double x2, double y2,
                               short textOnArrow, short radius, const char* text) {
    return cadAddRadialDimension(*engine, cx, cy, x1, y1, x2, y2, textOnArrow, radius, text);
}

int CCadWindow::gsAddGeomLineSlp(double x, double y, double slope) {
    const double a = -std::sin(slope), b = std::cos(slope);
    if (const std::uint8_t* line = cadAddGeometryLine(*engine, a, b, a * x + b * y)) {
        m_renderer->DrawGeometryLine(line);
        m_viewDirty = true;
    }
    return 0;
}

long CCadWindow::gsGetSymbolFileInfo(char* path, long* count) {
    const tSymbolTable& table = cadSymbolTable();
    if (path != nullptr) {
        const std::size_t n = std::min<std::size_t>(table.path.size(), MAX_PATH - 1);
        std::memcpy(path, table.path.data(), n);
        path[n] = '\0';
    }
    const auto symbols = static_cast<long>(table.entries.size());
    if (count != nullptr)
        *count = symbols;
    return symbols;
}

int CCadWindow::gsGetSymbolNameFromIndex(char* name, long index) {
    const auto& entries = cadSymbolTable().entries;
    if (name == nullptr || index < 0 || index >= static_cast<long>(entries.size()))
        return -1;
    std::strcpy(name, entries[static_cast<std::size_t>(index)].name.c_str());
    return 0;
}
