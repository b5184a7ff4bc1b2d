// The whole calculation: the main road's arc through its three layout
// points, both edges, their listings, and the drawing in the road window
// (or the CAD window when dumping). The intersection counts as calculated
// only when both edges were fitted; what could not be fitted is told.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <utility>

#include "cad/window/cad_window.h"
#include "core/messages.h"
#include "core/plane_functions.h"
#include "database/points/site_display.h"
#include "database/roadwindow/road_window_calls.h"
#include "horizontal/curve_tolerance.h"
#include "horizontal/plan_geometry.h"
#include "intersections/edge_fit_message.h"
#include "intersections/intersection_event_hook.h"
#include "intersections/road_intersection.h"
#include "output/output_wnd.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

constexpr double kPi = std::numbers::pi;
// The length of the bisector lines drawn for their crossing.
constexpr double kBisectorLine = 100.0;
// How far the view reaches beyond the layout points.
constexpr double kViewMargin = 25.0;
// The nudge that bends a straight main road into a very large arc.
constexpr double kStraightNudge = 0.001;

bool Escaped() {
    return dbfCheckEscape(roadModules().intersection.escape, 1) != 0;
}

PlanPoint Place(const LAYOUTPOINT& point) {
    return {point.y, point.x};
}

PlanPoint Midpoint(const PlanPoint& a, const PlanPoint& b) {
    return {(a.y + b.y) / 2.0, (a.x + b.x) / 2.0};
}

// Whether the CAD window shows the survey ordinates turned half round: a
// drawing of southern coordinates draws the first ordinate growing to the
// left and the second growing down; any other draws them to the right and up.
bool DrawingTurnedHalfRound() {
    CCadWindow* cad = roadState().cad;
    if (cad == nullptr)
        return false;
    double scale = 0.0, unitFactor = 0.0, originX = 0.0, originY = 0.0;
    long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
    char paper[32] = {};
    cad->gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast, &originX,
                           &originY, &reversed);
    return cartesian == 0 && reversed != 0;
}

// The view on the four layout points, in the order the road window takes a
// layout's rectangle ({left, right, bottom, top}, "bottom" being the value
// at the window's top row), so that the plan faces the way the CAD window
// shows the same coordinates.
_bsRECT LayoutView(const IntersectionLayout& layout) {
    const auto [minY, maxY] = std::minmax_element(
        layout.begin(), layout.end(), [](const LAYOUTPOINT& a, const LAYOUTPOINT& b) { return a.y < b.y; });
    const auto [minX, maxX] = std::minmax_element(
        layout.begin(), layout.end(), [](const LAYOUTPOINT& a, const LAYOUTPOINT& b) { return a.x < b.x; });
    const double lowY = minY->y - kViewMargin, highY = maxY->y + kViewMargin;
    const double lowX = minX->x - kViewMargin, highX = maxX->x + kViewMargin;
    if (DrawingTurnedHalfRound())
        return {highY, lowY, lowX, highX};
    return {lowY, highY, highX, lowX};
}

