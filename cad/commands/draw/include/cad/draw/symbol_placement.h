#pragma once
// Symbols of the loaded symbol file copied into the drawing as group objects:
// the settings every placement uses, the insertion of one symbol (scaled,
// mirrored, turned and moved, its attributes asked, its block keys mapped to
// the drawing's), the drag image of the current symbol, the selection marks
// of a placed symbol, and the verb ADDSYM (SYMBOL, which chooses from the
// symbol list, is a style command).

#include <cstdint>
#include <vector>

#include "cad/base/cad_export.h"

class tCadEngine;
class tDrawingDocument;

// The placement settings, one set for the process (every window), reset
// after each symbol-file load.
struct tSymbolPlacement {
    std::int32_t current = -1;  // index into the symbol table; -1 none
    double xScale = 1, yScale = 1;
    double rotation = 0;  // degrees, anticlockwise
    std::int32_t snip = 0;
    std::int32_t autoRotate = 0;
    std::int32_t xMirror = 0, yMirror = 0;
};
CAD_EXPORT tSymbolPlacement& cadSymbolPlacement();
CAD_EXPORT void cadResetSymbolPlacement();

// The buffer that keeps the current object while an attribute is asked:
// SYMBOL holds it (the largest object) while it runs; empty otherwise.
CAD_EXPORT std::vector<std::uint8_t>& cadSymbolDragBuffer();

// A point of the drawing (drawing units).
struct tSymbolPoint {
    double x = 0, y = 0;
};

// Inserts symbol n at (x, y) into a new current object: scaled about its
// reference point (each scale negated by its mirror flag, both multiplied by
// file scale / drawing scale for symbols that are not absolute), turned by
// rotation degrees, its reference point moved to (x, y). The snip corners are
// the extents' corners or its first two cut points; attributes are asked
// unless noPrompt; block keys map to the drawing's. 0 with the object (the
// current object) and corners; non-zero when the symbol cannot be loaded.
CAD_EXPORT int cadInsertSymbol(tCadEngine& engine, double x, double y, double xScale, double yScale,
                               double rotation, int n, tSymbolPoint& snip1, tSymbolPoint& snip2,
                               std::uint8_t*& object, bool noPrompt);

// The loaded symbol of that name (exact case) inserted at (x, y) in drawing
// units, scaled by scale and turned by rotation degrees, made the selection
// when select, and drawn: its object (the current object), or null after
// "Symbol not found" or when it cannot be loaded.
CAD_EXPORT std::uint8_t* cadInsertSymbolByName(tCadEngine& engine, const char* name, double x, double y,
                                               double scale, double rotation, bool select);

// Loads the current symbol as the drag image in the current object (selected,
// scaled and turned, its reference point at the view's centre, kind 9) and
// starts dragging it. 0 when dragging started; non-zero without a current
// symbol or when it cannot be loaded.
CAD_EXPORT int cadPlaceSymbol(tCadEngine& engine);

// The four corners of the box snipped around a placed symbol: the snip box of
// the two corners in the symbol's turned axes (rotation degrees), widened by
// twice margin on every side. Corner 0 lies before the first corner along
// both axes; the others follow along the turned x and then y axis.
CAD_EXPORT void cadSymbolSnipPolygon(const tSymbolPoint& snip1, const tSymbolPoint& snip2, double rotation,
                                     double margin, tSymbolPoint corners[4]);

// The verb ADDSYM: one symbol by name, position, scale and rotation; 1, or -1.
CAD_EXPORT std::int32_t cadAddSymbolCommand(tCadEngine& engine);
