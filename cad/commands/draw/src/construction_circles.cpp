// The commands that lay construction circles: by centre and point, by typed
// diameters, through three points, and tangent to lines and circles.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "cad/base/message_boxes.h"
#include "cad/base/plane_geometry.h"
#include "cad/base/real_text.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/construction_geometry.h"
#include "cad/edit/nearest_element.h"
#include "cad/input/point_sets.h"
#include "cad/input/tangent_snaps.h"
#include "cad/store/angle_text.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/value_format.h"
#include "construction_input.h"
#include "core/messages.h"

namespace {

// Lays geometry circles from picked points, typed lengths and nearby geometry. Except for the one
// through three lines, the tangent commands share a scheme: the picked line or circle is shifted
// by the new radius, so the centre sought lies where two shapes intersect. TangentCircles repeats
// such a pass until it returns kEnd, and AddNearer settles which of two intersections is meant.
// The commands return the number of circles added.
constexpr double kRadians = 0.017453292519943295;
constexpr double kDegrees = 57.29577951308232;

// Of two candidate points the one nearer (x, y), the second only when
// strictly nearer.
void Nearer(double x, double y, double& x1, double& y1, double x2, double y2) {
    if (cadPointDistance(x, y, x2, y2) < cadPointDistance(x, y, x1, y1))
        x1 = x2, y1 = y2;
}

constexpr bool kGoOn = true, kEnd = false;

// Passes of a tangent-circle command, each adding to the count, until one
// ends it; the snap state's free-tangent mode is on meanwhile.
template <class Pass>
std::int32_t TangentCircles(Pass pass) {
    const tFreeTangent freeTangent;
    std::int32_t added = 0;
    while (pass(added)) {
    }
    return added;
}

// The candidate centres of a tangent circle as an intersection routine gives them.
struct tCandidates {
    int count = 0;
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// The circle of radius r about the candidate nearer (px, py) (the second
// only when strictly nearer); kEnd, said, when there is none.
bool AddNearer(tCadEngine& engine, tCandidates k, double px, double py, double r, std::int32_t& added) {
    if (k.count == 0) {
        cadWarningBox(nullptr, "Tangent circle not possible");
        return kEnd;
    }
    // k is a copy, so Nearer can overwrite its first point with the winner without changing the
    // caller's candidates.
    Nearer(px, py, k.x1, k.y1, k.x2, k.y2);
    added += cadAddAndDrawGeometryCircle(engine, k.x1, k.y1, r);
    return kGoOn;
}

// Reads up to five words, each as feet and inches or as a plain number, depending on the drawing's
// units. An empty answer makes sscanf return EOF, which is negative, so the loop does not run and
// the list is empty.
std::vector<double> Diameters(tCadEngine& engine, const std::string& answer) {
    // The width 63 in the format leaves one byte of 64 for the terminator, so the two must change
    // together. A longer word is split: 70 characters fill one slot with 63 and the next with 7.
    char words[5][64] = {};
    const int count = std::sscanf(answer.c_str(), "%63s %63s %63s %63s %63s", words[0], words[1], words[2],
                                  words[3], words[4]);
    const bool feet = cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(),
                                           AngleTextLayout::kUnits) == kUnitsFeetInches;
    std::vector<double> diameters;
    for (int i = 0; i < count; ++i)
        diameters.push_back(feet ? cadParseFeetInches(words[i]) : cadAtof(words[i]));
    return diameters;
}

// A radius from the shared default radius; false when cancelled or 0.
bool AskRadius(tCadEngine& engine, double& r) {
    // The zero test reads the kept value in world units; r is that value converted to drawing
    // units.
    return cadAskWorldLength(engine, "Enter radius of circle", cadDefaultRadius, r) && cadDefaultRadius != 0;
}

// Half of a diameter from the shared default diameter; false when cancelled or 0.
bool AskHalfDiameter(tCadEngine& engine, const char* prompt, double& r) {
    if (!cadAskWorldLength(engine, prompt, cadDefaultDiameter, r) || cadDefaultDiameter == 0)
        return false;
    r /= 2;
    return true;
}

// A pick of the nearest geometry line shifted by r towards it; false when
// cancelled or there is no line.
bool PickLine(tCadEngine& engine, const char* prompt, double r, double& px, double& py, double& a, double& b,
              double& c) {
    // The constant of the unshifted line goes to original and is dropped. The caller gets c of the
    // shifted line, which is where the centre of a tangent circle of radius r must lie.
    double original = 0;
    return cadGetEntryPoint(engine, prompt, px, py) == 0 &&
           cadNearestGeometryLine(engine, px, py, r, a, b, original, c) < kNothingFound;
}

// A pick of the nearest geometry circle with its radius shifted by r.
bool PickCircle(tCadEngine& engine, const char* prompt, double r, double& px, double& py, double& cx,
                double& cy, double& radius) {
    double original = 0;
    return cadGetEntryPoint(engine, prompt, px, py) == 0 &&
           cadNearestGeometryCircle(engine, px, py, r, cx, cy, original, radius) < kNothingFound;
}

}  // namespace

