#pragma once
// Drawing polylines: the run of vertices as straight pieces and arcs (shown
// on the view, or stored as line and arc elements when a polyline is
// exploded), spline smoothing, solid and pattern fills, and the explosion of
// a polyline into its lines and arcs.

#include <cstdint>
#include <span>

#include "cad/base/cad_export.h"
#include "cad/store/polyline_records.h"

class tDrawingDocument;
class tRenderer;

// The style of emitted pieces: line type (255 by layer, 240 symbol line),
// pen, width and symbol block.
struct tPolylineStyle {
    int lineType = 1;
    std::int32_t pen = 0;
    double width = 0;
    int symbol = 0;
};

// Emits the pieces of a run: two plain vertices a straight piece, an arc
// centre between two vertices an arc (clockwise for kind 1). Shown through
// renderer (when there is one), or with store set added to the current
// object; an object too full for the next piece stops the run unless
// overflow is set, which starts a new object "_" (kept for undo). False when
// the run was stopped.
CAD_EXPORT bool cadEmitPolylineSegments(tDrawingDocument& engine, tRenderer* renderer,
                                        const tPolylineStyle& style, std::span<const tPolylineVertex> run,
                                        bool store, bool overflow);

// Fills a run: a solid colour without arcs straight as a screen polygon
// (skipped when smaller than 0.3 % of the view's width on the screen), else
// through a temporary hatch object of the run's lines and arcs.
CAD_EXPORT void cadFillPolyline(tDrawingDocument& engine, tRenderer* renderer,
                                std::span<const tPolylineVertex> run, std::int32_t pen, std::int32_t fill,
                                float fillScale);

// Fills several rings at once by the even-odd rule, so a ring inside another
// is a hole, through a temporary hatch object of their lines (a solid colour
// or a hatch pattern in the pen, as cadHatchObject draws it): any number of
// vertices, ringSizes giving each ring's share of vertices in turn.
CAD_EXPORT void cadFillRings(tDrawingDocument& engine, tRenderer* renderer,
                             std::span<const tPolylineVertex> vertices, std::span<const int> ringSizes,
                             std::int32_t pen, std::int32_t fill, float fillScale);

// Draws a polyline record; with explode set its pieces become line and arc
// elements of the current object instead. A spline type on fewer than 4
// vertices is cleared in the record.
CAD_EXPORT void cadDrawPolyline(tDrawingDocument& engine, tRenderer* renderer, std::uint8_t* polyline,
                                bool explode);

// Replaces a polyline of an object by its lines and arcs, as one undo step
// (without newUndoStep: recorded in the step the caller began); the pieces go
// to the current object, on the polyline object's layer.
CAD_EXPORT void cadExplodePolyline(tDrawingDocument& engine, std::uint8_t* object, std::uint8_t* polyline,
                                   bool newUndoStep = true);

// The renderer of the engine's window, null without one.
CAD_EXPORT tRenderer* cadRendererOf(tDrawingDocument& engine);
