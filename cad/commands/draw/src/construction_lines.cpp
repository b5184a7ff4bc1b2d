// The commands that lay construction lines: at a slope, crosses, through two
// points, parallels, copies of elements, tangents to circles and
// perpendiculars.

#include <cmath>

#include "cad/base/message_boxes.h"
#include "cad/base/plane_geometry.h"
#include "cad/draw/construction_geometry.h"
#include "cad/edit/nearest_element.h"
#include "cad/input/point_sets.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "construction_input.h"

namespace {

// Lays geometry lines, and circles where a parallel or copy of a round element is asked for. Lines
// are held as a*x + b*y = c, where (a, b) is the normal, so a line through a known point gets c by
// putting that point into the left side. The commands find the geometry or element nearest a pick,
// derive a new normal or constant from it, and add the result. They run until a point prompt is
// cancelled and return the number added.
constexpr double kRadians = 0.017453292519943295;

tMacroPrompts& PromptsOf(tCadEngine& engine) {
    return engine.Commands().Prompts();
}

// Vertex i of a polyline.
void Vertex(const std::uint8_t* polyline, int i, double& x, double& y) {
    x = cadGet<double>(polyline, cadPolylineVertex(i) + PolylineLayout::kVx);
    y = cadGet<double>(polyline, cadPolylineVertex(i) + PolylineLayout::kVy);
}

// The line of the polyline segment whose distance from (x, y) is the one the
// element search gave; false when none has it.
bool PolylineSegmentLine(const std::uint8_t* polyline, double x, double y, double distance, double& a,
                         double& b, double& c) {
    const int count = cadPolylineVertexCount(polyline);
    for (int i = 0; i + 1 < count; ++i) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Vertex(polyline, i, x1, y1);
        Vertex(polyline, i + 1, x2, y2);
        // The exact comparison matches only while the element search gets its distance by the same
        // arithmetic as here. When a pick is equally near two segments, as at a shared vertex, the
        // earlier one is taken.
        if (cadPointSegmentDistance(x, y, x1, y1, x2, y2) == distance) {
            cadLineEquation(x1, y1, x2, y2, a, b, c);
            return true;
        }
    }
    return false;
}

// The polyline segment nearest (x, y) as two points.
bool NearestPolylineSegment(const std::uint8_t* polyline, double x, double y, double& x1, double& y1,
                            double& x2, double& y2) {
    // The strict comparison below keeps the earlier of two equally near segments. With fewer than
    // two vertices the loop does not run, the output points stay as they were and the result is
    // false.
    double best = kNothingFound;
    const int count = cadPolylineVertexCount(polyline);
    for (int i = 0; i + 1 < count; ++i) {
        double ax = 0, ay = 0, bx = 0, by = 0;
        Vertex(polyline, i, ax, ay);
        Vertex(polyline, i + 1, bx, by);
        const double d = cadPointSegmentDistance(x, y, ax, ay, bx, by);
        if (d < best) {
            best = d;
            x1 = ax, y1 = ay, x2 = bx, y2 = by;
        }
    }
    return best < kNothingFound;
}

// The radius is derived as the distance from the arc's start point to its centre.
double ArcRadius(const std::uint8_t* arc) {
    return cadPointDistance(cadGet<double>(arc, ArcLayout::kStartX), cadGet<double>(arc, ArcLayout::kStartY),
                            cadGet<double>(arc, ArcLayout::kCentreX),
                            cadGet<double>(arc, ArcLayout::kCentreY));
}