// Each pass takes a centre and then a point on the circle, with a different snap state for each.
// For the centre the tangent snap is suspended and the first-point flag is 1; for the second point
// the snap is resumed and the flag is 0. Both are put back before the snap is resolved, so an
// invalid snap can go straight to the next pass.
std::int32_t cadGeometryCircleCommand(tCadEngine& engine) {
    tSnapState& snaps = cadSnapState();
    snaps.Reset();
    snaps.SetCircleFirstPoint(1);
    tTangentSuspension tangent(engine, " (Tangent Snap suspended for first click)");
    tangent.Suspend();
    std::int32_t added = 0;
    for (;;) {
        double cx = 0, cy = 0;
        if (cadGetEntryPoint(engine, tangent.Prompt("Enter circle center point").c_str(), cx, cy) != 0)
            break;
        cadBasicSetBand(engine, kRubberCircle, cx, cy);
        snaps.StartCircle();
        snaps.SetCircleFirstPoint(0);
        tangent.Resume();
        double x = 0, y = 0;
        const int ended = cadGetEntryPoint(engine, "Enter point on diameter", x, y);
        cadBasicEraseBand(engine);
        if (ended != 0)
            break;
        // Resolving the snap can move (x, y), so the picked position is kept and the cursor
        // follows by the difference. A pick at (10, 5) resolved to (10.5, 5) moves it by (0.5, 0).
        const double pickedX = x, pickedY = y;
        tangent.Suspend();
        snaps.SetCircleFirstPoint(1);
        if (cadResolveCircleSnap(cx, cy, x, y) != 0) {
            cadSnapInvalid(engine);
            continue;
        }
        cadFollowSnapCorrection(engine, x - pickedX, y - pickedY);
        const double radius = cadPointDistance(cx, cy, x, y);
        // Too small a radius ends the command, whereas an invalid snap only starts the pass again.
        if (radius < kSmallestCircleRadius) {
            cadErrorBeep();
            break;
        }
        added += cadAddAndDrawGeometryCircle(engine, cx, cy, radius);
    }
    snaps.Reset();
    return added;
}

std::int32_t cadGeometryCircleDiametersCommand(tCadEngine& engine) {
    tTangentHold tangent(engine);
    const std::string prompt = tangent.Prompt("geometry circle center point");
    std::int32_t added = 0;
    double cx = 0, cy = 0;
    while (cadGetEntryPoint(engine, prompt.c_str(), cx, cy) == 0) {
        std::string answer;
        if (engine.Commands().Prompts().AskString("Enter up to 5 diameters separated by spaces", answer,
                                                  -1) != 0)
            break;
        // These are world units: each is halved to a radius first and then converted to drawing
        // units.
        const std::vector<double> diameters = Diameters(engine, answer);
        // From the last diameter typed to the first.
        for (auto d = diameters.rbegin(); d != diameters.rend(); ++d)
            added += cadAddAndDrawGeometryCircle(engine, cx, cy, engine.WorldToDrawingLength(*d / 2));
    }
    return added;
}

// The centre is equally far from all three points, so it lies where the perpendicular bisectors of
// two chords cross. Points (0, 0), (4, 0) and (4, 2) give the bisectors x = 2 and y = 1, hence the
// centre (2, 1) and a radius of about 2.236.
std::int32_t cadGeometryCircle3PointsCommand(tCadEngine& engine) {
    cadSnapState().StartArc();
    cadDropTangentSnap(engine);
    std::int32_t added = 0;
    for (;;) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0, x3 = 0, y3 = 0;
        if (cadGetEntryPoint(engine, "Enter first point on geometry circle", x1, y1) != 0 ||
            cadGetEntryPoint(engine, "Enter second point on circle", x2, y2) != 0 ||
            cadGetEntryPoint(engine, "Enter third point on circle", x3, y3) != 0)
            break;
        double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0, cx = 0, cy = 0;
        cadPerpendicularBisector(x1, y1, x2, y2, a1, b1, c1);
        cadPerpendicularBisector(x2, y2, x3, y3, a2, b2, c2);
        if (cadIntersectLines(a1, b1, c1, a2, b2, c2, cx, cy) == 0) {
            ErrorMessage("Three points in a straight line");
            continue;
        }
        added += cadAddAndDrawGeometryCircle(engine, cx, cy, cadPointDistance(cx, cy, x1, y1));
    }
    return added;
}

