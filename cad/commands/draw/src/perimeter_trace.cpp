// The automatic perimeter: from a pick near a line the tracer walks the lines
// and arcs of the drawing, turning left at every crossing, and adds each part
// it walks to the current object until it comes back round.

#include <cmath>
#include <cstring>
#include <vector>

#include "cad/base/cad_distances.h"
#include "cad/base/key_polling.h"
#include "cad/base/perimeter_tolerance.h"
#include "cad/draw/perimeter_entry.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/cursor_lock.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/draw_modes.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/pattern_header.h"
#include "cad/store/record_stream.h"
#include "core/messages.h"
#include "perimeter_trace_geometry.h"

namespace {

// Added to the distance of a crossing that lies behind the walk. It stays below the starting best
// of about 1.4e101, so such a crossing is still taken when nothing lies ahead, and any crossing
// ahead beats it. Ordinary distances vanish in its rounding, so two crossings behind always tie.
constexpr double kBehind = 9.9e99;
constexpr std::int16_t kSymbolLineType = 240;

// While this is null, cadTracePerimeter works with default-constructed flags.
tAutoPerimeterFlagsQuery gFlagsQuery = nullptr;

using tRecord = std::vector<std::uint8_t>;

// The state of one search along the current element. FindNextBoundaryElement fills it, VisitObject
// and Offer narrow it down object by object, and the result fields are read once the walk over the
// drawing ends.
struct tBoundarySearch {
    // Must stay the first member: VisitObject gets a pointer to it and casts that back to the
    // whole search.
    tPatternWalk walk;
    const std::uint8_t* current = nullptr;
    double qx = 0, qy = 0;
    // On an arc, Offer replaces this with the tangent at the crossing, so after the search it is
    // the direction of arrival and no longer that at Q.
    double direction = 0;  // D
    double resultX = kTraceNoPoint, resultY = kTraceNoPoint;
    // Belongs to the caller, and is left untouched when no candidate is accepted.
    tRecord* next = nullptr;
    double resultDirection = 0;
    double box[4] = {};
    double best = 0;
    double farX = 0, farY = 0;
    // Above the 360 degrees an arc crossing can measure, so the first one offered is accepted and
    // is no tie.
    double bestAngle = 1000.0;
    double startAngle = 0;
    int arcSense = 0;  // 1 clockwise
    bool line = true;
    double tol = 10.0;
};

double D(const std::uint8_t* e, std::int32_t offset) {
    return cadGet<double>(e, offset);
}

bool IsLine(const std::uint8_t* e) {
    return cadRecordType(e) == kRecLine;
}

// Start and end of a line or arc.
void Ends(const std::uint8_t* e, double& sx, double& sy, double& ex, double& ey) {
    if (IsLine(e)) {
        sx = D(e, LineLayout::kX1), sy = D(e, LineLayout::kY1), ex = D(e, LineLayout::kX2),
        ey = D(e, LineLayout::kY2);
    } else {
        sx = D(e, ArcLayout::kStartX), sy = D(e, ArcLayout::kStartY), ex = D(e, ArcLayout::kEndX),
        ey = D(e, ArcLayout::kEndY);
    }
}

// Decides whether an element may bound a perimeter. Line type 1 qualifies, and 255 defers to the
// line type of the object's layer, where a layer number outside the table counts as not solid.
// With cadAcceptDashedLinetypes on, everything qualifies.
bool SolidEnough(tDrawingDocument& engine, const std::uint8_t* object, const std::uint8_t* e) {
    if (cadAcceptDashedLinetypes)
        return true;
    const int lineType = e[IsLine(e) ? LineLayout::kLineType : ArcLayout::kLineType];
    if (lineType == 1)
        return true;
    if (lineType != 255)
        return false;
    tLayerTable& layers = engine.GetLayerTable();
    const int layer = tPatternHeader(const_cast<std::uint8_t*>(object)).GetLayer();
    return layer >= 0 && layer < layers.GetCount() &&
           layers.layers[static_cast<std::size_t>(layer)].GetLineType() == 1;
}

// The candidate's direction leaving the crossing, turning left of D.
double LeavingDirection(tBoundarySearch& s, const std::uint8_t* c, double x, double y) {
    // An element that starts or ends within four tolerances of the crossing can be left one way
    // only, away from that end. Otherwise it runs through the crossing and the way to the left of
    // the walk is chosen.
    const double tol4 = 4 * s.tol;
    double l = 0;
    if (IsLine(c)) {
        const double ax = D(c, LineLayout::kX1), ay = D(c, LineLayout::kY1);
        const double bx = D(c, LineLayout::kX2), by = D(c, LineLayout::kY2);
        double l0 = cadTraceAngle(ax, ay, bx, by);
        if (cadManhattanDistance(x, y, ax, ay) <= tol4) {
            l = l0;
        } else if (cadManhattanDistance(x, y, bx, by) <= tol4) {
            l = l0 - 180;
        } else {
            const double diff = std::fabs(l0 - s.direction);
            // Lying along the walk: nudged so that the turn is decided.
            if (diff < 0.01 || std::fabs(diff - 180) < 0.01)
                s.direction += s.arcSense == 0 ? -0.1 : 0.1;
            // Picks whichever of the line's two directions lies 0 to 180 degrees left of the walk.
            // With the walk at 90 and the line at 30, 30 becomes 390, which is 300 ahead, so 180
            // comes off and 210 is left: a left turn of 120.
            if (l0 < s.direction)
                l0 += 360;
            if (l0 - s.direction > 180)
                l0 -= 180;
            l = l0;
        }
    } else {
        using L = ArcLayout;
        const double kx = D(c, L::kCentreX), ky = D(c, L::kCentreY);
        const bool ccw = cadGet<std::int16_t>(c, L::kCw) == 0;
        if (cadManhattanDistance(x, y, D(c, L::kStartX), D(c, L::kStartY)) <= tol4) {
            // The tangent is the radius direction plus 90 for a counter-clockwise arc and minus 90
            // for a clockwise one. At the arc's end the signs swap, because the walk would enter
            // the arc backwards.
            l = cadTraceAngle(kx, ky, D(c, L::kStartX), D(c, L::kStartY)) + (ccw ? 90 : -90);
        } else if (cadManhattanDistance(x, y, D(c, L::kEndX), D(c, L::kEndY)) <= tol4) {
            l = cadTraceAngle(kx, ky, D(c, L::kEndX), D(c, L::kEndY)) + (ccw ? -90 : 90);
        } else {
            // Starts from the counter-clockwise tangent and reverses it when it points right of
            // the walk. With the walk at 90 and a tangent of 30 the turn is -60, so l becomes
            // -150, normalised to 210.
            l = cadTraceAngle(kx, ky, x, y) + 90;
            const double turn = l - s.direction;
            if (turn > 180 || (turn > -180 && turn < 0))
                l -= 180;
        }
    }
    return cadTraceNormalise(l, 0.01);
}

// True when the candidate leaving in l turns further left than the best so far.
bool TurnsFurtherLeft(const tBoundarySearch& s, double l) {
    // Measures each direction by the angle left to the way back, where smaller means further left.
    // With the walk at 0 the way back is 180: leaving at 90 gives 90, straight on at 0 gives 180,
    // and a right turn to 270 gives 540 - 270 = 270.
    const double back = cadTraceNormalise(s.direction - 180);
    double r = back;
    while (r < s.resultDirection)
        r += 360;
    const double c = r - s.resultDirection;
    r = back;
    while (r < l)
        r += 360;
    const double p = r - l;
    // A difference of nearly 0 or 360 means the candidate doubles back along the walk, which must
    // not win as the sharpest left turn.
    return p < c && std::fabs(p) > 0.01 && std::fabs(p - 360) > 0.01;
}

// Weighs one crossing against the best so far: the nearer one along the walk wins, and among
// crossings about equally far the element turning furthest left wins.
void Offer(tBoundarySearch& s, const std::uint8_t* candidate, double x, double y) {
    // A crossing near the far end is moved onto it, so that small misfits at a corner give one
    // common point. With a tolerance of 10 this reaches 150 units.
    if (cadManhattanDistance(x, y, s.farX, s.farY) <= 15 * s.tol) {
        x = s.farX;
        y = s.farY;
    }
    double dist = cadDistance(s.qx, s.qy, x, y);
    // Crossings within the tolerance are the point the walk stands on.
    if (dist <= s.tol)
        return;
    double m = 0;
    bool tie = false;
    if (s.line) {
        const double w = cadTraceAngle(s.qx, s.qy, x, y);
        // Both angles are in [0, 360), so a difference between 90 and 270 means the crossing is
        // behind: the walk at 350 and a crossing at 10 differ by 340 and count as ahead.
        const double diff = std::fabs(s.direction - w);
        if (diff > 90 && diff < 270)
            dist += kBehind;
        if (dist > s.best + s.tol)
            return;
        // With a tolerance of 10 and a best of 100, a crossing at 112 has been refused above, 105
        // and 85 tie, and 75 wins outright.
        tie = std::fabs(dist - s.best) < 2 * s.tol;
    } else {
        const double cx = D(s.current, ArcLayout::kCentreX), cy = D(s.current, ArcLayout::kCentreY);
        // The angle walked round the centre from Q to the crossing, in the sense of the walk.
        // Clockwise from 90 to a crossing at 30, the difference -60 normalises to 300, and 360 -
        // 300 gives 60.
        m = cadTraceNormalise(cadTraceAngle(cx, cy, x, y) - s.startAngle);
        if (s.arcSense == 1)
            m = 360 - m;
        if (m > s.bestAngle + 0.01)
            return;
        tie = std::fabs(m - s.bestAngle) < 0.01;
        // The walk's direction turns along an arc, so the turn at this crossing has to be judged
        // against the tangent there.
        s.direction = cadTraceNormalise(cadTraceAngle(cx, cy, x, y) + (s.arcSense == 0 ? 90 : -90));
    }
    s.resultX = x;
    s.resultY = y;
    // Must come before the comparison below, since it may nudge s.direction, which
    // TurnsFurtherLeft reads.
    const double l = LeavingDirection(s, candidate, x, y);
    if (!tie || TurnsFurtherLeft(s, l)) {
        s.resultDirection = l;
        // The record's bytes are copied, so the element walked next does not depend on where the
        // drawing keeps it.
        s.next->assign(candidate, candidate + cadRecordLength(candidate));
    }
    s.best = dist;
    s.bestAngle = m;
}

// Called for each object of the walk; offers the crossings of its lines and arcs with the current
// element.
void VisitObject(tPatternWalk* walk) {
    auto& s = *reinterpret_cast<tBoundarySearch*>(walk);
    tDrawingDocument& engine = *walk->document;
    std::uint8_t* object = walk->object;
    tPatternHeader h(object);
    const int layer = h.GetLayer();
    const std::uint8_t* view = engine.GetDrawingState().GetViewDefaults();
    // The current object is left out because it holds the parts already walked, which lie on top
    // of the elements they were traced from. Hatched objects are no boundary either.
    if (!engine.GetLayerTable().IsVisible(layer) || h.GetHatch() != 0 ||
        (cadGet<std::int16_t>(view, ViewSettingsLayout::kWorkingOnly) != 0 && h.GetMark() == 0) ||
        engine.GetVirtualDrawing().IsCurrentObject(object))
        return;
    // Objects whose extents were never set are read.
    const bool known = h.Get(PatternLayout::kMinX) <= h.Get(PatternLayout::kMaxX);
    if (known && (h.Get(PatternLayout::kMaxX) < s.box[0] || h.Get(PatternLayout::kMinX) > s.box[2] ||
                  h.Get(PatternLayout::kMaxY) < s.box[1] || h.Get(PatternLayout::kMinY) > s.box[3]))
        return;
    const std::int32_t currentLength = cadRecordLength(s.current);
    cadForEachElement(object, [&](std::uint8_t* e) {
        const int type = cadRecordType(e);
        if (type != kRecLine && type != kRecArc)
            return true;
        // The element being walked is recognised by its bytes, as only a copy of it is held. An
        // exact duplicate elsewhere in the drawing is passed over in the same way.
        if (cadRecordLength(e) == currentLength &&
            std::memcmp(e, s.current, static_cast<std::size_t>(currentLength)) == 0)
            return true;
        if (!SolidEnough(engine, object, e))
            return true;
        double sx = 0, sy = 0, ex = 0, ey = 0;
        Ends(e, sx, sy, ex, ey);
        if (type == kRecLine && cadManhattanDistance(sx, sy, ex, ey) < s.tol)
            return true;
        double x[2], y[2];
        int n = cadTraceCrossings(s.current, e, x, y);
        // Bridges a small gap: an element that misses the current one but has an end within the
        // tolerance of its far end is taken to meet it there. With a tolerance of 10, a line
        // starting 6 units beyond the corner is still found.
        if (n == 0 && (cadManhattanDistance(sx, sy, s.farX, s.farY) <= s.tol ||
                       cadManhattanDistance(ex, ey, s.farX, s.farY) <= s.tol)) {
            x[0] = s.farX;
            y[0] = s.farY;
            n = 1;
        }
        for (int i = 0; i < n; ++i)
            Offer(s, e, x[i], y[i]);
        return true;
    });
}

// The next element from Q going D along the current element: 1 with the
// crossing, the element and its direction; 0 with the far end.
int FindNextBoundaryElement(tDrawingDocument& engine, const tRecord& current, double qx, double qy, double d,
                            double& rx, double& ry, tRecord& next, double& rd) {
    tBoundarySearch s;
    s.current = current.data();
    s.qx = qx;
    s.qy = qy;
    s.direction = d;
    s.resultDirection = d;
    s.next = &next;
    s.tol = cadPerimeterTolerance;
    const std::uint8_t* e = current.data();
    // The far end is the end the walk is heading for, whichever way the record is stored. The walk
    // runs forward when its direction is within 90 degrees of the stored one, which across 0 shows
    // as a difference of 270 or more.
    if (IsLine(e)) {
        double sx, sy, ex, ey;
        Ends(e, sx, sy, ex, ey);
        s.box[0] = std::min(sx, ex), s.box[1] = std::min(sy, ey);
        s.box[2] = std::max(sx, ex), s.box[3] = std::max(sy, ey);
        const double diff = std::fabs(cadTraceAngle(sx, sy, ex, ey) - d);
        const bool forward = diff <= 90 || diff >= 270;
        s.farX = forward ? ex : sx;
        s.farY = forward ? ey : sy;
        s.line = true;
    } else {
        using L = ArcLayout;
        const double cx = D(e, L::kCentreX), cy = D(e, L::kCentreY);
        const double r = cadDistance(D(e, L::kStartX), D(e, L::kStartY), cx, cy);
        // The box of the full circle, which covers the arc whatever its sweep.
        s.box[0] = cx - r, s.box[1] = cy - r, s.box[2] = cx + r, s.box[3] = cy + r;
        s.startAngle = cadTraceAngle(cx, cy, qx, qy);
        // Counter-clockwise travel leaves Q at the radius direction plus 90. With Q at 0 degrees,
        // a walk going 90 gives t = 0 and is counter-clockwise, while one going 270 gives t = 180
        // and is clockwise.
        const double t = std::fabs(s.startAngle + 90 - d);
        s.arcSense = t < 90 || t > 270 ? 0 : 1;
        const int stored = cadGet<std::int16_t>(e, L::kCw);
        // The direction the stored arc has at Q. If the walk agrees with it, the walk heads for
        // the stored end, otherwise for the stored start.
        const double g = cadTraceNormalise(s.startAngle + (stored == 0 ? 90 : -90));
        const double diff = std::fabs(g - d);
        const bool toEnd = diff <= 90 || diff >= 270;
        s.farX = toEnd ? D(e, L::kEndX) : D(e, L::kStartX);
        s.farY = toEnd ? D(e, L::kEndY) : D(e, L::kStartY);
        s.line = false;
    }
    // Widened so that objects which stop just short of the element are still visited.
    for (int i = 0; i < 2; ++i) {
        s.box[i] -= s.tol;
        s.box[i + 2] += s.tol;
    }
    // Larger than any distance Offer can meet, even with kBehind added, so the first crossing on a
    // line is accepted.
    s.best = cadDistance(qx, qy, kTraceNoPoint, kTraceNoPoint);
    s.walk.useRectangle = 1;
    std::memcpy(s.walk.rectangle, s.box, sizeof s.box);
    s.walk.visibleLayersOnly = 1;
    engine.ForEachPattern(VisitObject, &s.walk);
    rd = s.resultDirection;
    if (s.resultX >= kTraceNoPoint || s.resultY >= kTraceNoPoint) {
        rx = s.farX;
        ry = s.farY;
        return 0;
    }
    rx = s.resultX;
    ry = s.resultY;
    // A negative turn, or one above 180, is a turn to the right: from 90 to 0 gives -90.
    const double turn = s.resultDirection - s.direction;
    const bool right = (turn > -180 && turn < -0.01) || (turn > 180 && turn < 359.99);
    // Away from the far end, a best candidate that leads right is a side branch outside the
    // boundary. The walk then stays on the current element and goes on from the crossing, while at
    // the far end the element is over and a right turn has to be taken.
    if (cadManhattanDistance(rx, ry, s.farX, s.farY) > 15 * s.tol && right) {
        next = current;
        rd = s.direction;
    }
    return 1;
}

// Adds the walked part from Q to N along the current element; true when counted.
bool AddWalkedPart(tCadEngine& engine, const tRecord& current, double qx, double qy, double nx, double ny,
                   double d) {
    const tLineArcDefaults defaults = cadLineArcDefaults(engine);
    // The symbol line type is replaced by line type 1 for the parts added.
    const int lineType = defaults.lineType == kSymbolLineType ? 1 : defaults.lineType;
    cadSetXorMode();
    bool counted = false;
    if (IsLine(current.data())) {
        // A line part no longer than the tolerance is not added, yet the walk still moves on to N.
        if (cadDistance(qx, qy, nx, ny) > cadPerimeterTolerance) {
            cadBeginCommand(engine);
            cadAddLine(engine, qx, qy, nx, ny, defaults.pen, lineType, 0, 0);
            counted = true;
        }
    } else {
        const double cx = D(current.data(), ArcLayout::kCentreX), cy = D(current.data(), ArcLayout::kCentreY);
        // Clockwise travel goes 90 degrees less than the radius direction, so the difference is
        // 90, or -270 across 0. With Q at 90 degrees and the walk going 0 it is 90, hence
        // clockwise.
        const double turn = cadTraceAngle(cx, cy, qx, qy) - d;
        const int clockwise = (turn > 89.7 && turn < 90.3) || (turn > -270.3 && turn < -269.7) ? 1 : 0;
        cadBeginCommand(engine);
        cadAddArc(engine, qx, qy, cx, cy, nx, ny, clockwise, lineType, defaults.pen, 0, 0, 1.0, 0);
        counted = true;
    }
    cadSetNormalMode();
    return counted;
}

// True when N meets an end of an element of the perimeter before this step.
bool TouchesPerimeter(tCadEngine& engine, std::ptrdiff_t before, double nx, double ny) {
    // The object's address is fetched after the part was added, and before is an offset, so the
    // test holds even if adding moved the object. The newest part is excluded because it ends at N
    // itself and would always match.
    std::uint8_t* object = engine.GetVirtualDrawing().CurrentObject();
    bool touches = false;
    std::uint8_t* end = object + before;
    for (std::uint8_t* e = object + kPatternHeaderLength; e < end && !touches; e += cadRecordLength(e)) {
        // A length of zero or less would keep the loop from ever advancing.
        if (cadRecordLength(e) <= 0)
            break;
        if (cadRecordType(e) != kRecLine && cadRecordType(e) != kRecArc)
            continue;
        double sx, sy, ex, ey;
        Ends(e, sx, sy, ex, ey);
        touches = cadManhattanDistance(sx, sy, nx, ny) <= cadPerimeterTolerance ||
                  cadManhattanDistance(ex, ey, nx, ny) <= cadPerimeterTolerance;
    }
    return touches;
}

// Walks the boundary and returns the number of parts added, or 0 when the pick is abandoned, no
// line is found, the first line leads nowhere or the pattern overflows.
std::int32_t Trace(tCadEngine& engine, std::int16_t takeFirstLine, const tAutoPerimeterFlags& flags) {
    const double tol = cadPerimeterTolerance;
    tVirtualDrawing& vd = engine.GetVirtualDrawing();
    double px = 0, py = 0;
    tElementPicks picks;
    for (;;) {
        if (cadGetEntryPoint(engine,
                             flags.outsidePrompt ? "Place cursor outside perimeter and near a line"
                                                 : "Place cursor inside perimeter and near a line",
                             px, py) != 0)
            return 0;
        engine.Commands().Host().ShowCursorCross(false);
        if (cadNearestElement(engine, px, py, kRecLine, picks) < kNothingFound && vd.foundElement != nullptr)
            break;
        // Without error reports a miss ends the command at once; with them the user is asked
        // again.
        if (!flags.reportErrors)
            return 0;
        ErrorMessage("No line found near cursor");
    }
    if (!IsLine(vd.foundElement))
        return 0;
    tRecord current(vd.foundElement, vd.foundElement + cadRecordLength(vd.foundElement));
    double sx, sy, ex, ey;
    Ends(current.data(), sx, sy, ex, ey);
    // Chooses the direction that keeps the pick on the left. From a pick at (0, 0), the line from
    // (100, -50) to (100, 50) has its start at about 333.4 degrees and its end at 26.6, raised to
    // 386.6. The 53 degrees between them are under 180, so the walk runs from start to end.
    const double a = cadTraceAngle(px, py, sx, sy);
    double b = cadTraceAngle(px, py, ex, ey);
    if (a > b)
        b += 360;
    const bool fromStart = b - a < 180;
    const double firstX = fromStart ? sx : ex, firstY = fromStart ? sy : ey;
    double d = fromStart ? cadTraceAngle(sx, sy, ex, ey) : cadTraceAngle(ex, ey, sx, sy);
    double fx, fy;
    cadTraceFoot(current.data(), px, py, fx, fy);
    double qx = firstX, qy = firstY, closeX = fx, closeY = fy;
    tRecord next;
    // Without the first line, the walk begins at the first crossing ahead of the pick's foot, and
    // that crossing becomes the closing point. With it, the walk begins at the line's near end and
    // the foot is the closing point.
    if (takeFirstLine == 0) {
        double nd = d;
        if (FindNextBoundaryElement(engine, current, fx, fy, d, qx, qy, next, nd) == 0) {
            ErrorMessage("Perimeter not linked");
            return 0;
        }
        closeX = qx;
        closeY = qy;
        d = nd;
        current = next;
    }
    std::int32_t added = 0;
    for (;;) {
        double nx, ny, nd = d;
        const int found = FindNextBoundaryElement(engine, current, qx, qy, d, nx, ny, next, nd);
        // Both values must be taken before the part is added: the top to notice an overflow, the
        // length to tell earlier parts from the new one.
        const std::uint8_t* top = vd.TopOfObjects();
        const std::ptrdiff_t before = vd.CurrentObjectEnd() - vd.CurrentObject();
        if (AddWalkedPart(engine, current, qx, qy, nx, ny, d))
            ++added;
        if (vd.TopOfObjects() != top) {
            ErrorMessage(
                "Perimeter tracking caused pattern overflow. Please break boundary up into smaller regions.");
            return 0;
        }
        // Tested after the part is added, so the part that closes the perimeter belongs to it. The
        // walk also ends when it reaches a far end with no crossing.
        if (TouchesPerimeter(engine, before, nx, ny) || found == 0 ||
            cadDistance(nx, ny, closeX, closeY) <= tol)
            break;
        current = next;
        d = nd;
        qx = nx;
        qy = ny;
        if (cadKeyPending()) {
            vd.InitCurrentPattern("_");
            break;
        }
    }
    return added;
}

}  // namespace

void cadSetAutoPerimeterFlagsQuery(tAutoPerimeterFlagsQuery query) {
    gFlagsQuery = query;
}

// Trace has several early returns, so the cursor lock, the cursor cross and the standard prompt
// are put back here, whatever the outcome.
std::int32_t cadTracePerimeter(tCadEngine& engine, std::int16_t takeFirstLine) {
    const tAutoPerimeterFlags flags = gFlagsQuery != nullptr ? gFlagsQuery(engine) : tAutoPerimeterFlags{};
    tCursorLock lock;
    cadSaveCursorLock(engine, lock);
    const std::int32_t added = Trace(engine, takeFirstLine, flags);
    cadRestoreCursorLock(engine, lock);
    engine.Commands().Host().ShowCursorCross(true);
    if (tCadView* view = cadViewOf(engine))
        view->gsSetPrompt(view->GetStandardPrompt().c_str());
    return added;
}

std::int32_t cadAutoPerimeterCommand(tCadEngine& engine) {
    std::int16_t takeFirstLine = 0;
    engine.Commands().Prompts().AskShort("Take first line onto perimeter?", takeFirstLine);
    return cadTracePerimeter(engine, takeFirstLine);
}
