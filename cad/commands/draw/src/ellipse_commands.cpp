// ELL and ELLBIT: full ellipses about a centre, and ellipses snipped to run
// counter-clockwise between two points.

#include <cmath>

#include "basic_feedback.h"
#include "cad/base/cad_distances.h"
#include "cad/draw/basic_elements.h"
#include "cad/draw/curves.h"
#include "cad/engine/cad_engine.h"
#include "cad/engine/element_adding.h"
#include "cad/engine/immediate_adds.h"
#include "cad/input/cursor.h"
#include "cad/input/point_sets.h"
#include "cad/macro/macro_prompts.h"
#include "cad/macro/verb_dispatcher.h"
#include "cad/store/byte_io.h"
#include "cad/store/drawing_state.h"
#include "cad/store/element_records.h"
#include "cad/store/record_header.h"
#include "cad/store/record_stream.h"
#include "cad/store/virtual_drawing.h"
#include "core/geometry_numeric.h"

// Ratio and angle of the last ellipse drawn outside isometric mode, proposed again for the next
// one.
double cadEllipseRatio = 2.0;
double cadEllipseAngle = 0.0;

namespace {

// Degrees in one radian: angles are divided by it before cos and sin, and results of atan2 are
// multiplied by it.
constexpr double kDegree = 180.0 / M_PI;
constexpr std::int32_t kIsometricSwitch = 184;  // int16 of the drawing defaults
constexpr double kIsometricSemiAxis = 1.22474487139;
constexpr double kSmallestRatio = 0.01;

bool Near(double value, double target) {
    return std::abs(value - target) <= coreTolerance(target);
}

// The plane angle of the isometric cursor lock, in (-180, 180].
double PlaneAngle(tCadEngine& engine) {
    double angle = cadGet<double>(cadBasicCursor(engine).Record(), CursorLayout::kLockedAngle);
    // Gives -180 to 180, so a lock of 390 is seen as 30 and one of 300 as -60.
    angle = std::remainder(angle, 360.0);
    return angle == -180 ? 180 : angle;
}

// The arc the command added last, when it is the last element of the current object.
std::uint8_t* LastArc(tCadEngine& engine) {
    std::uint8_t* last = cadLastElement(engine.GetVirtualDrawing().CurrentObject());
    return last != nullptr && cadRecordType(last) == kRecArc ? last : nullptr;
}

// Turns the ellipse just added into a part of it by moving its two ends. Cancelling either point,
// or finding no arc as the last element, leaves the full ellipse as it is.
void Snip(tCadEngine& engine, double cx, double cy, double angle, double ratio) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    if (cadGetEntryPoint(engine, "Enter first snip point on ellipse (ellipse goes round ccw)", x1, y1) != 0 ||
        cadGetEntryPoint(engine, "Enter 2nd snip point", x2, y2) != 0)
        return;
    std::uint8_t* arc = LastArc(engine);
    if (arc == nullptr)
        return;
    // Has to come before the ends are changed, as the record then no longer holds the shape that
    // is on the screen.
    engine.DrawElement(arc, true);
    // A new ellipse starts and ends at the tip of its axis, so this distance is the semi-axis that
    // cadEllipseRadius expects.
    const double startSemi =
        cadDistance(cadGet<double>(arc, ArcLayout::kStartX), cadGet<double>(arc, ArcLayout::kStartY), cx, cy);
    const double endSemi =
        cadDistance(cadGet<double>(arc, ArcLayout::kEndX), cadGet<double>(arc, ArcLayout::kEndY), cx, cy);
    double sx = 0, sy = 0, ex = 0, ey = 0;
    // Only the direction of a snip point from the centre counts, so the points need not lie on the
    // ellipse.
    cadEllipseRadius(std::atan2(y1 - cy, x1 - cx) * kDegree, cx, cy, startSemi, angle, ratio, sx, sy);
    cadEllipseRadius(std::atan2(y2 - cy, x2 - cx) * kDegree, cx, cy, endSemi, angle, ratio, ex, ey);
    cadPut(arc, ArcLayout::kStartX, sx);
    cadPut(arc, ArcLayout::kStartY, sy);
    cadPut(arc, ArcLayout::kEndX, ex);
    cadPut(arc, ArcLayout::kEndY, ey);
    engine.DrawElement(arc, false);
}

}  // namespace

