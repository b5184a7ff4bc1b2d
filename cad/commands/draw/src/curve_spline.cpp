// SPLINE: a chain of circular arcs, each tangent to the element before it,
// with lines tangent to the previous arc when the user switches to lines.

#include <cmath>

#include "basic_feedback.h"
#include "cad/base/cad_distances.h"
#include "cad/base/message_boxes.h"
#include "cad/base/plane_geometry.h"
#include "cad/draw/curves.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor.h"
#include "cad/input/object_marks.h"
#include "cad/input/point_sets.h"
#include "cad/input/rubber_band.h"
#include "cad/input/spline_switches.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_document.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"

namespace {

constexpr double kDegree = 180.0 / M_PI;
constexpr double kParallelSine = 0.017452406437283512;  // sin 1 degree

// The normal line at E: through the previous arc's centre, or across the previous line.
void NormalAtEnd(const tSplineStep& s, double& a, double& b, double& c) {
    if (s.previousArc) {
        cadLineEquation(s.ex, s.ey, s.refX, s.refY, a, b, c);
        return;
    }
    // The unit direction of the previous line serves as the normal of the wanted line, which makes
    // the two perpendicular. From (0,0) to (3,4) this gives a 0.6, b 0.8 and c 5. A line without
    // length falls back to a 1, b 0.
    const double length = std::hypot(s.ex - s.refX, s.ey - s.refY);
    a = length > 0 ? (s.ex - s.refX) / length : 1;
    b = length > 0 ? (s.ey - s.refY) / length : 0;
    c = a * s.ex + b * s.ey;
}

// The counter-clockwise sweep from the first point to p about the centre, radians in [0, 2 pi).
double SweepTo(const double first[2], const double centre[2], const double p[2]) {
    const double a = std::atan2(p[1] - centre[1], p[0] - centre[0]) -
                     std::atan2(first[1] - centre[1], first[0] - centre[0]);
    return a < 0 ? a + 2 * M_PI : a;
}

void AddArc(tCadEngine& engine, double sx, double sy, double cx, double cy, double ex, double ey,
            std::int16_t clockwise) {
    const tLineArcDefaults d = cadLineArcDefaults(engine);
    cadAddArc(engine, sx, sy, cx, cy, ex, ey, clockwise, d.lineType, d.pen, d.width, d.symbol, 1.0, 0);
}

// The arc the command added last, when it is the last element of the current object.
std::uint8_t* LastArc(tCadEngine& engine) {
    std::uint8_t* last = cadLastElement(engine.GetVirtualDrawing().CurrentObject());
    return last != nullptr && cadRecordType(last) == kRecArc ? last : nullptr;
}

// What the rubber band of the chain reads from the cursor record.
void ShowChainState(tCadEngine& engine, const tSplineStep& s, bool nextArc) {
    // Has to run again whenever the step or the choice of arc or line changes, since the band
    // works from these copies. They are written before the band is set.
    tCursor cursor = cadBasicCursor(engine);
    std::uint8_t* r = cursor.Record();
    double a = 0, b = 0, c = 0;
    NormalAtEnd(s, a, b, c);
    cadPut(r, CursorLayout::kTangentStartX, s.ex);
    cadPut(r, CursorLayout::kTangentStartY, s.ey);
    cadPut(r, CursorLayout::kTangentRefX, s.refX);
    cadPut(r, CursorLayout::kTangentRefY, s.refY);
    cadPut(r, CursorLayout::kTangentRadius, s.radius);
    cadPut(r, CursorLayout::kCentreLineA, a);
    cadPut(r, CursorLayout::kCentreLineB, b);
    cadPut(r, CursorLayout::kCentreLineC, c);
    cursor.Set16(CursorLayout::kTangentArc, nextArc ? 1 : 0);
    cursor.Set16(CursorLayout::kChooseByAngle, s.previousArc ? 1 : 0);
    cursor.Set16(CursorLayout::kPreferredDirection, s.previousDirection);
    cadBasicSetBand(engine, kRubberTangent, s.ex, s.ey);
}

// The cursor's locks and snap letter, given back at the end of the command.
class SavedCursor {
public:
    // Remembers the locks and the snap letter, then switches the locks off. The destructor runs on
    // every way out of the command, early returns included.
    explicit SavedCursor(tCadEngine& engine) : m_engine(engine) {
        tCursor cursor = cadBasicCursor(engine);
        m_angleLock = cursor.Get16(CursorLayout::kAngleLock);
        m_arcLock = cursor.Get16(CursorLayout::kArcLock);
        m_letter = cursor.SnapLetter();
        cursor.Set16(CursorLayout::kAngleLock, 0);
        cursor.Set16(CursorLayout::kArcLock, 0);
        // A tangent or perpendicular snap has no meaning for the chain's points.
        if (m_letter == 'P' || m_letter == 'T')
            cursor.SetSnapLetter('F');
    }
    ~SavedCursor() {
        cadBasicEraseBand(m_engine);
        tCursor cursor = cadBasicCursor(m_engine);
        cursor.Set16(CursorLayout::kAngleLock, m_angleLock);
        cursor.Set16(CursorLayout::kArcLock, m_arcLock);
        // The letter is given back only if the constructor replaced it; otherwise a letter chosen
        // during the command stays.
        if (m_letter == 'P' || m_letter == 'T')
            cursor.SetSnapLetter(m_letter);
    }
    // A copy would restore the cursor a second time, so copying is ruled out.
    SavedCursor(const SavedCursor&) = delete;
    SavedCursor& operator=(const SavedCursor&) = delete;

private:
    tCadEngine& m_engine;
    std::int16_t m_angleLock = 0, m_arcLock = 0;
    char m_letter = 'F';
};

}  // namespace

