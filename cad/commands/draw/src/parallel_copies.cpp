// PARLL1: parallel copies of single lines and arcs (circular or elliptical),
// one or more at a time, and consecutive single copies trimmed to meet.

#include <cmath>
#include <vector>

#include "cad/base/macro_state.h"
#include "cad/base/option_bars.h"
#include "cad/base/plane_geometry.h"
#include "cad/draw/construction_geometry.h"
#include "cad/draw/parallel_generation.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/point_sets.h"
#include "cad/macro/live_verbs.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/render/arc_geometry.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/polyline_records.h"
#include "cad/store/record_stream.h"
#include "cad/store/value_format.h"
#include "cad/store/virtual_drawing.h"
#include "core/geometry_numeric.h"

// Lets the user pick lines, polyline segments and arcs one after another and adds offset copies of
// each. cadParallelCopies settles mode, spacing, count and trimming, then loops: it picks an
// element, turns a through point into a spacing where needed, and hands over to CopyLine or
// CopyArc. With trimming on, the copy from the previous pick is remembered by its offset in the
// current object, and Crossing and MoveEnd bring the two copies to a common corner. The settings
// are globals that outlive the command, so a run without prompts starts from their last values.
bool cadParallelCopyBySpacing = true;
// A double, as the number prompts fill it directly. The copy loops round it by testing k < count +
// 0.5: 3.0 gives k = 1, 2, 3 and 0.4 gives no copy at all.
double cadParallelCopyCount = 1.0;
// Acts only when a pick makes a single copy; answering the prompts with another count switches it
// off.
bool cadParallelCopyTrim = true;

namespace {

constexpr double kRad = 3.14159265358979323846 / 180.0;

// Affects only the prompting: in feet and inches the spacing gets a distance prompt of its own,
// separate from the count.
bool FeetAndInches(tCadEngine& engine) {
    return cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), AngleTextLayout::kUnits) ==
           kUnitsFeetInches;
}

// The offset in the current object of its last element.
std::ptrdiff_t LastElement(tCadEngine& engine) {
    std::uint8_t* object = engine.GetVirtualDrawing().CurrentObject();
    // Stays -1 for an object without elements, the same value the main loop uses for "no earlier
    // copy".
    std::ptrdiff_t last = -1;
    // Returning true keeps the walk going to the end, so the value left over belongs to the final
    // element.
    cadForEachElement(object, [&](std::uint8_t* e) {
        last = e - object;
        return true;
    });
    return last;
}

// Turns an offset into a pointer at the moment of use, against the buffer as it stands then. Keep
// offsets, not pointers, across calls that add elements.
std::uint8_t* ElementAt(tCadEngine& engine, std::ptrdiff_t offset) {
    return engine.GetVirtualDrawing().CurrentObject() + offset;
}

bool Circular(const std::uint8_t* arc) {
    const double ratio = cadGet<float>(arc, ArcLayout::kAspect);
    // A stored aspect of 0 counts as a circle, and so does anything within 0.01 of 1: 1.005 is
    // circular, 0.98 is an ellipse.
    return ratio == 0 || std::fabs(ratio - 1) <= 0.01;
}

// Measures from the centre to the start point, which is the radius only for a circular arc;
// Crossing checks Circular before calling it.
double Radius(const std::uint8_t* arc) {
    return cadPointDistance(cadGet<double>(arc, ArcLayout::kStartX), cadGet<double>(arc, ArcLayout::kStartY),
                            cadGet<double>(arc, ArcLayout::kCentreX),
                            cadGet<double>(arc, ArcLayout::kCentreY));
}

