// The whole PI alignment painted on the CAD window: each straight, curve and
// label in turn (Escape stops between them), then the sight-distance
// envelopes.

#include <cstring>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/site_display.h"
#include "horizontal/alignment_paint.h"
#include "horizontal/hor_alignment.h"
#include "horizontal/hor_state.h"
#include "horizontal/plan_strokes.h"
#include "horizontal/road_elements.h"
#include "shell/module_values.h"
#include "shell/road_state.h"
#include "shell/sight_settings.h"

namespace {

constexpr int kNormalDrawMode = 13;
// A label size in points as a height on the paper at the drawing's scale.
constexpr double kPointHeight = 3.52777778;
constexpr int kLabelJustification = 4;
constexpr float kEnvelopeWidth = 2.0f;

// -1 when the terrain shows its texts the other way up (the label heights are
// then passed negated), else 1.
int TextSense() {
    char line[256];
    coreGetJobDefault("Terrain", "DisplayControl", "1,0,0,0,0,0,0,0,0,0,1,0,0,0,0,0,0,0", line, sizeof line);
    return coreGetFieldInt(line, 0, 11, ',') == 1 ? -1 : 1;
}

void PaintEnvelope(CCadWindow& cad, const UI_LIST& list, int pen) {
    for (auto* point = static_cast<const HSightEle*>(list.First()); point;) {
        auto* next = static_cast<const HSightEle*>(point->Next());
        if (next && !next->startsRun)
            PaintLine(cad, {point->y, point->x}, {next->y, next->x}, pen,
                      point->group ? kDashedLine : kSolidLine, kEnvelopeWidth);
        point = next;
    }
}

}  // namespace

void ReplotAlignmentHook(_bsRECT*) {
    if (CHorAlignment* current = horState().current; current && roadModules().horizontal.elementMode == 0)
        current->PlotAlignment(1);
}

void CHorAlignment::PaintLabel(int e, const char* text, int pen, float height) {
    const HorCurveRec& pi = m_rows[static_cast<std::size_t>(e)];
    const bool boxed = m_labelsBoxed != 0;
    roadState().cad->gsDisplayText(text, pi.y, pi.x, pen, kLabelJustification, 0, height, 0.0f, nullptr,
                                   boxed, boxed);
}

void CHorAlignment::PlotAlignment(int) {
    CCadWindow* cad = roadState().cad;
    if (!cad)
        return;
    HorizontalState& state = horState();
    const int sense = TextSense();
    dbfDispStatus("Plotting roads (Esc to cancel)", 1);
    state.piCount = Compute(0);

    double scale = 0.0;
    long units = 0, paperUnits = 0, cartesian = 0, northEast = 0, reversed = 0;
    double unitFactor = 0.0, originX = 0.0, originY = 0.0;
    char paper[32] = {};
    cad->gsGetDrawingParms(&scale, &units, &unitFactor, paper, &paperUnits, &cartesian, &northEast, &originX,
                           &originY, &reversed);
    const int centreLinePen = roadModules().horizontal.centreLinePen;
    cad->gsSetFont("Arial", centreLinePen, 10.0f, 0.0f, 0, kLabelJustification, 1.2f, 1, 0, 0);
    const float height =
        scale > 0.0 ? static_cast<float>(m_labelSize * kPointHeight * (1000.0 / scale) * sense) : 0.0f;
    const bool labelled = m_labelSize != 0 && height != 0.0f;

    char label[512];
    // A curve's polls come faster than the waiting messages need running.
    const CPacedMessagePolls paced;
    int cancelled = 0;
    const int count = state.piCount;
    // Compute leaves the array as the computation it counts left it.
    m_strokes.Hold(m_rows.get(), count, m_computations);
    for (int p = 1; p < count && !cancelled; ++p) {
        // Each straight once: the one leaving PI p-1.
        PaintLeg(*cad, m_strokes.Leg(p - 1), LegPen(p, centreLinePen));
        if (dbfCheckEscape(cancelled, 1))
            break;
        const int pen = CurveLabel(p - 1, label, sizeof label, 0);
        if (labelled)
            PaintLabel(p - 1, label, pen, height);
        // The first and last PIs have no curve.
        if (p >= 2) {
            const CurveStrokes& curve = m_strokes.Curve(p - 1);
            PaintArc(*cad, curve, m_rows[static_cast<std::size_t>(p - 1)], pen);
            PaintTransitions(*cad, curve, m_strokes.Points(), pen);
        }
        dbfCheckEscape(cancelled, 1);
    }
    if (!cancelled && count > 0 && labelled) {
        const int pen = CurveLabel(count - 1, label, sizeof label, 0);
        PaintLabel(count - 1, label, pen, height);
    }
    if (cancelled)
        state.escape = 1;
    DrawSightEnvelopes();
    cad->gsSetDrawMode(kNormalDrawMode);
    dbfDispStatus(nullptr, 2);
}

void CHorAlignment::DrawSightEnvelopes() {
    RoadState& road = roadState();
    if (!road.cad || (!road.leftSight && !road.rightSight))
        return;
    SightDistSettings settings;
    ReadSightDisplaySettings(settings);
    const bool dual = dbfGetRoadDefaultInt("Carriageways", "Dual", 0) != 0;
    if (road.leftSight && road.leftSight->Count() > 0 && (!dual || settings.chainDirection == 0))
        PaintEnvelope(*road.cad, *road.leftSight, settings.ascendingPen);
    if (road.rightSight && road.rightSight->Count() > 0 && (!dual || settings.chainDirection == 1))
        PaintEnvelope(*road.cad, *road.rightSight, settings.descendingPen);
}
