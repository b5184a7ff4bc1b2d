// The alignment shown for editing: the spreadsheet of the entry mode filled
// from the design file, the horizontal elements the VPIs must keep within.

#include <cstring>

#include "cad/window/cad_window.h"

#include "core/defaults.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/site_display.h"
#include "database/points/site_tracking.h"
#include "database/roadwindow/road_window_calls.h"
#include "horizontal/element_list.h"
#include "horizontal/road_elements.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_plan.h"
#include "vertical/vertical_rows.h"

namespace {

void ShowActiveSide() {
    char side[32];
    std::snprintf(side, sizeof side, "%s", CVerticalAlignment::SideName(verticalState().activeSide));
    dbfRoadDisplayActiveSide(side);
}

}  // namespace

void CVerticalAlignment::ReadHorizontalElements() {
    roadReadElementList(DesignFile(), 16384, m_horElements);
    VerticalEditState& state = verticalState();
    if (auto* first = static_cast<HorElement*>(m_horElements.First())) {
        state.firstElementChainage = first->startChainage;
        state.lastElementChainage = static_cast<HorElement*>(m_horElements.Last())->startChainage;
    }
}

int CVerticalAlignment::Load() {
    VerticalEditState& state = verticalState();
    dbfSetSpreadType('v');
    if (ElementEntry()) {
        if (!OpenGradesSheet())
            return 0;
        LoadSheet(kLeftGradesSection, 0);
        LoadSheet(kRightGradesSection, 1);
        ShowActiveSide();
        return 1;
    }
    ReadHorizontalElements();
    if (auto* first = static_cast<HorElement*>(m_horElements.First()))
        dbfStartTrack({first->x, first->y});
    // The road in plan is drawn again at every repaint while it is edited.
    dbfSetRedrawHook(VerticalPlanPaint);
    if (CCadWindow* cad = roadState().cad)
        cad->OtherPaintHook(nullptr, VerticalCadPaint);
    _bsRECT none{};
    VerticalPlanPaint(&none);
    if (!OpenAlignmentSheet())
        return 0;
    LoadSheet(kLeftAlignmentSection, 0);
    LoadSheet(kRightAlignmentSection, 1);
    InitView();

    char line[256] = "";
    coreGetJobDefault("VertCurve", "Line1", "", line, sizeof line);
    const bool defaulted = *coreTrimStr(line) == '\0';
    if (defaulted)
        coreSetJobDefault("VertCurve", "Line1", "1,5,0.000,1,0.000");
    ReadGroundLines();
    // The points were built before the line had its default: none then.
    // Quietly: a road without chainages is told at an opening with the line on.
    if (defaulted)
        BuildGroundLine(false);
    state.groundLinesOn = 1;
    dbfRoadSetRedrawLimits();

    if (DataRows(0) == 0)
        SetDefaultEnds();
    ShowActiveSide();
    return 1;
}