// A circular arc's radius; an ellipse's semi-axis along its first axis.
double ArcRadius(const std::uint8_t* arc) {
    const double cx = cadGet<double>(arc, ArcLayout::kCentreX), cy = cadGet<double>(arc, ArcLayout::kCentreY);
    const double ax = cadGet<double>(arc, ArcLayout::kStartX), ay = cadGet<double>(arc, ArcLayout::kStartY);
    if (Circular(arc))
        return cadPointDistance(ax, ay, cx, cy);
    const double ratio = cadGet<float>(arc, ArcLayout::kAspect);
    // Turning by minus the ellipse's angle brings the start point into the ellipse's own axes,
    // where the axis equation can be solved for the first semi-axis.
    const double t = -cadGet<float>(arc, ArcLayout::kAngle) * kRad;
    const double dx = (ax - cx) * std::cos(t) - (ay - cy) * std::sin(t);
    const double dy = (ax - cx) * std::sin(t) + (ay - cy) * std::cos(t);
    // The aspect is the first semi-axis over the second. With aspect 2, angle 0 and a start point
    // 5 above the centre, dx = 0 and dy = 5 give sqrt(4 * 25) = 10.
    return std::sqrt(ratio * ratio * dy * dy + dx * dx);
}

// The offsets of an element's two ends (a line's points, an arc's start and end).
struct tEnds {
    std::int32_t x1, y1, x2, y2;
};
// Treats whatever is not a line as an arc, so it must be given only those two record types.
tEnds EndsOf(const std::uint8_t* e) {
    if (cadRecordType(e) == kRecLine)
        return {LineLayout::kX1, LineLayout::kY1, LineLayout::kX2, LineLayout::kY2};
    return {ArcLayout::kStartX, ArcLayout::kStartY, ArcLayout::kEndX, ArcLayout::kEndY};
}

// Where the new copy meets the earlier one, nearer to the pick; false when
// they do not meet or an arc involved is not circular.
bool Crossing(const std::uint8_t* earlier, const std::uint8_t* copy, double px, double py, double& x,
              double& y) {
    const bool earlierLine = cadRecordType(earlier) == kRecLine, copyLine = cadRecordType(copy) == kRecLine;
    if (earlierLine && copyLine) {
        double a1, b1, c1, a2, b2, c2;
        // The equations carry no end points, so the crossing may lie beyond either line's ends;
        // MoveEnd then lengthens the line instead of shortening it.
        cadElementLineEquation(earlier, a1, b1, c1);
        cadElementLineEquation(copy, a2, b2, c2);
        return cadIntersectLines(a1, b1, c1, a2, b2, c2, x, y) != 0;
    }
    double x1, y1, x2, y2;
    int n = 0;
    if (earlierLine || copyLine) {
        const std::uint8_t* line = earlierLine ? earlier : copy;
        const std::uint8_t* arc = earlierLine ? copy : earlier;
        if (!Circular(arc))
            return false;
        double a, b, c;
        cadElementLineEquation(line, a, b, c);
        n = cadIntersectLineCircle(a, b, c, cadGet<double>(arc, ArcLayout::kCentreX),
                                   cadGet<double>(arc, ArcLayout::kCentreY), Radius(arc), x1, y1, x2, y2);
    } else {
        if (!Circular(earlier))
            return false;
        n = cadIntersectCircles(cadGet<double>(earlier, ArcLayout::kCentreX),
                                cadGet<double>(earlier, ArcLayout::kCentreY), Radius(earlier),
                                cadGet<double>(copy, ArcLayout::kCentreX),
                                cadGet<double>(copy, ArcLayout::kCentreY), Radius(copy), x1, y1, x2, y2);
    }
    if (n == 0)
        return false;
    x = x1;
    y = y1;
    // The second point is looked at only when there are two crossings. Manhattan distance is
    // enough here, since it serves only to choose between them.
    if (n == 2 && cadManhattanDistance(x2, y2, px, py) < cadManhattanDistance(x1, y1, px, py)) {
        x = x2;
        y = y2;
    }
    return true;
}

// Moves one end of the element to the crossing, keeping the end on the
// reference point's side.
void MoveEnd(tCadEngine& engine, std::uint8_t* e, double kx, double ky, double x, double y) {
    // The offsets let the same code read and write either record type in place.
    const tEnds ends = EndsOf(e);
    double x1 = cadGet<double>(e, ends.x1), y1 = cadGet<double>(e, ends.y1);
    double x2 = cadGet<double>(e, ends.x2), y2 = cadGet<double>(e, ends.y2);
    // Erased while the record still holds the old ends; after the writes below the old picture
    // could no longer be redrawn to remove it.
    engine.DrawElement(e, true);
    cadMoveSegmentEnd(kx, ky, x, y, x1, y1, x2, y2, x, y);
    cadPut(e, ends.x1, x1);
    cadPut(e, ends.y1, y1);
    cadPut(e, ends.x2, x2);
    cadPut(e, ends.y2, y2);
    engine.DrawElement(e);
}

