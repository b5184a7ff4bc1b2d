// POLYBULGE: straight legs whose corners are turned into arcs of a radius.

#include <cmath>
#include <cstdint>

#include "basic_feedback.h"
#include "cad/base/cad_distances.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/polyline_commands.h"
#include "cad/engine/cad_engine.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/polyline_adding.h"
#include "cad/store/pattern_header.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDegree = kPi / 180;
// A sine of 0.001 is about 0.057 degrees. Since h is half the angle between the legs, a corner
// counts as in line when it lies within about 0.11 degrees of straight on or straight back.
constexpr double kInLine = 0.001;  // |sin h| or |cos h| below this: the legs lie in line

// Direction from a to b in degrees, in [0, 360).
double Direction(double ax, double ay, double bx, double by) {
    double a = std::atan2(by - ay, bx - ax) / kDegree;
    if (a < 0)
        a += 360;
    // A tiny negative angle plus 360 can round to exactly 360, so it is folded to 0 to keep the
    // range half open.
    return a >= 360 ? a - 360 : a;
}

// The count grows only when cadAddPolylineVertex returns 0, so it tells what the polyline took,
// not what was offered.
void Append(tCadEngine& engine, double x, double y, int kind, std::int32_t& added) {
    if (cadAddPolylineVertex(engine, tPolylineVertex::Point(x, y, kind)) == 0)
        ++added;
}

}  // namespace

// The arc centre lies on the bisector of the legs, r / |sin h| from the corner; steps of r square
// to each leg then give the tangent points. For (0,0), (10,0), (10,10) and r = 2: a1 = 0, a2 = 90,
// h = 135, t = -2.83, u = -45, so the centre is (8,2), the tangent points are (8,0) and (10,2),
// and the arc runs counter-clockwise. On false, corner is left unwritten.
bool cadBulgeCorner(double px, double py, double cx, double cy, double nx, double ny, double r,
                    tBulgeCorner& corner) {
    const double a1 = Direction(px, py, cx, cy);
    const double a2 = Direction(cx, cy, nx, ny);
    const double e = (a2 + 180 - a1) / 2;
    // The cast truncates toward zero: e = 225 becomes h = 45 while e = -45 stays as it is, so h
    // lies between -90 and 180.
    const double h = e - 180 * static_cast<std::int16_t>(e / 180);
    // Turning straight back no arc meets both legs; running on in line the
    // arc would be a whole circle.
    const double sinH = std::sin(h * kDegree);
    if (std::fabs(sinH) < kInLine || std::fabs(std::cos(h * kDegree)) < kInLine)
        return false;
    // For a positive r, t ends up negative on a left turn and positive on a right turn; w below
    // takes its sign from it, to step from the centre towards the legs.
    double t = r / sinH;
    if (h > 90)
        t = -t;
    const double u = a1 - 180 + h;
    const double v = h < 0 && t < 0 ? -t : t;
    corner.mx = cx + v * std::cos(u * kDegree);
    corner.my = cy + v * std::sin(u * kDegree);
    const double w = t < 0 ? -r : r;
    corner.t1x = corner.mx + w * std::cos((a1 + 90) * kDegree);
    corner.t1y = corner.my + w * std::sin((a1 + 90) * kDegree);
    corner.t2x = corner.mx + w * std::cos((a2 + 90) * kDegree);
    corner.t2y = corner.my + w * std::sin((a2 + 90) * kDegree);
    if (r == 0) {
        corner.t1x = corner.t2x = cx;
        corner.t1y = corner.t2y = cy;
    }
    const double b1 = Direction(corner.mx, corner.my, corner.t1x, corner.t1y);
    double b2 = Direction(corner.mx, corner.my, corner.t2x, corner.t2y);
    // Lifting b2 by a turn makes the difference the counter-clockwise sweep: 270 to 0 becomes 270
    // to 360, a sweep of 90. The corner arc spans less than half a turn, so more than 180 means it
    // runs clockwise.
    if (b1 > b2)
        b2 += 360;
    corner.clockwise = b2 - b1 > 180;
    return true;
}

std::int32_t cadPolyBulge(tCadEngine& engine) {
    double px = 0, py = 0, cx = 0, cy = 0;
    if (cadGetEntryPoint(engine, "Enter first point", px, py) != 0)
        return 0;
    cadBasicSetBand(engine, kRubberLine, px, py);
    if (cadGetEntryPoint(engine, "Enter corner point", cx, cy) != 0) {
        cadBasicEraseBand(engine);
        return 0;
    }
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    vd.addpat("_");
    cadAddPolyline(engine, engine.GetDrawingState().GetLineArcDefaults());
    std::int32_t added = 0;
    for (;;) {
        // The last radius is proposed again at each corner and also when an in-line corner is
        // asked anew.
        double radius = cadDefaultRadius;
        if (engine.Commands().Prompts().AskDistanceResult("Enter corner radius (0 for bend)", radius) != -1)
            cadDefaultRadius = radius;
        cadBasicSetBand(engine, kRubberLine, cx, cy);
        double nx = 0, ny = 0;
        if (cadGetEntryPoint(engine, "Enter next corner point (enter two points the same to end with a line)",
                             nx, ny) != 0) {
            cadBasicEraseBand(engine);
            if (added == 0 || !tPatternHeader(vd.CurrentObject()).HasElements())
                vd.InitCurrentPattern("_");
            return added;
        }
        if (cadManhattanDistance(nx, ny, cx, cy) < cadDrawingTolerance)
            break;
        tBulgeCorner corner;
        if (!cadBulgeCorner(px, py, cx, cy, nx, ny, engine.WorldToDrawingLength(cadDefaultRadius), corner)) {
            // The legs lie in line: the corner is dropped and asked again.
            cadBasicSetBand(engine, kRubberLine, px, py);
            if (cadGetEntryPoint(engine, "Enter corner point", cx, cy) != 0) {
                cadBasicEraseBand(engine);
                return added;
            }
            continue;
        }
        // An arc goes in as start point, centre, end point; the kind of the centre vertex holds
        // the sense of rotation.
        Append(engine, px, py, kVertexPoint, added);
        Append(engine, corner.t1x, corner.t1y, kVertexPoint, added);
        if (cadDefaultRadius != 0) {
            Append(engine, corner.mx, corner.my, corner.clockwise ? kVertexCwCentre : kVertexCcwCentre,
                   added);
            Append(engine, corner.t2x, corner.t2y, kVertexPoint, added);
            // The next leg starts where this arc ends, so the next corner is worked out from the
            // tangent point and not from the picked corner.
            px = corner.t2x;
            py = corner.t2y;
        } else {
            px = cx;
            py = cy;
        }
        cx = nx;
        cy = ny;
    }
    // The closing leg has no arc after it; ending at the first prompt for a next corner gives just
    // the line from first point to corner.
    Append(engine, px, py, kVertexPoint, added);
    Append(engine, cx, cy, kVertexPoint, added);
    cadBasicEraseBand(engine);
    return added;
}