// The parallel of an element picked at (px, py): by distance when byDistance,
// else through (qx, qy). The items added.
int ParallelOfElement(tCadEngine& engine, const std::uint8_t* e, double distance, double px, double py,
                      bool byDistance, double d, double qx, double qy) {
    const int type = cadRecordType(e);
    if (type == kRecArc) {
        const double cx = cadGet<double>(e, ArcLayout::kCentreX), cy = cadGet<double>(e, ArcLayout::kCentreY);
        // By distance, the side of the pick decides between shrinking and growing. For radius 10
        // and d = 3, a pick 8 from the centre gives 7 and a pick 12 from it gives 13.
        const double r = ArcRadius(e);
        const double radius = byDistance ? (r > cadPointDistance(px, py, cx, cy) ? r - d : r + d)
                                         : cadPointDistance(qx, qy, cx, cy);
        return cadAddAndDrawGeometryCircle(engine, cx, cy, radius);
    }
    double a = 0, b = 0, c = 0;
    if (type == kRecLine)
        cadElementLineEquation(e, a, b, c);
    else if (type != kRecPolyline || !PolylineSegmentLine(e, px, py, distance, a, b, c))
        return 0;
    // Comparing the pick with c tells which side of the line it is on, and c moves by d to that
    // side. For y = 4 and d = 2, a pick at y = 5 gives y = 6 and one at y = 3 gives y = 2. This is
    // a true distance only while (a, b) has length 1.
    if (byDistance)
        c = a * px + b * py > c ? c + d : c - d;
    else
        c = a * qx + b * qy;
    return cadAddAndDrawGeometryLine(engine, a, b, c);
}

}  // namespace

// A line at angle s has the normal (-sin s, cos s). A slope of 90 at the point (3, 5) gives a =
// -1, b = 0 and c = -3, up to rounding, which is the line x = 3.
std::int32_t cadGeometryLineSlopeCommand(tCadEngine& engine) {
    cadDropTangentSnap(engine);
    std::int32_t added = 0;
    for (;;) {
        double x = 0, y = 0;
        if (cadGetEntryPoint(engine, "Enter point on geometry line", x, y) != 0)
            break;
        PromptsOf(engine).AskDouble("Enter slope of line (in degrees)", cadGeometrySlope);
        const double a = -std::sin(cadGeometrySlope * kRadians), b = std::cos(cadGeometrySlope * kRadians);
        added += cadAddAndDrawGeometryLine(engine, a, b, a * x + b * y);
    }
    return added;
}

// The normal (0, 1) gives the horizontal line and (1, 0) the vertical one. The count is of
// crosses, not lines: it rises by one when at least one of the two was added.
std::int32_t cadGeometryCrossCommand(tCadEngine& engine) {
    cadDropTangentSnap(engine);
    std::int32_t added = 0;
    double x = 0, y = 0;
    while (cadGetEntryPoint(engine, "Enter point for geometry cross", x, y) == 0) {
        const int lines =
            cadAddAndDrawGeometryLine(engine, 0, 1, y) + cadAddAndDrawGeometryLine(engine, 1, 0, x);
        if (lines > 0)
            ++added;
    }
    return added;
}

// Passes true and no real coordinates, where cadMakeGeometryCommand passes false and the ends of
// an element; both use the same routine.
std::int32_t cadGeometryLineTwoPointsCommand(tCadEngine& engine) {
    return cadGetTwoPoints(engine, true, 0, 0, 0, 0);
}

// Copies what is picked according to its type: a line through its two ends, an arc as the full
// circle it lies on, a polyline by its segment nearest the pick. Other types add nothing, and the
// prompt comes back.
std::int32_t cadMakeGeometryCommand(tCadEngine& engine) {
    tTangentHold tangent(engine);
    std::int32_t added = 0;
    std::string prompt = tangent.Prompt("Select element to be copied to geometry");
    double x = 0, y = 0;
    while (cadGetEntryPoint(engine, prompt.c_str(), x, y) == 0) {
        tElementPicks picks;
        // A copy shorter than 12 bytes counts as nothing found, so no type is read from too short
        // a record.
        if (cadNearestElement(engine, x, y, 13, picks) >= kNothingFound || picks.first.copy.size() < 12)
            continue;  // near nothing: asked again
        const std::uint8_t* e = picks.first.copy.data();
        switch (cadRecordType(e)) {
            case kRecLine:
                added += cadGetTwoPoints(
                    engine, false, cadGet<double>(e, LineLayout::kX1), cadGet<double>(e, LineLayout::kY1),
                    cadGet<double>(e, LineLayout::kX2), cadGet<double>(e, LineLayout::kY2));
                break;
            case kRecArc:
                added += cadAddAndDrawGeometryCircle(engine, cadGet<double>(e, ArcLayout::kCentreX),
                                                     cadGet<double>(e, ArcLayout::kCentreY), ArcRadius(e));
                break;
            case kRecPolyline: {
                double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
                if (NearestPolylineSegment(e, x, y, x1, y1, x2, y2))
                    added += cadGetTwoPoints(engine, false, x1, y1, x2, y2);
                break;
            }
            default:
                break;
        }
    }
    return added;
}

