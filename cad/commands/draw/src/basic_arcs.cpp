// ARC and ARCR: arcs through three points, and from start to end with a
// radius whose sign gives the direction.

#include <chrono>
#include <cmath>
#include <thread>

#include "basic_feedback.h"
#include "cad/base/line_intersection.h"
#include "cad/base/message_boxes.h"
#include "cad/draw/basic_elements.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/input/tangent_snaps.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"

namespace {

constexpr auto kSeparatePointsPause = std::chrono::milliseconds(1500);

// The counter-clockwise sweep from the first point to p about the centre, radians in [0, 2 pi).
double SweepTo(const double first[2], const double centre[2], const double p[2]) {
    // Each atan2 lies between -pi and pi, so the difference is never below minus one turn and
    // adding a single turn is enough. From 170 to -170 degrees the difference is -340, which
    // becomes 20.
    const double a = std::atan2(p[1] - centre[1], p[0] - centre[0]) -
                     std::atan2(first[1] - centre[1], first[0] - centre[0]);
    return a < 0 ? a + 2 * M_PI : a;
}

// The arc runs from (sx, sy) to (ex, ey) about (cx, cy), clockwise when reverse is 1. Line type,
// pen, width and symbol are read from the defaults for each arc.
void AddArc(tCadEngine& engine, double sx, double sy, double cx, double cy, double ex, double ey,
            int reverse) {
    const tLineArcDefaults d = cadLineArcDefaults(engine);
    cadAddArc(engine, sx, sy, cx, cy, ex, ey, reverse, d.lineType, d.pen, d.width, d.symbol, 1.0, 0);
}

}  // namespace

std::int32_t cadArcCommand(tCadEngine& engine) {
    tCursor cursor = cadBasicCursor(engine);
    cadSnapState().StartArc();
    std::int32_t added = 0;
    for (;;) {
        double p1[2], p2[2], p3[2];
        if (cadGetEntryPoint(engine, "Enter first point of arc", p1[0], p1[1]) != 0)
            break;
        // The three-point band takes its first two points from the cursor record. Both must be
        // stored before cadBasicSetBand, which may draw the band at once.
        cadPut(cursor.Record(), CursorLayout::kArcFirstX, p1[0]);
        cadPut(cursor.Record(), CursorLayout::kArcFirstY, p1[1]);
        if (cadGetEntryPoint(engine, "Enter point on arc", p2[0], p2[1]) != 0)
            break;
        cadPut(cursor.Record(), CursorLayout::kArcSecondX, p2[0]);
        cadPut(cursor.Record(), CursorLayout::kArcSecondY, p2[1]);
        cadBasicSetBand(engine, kRubberArc3, p2[0], p2[1]);
        const int ended = cadGetEntryPoint(engine, "Enter last point of arc", p3[0], p3[1]);
        // Erased before the answer is tested, so that neither a cancelled entry nor a finished arc
        // leaves the band on the screen.
        cadBasicEraseBand(engine);
        if (ended != 0)
            break;
        double centre[2];
        std::int16_t sense = 0;
        // Points in a line have no common centre. The command then ends with -1, even when earlier
        // rounds added arcs.
        if (cadArcCentreFrom3Points(p1, p2, p3, centre, sense) != 0) {
            cadErrorBox("Three points in a straight line");
            return -1;
        }
        // Counter-clockwise unless that way the last point comes before the point on the arc.
        const int reverse = SweepTo(p1, centre, p2) > SweepTo(p1, centre, p3) ? 1 : 0;
        cadBeginCommand(engine);
        cadBasicDrawOnCurrentLayer(engine);
        AddArc(engine, p1[0], p1[1], centre[0], centre[1], p3[0], p3[1], reverse);
        ++added;
    }
    return added;
}

std::int32_t cadArcRadiusCommand(tCadEngine& engine) {
    std::int32_t added = 0;
    for (;;) {
        cadSnapState().StartArc();
        double sx = 0, sy = 0, ex = 0, ey = 0;
        if (cadGetEntryPoint(engine, "Enter start point of arc", sx, sy) != 0 ||
            cadGetEntryPoint(engine, "Enter end point of arc", ex, ey) != 0)
            return added;
        const double chord = std::hypot(ex - sx, ey - sy);
        // Ends that coincide give no direction in which to look for the centre, so they are
        // refused before a radius is asked for.
        if (chord < kShortestArcChord) {
            cadErrorBeep();
            cadInfoBox("points must be separate");
            std::this_thread::sleep_for(kSeparatePointsPause);
            return -1;
        }
        double typed = cadDefaultRadius;
        if (engine.Commands().Prompts().AskDistanceResult("Enter radius (negative for ClockWise arc)",
                                                          typed) == -1)
            return added;
        // Kept with its sign and before conversion to drawing units, so after a clockwise arc the
        // next proposal is negative too.
        cadDefaultRadius = typed;
        if (typed == 0)
            return -1;
        const int reverse = typed < 0 ? 1 : 0;
        double radius = engine.WorldToDrawingLength(std::fabs(typed));
        // No circle through both ends can have a radius below half the chord. With a chord of 100,
        // a radius of 40 becomes 50 and the arc a half circle; a shortfall within the slack passes
        // unchanged.
        if (chord / 2 > radius + kArcRadiusSlack) {
            cadErrorBox("Radius too small .. setting it to L/2");
            radius = chord / 2;
        }
        double cx = kNoPoint, cy = kNoPoint;  // no centre given: the direction chooses
        // Two centres fit a given radius and chord. The same reverse must go to this call and to
        // AddArc, or the arc would run the wrong way round its centre.
        cadArcCentreFromEnds(sx, sy, ex, ey, radius, chord, reverse, cx, cy);
        cadBeginCommand(engine);
        cadBasicDrawOnCurrentLayer(engine);
        AddArc(engine, sx, sy, cx, cy, ex, ey, reverse);
        ++added;
    }
}
