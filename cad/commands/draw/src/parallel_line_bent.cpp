// BENTLINE: a run of lines joined by arcs of a radius at its corners (the
// line-arc-line legs of PARLLINE and the window's gsLineArcLine).

#include <cmath>

#include "cad/draw/basic_elements.h"
#include "cad/draw/parallel_generation.h"
#include "cad/draw/polyline_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_document.h"

namespace {

// Draws a run of lines with rounded corners as its points are entered. One leg is held back, from
// (px, py) to the corner (cx, cy), because its end depends on the next point. That point either
// repeats the corner, which draws the leg whole and finishes, or fixes the corner's arc, after
// which the arc's end starts the next leg.
const tVerbRegistration kBentLineVerbs{
    {"BENTLINE", cadBentLine},
};

}  // namespace

std::int32_t cadBentLine(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    cadBeginCommand(engine);
    std::int32_t lines = 0, arcs = 0;
    // Packs both counts into one number: 3 lines and 2 arcs return 3002. It captures by reference,
    // so each return reports the counts at that moment.
    const auto result = [&] { return lines * 1000 + arcs; };
    double px = 0, py = 0, cx = 0, cy = 0;
    if (cadGetEntryPoint(engine, "Enter first point", px, py) != 0)
        return 0;
    if (cadGetEntryPoint(engine, "Enter corner point", cx, cy) != 0)
        return result();
    for (;;) {
        prompts.AskDistance("Enter corner radius", cadDefaultRadius);
        double nx = 0, ny = 0;
        // Stopping here leaves the held-back leg undrawn; only repeating the corner draws it.
        if (cadGetEntryPoint(engine, "Enter next corner point (enter two points the same to end with a line)",
                             nx, ny) != 0)
            return result();
        if (std::fabs(nx - cx) + std::fabs(ny - cy) < cadDrawingTolerance) {
            cadBeginCommand(engine);
            if (cadAddDefaultLine(engine, px, py, cx, cy) == 0)
                ++lines;
            return result();
        }
        const double r = engine.WorldToDrawingLength(cadDefaultRadius);
        tBulgeCorner corner;
        if (!cadBulgeCorner(px, py, cx, cy, nx, ny, r, corner)) {
            // The legs turn straight back or run on in line: no corner to round.
            if (cadGetEntryPoint(engine, "Enter corner point", cx, cy) != 0)
                return result();
            // Nothing is drawn and the leg's start is kept; only the corner is replaced, and the
            // radius is asked for again.
            continue;
        }
        const double t1x = corner.t1x, t1y = corner.t1y, t2x = corner.t2x, t2y = corner.t2y;
        const double mx = corner.mx, my = corner.my;
        const int clockwise = corner.clockwise ? 1 : 0;
        cadBeginCommand(engine);
        if (cadAddDefaultLine(engine, px, py, t1x, t1y) == 0)
            ++lines;
        // A radius of 0 gives a plain corner: the line is drawn but no arc.
        if (r != 0) {
            const tLineArcDefaults lad = cadLineArcDefaults(engine);
            cadBeginCommand(engine);
            if (cadAddArc(engine, t1x, t1y, mx, my, t2x, t2y, clockwise, lad.lineType, lad.pen, lad.width,
                          lad.symbol, 1.0, 0.0) == 0)
                ++arcs;
        }
        // The next leg starts where the arc ended, not at the corner, so the run stays connected.
        px = t2x;
        py = t2y;
        cx = nx;
        cy = ny;
    }
}