// The choice between distance and through point is made once for the whole command. Each pass then
// measures the nearest element, geometry line and geometry circle and works on the closest. Both
// comparisons are strict, so on a tie geometry goes before an element and a line before a circle.
std::int32_t cadGeometryParallelCommand(tCadEngine& engine) {
    cadDropTangentSnap(engine);
    const bool byDistance =
        PromptsOf(engine).Confirm("Parallel geometry element by distance ? ( else through point)");
    std::int32_t added = 0;
    for (;;) {
        double px = 0, py = 0;
        if (cadGetEntryPoint(engine, "Select original line or circle (geometry or solid) on correct side", px,
                             py) != 0)
            break;
        tElementPicks picks;
        const double element = cadNearestElement(engine, px, py, 13, picks);
        double a = 0, b = 0, c = 0, shiftedC = 0, cx = 0, cy = 0, r = 0, shiftedR = 0;
        const double line = cadNearestGeometryLine(engine, px, py, 0, a, b, c, shiftedC);
        const double circle = cadNearestGeometryCircle(engine, px, py, 0, cx, cy, r, shiftedR);
        const double geometry = circle < line ? circle : line;
        if (element >= kNothingFound && geometry >= kNothingFound) {
            cadErrorBeep();
            continue;
        }
        double d = 0, qx = 0, qy = 0;
        // Cancelling the distance goes back to picking an original, while cancelling the through
        // point ends the command.
        if (byDistance) {
            if (!cadAskWorldLength(engine, "Enter parallel distance", cadGeometryParallelDistance, d))
                continue;
        } else if (cadGetEntryPoint(engine, "Enter point new geometry element should pass through", qx, qy) !=
                   0) {
            break;
        }
        if (element < geometry) {
            added +=
                ParallelOfElement(engine, picks.first.copy.data(), element, px, py, byDistance, d, qx, qy);
        } else if (circle < line) {
            const double radius = byDistance ? (r > cadPointDistance(px, py, cx, cy) ? r - d : r + d)
                                             : cadPointDistance(qx, qy, cx, cy);
            added += cadAddAndDrawGeometryCircle(engine, cx, cy, radius);
        } else {
            // The first search used shift 0 to compare plain distances; this one repeats it with d
            // so that shiftedC is the constant of the parallel. In through-point mode d is still 0
            // and only a and b are used.
            cadNearestGeometryLine(engine, px, py, d, a, b, c, shiftedC);
            added += cadAddAndDrawGeometryLine(engine, a, b, byDistance ? shiftedC : a * qx + b * qy);
        }
    }
    return added;
}

// Lays a tangent either at a fixed angle or through a point, asked anew for each circle. The pick
// matters beyond finding the circle: at a fixed angle there are two tangents, on opposite sides,
// and the one touching nearer the pick is laid.
std::int32_t cadLineTangentCircleCommand(tCadEngine& engine) {
    const tFreeTangent freeTangent;
    std::int32_t added = 0;
    for (;;) {
        double px = 0, py = 0;
        if (cadGetEntryPoint(engine, "Line tangent to geometry circle: select circle", px, py) != 0)
            break;
        double cx = 0, cy = 0, r = 0, shifted = 0;
        if (cadNearestGeometryCircle(engine, px, py, 0, cx, cy, r, shifted) >= kNothingFound)
            break;
        if (PromptsOf(engine).Confirm("Would you like tangent line at fixed angle (else through point)")) {
            PromptsOf(engine).AskDouble("Enter angle", cadGeometrySlope);
            // The diameter at right angles to the wanted direction meets the
            // circle where the tangents touch.
            const double across = (cadGeometrySlope + 90) * kRadians;
            const double na = -std::sin(across), nb = std::cos(across);
            double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
            cadIntersectLineCircle(na, nb, na * cx + nb * cy, cx, cy, r, x1, y1, x2, y2);
            if (cadPointDistance(px, py, x2, y2) < cadPointDistance(px, py, x1, y1))
                x1 = x2, y1 = y2;
            double a = 0, b = 0;
            cadPerpendicular(na, nb, a, b);
            added += cadAddAndDrawGeometryLine(engine, a, b, a * x1 + b * y1);
        } else {
            double qx = 0, qy = 0;
            if (cadGetEntryPoint(engine, "Enter point that line must go through", qx, qy) != 0)
                break;
            double tx = 0, ty = 0, a = 0, b = 0, c = 0;
            if (cadTangentFromPoint(qx, qy, px, py, cx, cy, r, tx, ty, a, b, c) != 0) {
                cadWarningBox(nullptr, "I never saw a tangent line inside a circle");
                break;
            }
            added += cadAddAndDrawGeometryLine(engine, a, b, c);
        }
    }
    return added;
}

