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
#include "cad/engine/immediate_adds.h"
#include "cad/input/data_items.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/window/cad_window.h"

// Turns gs calls into additions to the engine's current object, mostly by handing the arguments on
// to the engine's adding functions. The short overloads leave pen, line type and similar
// properties to the engine's defaults, while the long ones take them from the caller. Text goes
// through a shared prototype that must be filled before it is added. Only the geometry line is
// also drawn here, and the symbol calls at the end read the symbol table without changing it.
int CCadWindow::gsAddLine(double x1, double y1, double x2, double y2, int pen, int lineType, double width,
                          int symbol) {
    return cadAddLine(*engine, x1, y1, x2, y2, pen, lineType, lineType == kSymbolLineType ? 1.0 : width,
                      symbol);
}

int CCadWindow::gsAddLine(double x1, double y1, double x2, double y2) {
    return cadAddDefaultLine(*engine, x1, y1, x2, y2);
}

// Adds four separate lines running round the corners, each starting where the one before ended.
// Width 0 is passed for the sides, but gsAddLine replaces it with 1.0 when lineType is
// kSymbolLineType.
int CCadWindow::gsAddRect(double x1, double y1, double x2, double y2, int pen, int lineType) {
    gsAddLine(x1, y1, x2, y1, pen, lineType, 0, 0);
    gsAddLine(x2, y1, x2, y2, pen, lineType, 0, 0);
    gsAddLine(x2, y2, x1, y2, pen, lineType, 0, 0);
    gsAddLine(x1, y2, x1, y1, pen, lineType, 0, 0);
    return 0;
}

int CCadWindow::gsAddRect(double x1, double y1, double x2, double y2) {
    cadAddDefaultRectangle(*engine, x1, y1, x2, y2);
    return 0;
}

int CCadWindow::gsAddArc(double sx, double sy, double cx, double cy, double ex, double ey, int reverse,
                         int lineType, long pen, double width, int symbol, double ratio, double rotation) {
    return cadAddArc(*engine, sx, sy, cx, cy, ex, ey, reverse, lineType, static_cast<std::int32_t>(pen),
                     width, symbol, ratio, rotation);
}

int CCadWindow::gsAddCircle(double cx, double cy, double x, double y) {
    // The second point only gives the radius: centre (0, 0) with point (3, 4) makes a circle of
    // radius 5.
    return cadAddDefaultCircle(*engine, cx, cy, std::hypot(x - cx, y - cy));
}

int CCadWindow::gsAddText(double x, double y, const char* text) {
    // The prototype has to be filled first, because the overload without arguments adds whatever
    // it holds at that moment.
    cadFillTextPrototype(*engine, x, y, text);
    return gsAddText();
}

int CCadWindow::gsAddText() {
    return cadAddTextPrototype(*engine);
}

int CCadWindow::gsAddArrow(double tailX, double tailY, double headX, double headY) {
    return cadAddArrow(*engine, tailX, tailY, headX, headY);
}

int CCadWindow::gsAddData(double x, double y, short kind, int value, short flag, const char* text) {
    return cadAddDataItem(*engine, x, y, kind, value, flag, text);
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
    // The slope is an angle in radians, and the line is handed on as a*x + b*y = c with (a, b) its
    // unit normal. Slope 0 through (2, 5) gives a = 0, b = 1 and c = 5, the horizontal y = 5.
    const double a = -std::sin(slope), b = std::cos(slope);
    // A null result means there is no record to draw, so the view is not marked dirty either.
    if (const std::uint8_t* line = cadAddGeometryLine(*engine, a, b, a * x + b * y)) {
        m_renderer->DrawGeometryLine(line);
        m_viewDirty = true;
    }
    return 0;
}

long CCadWindow::gsGetSymbolFileInfo(char* path, long* count) {
    const tSymbolTable& table = cadSymbolTable();
    if (path != nullptr) {
        // A longer path is cut so that it and its terminator fit in MAX_PATH characters, the room
        // the caller's buffer must offer.
        const std::size_t n = std::min<std::size_t>(table.path.size(), MAX_PATH - 1);
        std::memcpy(path, table.path.data(), n);
        path[n] = '\0';
    }
    // The count is returned even when both pointers are null, so a caller can ask for it alone.
    const auto symbols = static_cast<long>(table.entries.size());
    if (count != nullptr)
        *count = symbols;
    return symbols;
}

int CCadWindow::gsGetSymbolNameFromIndex(char* name, long index) {
    const auto& entries = cadSymbolTable().entries;
    // Valid indexes run from 0 to one below the count gsGetSymbolFileInfo returns; outside them
    // name stays untouched.
    if (name == nullptr || index < 0 || index >= static_cast<long>(entries.size()))
        return -1;
    std::strcpy(name, entries[static_cast<std::size_t>(index)].name.c_str());
    return 0;
}