// An arc tangent at E has its centre on the normal there, and one through E and P has it on their
// perpendicular bisector, so the centre is where the two lines cross. Returns false when there is
// no usable crossing; direction is then unchanged.
bool cadSplineNextArc(tSplineStep& s, double px, double py) {
    double a = 0, b = 0, c = 0, ba = 0, bb = 0, bc = 0;
    NormalAtEnd(s, a, b, c);
    cadPerpendicularBisector(s.ex, s.ey, px, py, ba, bb, bc);
    if (ba == 0 && bb == 0)
        return false;
    // For unit normals this is the sine of the angle between the lines. Below one degree P lies
    // almost straight along the tangent, and the centre would be extremely far away.
    if (std::abs(a * bb - b * ba) < kParallelSine)
        return false;
    if (cadIntersectLines(a, b, c, ba, bb, bc, s.cx, s.cy) == 0)
        return false;
    const double angle = cadAngleBetween(s.refX, s.refY, s.ex, s.ey, px, py);
    // After an arc, an angle under 90 means P is on the centre's side of the tangent, so the turn
    // continues; at 120 the direction flips from 1 to 0 or from 0 to 1. After a line, the sign of
    // the angle decides.
    if (s.previousArc)
        s.direction = std::abs(angle) < 90 ? s.previousDirection
                                           : static_cast<std::int16_t>(s.previousDirection != 0 ? 0 : 1);
    else
        s.direction = angle > 0 ? 1 : 0;
    return true;
}

// Finds where a line from P touches the previous arc's circle. A point on or inside the circle has
// no such line: it is moved onto the circle in the caller's variables and the result is false.
// That exit also covers a point at the centre, before the division by d.
bool cadSplineTangentPoint(tSplineStep& s, double& px, double& py) {
    const double d = cadDistance(px, py, s.refX, s.refY);
    if (std::abs(d - s.radius) <= cadDrawingTolerance || s.radius > d) {
        cadProjectToCircle(s.refX, s.refY, s.radius, px, py);
        return false;
    }
    // beta points from P to the centre, the reverse of the direction needed, hence the 180. With
    // radius 5 and P at distance 10 to the right, alpha is 120 and beta 180, which puts the
    // tangent points at 300 and 60 degrees.
    const double alpha = 180 - std::acos(s.radius / d) * kDegree;
    const double beta = std::atan2(s.refY - py, s.refX - px) * kDegree;
    auto point = [&](double degrees, double& x, double& y) {
        x = s.refX + s.radius * std::cos(degrees / kDegree);
        y = s.refY + s.radius * std::sin(degrees / kDegree);
    };
    double tx = 0, ty = 0, qx = 0, qy = 0;
    point(beta + alpha, tx, ty);
    point(beta - alpha, qx, qy);
    // Of the two tangent points, the one nearer to the arc's present end is taken.
    if (cadDistance(qx, qy, s.ex, s.ey) < cadDistance(tx, ty, s.ex, s.ey)) {
        tx = qx;
        ty = qy;
    }
    s.tx = tx;
    s.ty = ty;
    return true;
}