// Two circles can have up to four common tangents, so both picks go to cadCommonTangent along with
// the circles. It gives the two touching points, and the line is laid through them. A pair without
// a tangent is reported and new picks are asked, while a pick that finds no circle ends the
// command.
std::int32_t cadLineTangentCirclesCommand(tCadEngine& engine) {
    const tFreeTangent freeTangent;
    std::int32_t added = 0;
    for (;;) {
        double p1x = 0, p1y = 0, p2x = 0, p2y = 0;
        if (cadGetEntryPoint(engine, "Line tangent to two circles .. select first", p1x, p1y) != 0)
            break;
        double c1x = 0, c1y = 0, r1 = 0, c2x = 0, c2y = 0, r2 = 0, shifted = 0;
        if (cadNearestGeometryCircle(engine, p1x, p1y, 0, c1x, c1y, r1, shifted) >= kNothingFound)
            break;
        if (cadGetEntryPoint(engine, "Select second circle", p2x, p2y) != 0)
            break;
        if (cadNearestGeometryCircle(engine, p2x, p2y, 0, c2x, c2y, r2, shifted) >= kNothingFound)
            break;
        double t1x = 0, t1y = 0, t2x = 0, t2y = 0;
        if (cadCommonTangent(p1x, p1y, p2x, p2y, c1x, c1y, r1, c2x, c2y, r2, t1x, t1y, t2x, t2y) != 0) {
            cadWarningBox(nullptr, "Tangent not possible");
            continue;
        }
        double a = 0, b = 0, c = 0;
        cadLineEquation(t1x, t1y, t2x, t2y, a, b, c);
        added += cadAddAndDrawGeometryLine(engine, a, b, c);
    }
    return added;
}

// The kind of perpendicular is asked on every pass, so bisectors and perpendiculars through a
// point can be mixed in one run.
std::int32_t cadGeometryPerpendicularCommand(tCadEngine& engine) {
    std::int32_t added = 0;
    for (;;) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        if (PromptsOf(engine).Confirm("Perp bisector ? (else line through point perp to given line)")) {
            if (cadGetEntryPoint(engine, "Perp bisector between two points. enter first point", x1, y1) !=
                    0 ||
                cadGetEntryPoint(engine, "Enter next point", x2, y2) != 0)
                break;
            double a = 0, b = 0, c = 0;
            cadPerpendicularBisector(x1, y1, x2, y2, a, b, c);
            // A normal of (0, 0) describes no line, so nothing is added and the command goes on.
            if (a != 0 || b != 0)
                added += cadAddAndDrawGeometryLine(engine, a, b, c);
            continue;
        }
        if (cadGetEntryPoint(engine, "Select geom line", x1, y1) != 0)
            break;
        double a = 0, b = 0, c = 0, shifted = 0;
        if (cadNearestGeometryLine(engine, x1, y1, 0, a, b, c, shifted) >= kNothingFound)
            break;
        if (cadGetEntryPoint(engine, "Enter point perpendicular should go through", x2, y2) != 0)
            break;
        // The given line supplies only the direction; the constant comes from the point. For the
        // line y = 2 and the point (3, 7) the result is x = 3.
        double pa = 0, pb = 0;
        cadPerpendicular(a, b, pa, pb);
        added += cadAddAndDrawGeometryLine(engine, pa, pb, pa * x2 + pb * y2);
    }
    return added;
}