// The point of an ellipse in direction a from its centre (cx, cy), with semi-axis d at angle e, d
// / f being the semi-axis across it. Angles are in degrees. With d = 10, e = 0 and f = 2,
// direction 0 lies 10 from the centre and direction 90 lies 5.
void cadEllipseRadius(double a, double cx, double cy, double d, double e, double f, double& x, double& y) {
    const double c = std::cos((a - e) / kDegree);
    const double r = d / std::sqrt(f * f + (1 - f * f) * c * c);
    x = cx + r * std::cos(a / kDegree);
    y = cy + r * std::sin(a / kDegree);
}

// Returns the number of ellipses added, snipped or not; a cancelled centre ends the loop.
std::int32_t cadAddEllipses(tCadEngine& engine, bool snip) {
    tMacroPrompts& prompts = engine.Commands().Prompts();
    bool isometricFlag = false;
    std::int32_t added = 0;
    for (;;) {
        double cx = 0, cy = 0;
        if (cadGetEntryPoint(engine, "Enter ellipse center point", cx, cy) != 0)
            break;
        const bool isometric =
            cadGet<std::int16_t>(engine.GetDrawingState().GetDrawingDefaults(), kIsometricSwitch) != 0;
        double ratio = cadEllipseRatio, angle = cadEllipseAngle;
        if (isometric) {
            prompts.AskDistance("Enter radius", cadDefaultDiameter);
            const double plane = PlaneAngle(engine);
            if (Near(plane, 30) || Near(plane, -30) || Near(plane, 90))
                isometricFlag = true;
            if (isometricFlag) {
                ratio = std::sqrt(3.0);
                // The long axis lies square to the locked plane angle: 30 gives -60 and 90 gives
                // 0.
                angle = plane - 90;
            }
        } else {
            prompts.AskDistance("Enter major axis", cadDefaultDiameter);
            if (prompts.AskTwoDoubles("Enter aspect ratio and angle", cadEllipseRatio, cadEllipseAngle) != 0)
                break;
            // A ratio that is not a positive number is asked again, 1 proposed.
            while (!(cadEllipseRatio > 1e-12)) {
                // The negated test also catches a ratio that is not a number. Setting 1 after a
                // cancelled prompt as well guarantees that the loop ends.
                cadEllipseRatio = 1;
                if (prompts.AskTwoDoubles("Invalid Aspect Ratio: Re-Enter aspect ratio and angle",
                                          cadEllipseRatio, cadEllipseAngle) != 0)
                    cadEllipseRatio = 1;
            }
            if (!std::isfinite(cadEllipseAngle))
                cadEllipseAngle = 0;
            ratio = cadEllipseRatio;
            angle = cadEllipseAngle;
        }
        // The ratio divides the semi-axis later on, so it is kept from coming near zero. Ratios
        // below 1 stay allowed and make the entered axis the shorter one.
        ratio = std::max(ratio, kSmallestRatio);
        // Into [-90, 90]: the same axis, turned by whole half turns.
        angle = std::remainder(angle, 180.0);
        // The isometric ratio and angle follow from the cursor lock and must not replace the
        // values the user typed.
        if (!isometric) {
            cadEllipseRatio = ratio;
            cadEllipseAngle = angle;
        }
        const double semi = engine.WorldToDrawingLength(
            isometricFlag ? cadDefaultDiameter * kIsometricSemiAxis : cadDefaultDiameter / 2);
        const double sx = cx + semi * std::cos(angle / kDegree), sy = cy + semi * std::sin(angle / kDegree);
        cadBeginCommand(engine);
        cadBasicDrawOnCurrentLayer(engine);
        const tLineArcDefaults d = cadLineArcDefaults(engine);
        // The same point as start and end makes a full ellipse. A failed add is not counted or
        // snipped, and the next centre is asked.
        if (cadAddArc(engine, sx, sy, cx, cy, sx, sy, 0, d.lineType, d.pen, d.width, d.symbol, ratio,
                      angle) != 0)
            continue;
        ++added;
        if (snip)
            Snip(engine, cx, cy, angle, ratio);
    }
    return added;
}