// The centre must be r away from the point to pass through and at the shifted radius from the
// picked circle's centre. It is therefore an intersection of two circles, and the one nearer the
// first pick is used.
std::int32_t cadCircleTangentCirclePointCommand(tCadEngine& engine) {
    return TangentCircles([&](std::int32_t& added) {
        double px = 0, py = 0, r = 0, qx = 0, qy = 0, cx = 0, cy = 0, original = 0, shifted = 0;
        if (cadGetEntryPoint(engine, "Circle tangent to circle through point .. select geometry circle", px,
                             py) != 0 ||
            !AskRadius(engine, r) ||
            cadGetEntryPoint(engine, "Enter point circle must pass through", qx, qy) != 0 ||
            cadNearestGeometryCircle(engine, px, py, r, cx, cy, original, shifted) >= kNothingFound)
            return kEnd;
        tCandidates k;
        k.count = cadIntersectCircles(cx, cy, shifted, qx, qy, r, k.x1, k.y1, k.x2, k.y2);
        // The result is not used here: when there is no intersection the warning appears and the
        // command asks again.
        AddNearer(engine, k, px, py, r, added);
        return kGoOn;
    });
}

// Both lines arrive shifted by r towards their picks, so their crossing is already the centre, and
// the sides picked decide which of the four possible circles is laid. With diameter 4, the lines y
// = 0 and x = 0 picked from above and from the right become y = 2 and x = 2, and the centre is (2,
// 2).
std::int32_t cadCircleTangentLinesCommand(tCadEngine& engine) {
    return TangentCircles([&](std::int32_t& added) {
        double r = 0, p1x = 0, p1y = 0, p2x = 0, p2y = 0;
        double a1 = 0, b1 = 0, c1 = 0, a2 = 0, b2 = 0, c2 = 0, cx = 0, cy = 0;
        if (!AskHalfDiameter(engine, "Circle tangent to two lines enter diameter", r) ||
            !PickLine(engine, "Select first line", r, p1x, p1y, a1, b1, c1) ||
            !PickLine(engine, "Select second line", r, p2x, p2y, a2, b2, c2))
            return kEnd;
        if (cadIntersectLines(a1, b1, c1, a2, b2, c2, cx, cy) == 0) {
            cadWarningBox(nullptr, "Parallel lines never meet .. Euclid");
            return kEnd;
        }
        added += cadAddAndDrawGeometryCircle(engine, cx, cy, r);
        return kGoOn;
    });
}

// The candidates are the points where the shifted line cuts the shifted circle. The line pick, not
// the circle pick, decides between them.
std::int32_t cadCircleTangentLineCircleCommand(tCadEngine& engine) {
    return TangentCircles([&](std::int32_t& added) {
        double r = 0, lx = 0, ly = 0, kx = 0, ky = 0, a = 0, b = 0, c = 0, cx = 0, cy = 0, radius = 0;
        if (!AskHalfDiameter(engine, "Circle tangent to line and circle: enter diameter", r) ||
            !PickLine(engine, "Select line", r, lx, ly, a, b, c) ||
            !PickCircle(engine, "Select circle", r, kx, ky, cx, cy, radius))
            return kEnd;
        tCandidates k;
        k.count = cadIntersectLineCircle(a, b, c, cx, cy, radius, k.x1, k.y1, k.x2, k.y2);
        AddNearer(engine, k, lx, ly, r, added);
        return kGoOn;
    });
}

std::int32_t cadCircleTangentCirclesCommand(tCadEngine& engine) {
    return TangentCircles([&](std::int32_t& added) {
        double r = 0, p1x = 0, p1y = 0, p2x = 0, p2y = 0;
        double c1x = 0, c1y = 0, r1 = 0, c2x = 0, c2y = 0, r2 = 0;
        if (!AskHalfDiameter(engine, "Circle tangent to two circles : enter diameter", r) ||
            !PickCircle(engine, "Select first circle (inside or outside)", r, p1x, p1y, c1x, c1y, r1) ||
            !PickCircle(engine, "Select second circle", r, p2x, p2y, c2x, c2y, r2))
            return kEnd;
        tCandidates k;
        k.count = cadIntersectCircles(c1x, c1y, r1, c2x, c2y, r2, k.x1, k.y1, k.x2, k.y2);
        // AddNearer's result is returned, so here a pair of circles without a solution ends the
        // command.
        return AddNearer(engine, k, p1x, p1y, r, added);
    });
}

