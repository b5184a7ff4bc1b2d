// Generation of one parallel line beside a run, and PARLLINE / PARLLINEPERIM
// on an existing perimeter or on a run drawn with the line command.

#include <algorithm>
#include <cmath>

#include "cad/base/plane_geometry.h"
#include "cad/draw/parallel_generation.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/input_verbs.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"

namespace {

// Builds the line parallel to a run of lines and arcs and adds it to the drawing. cadRunElements
// reads the run from an object's records, and cadAddParallelLine walks it once, offsetting each
// element and settling every corner by a crossing, an arc or a plain join. Results gather in a
// tOut list, so that CloseJoin can still change the first and last elements of a closed run before
// anything is added. A positive offset lies to the right of the direction of travel, a negative
// one to the left.
constexpr double kPi = 3.14159265358979323846;
constexpr double kRad = kPi / 180.0;
// Corners sharper than this (degrees) get an arc under fillet corners.
constexpr double kSharpCorner = 89.0;

double Dir(double x1, double y1, double x2, double y2) {
    double a = std::atan2(y2 - y1, x2 - x1) / kRad;
    // atan2 gives -180 to 180; negative results move up a full turn, so a line straight down reads
    // 270 rather than -90.
    if (a < 0)
        a += 360.0;
    return a;
}

// The direction of travel at the start of an element.
double Direction(const tRunElement& e) {
    if (e.type == kRecLine)
        return Dir(e.sx, e.sy, e.ex, e.ey);
    // Dir points from the start to the centre and the quarter turn makes it a tangent. An
    // anticlockwise arc starting at (1, 0) about the origin gives 180 + 270 = 450, taken to 90: it
    // sets off upwards.
    return std::fmod(Dir(e.sx, e.sy, e.cx, e.cy) + (e.cw ? 90.0 : 270.0), 360.0);
}

double Radius(const tRunElement& e) {
    return std::hypot(e.sx - e.cx, e.sy - e.cy);
}

// The radius of an arc's offset circle.
double OffsetRadius(const tRunElement& e, double d) {
    // The right of travel is towards the centre on a clockwise arc and away from it otherwise.
    // Radius 5 and offset 2 give 3 clockwise and 7 anticlockwise.
    return e.cw ? Radius(e) - d : Radius(e) + d;
}

// The offset of a point of a line.
void LineOffset(const tRunElement& e, double d, double px, double py, double& x, double& y) {
    // 90 degrees less than the direction is the right-hand side: a line heading east with d = 2
    // moves down by 2.
    const double t = (Direction(e) - 90.0) * kRad;
    x = px + d * std::cos(t);
    y = py + d * std::sin(t);
}

// The offset of a point of an arc: its offset circle's point towards it.
void ArcOffset(const tRunElement& e, double d, double px, double py, double& x, double& y) {
    const double r = OffsetRadius(e, d);
    const double len = std::hypot(px - e.cx, py - e.cy);
    // A point on the centre has no direction of its own, so the offset circle's point due east is
    // used instead of dividing by zero.
    x = e.cx + (len > 0 ? r * (px - e.cx) / len : r);
    y = e.cy + (len > 0 ? r * (py - e.cy) / len : 0);
}

// The offset line of a line element in normal form.
void OffsetEquation(const tRunElement& e, double d, double& a, double& b, double& c) {
    double x1, y1, x2, y2;
    LineOffset(e, d, e.sx, e.sy, x1, y1);
    LineOffset(e, d, e.ex, e.ey, x2, y2);
    cadLineEquation(x1, y1, x2, y2, a, b, c);
}

// An end of a line offset and cut at the angle (degrees, 1 to 189).
void CutEnd(const tRunElement& e, double d, double px, double py, double angle, double& x, double& y) {
    const double t = (Direction(e) + 180.0 + angle) * kRad;
    // Dividing by the sine keeps the end on the offset line while the cut slants. At 90 degrees
    // this equals LineOffset. At 45, a line heading east from (0, 0) with d = 1 starts at (-1,
    // -1): still 1 to the right, but 1 further back.
    const double len = d / std::sin(angle * kRad);
    x = px + len * std::cos(t);
    y = py + len * std::sin(t);
}

double Manhattan(double x1, double y1, double x2, double y2) {
    return std::fabs(x1 - x2) + std::fabs(y1 - y2);
}

// Of two intersections the one nearer to (rx, ry); n is their number.
void Nearer(int n, double x1, double y1, double x2, double y2, double rx, double ry, double& x, double& y) {
    x = x1;
    y = y1;
    // With a single crossing the second point is not read.
    if (n == 2 && Manhattan(x2, y2, rx, ry) < Manhattan(x1, y1, rx, ry)) {
        x = x2;
        y = y2;
    }
}

// An element of the parallel line before it is added. Braced lists fill it as start, end, centre,
// whereas Arc takes start, centre, end; the centre and cw matter only for arcs.
struct tOut {
    int type = kRecLine;
    double sx = 0, sy = 0, ex = 0, ey = 0, cx = 0, cy = 0;
    std::int16_t cw = 0;
};

tOut Arc(double sx, double sy, double cx, double cy, double ex, double ey, std::int16_t cw) {
    return {kRecArc, sx, sy, ex, ey, cx, cy, cw};
}

// Where two elements of the parallel line meet, nearer to (rx, ry): the
// crossing of their lines or circles. False when they do not meet.
bool Meet(const tOut& p, const tOut& q, double rx, double ry, double& x, double& y) {
    double x1, y1, x2, y2;
    int n = 0;
    if (p.type == kRecLine && q.type == kRecLine) {
        double a1, b1, c1, a2, b2, c2;
        cadLineEquation(p.sx, p.sy, p.ex, p.ey, a1, b1, c1);
        cadLineEquation(q.sx, q.sy, q.ex, q.ey, a2, b2, c2);
        // With unit normals this is the sine of the angle between the lines, so lines within about
        // 0.6 degrees of parallel count as not meeting, rather than meeting far away.
        if (std::fabs(a1 * b2 - a2 * b1) <= 0.01)
            return false;
        return cadIntersectLines(a1, b1, c1, a2, b2, c2, x, y) != 0;
    }
    if (p.type == kRecArc && q.type == kRecArc) {
        n = cadIntersectCircles(p.cx, p.cy, std::hypot(p.sx - p.cx, p.sy - p.cy), q.cx, q.cy,
                                std::hypot(q.sx - q.cx, q.sy - q.cy), x1, y1, x2, y2);
    } else {
        const tOut& line = p.type == kRecLine ? p : q;
        const tOut& arc = p.type == kRecLine ? q : p;
        double a, b, c;
        cadLineEquation(line.sx, line.sy, line.ex, line.ey, a, b, c);
        n = cadIntersectLineCircle(a, b, c, arc.cx, arc.cy, std::hypot(arc.sx - arc.cx, arc.sy - arc.cy), x1,
                                   y1, x2, y2);
    }
    if (n == 0)
        return false;
    Nearer(n, x1, y1, x2, y2, rx, ry, x, y);
    return true;
}

// The closing join of a closed run's parallel line: its last and first
// elements meet at one corner (an arc under the fillet rule for lines).
void CloseJoin(std::vector<tOut>& out, double d, bool fillet) {
    // A single element, such as a full circle, has no second one to join.
    if (out.size() < 2)
        return;
    tOut& first = out.front();
    tOut& last = out.back();
    double x, y;
    // Without a meeting point both ends stay where the start and end cuts put them.
    if (!Meet(last, first, first.sx, first.sy, x, y))
        return;
    if (first.type == kRecLine && last.type == kRecLine && fillet) {
        const double angle = cadAngleBetween(last.sx, last.sy, x, y, first.ex, first.ey);
        if (angle * d < 0 && std::fabs(angle) < kSharpCorner) {
            // The distance from the corner to where a circle of radius |d| touches both lines: for
            // 60 degrees and d = 2 it is 2 / tan 30 = 3.46.
            const double cut = std::fabs(d) / std::tan(std::fabs(angle) / 2 * kRad);
            const double l1 = std::hypot(last.ex - last.sx, last.ey - last.sy);
            const double l2 = std::hypot(first.ex - first.sx, first.ey - first.sy);
            // Both directions must be taken before the ends are moved below.
            const double u1x = (last.ex - last.sx) / l1, u1y = (last.ey - last.sy) / l1;
            const double u2x = (first.ex - first.sx) / l2, u2y = (first.ey - first.sy) / l2;
            last.ex = x - cut * u1x;
            last.ey = y - cut * u1y;
            first.sx = x + cut * u2x;
            first.sy = y + cut * u2y;
            // The centre lies on the side of the last line the first line leaves to.
            const double side = u1x * u2y - u1y * u2x > 0 ? 1.0 : -1.0;
            // Steps |d| square to the last line from its new end. An end at (4, 0) heading east,
            // with side 1 and |d| = 2, gives the centre (4, 2).
            const double mx = last.ex - side * u1y * std::fabs(d);
            const double my = last.ey + side * u1x * std::fabs(d);
            // The arc goes last, between the last line and the first, which keeps the list in
            // running order. Growing the vector may move its elements, so first and last must not
            // be used after this.
            out.push_back(Arc(last.ex, last.ey, mx, my, first.sx, first.sy, angle > 0 ? 1 : 0));
            return;
        }
    }
    last.ex = x;
    last.ey = y;
    first.sx = x;
    first.sy = y;
}

}  // namespace

