// Construction geometry added and drawn, the searches for the nearest item,
// lines through two points and arcs filled along a geometry circle.

#include <cmath>

#include "basic_feedback.h"
#include "cad/base/message_boxes.h"
#include "cad/base/plane_geometry.h"
#include "cad/draw/construction_geometry.h"
#include "cad/edit/nearest_element.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/geometry_lines.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cad_view.h"
#include "cad/input/point_sets.h"
#include "cad/input/tangent_snaps.h"
#include "cad/render/renderer.h"
#include "cad/store/byte_io.h"
#include "cad/store/element_records.h"
#include "cad/store/geometry_store.h"
#include "construction_input.h"

double cadGeometrySlope = 0.0;
double cadGeometryParallelDistance = 1.0;

namespace {

constexpr int kLine = 52, kCircle = 53;
// The same three offsets serve both record types: a line keeps a, b and c of a*x + b*y = c there,
// a circle its centre x, centre y and radius.
constexpr std::int32_t kA = 12, kB = 20, kC = 28;
constexpr double kDegrees = 57.29577951308232;

double Get(const std::uint8_t* r, std::int32_t offset) {
    return cadGet<double>(r, offset);
}

// Turns the result of an add into a count: 0 for a null record, otherwise 1. The 1 does not depend
// on a view; without one the record is simply not drawn.
int Shown(tCadEngine& engine, const std::uint8_t* record) {
    if (record == nullptr)
        return 0;
    if (tCadView* view = cadViewOf(engine)) {
        view->Renderer().DrawGeometryLine(record);
        view->SetViewDirty();
    }
    return 1;
}

// atan2 gives -180 to 180 degrees, so negative results are moved up a full turn: -90 becomes 270.
double AngleAbout(double cx, double cy, double x, double y) {
    const double degrees = std::atan2(y - cy, x - cx) * kDegrees;
    return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace

int cadAddAndDrawGeometryLine(tCadEngine& engine, double a, double b, double c) {
    return Shown(engine, cadAddGeometryLine(static_cast<tDrawingDocument&>(engine), a, b, c));
}

int cadAddAndDrawGeometryCircle(tCadEngine& engine, double cx, double cy, double radius) {
    return Shown(engine, cadAddGeometryCircle(static_cast<tDrawingDocument&>(engine), cx, cy, radius));
}

// Walks the geometry records and keeps the smallest distance; of equally near lines the first one
// met stays. When no line is found, a, b, c and shifted keep the caller's values, so test the
// result against kNothingFound before using them.
double cadNearestGeometryLine(tDrawingDocument& engine, double x, double y, double offset, double& a,
                              double& b, double& c, double& shifted) {
    double best = kNothingFound;
    cadForEachGeometryRecord(engine.GetVirtualDrawing(), [&](const std::uint8_t* r) {
        if (cadRecordType(r) == kLine) {
            // This is a true distance only while a and b form a unit normal. For the line x = 5 (a
            // 1, b 0, c 5) and a point at x = 2 it gives 3.
            const double d = std::fabs(Get(r, kC) - Get(r, kA) * x - Get(r, kB) * y);
            if (d < best) {
                best = d;
                a = Get(r, kA), b = Get(r, kB), c = Get(r, kC);
            }
        }
        return true;
    });
    // The parallel line is moved towards the point for a positive offset: with c = 5, a point at x
    // = 8 and offset 2, the difference is -3 and shifted becomes 7. A point exactly on the line
    // takes the c - offset side.
    if (best < kNothingFound)
        shifted = c - (a * x + b * y) < 0 ? c + offset : c - offset;
    return best;
}

// Works like the line search, but measures to the circumference, so a point near the centre of a
// large circle is far from it. The outputs are again left alone when nothing is found.
double cadNearestGeometryCircle(tDrawingDocument& engine, double x, double y, double offset, double& cx,
                                double& cy, double& radius, double& shifted) {
    double best = kNothingFound;
    cadForEachGeometryRecord(engine.GetVirtualDrawing(), [&](const std::uint8_t* r) {
        if (cadRecordType(r) == kCircle) {
            const double d = std::fabs(Get(r, kC) - cadPointDistance(x, y, Get(r, kA), Get(r, kB)));
            if (d < best) {
                best = d;
                cx = Get(r, kA), cy = Get(r, kB), radius = Get(r, kC);
            }
        }
        return true;
    });
    if (best < kNothingFound) {
        const bool outside = radius - cadPointDistance(x, y, cx, cy) < 0;
        // The absolute value keeps the radius from going negative: inside a circle of radius 5, an
        // offset of 7 gives 2.
        shifted = outside ? std::fabs(radius + offset) : std::fabs(radius - offset);
    }
    return best;
}

namespace {

// One line through two points after their snaps are resolved.
int LineThrough(tCadEngine& engine, double x1, double y1, double x2, double y2) {
    // Kept so that the movement of the second point by the snap can be passed on as a difference.
    const double givenX = x2, givenY = y2;
    if (cadResolveTangentSnap(x1, y1, x2, y2) != 0) {
        cadSnapInvalid(engine);
        return 0;
    }
    cadFollowSnapCorrection(engine, x2 - givenX, y2 - givenY);
    double a = 0, b = 0, c = 0;
    cadLineEquation(x1, y1, x2, y2, a, b, c);
    return cadAddAndDrawGeometryLine(engine, a, b, c);
}

}  // namespace

// Returns the number of lines added. Without prompting, the given points make at most one line;
// with prompting they are overwritten by the entered points, and pairs are asked for until either
// question ends with a nonzero result.
std::int32_t cadGetTwoPoints(tCadEngine& engine, bool prompting, double x1, double y1, double x2, double y2) {
    tSnapState& snaps = cadSnapState();
    snaps.SetMode(1);
    if (!prompting) {
        const int added = LineThrough(engine, x1, y1, x2, y2);
        snaps.SetMode(0);
        return added;
    }
    std::int32_t added = 0;
    for (;;) {
        snaps.Restart();
        tCursor cursor = cadBasicCursor(engine);
        // A perpendicular snap means nothing for the first point of a line.
        const bool perpendicular = cursor.SnapLetter() == 'P';
        if (perpendicular)
            cursor.SetSnapLetter('F');
        const int ended = cadGetEntryPoint(
            engine,
            perpendicular ? "Enter first point (Perp. Snap suspended for first click)" : "Enter first point",
            x1, y1);
        // The letter goes back before the exit test, so ending the command at the first point does
        // not leave the cursor with 'F'.
        if (perpendicular)
            cursor.SetSnapLetter('P');
        if (ended != 0)
            break;
        snaps.SetSecondPick();
        if (cadGetEntryPoint(engine, "Enter second point", x2, y2) != 0)
            break;
        // A pair whose snap cannot be resolved adds 0, and the loop goes on to the next pair.
        added += LineThrough(engine, x1, y1, x2, y2);
    }
    snaps.Reset();
    return added;
}

// The middle point selects the circle and the direction, while the first and last points are only
// moved onto that circle. Returns 1 when the arc was added, and 0 when there is no geometry circle
// or the add fails.
int cadFillGeometryArc(tCadEngine& engine, double fx, double fy, double mx, double my, double lx, double ly) {
    double cx = 0, cy = 0, r = 0, shifted = 0;
    if (cadNearestGeometryCircle(engine, mx, my, 0, cx, cy, r, shifted) >= kNothingFound)
        return 0;
    cadProjectToCircle(cx, cy, r, fx, fy);
    cadProjectToCircle(cx, cy, r, lx, ly);
    const double first = AngleAbout(cx, cy, fx, fy);
    double middle = AngleAbout(cx, cy, mx, my);
    // Measures the middle point forward from the first one: first 350 and middle 10 become 350 and
    // 370, a step of 20, so the arc is counter-clockwise. First 10 and middle 200 are 190 apart,
    // more than half a turn, so it is clockwise.
    if (middle < first)
        middle += 360;
    const int clockwise = middle - first > 180 ? 1 : 0;
    const tLineArcDefaults d = cadLineArcDefaults(engine);
    return cadAddArc(engine, fx, fy, cx, cy, lx, ly, clockwise, d.lineType, d.pen, d.width, d.symbol, 1.0,
                     0) == 0
               ? 1
               : 0;
}