// A line in normal form with its two ends.
struct tLine {
    double a = 0, b = 1, c = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The picked line, or the segment of a picked polyline nearest to the pick.
tLine LineOf(const std::uint8_t* e, double px, double py) {
    tLine l;
    if (cadRecordType(e) == kRecLine) {
        cadElementLineEquation(e, l.a, l.b, l.c);
        l.x1 = cadGet<double>(e, LineLayout::kX1);
        l.y1 = cadGet<double>(e, LineLayout::kY1);
        l.x2 = cadGet<double>(e, LineLayout::kX2);
        l.y2 = cadGet<double>(e, LineLayout::kY2);
    } else {
        double first[2] = {0, 0}, second[2] = {0, 0};
        // Fills both the equation and the segment's ends, so a polyline segment is copied from
        // here on exactly like a single line. Arcs must not reach this branch.
        cadNearestOnPolyline(e, px, py, &l.a, &l.b, &l.c, first, second);
        l.x1 = first[0];
        l.y1 = first[1];
        l.x2 = second[0];
        l.y2 = second[1];
    }
    return l;
}

// Copies of a line: each moved k × spacing towards the side of (sx, sy).
int CopyLine(tCadEngine& engine, const tLine& line, double spacing, double sx, double sy) {
    const double a = line.a, b = line.b, c = line.c;
    // atan2(-a, b) is the line's direction, and a quarter turn either way gives the normal towards
    // the point. For the line y = 0 (a = 0, b = 1, c = 0) and a point at (0, 5), 5 > 0 gives 0 +
    // 90 degrees, so the copies go up. A point exactly on the line takes the -90 side.
    const double theta = std::atan2(-a, b) / kRad + (a * sx + b * sy > c ? 90.0 : -90.0);
    const double ux = std::cos(theta * kRad), uy = std::sin(theta * kRad);
    int added = 0;
    cadBeginCommand(engine);
    for (int k = 1; k < cadParallelCopyCount + 0.5; ++k) {
        // Measured from the original each time, not from the previous copy, so spacing 2 puts the
        // copies at 2, 4 and 6.
        const double dx = k * spacing * ux, dy = k * spacing * uy;
        if (cadAddDefaultLine(engine, line.x1 + dx, line.y1 + dy, line.x2 + dx, line.y2 + dy) == 0)
            ++added;
    }
    return added;
}

// Copies of an arc about its centre: each radius one step from the last,
// outwards when (sx, sy) lies outside the arc; none below a zero radius or
// once an ellipse's axis vanishes.
int CopyArc(tCadEngine& engine, const std::uint8_t* arc, double spacing, double sx, double sy,
            bool& positive) {
    const double cx = cadGet<double>(arc, ArcLayout::kCentreX), cy = cadGet<double>(arc, ArcLayout::kCentreY);
    const double ax = cadGet<double>(arc, ArcLayout::kStartX), ay = cadGet<double>(arc, ArcLayout::kStartY);
    const double bx = cadGet<double>(arc, ArcLayout::kEndX), by = cadGet<double>(arc, ArcLayout::kEndY);
    const double angle = cadGet<float>(arc, ArcLayout::kAngle);
    const int cw = cadGet<std::int16_t>(arc, ArcLayout::kCw) != 0 ? 1 : 0;
    const bool circular = Circular(arc);
    // A nearly circular source is copied as a true circle with aspect 1, whatever its stored
    // aspect.
    double ratio = circular ? 1.0 : cadGet<float>(arc, ArcLayout::kAspect);
    double radius = ArcRadius(arc);
    const double step = cadPointDistance(sx, sy, cx, cy) > radius ? spacing : -spacing;
    // The copies keep the directions of the source's ends as seen from the centre, so matching
    // ends lie on one ray.
    const double startAngle = std::atan2(ay - cy, ax - cx), endAngle = std::atan2(by - cy, bx - cx);
    const tLineArcDefaults lad = cadLineArcDefaults(engine);
    int added = 0;
    positive = false;
    cadBeginCommand(engine);
    for (int k = 1; k < cadParallelCopyCount + 0.5; ++k) {
        const double w = radius + step;
        // Inward copies stop at the centre, whatever the count: radius 10 and spacing 4 give 6 and
        // 2, and the next would be -2. The small margin lets a radius that rounding has pushed
        // just below zero pass as zero.
        if (w < -1e-12)
            break;
        double ws = w, we = w;
        if (!circular) {
            // Both semi-axes change by the same step, so the aspect must change with them. With
            // semi-axes 10 and 5 (aspect 2) and step 1 they become 11 and 6, aspect 1.833.
            const double minor = radius / ratio + step;
            double next = 0;
            if (std::fabs(ratio) > 1e-12 && std::fabs(minor) > coreTolerance(minor))
                next = w / minor;
            // next is still 0 when the second axis has vanished and is negative once it has passed
            // the centre; both end the copying.
            if (next <= 1e-12)
                break;
            ratio = next;
            // On an ellipse the distance from the centre depends on direction, so the start and
            // end each need their own along their ray.
            ws = std::sqrt(cadEllipseRadiusSquared(w, cx, cy, ax, ay, ratio, angle));
            we = std::sqrt(cadEllipseRadiusSquared(w, cx, cy, bx, by, ratio, angle));
        }
        // Carried to the next round together with ratio; the two must change in step, because the
        // second semi-axis is derived from them.
        radius = w;
        if (cadAddArc(engine, cx + ws * std::cos(startAngle), cy + ws * std::sin(startAngle), cx, cy,
                      cx + we * std::cos(endAngle), cy + we * std::sin(endAngle), cw, lad.lineType, lad.pen,
                      lad.width, lad.symbol, ratio, angle) == 0)
            ++added;
        // Tells the caller whether the last copy has a real radius. A copy shrunk to a point is
        // left out of trimming.
        positive = w > 0;
    }
    return added;
}

const tVerbRegistration kParallelCopyVerbs{
    {"PARLL1", cadParallelCopies},
};

}  // namespace

