// The intersection drawn: in the road window as lines (arcs as 2-unit
// chords), or, while the CAD dump runs, as line and arc records on the CAD
// drawing's "__INTERSECT" layer, which one undo takes away again.

#include <cstdio>

#include "cad/engine/element_adding.h"
#include "cad/window/cad_window.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/roadwindow/road_window_calls.h"
#include "intersections/arc_runs.h"
#include "intersections/edge_parts.h"
#include "intersections/intersection_module.h"
#include "intersections/road_intersection.h"
#include "shell/module_values.h"

namespace {

constexpr const char* kIntersectLayer = "__INTERSECT";
constexpr short kLineRecord = 3;
constexpr short kArcRecord = 4;
constexpr short kSolid = 1;
// The road window's arcs are chords of this length.
constexpr double kChord = 2.0;
const PlanPoint kStraight{};

enum PenIndex { kCentreLinePen = 0, kConstructionPen = 1, kEdgePen = 2 };

int Pen(PenIndex pen) {
    return intersectionValues().pens[pen];
}

PlanPoint At(const LAYOUTPOINT& point) {
    return {point.y, point.x};
}

}  // namespace

void CRoadIntersection::Draw() {
    const IntersectionValues& v = intersectionValues();
    if (cadDump != 0 && cad != nullptr) {
        // The records go into an object of their own on the layer, taken as
        // one undo step: one undo leaves the drawing as it was before them.
        const short layer = IntersectLayerIndex(kIntersectLayer);
        if (layer < 0)
            return;
        cad->gsSetCurrentLayer(layer);
        cad->gsStartPat("_");
        cadBeginCommand(cad->Engine());
    }
    if (v.bellmouth == 0) {
        const PlanPoint ip = At(layout[kIntersectionPoint]);
        DrawPart(Pen(kEdgePen), farEdge[0], farEdge[1], centre, side == -1 ? 1 : 0);
        DrawPart(Pen(kEdgePen), farEdge[1], farEdge[2], centre, side == -1 ? 1 : 0);
        DrawPart(Pen(kCentreLinePen), At(layout[kMainRoadLeft]), ip, centre, side == -1 ? 1 : 0);
        DrawPart(Pen(kCentreLinePen), At(layout[kMainRoadRight]), ip, centre, side == 1 ? 1 : 0);
        DrawPart(Pen(kCentreLinePen), At(layout[kIntersectingRoad]), ip, kStraight, 0);
    }
    DrawEdge(leftEdge, 1);
    DrawEdge(rightEdge, 0);
}

void CRoadIntersection::DrawEdge(const EDGEGEOMETRY& e, int left) {
    // An edge that could not be fitted has points it never reached (at 0, 0).
    if (e.fit != EdgeFit::kFitted)
        return;
    // The main road's edge turns as the main road does; the edge's own
    // curves turn its way whichever side the main road's centre lies,
    // the left edge clockwise (an arc record the other way round would be
    // drawn as the rest of its circle).
    const int a = (left != 0 && side == 1) || (left == 0 && side == -1) ? 1 : 0;
    const int turn = left != 0 ? 1 : 0;
    const bool leadIn = HasLeadIn(e);
    const bool leadOut = HasLeadOut(e);
    const int edgePen = Pen(kEdgePen);
    if (intersectionValues().bellmouth == 0) {
        if (cadDump == 0) {
            // Each end's tangent to the PI, or its lead's tangent and the
            // radii of a lead curve; the central arc's radii.
            const int pen = Pen(kConstructionPen);
            auto construction = [&](bool present, int type, const PlanPoint& lead, const PlanPoint& arcEnd,
                                    const PlanPoint& leadCentre) {
                DrawPart(pen, present ? lead : arcEnd, e.PI, kStraight, 0);
                if (present && type == kPortionCurve) {
                    DrawPart(pen, lead, leadCentre, kStraight, 0);
                    DrawPart(pen, arcEnd, leadCentre, kStraight, 0);
                }
            };
            construction(leadIn, e.leadInType, e.BCIn, e.BCC, e.CCIn);
            DrawPart(pen, e.BCC, e.CC, kStraight, 0);
            DrawPart(pen, e.ECC, e.CC, kStraight, 0);
            construction(leadOut, e.leadOutType, e.ECOut, e.ECC, e.CCOut);
        }
        if (leadIn) {
            DrawPart(edgePen, e.Beg, e.BCIn, kStraight, 0);
            DrawPart(edgePen, e.BCIn, e.BCC, e.CCIn, turn);
        } else {
            DrawPart(edgePen, e.Beg, e.BCC, kStraight, 0);
        }
    }
    DrawPart(edgePen, e.BCC, e.ECC, e.CC, turn);
    if (leadOut) {
        DrawPart(edgePen, e.ECC, e.ECOut, e.CCOut, turn);
        DrawPart(edgePen, e.ECOut, e.End, centre, a);
    } else {
        DrawPart(edgePen, e.ECC, e.End, centre, a);
    }
}

void CRoadIntersection::DrawPart(int pen, const PlanPoint& start, const PlanPoint& end,
                                 const PlanPoint& about, int direction) {
    const bool straight = StraightPart(about);
    if (cadDump != 0) {
        const short layer = IntersectLayerIndex(kIntersectLayer);
        if (layer < 0)
            return;
        cad->gsSetPrimHeader(straight ? kLineRecord : kArcRecord, 0, 0, layer, pen, kSolid, 0.0f, 0, 0);
        if (straight)
            cad->gsSetLine(start.y, start.x, end.y, end.x);
        else
            cad->gsSetArc(start.y, start.x, about.y, about.x, end.y, end.x, static_cast<short>(direction),
                          1.0f, 0.0f);
        cad->gsAddPrim();
        return;
    }
    if (straight) {
        dbfRoadPlotLine(pen, 1, start.y, start.x, end.y, end.x, 0);
        return;
    }
    // Chord after chord, run after run, the last point of a run joined to
    // the first of the next.
    ArcRuns arc(start, end, about, kChord, 0.0);
    const CPacedMessagePolls paced;
    int escape = 0;
    bool first = true;
    PlanPoint from;
    for (int count = ArcPoints(arc); count > 0; count = ArcPoints(arc)) {
        for (int i = 0; i < count; ++i) {
            const PlanPoint& to = points[static_cast<std::size_t>(i)];
            if (!first) {
                if (dbfCheckEscape(escape, 1))
                    return;
                dbfRoadPlotLine(pen, 1, from.y, from.x, to.y, to.x, 0);
            }
            first = false;
            from = to;
        }
    }
}

int CRoadIntersection::ArcPoints(ArcRuns& arc) {
    return arc.Next(points.data(), kArcBufferPoints);
}

short CRoadIntersection::IntersectLayerIndex(const char* name) {
    if (cad == nullptr)
        return -1;
    int layer = cad->gsGetLayerIndexFromName(name);
    if (layer < 0) {
        char macro[80];
        std::snprintf(macro, sizeof macro, "#NEWLAYER \"%s\"", name);
        cad->gsExecuteMacro(macro);
        layer = cad->gsGetLayerIndexFromName(name);
    }
    return static_cast<short>(layer);
}
