// BENTLINE: a run of lines joined by arcs of a radius at its corners (the
// line-arc-line legs of PARLLINE and the window's gsLineArcLine).

#include <cmath>

#include "cad/draw/basic_elements.h"
#include "cad/draw/parallel_generation.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_document.h"

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

double Dir(double x1, double y1, double x2, double y2) {
    const double a = std::atan2(y2 - y1, x2 - x1) / kRad;
    return a < 0 ? a + 360.0 : a;
}

const tVerbRegistration kBentLineVerbs{
    {"BENTLINE", cadBentLine},
};

}  // namespace

std::int32_t cadBentLine(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    cadBeginCommand(engine);
    std::int32_t lines = 0, arcs = 0;
    const auto result = [&] { return lines * 1000 + arcs; };
    double px = 0, py = 0, cx = 0, cy = 0;
    if (cadGetEntryPoint(engine, "Enter first point", px, py) != 0)
        return 0;
    if (cadGetEntryPoint(engine, "Enter corner point", cx, cy) != 0)
        return result();
    for (;;) {
        prompts.AskDistance("Enter corner radius", cadDefaultRadius);
        double nx = 0, ny = 0;
        if (cadGetEntryPoint(engine, "Enter next corner point (enter two points the same to end with a line)",
                             nx, ny) != 0)
            return result();
        if (std::fabs(nx - cx) + std::fabs(ny - cy) < cadDrawingTolerance) {
            cadBeginCommand(engine);
            if (cadAddDefaultLine(engine, px, py, cx, cy) == 0)
                ++lines;
            return result();
        }
        const double a1 = Dir(px, py, cx, cy), a2 = Dir(cx, cy, nx, ny);
        const double e = (a2 + 180.0 - a1) / 2;
        const double h = e - 180.0 * static_cast<std::int16_t>(e / 180.0);
        // Legs that turn straight back (sin h = 0) or run on in line (cos h =
        // 0, where the tangent points fall together on the corner and the arc
        // would be a whole circle) have no corner to round.
        if (std::fabs(std::sin(h * kRad)) < 0.001 || std::fabs(std::cos(h * kRad)) < 0.001) {
            if (cadGetEntryPoint(engine, "Enter corner point", cx, cy) != 0)
                return result();
            continue;
        }
        const double r = engine.WorldToDrawingLength(cadDefaultRadius);
        double t = r / std::sin(h * kRad);
        if (h > 90)
            t = -t;
        const double u = (a1 - 180.0 + h) * kRad;
        const double v = h < 0 && t < 0 ? -t : t;
        const double mx = cx + v * std::cos(u), my = cy + v * std::sin(u);
        const double w = t < 0 ? -r : r;
        const double t1x = mx + w * std::cos((a1 + 90) * kRad), t1y = my + w * std::sin((a1 + 90) * kRad);
        const double t2x = mx + w * std::cos((a2 + 90) * kRad), t2y = my + w * std::sin((a2 + 90) * kRad);
        double b1 = Dir(mx, my, t1x, t1y), b2 = Dir(mx, my, t2x, t2y);
        if (b1 > b2)
            b2 += 360.0;
        const int clockwise = b2 - b1 > 180.0 ? 1 : 0;
        cadBeginCommand(engine);
        if (cadAddDefaultLine(engine, px, py, t1x, t1y) == 0)
            ++lines;
        if (r != 0) {
            const tLineArcDefaults lad = cadLineArcDefaults(engine);
            cadBeginCommand(engine);
            if (cadAddArc(engine, t1x, t1y, mx, my, t2x, t2y, clockwise, lad.lineType, lad.pen, lad.width,
                          lad.symbol, 1.0, 0.0) == 0)
                ++arcs;
        }
        px = t2x;
        py = t2y;
        cx = nx;
        cy = ny;
    }
}
