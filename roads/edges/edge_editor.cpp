// The edge editor: the road-window edge view and the edge sheets opened on
// the road, and the question to save them and to generate levels.

#include <climits>
#include <cstdio>
#include <string>

#include "cad/window/cad_window.h"
#include "core/defaults.h"
#include "core/ini_list.h"
#include "core/string_functions.h"
#include "core/survey_functions.h"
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
#include "edges/edge_sheet.h"
#include "edges/edge_view.h"
#include "horizontal/design_rows.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/message_box.h"
#include "roads/road_app.h"
#include "roads/road_edges.h"
#include "runners/runner_steps.h"
#include "shell/design_section.h"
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
    CMDIFrameWnd* frame = roadState().frame;
    return MessageBox(frame ? frame->GetSafeHwnd() : nullptr, text, caption, MB_YESNO | MB_ICONQUESTION);
}

// The key code the road window sends as it prints the view.
constexpr int kPrintView = 6;

// The road window's hook while the edge view is shown: the graphs drawn at
// every paint and as the view is printed; the view ends the edge editor
// when it closes or another view takes the window, and from then on the
// editor ignores every event.
void EdgeEditorHook(EVENT* event) {
    EdgeEditState& state = edgeState();
    if (!event || state.constructing)
        return;
    if (!state.current) {
        dbfRoadChangeOrExit();
        return;
    }
    if (state.closing)
        return;
    switch (event->kind) {
        case kRoadPaint:
            state.current->DrawGraphs();
            return;
        case kRoadKey:
            if (event->key == kPrintView)
                state.current->DrawGraphs();
            return;
        case kRoadHookReplaced:
        case kRoadClosed:
            dbfEndTrack();
            state.closing = 1;
            dbfRoadChangeOrExit();
            return;
        default:
            return;
    }
}

}  // namespace

void CEdgeControl::ReadHorizontalElements() {
    m_horList.Destroy();
    roadReadDesignSection(m_pDesFile, kElementSection, INT_MAX, [this](int, const char* text) {
        const HorElementRow row = roadParseElementLine(text);
        auto* element = new HorElement;
        element->type = row.type ? row.type : ' ';
        element->startChainage = row.chainage;
        element->radius = row.radius;
        element->y = row.y;
        element->x = row.x;
        element->bearing = coreDmsRad(row.bearing);
        element->number = row.number;
        m_horList.Add(static_cast<UI_ELEMENT*>(nullptr), element);
    });
}

int CEdgeControl::OpenEditor() {
    EdgeEditState& state = edgeState();
    dbfSetSpreadType(kEdgeSheetType);
    m_trhMethod = dbfGetRoadDefaultInt("DesignCriteria", "TRH_Method", 1);
    m_edgeSpacing = static_cast<double>(coreGetJobDefaultInt("Vazuv", "EdgeSpacing", 15));

    m_pDesFile = dbfGetDesFile();
    if (m_pDesFile) {
        ReadHorizontalElements();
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