// The centre lies on the shifted line and r away from the given point. Take the line y = 0 picked
// at (3, 1), r = 5 and the point (0, 2): the line becomes y = 5, the candidates are (-4, 5) and
// (4, 5), and the second is nearer the pick.
std::int32_t cadCircleTangentLinePointCommand(tCadEngine& engine) {
    return TangentCircles([&](std::int32_t& added) {
        double px = 0, py = 0, r = 0, qx = 0, qy = 0, a = 0, b = 0, original = 0, c = 0;
        if (cadGetEntryPoint(engine, "Circle tangent to line through point .. select geom line", px, py) !=
                0 ||
            !AskRadius(engine, r) ||
            cadGetEntryPoint(engine, "Enter point circle must pass through", qx, qy) != 0 ||
            cadNearestGeometryLine(engine, px, py, r, a, b, original, c) >= kNothingFound)
            return kEnd;
        tCandidates k;
        k.count = cadIntersectLineCircle(a, b, c, qx, qy, r, k.x1, k.y1, k.x2, k.y2);
        return AddNearer(engine, k, px, py, r, added);
    });
}

// The centre of a circle touching three lines lies on the angle bisectors at their corners. The
// two bisectors where the first and second lines meet are crossed with the two where the second
// and third meet, which gives up to four centres. The one nearest the centroid of the three picks
// is used. The radius follows from the centre, so the lines are picked with shift 0.
std::int32_t cadCircleTangentThreeLinesCommand(tCadEngine& engine) {
    const char* prompts[3] = {"circle tangent to three lines .. select first geom line", "Select next line",
                              "Select last line (NB centroid of three points determines tangent circle"};
    return TangentCircles([&](std::int32_t& added) {
        double px[3] = {}, py[3] = {}, a[3] = {}, b[3] = {}, c[3] = {};
        int picked = 0;
        for (; picked < 3; ++picked)
            if (!PickLine(engine, prompts[picked], 0, px[picked], py[picked], a[picked], b[picked],
                          c[picked]))
                break;
        if (picked < 3)
            return kEnd;
        // Both corners lie on the second line, so a line parallel to it ends the command. The
        // first and third may be parallel, since their crossing is not needed.
        double x12 = 0, y12 = 0, x23 = 0, y23 = 0;
        if (cadIntersectLines(a[0], b[0], c[0], a[1], b[1], c[1], x12, y12) == 0 ||
            cadIntersectLines(a[1], b[1], c[1], a[2], b[2], c[2], x23, y23) == 0)
            return kEnd;
        // The line a*x + b*y = c runs along (b, -a), so this is its direction in degrees.
        double t[3];
        for (int i = 0; i < 3; ++i)
            t[i] = std::atan2(-a[i], b[i]) * kDegrees;
        const double gx = (px[0] + px[1] + px[2]) / 3, gy = (py[0] + py[1] + py[2]) / 3;
        double best = kNothingFound, cx = 0, cy = 0;
        // The mean of two directions is one bisector and the other is at right angles to it: lines
        // at 0 and 90 degrees give 45 and 135.
        for (double at12 : {(t[0] + t[1]) / 2, (t[0] + t[1]) / 2 + 90}) {
            for (double at23 : {(t[1] + t[2]) / 2, (t[1] + t[2]) / 2 + 90}) {
                // Each bisector as a line through its corner along its direction.
                const double a1 = -std::sin(at12 * kRadians), b1 = std::cos(at12 * kRadians);
                const double a2 = -std::sin(at23 * kRadians), b2 = std::cos(at23 * kRadians);
                double x = 0, y = 0;
                if (cadIntersectLines(a1, b1, a1 * x12 + b1 * y12, a2, b2, a2 * x23 + b2 * y23, x, y) == 0)
                    continue;
                if (cadPointDistance(gx, gy, x, y) < best) {
                    best = cadPointDistance(gx, gy, x, y);
                    cx = x, cy = y;
                }
            }
        }
        if (best >= kNothingFound)
            return kEnd;
        // The radius is the distance from the centre to the third line, which this expression
        // gives when (a, b) has length 1. For y = 3 and the centre (1, 1) it is 2.
        added += cadAddAndDrawGeometryCircle(engine, cx, cy, std::fabs(c[2] - a[2] * cx - b[2] * cy));
        return kGoOn;
    });
}
