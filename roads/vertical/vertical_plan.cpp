// The plan side of vertical editing: the horizontal alignment and the sight
// envelopes drawn on the CAD window, and the long section's cursor followed
// there by the tracking cross, the coordinate display and, with Follow Me,
// by panning.

#include "vertical/vertical_plan.h"

#include <cmath>

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/site_tracking.h"
#include "database/road/chainage_names.h"
#include "horizontal/element_plan.h"
#include "horizontal/road_elements.h"
#include "shell/road_state.h"
#include "shell/sight_settings.h"
#include "vertical/vertical_alignment.h"

namespace {

constexpr short kSolid = 1;
constexpr short kDashed = 21;
constexpr int kNormalMode = 2;

void Line(CCadWindow& cad, const PlanPoint& a, const PlanPoint& b, long pen, short lineType) {
    // Y runs across the window, X up it.
    cad.gsDisplayLine(a.y, a.x, b.y, b.x, pen, lineType, 0.0f, nullptr);
}

// Joins each point to the one after it, unless that next point starts a new run, so one list can
// hold several separate stretches. Points A, B, C, D with C starting a run give the lines A-B and
// C-D and leave a gap between B and C. The dash pattern comes from the point at the start of the
// line.
void DrawEnvelope(CCadWindow& cad, const UI_LIST& list, long pen) {
    for (auto* p = static_cast<const HSightEle*>(list.First()); p;
         p = static_cast<const HSightEle*>(p->Next())) {
        const auto* next = static_cast<const HSightEle*>(p->Next());
        if (next && !next->startsRun)
            Line(cad, {p->y, p->x}, {next->y, next->x}, pen, p->group ? kDashed : kSolid);
    }
}

}  // namespace

void VerticalPlanPaint(_bsRECT*) {
    CVerticalAlignment* alignment = verticalState().current;
    CCadWindow* cad = roadState().cad;
    if (alignment && cad)
        roadDrawElementsInPlan(*cad, alignment->HorizontalElements(), roadState().defaultPen);
}

void VerticalCadPaint(_bsRECT*) {
    CVerticalAlignment* alignment = verticalState().current;
    CCadWindow* cad = roadState().cad;
    const RoadState& road = roadState();
    if (!alignment || !cad)
        return;
    // A sight list may be missing or empty; either way that side is not drawn, and with neither
    // side present the settings are not read at all.
    const bool left = road.leftSight && road.leftSight->Count() > 0;
    const bool right = road.rightSight && road.rightSight->Count() > 0;
    if (!left && !right)
        return;
    SightDistSettings settings;
    ReadSightDisplaySettings(settings);
    // A dual road shows the direction its check was run for only.
    const bool dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0;
    cad->gsSetDrawMode(kNormalMode);
    if (left && (!dual || settings.chainDirection == 0))
        DrawEnvelope(*cad, *road.leftSight, settings.ascendingPen);
    if (right && (!dual || settings.chainDirection == 1))
        DrawEnvelope(*cad, *road.rightSight, settings.descendingPen);
}

// The chainage goes through the road's equations before the element list is searched, so callers
// pass it unconverted. On false there is no position to use.
bool CVerticalAlignment::PlanPosition(double chainage, PlanPoint& at) {
    return roadElementPlanPoint(m_horElements, dbfEquationChg(chainage), at);
}

void CVerticalAlignment::TrackInPlan(double chainage) {
    PlanPoint at;
    if (!PlanPosition(chainage, at))
        return;
    CCadWindow* cad = roadState().cad;
    // Panning is held back while the window is redrawing; the cross and the coordinates are still
    // updated.
    if (cad && verticalState().followMe && !cad->gsGetRedrawFlag()) {
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        cad->gsGetZoomRect(&x1, &y1, &x2, &y2);
        // The zoom corners may come in either order, hence the minimum and maximum. The window's
        // first axis is compared with the plan's Y.
        const bool inside = at.y >= std::fmin(x1, x2) && at.y <= std::fmax(x1, x2) &&
                            at.x >= std::fmin(y1, y2) && at.x <= std::fmax(y1, y2);
        if (!inside) {
            const double dy = at.y - (x1 + x2) / 2.0;
            const double dx = at.x - (y1 + y2) / 2.0;
            // Both corners move by the same amount, which centres the point and keeps the scale: 0
            // to 100 across with the point at 130 gives a shift of 80 and a new range of 80 to
            // 180.
            cad->gsZoomRect(x1 + dy, y1 + dx, x2 + dy, y2 + dx);
        }
    }
    // Shown after the pan, so that the cross is placed in the view the user ends up with.
    dbfShowTrack({at.x, at.y});
    if (cad)
        cad->SetCoords(at.y, at.x);
}
