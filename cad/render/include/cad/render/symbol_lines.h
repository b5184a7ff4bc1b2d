#pragma once
// The library-wide state of symbol line types (kSymbolLineType: a line drawn
// as a row of block inserts) shared by the line, arc and polyline renderers,
// the drawing load and the symbol line style commands.

#include <cstdint>

#include "cad/base/cad_export.h"

// Symbols placed nose to tail, each cell as long as the block is wide,
// instead of at the repeat distance; the DWG import turns it on and the
// styled arc renderer clears it while it draws. Lasts while the library is loaded.
extern CAD_EXPORT bool SymbolContinuous;
inline bool& gBlockWidthSpacing = SymbolContinuous;

struct tSymbolLineState {
    // The missing-block error has been shown since the last drawing load.
    bool missingBlockShown = false;
    // A drawing is being loaded: tiny symbols switch to block-width spacing.
    bool loadingDrawing = false;
};
CAD_EXPORT tSymbolLineState& cadSymbolLineState();

class tDrawingDocument;
class tRenderer;

// The pen of the layer that was current when a symbol-style element was last
// added to the drawing's window (pen 1 for a drawing without a window's engine).
CAD_EXPORT std::int32_t cadSymbolLayerPen(tDrawingDocument& drawing);
// The grid of dots in the grid defaults' pen, coarsened 1-2-5 until the view
// holds at most the allowed columns; records the spacing drawn. Nothing while
// the grid is not shown.
CAD_EXPORT void DrawGrid(tRenderer& renderer);
// Both the grid switch and the grid-shown switch are on.
CAD_EXPORT bool GridSwitchedOn(tRenderer& renderer);
// The width of block key's extents inserted at the origin, scale 1, angle 0 (0 when missing).
CAD_EXPORT double BlockWidth(tDrawingDocument& engine, std::int32_t key);
// A line drawn as inserts of the symbol block (key, -1 when missing) at the
// spacing the symbol scale or the block's width gives, the ends filled plain.
CAD_EXPORT void DrawSymbolLine(tRenderer& renderer, double x1, double y1, double x2, double y2, int lineType,
                               std::int32_t pen, float symbolScale, std::int32_t key);
