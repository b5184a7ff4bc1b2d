// The edge editor: the road-window edge view and the edge sheets opened on
// the road, and the question to save them and to generate levels.

#include <climits>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "database/points/database_app.h"
#include "database/points/database_utilities.h"
#include "database/points/road_window_host.h"
#include "database/points/site_display.h"
#include "database/points/site_tracking.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_window_calls.h"
#include "edges/edge_control.h"
#include "edges/edge_dialog_runners.h"
#include "edges/edge_editor_hook.h"
#include "edges/edge_sheet.h"
#include "edges/edge_view.h"
#include "horizontal/element_list.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "roads/road_edges.h"
#include "runners/runner_steps.h"
#include "shell/module_values.h"
#include "shell/process_flags.h"
#include "shell/road_list.h"
#include "shell/road_state.h"
#include "spread/spread_frame.h"

namespace {

// The Database library's spreadsheet type while the edge sheets are open.
constexpr char kEdgeSheetType = 101;
constexpr int kEdgeViewHalfHeight = 8;

int AskYesNo(const char* text, const char* caption) {
    return MessageBox(roadFrameWindow(), text, caption, MB_YESNO | MB_ICONQUESTION);
}

}  // namespace

int CEdgeControl::OpenEditor() {
    EdgeEditState& state = edgeState();
    dbfSetSpreadType(kEdgeSheetType);
    m_trhMethod = dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", 1);
    m_edgeSpacing = static_cast<double>(coreGetJobDefaultInt("Vazuv", "EdgeSpacing", 15));

    m_pDesFile = dbfGetDesFile();
    if (m_pDesFile) {
        roadReadElementList(m_pDesFile, INT_MAX, m_horList);
        if (auto* first = static_cast<HorElement*>(m_horList.First()))
            dbfStartTrack({first->x, first->y});
        // The alignment in plan at every CAD redraw from now on, and at once.
        dbfSetRedrawHook(DrawPlanTrack);
        DrawAlignmentInPlan();
    }

    state.dualCarriageway = dbfGetRoadDefaultInt("Carriageways", "Dual", 0);
    ClearCadPrompt();
    if (!(state.dualCarriageway ? SetupDualSheet() : SetupSingleSheet()))
        return 0;

    const int loaded = LoadSheet();
    if (loaded) {
        EnterDefaults();
        // The view spans the horizontal alignment; the graphs band around
        // the edge spacing.
        double start = 0.0, end = 100.0;
        if (auto* first = static_cast<HorElement*>(m_horList.First())) {
            start = first->startChainage;
            end = static_cast<HorElement*>(m_horList.Last())->startChainage;
            if (end <= start)
                end = start + 100.0;
        }
        _bsRECT view{};
        view.left = start;
        view.right = end;
        view.top = m_edgeSpacing / 2.0 - kEdgeViewHalfHeight;
        view.bottom = m_edgeSpacing / 2.0 + kEdgeViewHalfHeight;
        edgeEditor() = EdgeEditorState{};
        dbfRoadInitView(&view, 1, &EdgeEditorHook, "EdgeRatio", 1, SW_HIDE);
        m_firstRedraw = 1;
        dbfRoadRedraw();
    }
    if (m_pSpread) {
        m_pSpread->Sheet(kEdgeCrossfallSheet, 1);
        m_pSpread->Invalidate();
    }
    return loaded;
}

void CEdgeControl::SaveIfModified(int askGenerate) {
    if (!m_pSpread)
        return;
    CSpreadFrame& sheet = *m_pSpread;
    // Kerb names typed into the kerb sheets become their kerb numbers first.
    const int shown = sheet.Sheet();
    for (int s = kEdgeKerbLeftSheet; s <= kEdgeKerbRightSheet; ++s) {
        sheet.Sheet(s, 0);
        ResolveKerbNames();
    }
    sheet.Sheet(shown, 0);
    if (sheet.Modified() && AskYesNo("Save edge control data", "Data changed") != IDNO) {
        SaveSheet();
        // A file the disk refused (told already) keeps its edits offered.
        if (m_pSpread && m_pSpread->Modified())
            return;
        SetProcessDone(5);
    }
    // Asked once: a generation that saves first finds nothing to save.
    sheet.Modified(0);

    EdgeValues& v = roadModules().edge;
    const int road = roadInRange(coreGetJobDefaultInt("Global", "RoadId", 1));
    if (roadOutputFlags(road).sections != 0 && askGenerate == 1 && v.changed &&
        coreGetDefaultInt("Vazuv", "WizardPrompt", 1) == 0 && dbfRoadGetWizardFlag() == -1 &&
        AskYesNo("You have entered new edge control data or edited\nexisting edge control data without "
                 "generating edge levels.\n\nDo you want to generate them now?",
                 "Edge Control") == IDYES) {
        dbfRoadSetBusyFlag(1);
        v.escape = 0;
        if (dbfRoadOpen()) {
            GenerateLevels(1);
            dbfRoadClose();
        }
        SetProcessDone(6);
        dbfRoadSetBusyFlag(0);
    }
    if (m_pSpread)
        m_pSpread->Modified(0);
}
