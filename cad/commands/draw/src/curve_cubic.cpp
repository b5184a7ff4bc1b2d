// CURVE: a smooth cubic curve through a run of points, each stretch between
// two points drawn as short lines.

#include <algorithm>
#include <cmath>

#include "basic_feedback.h"
#include "cad/base/cad_distances.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/curves.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/drawing_document.h"

// Holds the last accepted answer, which the command offers again next time.
std::int16_t cadCurveDivisions = 10;

// Works in a frame turned so that u runs from A to B and v across it. The cubic is 0 at both ends
// and has slope t0 at A and t1 at B. The returned points leave out A and end at B, so the caller
// starts its first line at A itself.
std::vector<tCurvePoint> cadCubicStretch(double ax, double ay, double bx, double by, double startDirection,
                                         double endDirection, int n) {
    n = std::max(n, 1);
    const double phi = std::atan2(by - ay, bx - ax);
    double length = std::hypot(bx - ax, by - ay);
    // Keeps the divisions by length below away from zero when A and B nearly coincide.
    if (length < 0.001)
        length = 1;
    const double t0 = std::tan(startDirection - phi), t1 = std::tan(endDirection - phi);
    const double c = std::cos(phi), s = std::sin(phi);
    std::vector<tCurvePoint> points;
    points.reserve(static_cast<std::size_t>(n));
    // Whole steps: added-up steps could run one division past B.
    for (int k = 1; k <= n; ++k) {
        const double u = length * k / n;
        // With length 10, t0 = 1, t1 = -1 and n = 2, the first step has u = 5 and v = 0 - 2.5 + 5
        // = 2.5; at u = 10 v is 0 again.
        const double v = (t1 + t0) / (length * length) * u * u * u - (t1 + 2 * t0) / length * u * u + t0 * u;
        points.push_back({ax + u * c - v * s, ay + u * s + v * c});
    }
    return points;
}

// Keeps two points and draws the stretch between them once a third is known, because the direction
// at B is taken from A to that third point. The last point entered thus only sets a direction.
// Returns the number of lines added.
std::int32_t cadCubicSplineCurveCommand(tCadEngine& engine) {
    std::int16_t divisions = cadCurveDivisions;
    engine.Commands().Prompts().AskShort("Enter number of divisions per spline segment", divisions);
    // No division would leave the stretch undrawn: at least one line per stretch.
    if (divisions < 1) {
        cadErrorBeep();
        divisions = 1;
    }
    cadCurveDivisions = divisions;
    std::int32_t lines = 0;
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (cadGetEntryPoint(engine, "Cubic spline curve .. enter first point", ax, ay) != 0 ||
        cadGetEntryPoint(engine, "Enter second point", bx, by) != 0)
        return lines;
    double startDirection = std::atan2(by - ay, bx - ax);
    for (;;) {
        double cx = 0, cy = 0;
        if (cadGetEntryPoint(engine, "Next spline point", cx, cy) != 0)
            break;
        // A next point on top of B is refused and asked for again, with A, B and the start
        // direction unchanged.
        if (cadDistance(cx, cy, bx, by) <= cadDrawingTolerance) {
            cadErrorBeep();
            continue;
        }
        const double endDirection = std::atan2(cy - ay, cx - ax);
        cadBeginCommand(engine);
        cadBasicDrawOnCurrentLayer(engine);
        double px = ax, py = ay;
        for (const tCurvePoint& p :
             cadCubicStretch(ax, ay, bx, by, startDirection, endDirection, divisions)) {
            if (cadAddDefaultLine(engine, px, py, p.x, p.y) == 0)
                ++lines;
            px = p.x;
            py = p.y;
        }
        // The end direction of one stretch starts the next, so the curve has no kink at the shared
        // point.
        startDirection = endDirection;
        ax = bx, ay = by;
        bx = cx, by = cy;
    }
    return lines;
}