// The length check keeps the fixed-offset reads in cadRunElements inside the record; a shorter one
// is not counted as part of a run.
bool cadIsRunRecord(const std::uint8_t* e) {
    const int type = cadRecordType(e);
    return (type == kRecLine && cadRecordLength(e) >= kLineLength) ||
           (type == kRecArc && cadRecordLength(e) >= kArcLength);
}

std::vector<tRunElement> cadRunElements(const std::uint8_t* object) {
    std::vector<tRunElement> run;
    // The cast only suits the walker's signature; the records are read, not changed.
    cadForEachElement(const_cast<std::uint8_t*>(object), [&](std::uint8_t* e) {
        // Other records are skipped without ending the run, so elements on either side of one
        // become neighbours.
        if (!cadIsRunRecord(e))
            return true;
        if (cadRecordType(e) == kRecLine) {
            tRunElement r;
            r.type = kRecLine;
            r.sx = cadGet<double>(e, LineLayout::kX1);
            r.sy = cadGet<double>(e, LineLayout::kY1);
            r.ex = cadGet<double>(e, LineLayout::kX2);
            r.ey = cadGet<double>(e, LineLayout::kY2);
            run.push_back(r);
        } else {
            tRunElement r;
            r.type = kRecArc;
            r.sx = cadGet<double>(e, ArcLayout::kStartX);
            r.sy = cadGet<double>(e, ArcLayout::kStartY);
            r.cx = cadGet<double>(e, ArcLayout::kCentreX);
            r.cy = cadGet<double>(e, ArcLayout::kCentreY);
            r.ex = cadGet<double>(e, ArcLayout::kEndX);
            r.ey = cadGet<double>(e, ArcLayout::kEndY);
            r.cw = cadGet<std::int16_t>(e, ArcLayout::kCw) != 0 ? 1 : 0;
            run.push_back(r);
        }
        return true;
    });
    return run;
}