// Starts with an arc through three points, then lets each new point add a tangent arc or line.
// step carries the end point, the reference point and the direction from one element to the next.
// The result packs both counts: 2 lines and 3 arcs give 2003.
std::int32_t cadCircularSplineCommand(tCadEngine& engine) {
    SavedCursor saved(engine);
    tSplineSwitches& switches = cadSplineSwitches();
    switches.arcMode = 1;
    switches.changeRequested = 0;
    std::int32_t lines = 0, arcs = 0;
    double p1[2], p2[2], p3[2];
    if (cadGetEntryPoint(engine, "Circular spline .. enter first point", p1[0], p1[1]) != 0 ||
        cadGetEntryPoint(engine, "Enter second point of spline", p2[0], p2[1]) != 0)
        return 0;
    tCursor cursor = cadBasicCursor(engine);
    // The three-point band needs the first two points in the cursor record before it is set below.
    cadPut(cursor.Record(), CursorLayout::kArcFirstX, p1[0]);
    cadPut(cursor.Record(), CursorLayout::kArcFirstY, p1[1]);
    cadPut(cursor.Record(), CursorLayout::kArcSecondX, p2[0]);
    cadPut(cursor.Record(), CursorLayout::kArcSecondY, p2[1]);
    if (tCadView* view = cadViewOf(engine); view != nullptr && cadBasicInteractive())
        cadDrawCursorMark(*view, p2[0], p2[1]);
    double centre[2];
    std::int16_t sense = 0;
    for (;;) {
        cadBasicSetBand(engine, kRubberArc3, p2[0], p2[1]);
        const int result = cadGetEntryPoint(engine, "Enter next point of spline", p3[0], p3[1]);
        // The first segment is an arc: a change asked for now waits for the next one.
        if (result == -1 || (result != 0 && switches.changeRequested != 0))
            continue;
        if (result != 0 || cadArcCentreFrom3Points(p1, p2, p3, centre, sense) != 0)
            return 0;
        break;
    }
    // Clockwise when the way round from the first point to the last misses the second.
    tSplineStep step;
    // If the second point lies 270 degrees round from the first and the last one 90, the
    // counter-clockwise way meets the last too early, so the value is 1.
    step.previousDirection = SweepTo(p1, centre, p2) > SweepTo(p1, centre, p3) ? 1 : 0;
    cadBeginCommand(engine);
    cadBasicDrawOnCurrentLayer(engine);
    AddArc(engine, p1[0], p1[1], centre[0], centre[1], p3[0], p3[1], step.previousDirection);
    ++arcs;
    step.ex = p3[0], step.ey = p3[1];
    step.refX = centre[0], step.refY = centre[1];
    step.radius = cadDistance(p3[0], p3[1], centre[0], centre[1]);
    bool nextArc = true;
    for (;;) {
        ShowChainState(engine, step, nextArc);
        double px = 0, py = 0;
        const int result = cadGetEntryPoint(
            engine, "Enter next point of spline - or [Ctrl End] to change arc to line", px, py);
        if (switches.changeRequested != 0) {
            // The request ended the point question, or came with a point, which
            // then only switches between arcs and lines.
            switches.changeRequested = 0;
            // A line needs an arc to be tangent to, so a change to lines directly after a line is
            // turned down and the mode goes back to arcs.
            if (step.previousArc || switches.arcMode != 0)
                nextArc = switches.arcMode != 0;
            else
                switches.arcMode = 1;
            continue;
        }
        if (result != 0)
            break;
        if (nextArc) {
            // On failure the end, reference and previous direction are unchanged, so the same
            // question is put again.
            if (!cadSplineNextArc(step, px, py))
                continue;
            cadBeginCommand(engine);
            AddArc(engine, step.ex, step.ey, step.cx, step.cy, px, py, step.direction);
            ++arcs;
            step.previousArc = true;
            // For the next element the reference is this arc's centre; after a line it is the
            // tangent point where the line starts. previousArc tells the helpers which of the two
            // it is.
            step.refX = step.cx, step.refY = step.cy;
            step.previousDirection = step.direction;
            step.radius = cadDistance(px, py, step.cx, step.cy);
        } else {
            if (!cadSplineTangentPoint(step, px, py)) {
                cadBeep();
                continue;
            }
            cadBeginCommand(engine);
            // The previous arc is cut or extended to the tangent point before the line is added,
            // because afterwards it would no longer be the last element. It is drawn once with its
            // old end and again with the new one.
            if (std::uint8_t* arc = LastArc(engine)) {
                engine.DrawElement(arc, true);
                cadPut(arc, ArcLayout::kEndX, step.tx);
                cadPut(arc, ArcLayout::kEndY, step.ty);
                engine.DrawElement(arc, false);
            }
            if (cadAddDefaultLine(engine, step.tx, step.ty, px, py) == 0)
                ++lines;
            // One line at a time: the next element is an arc again.
            switches.arcMode = 1;
            nextArc = true;
            step.previousArc = false;
            step.refX = step.tx, step.refY = step.ty;
        }
        step.ex = px, step.ey = py;
    }
    return lines * 1000 + arcs;
}