// The arc through the main road's three layout points: its centre, side,
// radius at the intersection point and far edge; false when the three lie
// on one line with the intersection point outside the other two.
bool MainRoadArc(CRoadIntersection& owner) {
    IntersectionLayout& layout = owner.layout;
    PlanPoint& centre = owner.centre;
    LAYOUTPOINT& crossing = layout[kIntersectionPoint];
    const PlanPoint left = Place(layout[kMainRoadLeft]);
    const PlanPoint right = Place(layout[kMainRoadRight]);
    double b1 = plan::Bearing(Place(crossing), left);
    double b2 = plan::Bearing(right, Place(crossing));
    if (std::fabs(b1 - b2) <= 1e-12) {
        // A straight main road: the intersection point moves off the line
        // and stays moved.
        crossing.y += kStraightNudge;
        crossing.x += kStraightNudge;
        b1 = plan::Bearing(Place(crossing), left);
        b2 = plan::Bearing(right, Place(crossing));
    }
    const PlanPoint i = Place(crossing);
    // The intersection point outside the other two on their line: the
    // bisectors are parallel and no arc runs through the three.
    if (coreNear(CRoadIntersection::AngleDifference(b1, b2), kPi))
        return false;
    const PlanPoint m1 = Midpoint(i, left);
    const PlanPoint m2 = Midpoint(i, right);
    const PlanPoint t1 = plan::Polar(m1, b1 + kPi / 2.0, kBisectorLine);
    const PlanPoint t2 = plan::Polar(m2, b2 + kPi / 2.0, kBisectorLine);
    if (!corePlane::LineCrossing(m1.y, m1.x, t1.y, t1.x, m2.y, m2.x, t2.y, t2.x, centre.y, centre.x))
        return false;
    const double towardsCentre = plan::Bearing(left, centre);
    owner.side = CRoadIntersection::AngleDifference(b1, towardsCentre) > kPi + coreTolerance(kPi) ? 1 : -1;
    // The far edge, away from the intersecting road.
    const double away = owner.side == 1 ? kPi : 0.0;
    const double width = layout[kMainRoadLeft].widthLeft;
    owner.farEdge[0] = plan::Polar(left, plan::Bearing(left, centre) + away, width);
    owner.farEdge[1] = plan::Polar(i, plan::Bearing(i, centre) + away, width);
    owner.farEdge[2] = plan::Polar(right, plan::Bearing(right, centre) + away, width);
    owner.radiusAtIntersection = plan::Distance(i, centre);
    return true;
}

// The first pair of layout points that lie on one another, which leave the
// main road's arc or the intersecting road's direction undefined; an empty
// text when there is none.
std::string CoincidentPoints(const IntersectionLayout& layout) {
    constexpr std::pair<int, int> kPairs[] = {{kMainRoadLeft, kIntersectionPoint},
                                              {kMainRoadRight, kIntersectionPoint},
                                              {kMainRoadRight, kMainRoadLeft},
                                              {kIntersectingRoad, kIntersectionPoint}};
    for (const auto& [moved, onto] : kPairs)
        if (roadIsZero(plan::Distance(Place(layout[moved]), Place(layout[onto]))))
            return CoincidentLayoutPointsMessage(moved, onto);
    return {};
}

}  // namespace

int CRoadIntersection::Calculate() {
    IntersectionValues& values = roadModules().intersection;
    if (COutputWnd* report = roadState().output)
        report->Setup(1);
    std::string refused = CoincidentPoints(layout);
    if (refused.empty() && !MainRoadArc(*this))
        refused = kNoMainRoadArcMessage;
    if (!refused.empty()) {
        centre = {};
        values.calculated = 0;
        ErrorMessage(refused.c_str(), roadFrameWindow());
        return 0;
    }
    CalculateLeftEdge();
    if (Escaped())
        return 0;
    CalculateRightEdge();
    if (Escaped())
        return 0;
    std::string unfitted;
    for (const auto& [name, edge] : {std::pair{"Left", &leftEdge}, std::pair{"Right", &rightEdge}})
        if (edge->fit != EdgeFit::kFitted)
            unfitted += (unfitted.empty() ? "" : "\n") + EdgeNotFittedMessage(name, edge->fit);
    if (!unfitted.empty()) {
        values.calculated = 0;
        ErrorMessage(unfitted.c_str(), roadFrameWindow());
    }
    ListEdge("Left", leftEdge);
    if (Escaped())
        return 0;
    ListEdge("Right", rightEdge);
    if (Escaped())
        return 0;
    _bsRECT view = LayoutView(layout);
    if (!cadDump)
        dbfRoadLayoutInit(&view, &IntersectionEventHook, SW_HIDE);
    Draw();
    values.calculated = unfitted.empty() ? 1 : 0;
    return 1;
}