// Compares only the run's start with its end; joints in between are not checked. An empty run is
// open.
bool cadRunIsClosed(const std::vector<tRunElement>& run) {
    return !run.empty() &&
           Manhattan(run.front().sx, run.front().sy, run.back().ex, run.back().ey) < kParallelRunClosed;
}

int cadAddParallelLine(tDrawingDocument& engine, tParallelDefaults defaults, int k,
                       const std::vector<tRunElement>& run, bool closed) {
    if (run.empty())
        return 0;
    // Its sign chooses the side and its size the distance, by now in drawing units.
    const double d = engine.WorldToDrawingLength(defaults.GetOffset(k));
    const double s = std::clamp(defaults.GetStartAngle(), 1.0, 189.0);
    const double e = std::clamp(defaults.GetEndAngle(), 1.0, 189.0);
    const bool fillet = defaults.GetFillet() != 0;

    std::vector<tOut> out;
    double px, py;  // start point of the current element
    const tRunElement& first = run.front();
    // The start and end angles slant only lines; an arc at either end of the run is cut along its
    // radius.
    if (first.type == kRecLine)
        CutEnd(first, d, first.sx, first.sy, s, px, py);
    else
        ArcOffset(first, d, first.sx, first.sy, px, py);

    for (std::size_t i = 0; i < run.size(); ++i) {
        const tRunElement& cur = run[i];
        double qx, qy;  // end point of the current element
        // The last element has no corner after it, so it gets the end cut and leaves the loop.
        if (i + 1 == run.size()) {
            if (cur.type == kRecLine) {
                CutEnd(cur, d, cur.ex, cur.ey, e, qx, qy);
                out.push_back({kRecLine, px, py, qx, qy});
            } else {
                ArcOffset(cur, d, cur.ex, cur.ey, qx, qy);
                out.push_back(Arc(px, py, cur.cx, cur.cy, qx, qy, cur.cw));
            }
            break;
        }
        const tRunElement& next = run[i + 1];
        const double vx = cur.ex, vy = cur.ey;  // the base vertex
        double nx, ny;                          // start point of the next element
        double x1, y1, x2, y2;
        if (cur.type == kRecLine && next.type == kRecLine) {
            double a1, b1, c1, a2, b2, c2;
            OffsetEquation(cur, d, a1, b1, c1);
            OffsetEquation(next, d, a2, b2, c2);
            const double angle = cadAngleBetween(cur.sx, cur.sy, vx, vy, next.ex, next.ey);
            // The usual corner: both offset lines run to their crossing. The fillet test singles
            // out a sharp corner with the offset on the side where that crossing would shoot far
            // out.
            if (cadIntersectLines(a1, b1, c1, a2, b2, c2, qx, qy) != 0 &&
                !(fillet && angle * d < 0 && std::fabs(angle) < kSharpCorner)) {
                nx = qx;
                ny = qy;
            } else if (cadIntersectLines(a1, b1, c1, a2, b2, c2, x1, y1) != 0) {
                // Sharp corner under fillet: an arc of radius |d| about the vertex.
                LineOffset(cur, d, cur.ex, cur.ey, qx, qy);
                LineOffset(next, d, next.sx, next.sy, nx, ny);
                // This branch adds the current line itself and then the arc, so it must skip the
                // common step at the foot of the loop; the next element starts at the arc's end.
                out.push_back({kRecLine, px, py, qx, qy});
                out.push_back(Arc(qx, qy, vx, vy, nx, ny, angle > 0 ? 1 : 0));
                px = nx;
                py = ny;
                continue;
            } else {
                // The two lines are parallel, so there is no crossing; each simply gets its own
                // offset of the vertex.
                LineOffset(cur, d, cur.ex, cur.ey, qx, qy);
                LineOffset(next, d, next.sx, next.sy, nx, ny);
            }
        } else {
            // Crossing of this element's offset with the next one's, nearer the vertex.
            int n = 0;
            const double rNext = next.type == kRecArc ? OffsetRadius(next, d) : 0;
            const double rCur = cur.type == kRecArc ? OffsetRadius(cur, d) : 0;
            // Two lines were dealt with above, so when one element is a line the other must be an
            // arc.
            if (cur.type == kRecLine) {
                double a, b, c;
                OffsetEquation(cur, d, a, b, c);
                n = cadIntersectLineCircle(a, b, c, next.cx, next.cy, rNext, x1, y1, x2, y2);
            } else if (next.type == kRecLine) {
                double a, b, c;
                OffsetEquation(next, d, a, b, c);
                n = cadIntersectLineCircle(a, b, c, cur.cx, cur.cy, rCur, x1, y1, x2, y2);
            } else {
                n = cadIntersectCircles(cur.cx, cur.cy, rCur, next.cx, next.cy, rNext, x1, y1, x2, y2);
            }
            if (n > 0) {
                // A circle can be crossed twice; the crossing that belongs to this corner is the
                // one close to the base vertex.
                Nearer(n, x1, y1, x2, y2, vx, vy, qx, qy);
                nx = qx;
                ny = qy;
            } else {
                // Q1 the offset of the vertex on this element, Q2 on the next.
                if (cur.type == kRecLine)
                    LineOffset(cur, d, vx, vy, qx, qy);
                else
                    ArcOffset(cur, d, vx, vy, qx, qy);
                if (next.type == kRecLine)
                    LineOffset(next, d, next.sx, next.sy, x2, y2);
                else
                    ArcOffset(next, d, vx, vy, x2, y2);
                // Unless an arc is put in below, the next element starts at Q1, so the parallel
                // line stays unbroken.
                nx = qx;
                ny = qy;
                // Here the angle is the gap between Q1 and Q2 as seen from the vertex, so a large
                // value calls for an arc, the reverse of the test for two lines. Where line and
                // arc run on smoothly, Q1 and Q2 coincide and no arc is added.
                if (fillet && std::fabs(cadAngleBetween(qx, qy, vx, vy, x2, y2)) > kSharpCorner) {
                    if (cur.type == kRecLine)
                        out.push_back({kRecLine, px, py, qx, qy});
                    else
                        out.push_back(Arc(px, py, cur.cx, cur.cy, qx, qy, cur.cw));
                    const std::int16_t arcCw = cur.type == kRecLine ? next.cw : cur.cw;
                    // Turns against the neighbouring arc's direction, about the vertex itself.
                    out.push_back(Arc(qx, qy, vx, vy, x2, y2, arcCw ? 0 : 1));
                    px = x2;
                    py = y2;
                    continue;
                }
            }
        }
        if (cur.type == kRecLine)
            out.push_back({kRecLine, px, py, qx, qy});
        else
            out.push_back(Arc(px, py, cur.cx, cur.cy, qx, qy, cur.cw));
        px = nx;
        py = ny;
    }
    // Done after the walk, when both the first and the last element exist.
    if (closed)
        CloseJoin(out, d, fillet);

    const tLineArcDefaults lad = cadLineArcDefaults(engine);
    const std::int32_t pen = defaults.GetPen(k);
    const int lineType = defaults.GetLineType(k);
    const double width = defaults.GetWidth(k);
    int added = 0;
    for (const tOut& o : out) {
        cadBeginCommand(engine);
        // Mind the argument order: cadAddLine takes the pen before the line type, cadAddArc the
        // line type before the pen.
        const int r = o.type == kRecLine ? cadAddLine(engine, o.sx, o.sy, o.ex, o.ey, pen, lineType, width, 0)
                                         : cadAddArc(engine, o.sx, o.sy, o.cx, o.cy, o.ex, o.ey, o.cw,
                                                     lineType, pen, width, lad.symbol, 1.0, 0.0);
        // An element that fails to be added is left out of the count, and the rest still follow.
        if (r == 0)
            ++added;
    }
    return added;
}