std::int32_t cadParallelCopies(tCadEngine& engine) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    const bool pending = cadMacroState().InputPending();
    if (pending) {
        cadParallelCopyBySpacing =
            prompts.Confirm("Parallel elements by spacing ? (else through a given point)");
        if (!cadParallelCopyBySpacing) {
            prompts.AskDouble("Enter number of parallel lines", cadParallelCopyCount);
        } else if (FeetAndInches(engine)) {
            prompts.AskDistance("Enter parallel spacing", cadGeometryParallelDistance);
            prompts.AskDouble("Enter number of lines", cadParallelCopyCount);
        } else {
            prompts.AskTwoDoubles("Enter parallel spacing and number of lines", cadGeometryParallelDistance,
                                  cadParallelCopyCount);
        }
        // Trimming joins one copy per pick to the next, so the question is put only for a count of
        // one.
        cadParallelCopyTrim = cadParallelCopyCount == 1
                                  ? prompts.Confirm("Automatic trimming of consecutive parallel lines?")
                                  : false;
    }
    // While the parallel bar is shown its values are the command's, read again at each pick.
    const tShownBar bar(tBarSet::Parallel);
    auto takeBar = [&] {
        if (!bar.Shown())
            return;
        const tBarOptions& o = cadBarOptions();
        cadParallelCopyBySpacing = o.parallelMode == 1;
        cadGeometryParallelDistance = o.parallelSpacingInUse;
        cadParallelCopyCount = o.parallelLineCount;
        cadParallelCopyTrim = o.parallelTrim != 0;
    };
    // Must run before single is worked out, since the bar's count replaces the prompted one.
    takeBar();
    const bool single = cadParallelCopyCount < 1.5;

    std::int32_t added = 0;
    std::ptrdiff_t earlier = -1;  // the copy made at the pick before, for trimming
    double lastX = 0, lastY = 0;  // the previous crossing (the first pick, before any)
    // The loop ends when no point is given or nothing is found near it; pick serves only to tell
    // the first round from later ones.
    for (int pick = 0;; ++pick) {
        // Asks for a new spacing before each later pick, but only for untrimmed single copies at a
        // spacing; the other modes carry on with what they have.
        if (pick > 0 && cadMacroState().InputPending() && cadParallelCopyBySpacing && single &&
            !cadParallelCopyTrim)
            prompts.AskDistance("Enter parallel spacing", cadGeometryParallelDistance);
        double px = 0, py = 0;
        if (cadGetEntryPoint(engine, "Select element to be parallel copied", px, py) != 0)
            break;
        takeBar();
        tElementPicks picks;
        if (cadNearestElement(engine, px, py, 13, picks) >= kNothingFound)
            break;
        // A separate copy of the record, so the source can still be read while new elements are
        // being added.
        const std::vector<std::uint8_t> element = picks.first.copy;
        const int type = cadRecordType(element.data());
        // An element of another type is passed over and the next pick asked for; it does not end
        // the command.
        if (type != kRecLine && type != kRecArc && type != kRecPolyline)
            continue;
        const bool straight = type != kRecArc;
        const tLine line = straight ? LineOf(element.data(), px, py) : tLine{};
        // The setting is in world units. A spacing measured from a through point below is already
        // in drawing units and replaces this without conversion.
        double spacing = engine.WorldToDrawingLength(cadGeometryParallelDistance);
        double sx = px, sy = py;  // the last point given
        if (!cadParallelCopyBySpacing) {
            const char* prompt = straight ? "Enter point parallel line should pass through"
                                          : "Enter point parallel arc should pass through";
            if (cadGetEntryPoint(engine, prompt, sx, sy) != 0)
                break;
            if (straight) {
                // For the line y = 2 (a = 0, b = 1, c = 2) and the point (7, 5) this is |2 - 5| =
                // 3. With a larger count the first copy passes through the point and the others
                // follow at the same step.
                spacing = std::fabs(line.c - line.a * sx - line.b * sy);
            } else {
                // Through a point: the distance of the point from the circle.
                const double cx = cadGet<double>(element.data(), ArcLayout::kCentreX);
                const double cy = cadGet<double>(element.data(), ArcLayout::kCentreY);
                spacing = std::fabs(ArcRadius(element.data()) - cadPointDistance(sx, sy, cx, cy));
            }
        }
        bool trimmable = true;
        int made = 0;
        if (straight) {
            made = CopyLine(engine, line, spacing, sx, sy);
        } else {
            bool positive = false;
            made = CopyArc(engine, element.data(), spacing, sx, sy, positive);
            // Crossing handles only circles, and the copy is circular exactly when its source is.
            trimmable = positive && Circular(element.data());
        }
        added += made;
        // earlier and the last crossing stay as they were, so the next successful copy is trimmed
        // against the one before the failure.
        if (made == 0)
            continue;
        const std::ptrdiff_t copy = LastElement(engine);
        if (cadParallelCopyTrim && single && trimmable && earlier >= 0) {
            double x = 0, y = 0;
            if (Crossing(ElementAt(engine, earlier), ElementAt(engine, copy), px, py, x, y)) {
                // The new copy keeps the side where its element was picked, which is the part the
                // user pointed at.
                MoveEnd(engine, ElementAt(engine, copy), px, py, x, y);
                // The earlier copy keeps the stretch between its previous corner and this one, so
                // their midpoint is the reference. Corners at (0, 0) and (10, 0) give (5, 0). For
                // the first pair the first pick stands in for the previous corner.
                MoveEnd(engine, ElementAt(engine, earlier), (lastX + x) / 2, (lastY + y) / 2, x, y);
                // Needed after both moves, since either end may have been pulled outside the old
                // extents.
                engine.UpdateObjectExtents(engine.GetVirtualDrawing().CurrentObject());
                lastX = x;
                lastY = y;
            }
        } else if (earlier < 0) {
            lastX = px;
            lastY = py;
        }
        // Also set when no crossing was found, so trimming works only between neighbouring picks.
        earlier = copy;
    }
    return added;
}
