// The edge view's cursor: its place on the road in plan (the track marker,
// the CAD window's coordinates and, with Follow Me, the CAD view panned to
// keep it in sight), a pending pick's feedback and the graph it is over.

#include <cmath>

#include "cad/window/cad_window.h"
#include "database/points/database_utilities.h"
#include "database/points/site_tracking.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_editor_hook.h"
#include "horizontal/element_plan.h"
#include "horizontal/road_elements.h"
#include "shell/module_values.h"
#include "shell/road_state.h"

namespace {

constexpr int kXorDraw = 10;
constexpr int kCopyDraw = 13;
constexpr int kBandPen = 3;
constexpr int kBandStyle = 0;
// Above this value the cursor is over the width graph.
constexpr double kWidthGraphFloor = 10.0;

// The CAD view moved, its size kept, so that its middle is the point;
// nothing while the point is in view.
void KeepInView(CCadWindow& cad, const PlanPoint& at) {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    cad.gsGetZoomRect(&x1, &y1, &x2, &y2);
    // The CAD window shows Y across and X up.
    CArray<PNT_2D_record> corners;
    for (const PNT_2D_record p : {PNT_2D_record{x1, y1}, PNT_2D_record{x2, y1}, PNT_2D_record{x2, y2},
                                  PNT_2D_record{x1, y2}, PNT_2D_record{x1, y1}})
        corners.Add(p);
    if (dbfPointInPoly(PNT_2D_record{at.y, at.x}, corners) != 0)
        return;
    const double dx = at.y - (x1 + x2) / 2.0;
    const double dy = at.x - (y1 + y2) / 2.0;
    cad.gsZoomRect(x1 + dx, y1 + dy, x2 + dx, y2 + dy);
}

// The track in plan at chainage x; false when the road has no elements,
// which ends the cursor move.
bool TrackInPlan(CEdgeControl& control, double x) {
    const UI_LIST& elements = control.HorizontalElements();
    if (elements.Count() == 0)
        return false;
    PlanPoint at;
    if (!roadElementPlanPoint(elements, x, at))
        return true;
    CCadWindow* cad = roadState().cad;
    // A view being redrawn would be panned from under its own drawing.
    if (cad && edgeState().followMe && cad->gsGetRedrawFlag() == 0)
        KeepInView(*cad, at);
    dbfShowTrack({at.x, at.y});
    if (cad)
        cad->SetCoords(at.y, at.x);
    return true;
}

void BandLine(double x1, double y1, double x2, double y2) {
    dbfRoadPlotLine(edgeState().pens[kBandPen - 1], 0, x1, y1, x2, y2, kBandStyle);
}

}  // namespace

double CEdgeControl::NearestElementChainage(double x) {
    const auto tolerance = [](double v) { return std::fabs(v) * 1e-12 + 1e-12; };
    const auto* p = static_cast<const HorElement*>(m_horList.First());
    if (!p)
        return 0.0;
    for (; p->Next(); p = static_cast<const HorElement*>(p->Next())) {
        const double from = p->startChainage;
        const double to = static_cast<const HorElement*>(p->Next())->startChainage;
        if (from + tolerance(from) < x && to > x + tolerance(x))
            return (to - x) - tolerance(x) > x - from ? from : to;
    }
    return p->startChainage;
}

void edgeEditorFeedbackTo(double x, double y) {
    EdgeEditorState& editor = edgeEditor();
    CEdgeControl* control = edgeState().current;
    if (!control || !editor.secondPick || editor.bandBusy)
        return;
    editor.bandBusy = 1;
    dbfRoadSetDrawMode(kXorDraw);
    EdgeValues& v = roadModules().edge;
    if (v.editMode == kEdgeModeLane) {
        BandLine(editor.laneStartX, editor.laneStartY, editor.bandEndX, editor.bandEndY);
        BandLine(editor.laneStartX, editor.laneStartY, x, y);
        editor.bandEndX = x;
        editor.bandEndY = y;
    } else if (v.editMode == kEdgeModeMove) {
        control->DrawDragPreview(editor.dragRow, editor.dragRecord, editor.dragChainage, nullptr);
        control->DrawDragPreview(editor.dragRow, editor.dragRecord, x, nullptr);
        editor.dragChainage = x;
        v.changed = 1;
    }
    dbfRoadSetDrawMode(kCopyDraw);
    editor.bandBusy = 0;
}

void edgeEditorCursorMoved(double x, double y) {
    EdgeEditorState& editor = edgeEditor();
    EdgeEditState& state = edgeState();
    CEdgeControl* control = state.current;
    if (!control || state.closing || editor.moveBusy)
        return;
    editor.moveBusy = 1;
    dbfRoadSetFocus();
    if (TrackInPlan(*control, x)) {
        edgeEditorFeedbackTo(x, y);
        const double tolerance = kWidthGraphFloor * 1e-12 + 1e-12;
        if (y > kWidthGraphFloor + tolerance) {
            dbfRoadDisplayCoords(x, y - control->EdgeSpacing());
            if (!editor.secondPick)
                control->SetActiveGraph(1);
        } else if (!editor.secondPick) {
            control->SetActiveGraph(0);
        }
    }
    editor.moveBusy = 0;
}
