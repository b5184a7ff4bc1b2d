#pragma once
// The edge editor open on a road in the real road window (offscreen), its
// sheets as each test fills them, and the editor's hook fed with the events
// the window hands it; the editor closed without saving after each test.

#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "edge_editor_sheets_fixture.h"
#include "edges/edge_editor_hook.h"
#include "platform/ui/modal_answers.h"
#include "platform/ui/win_app.h"
#include "road_window_drawing.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"

class EdgeEditorTest : public EdgeEditorSheetsTest {
protected:
    void ResetAfterEditor() override {
        m_control = nullptr;
        m_sheet = nullptr;
        roadModules().edge = EdgeValues{};
        coreSetJobDefault("Vazuv", "EdgeSpacing", nullptr);
    }

    // A straight road from 0 to 200.
    static constexpr const char* kStraightRoad = "s,0,0,0,0,0,0\ns,200,0,0,200,0,0\n";

    // The editor opened on the elements (design file lines), the view over
    // chainages -10 to 210 and values -10 to 30.
    CEdgeControl* Opened(const std::string& elements = kStraightRoad, bool dual = false,
                         const std::string& design = "[DesignCriteria]\nTRH_Method=0\n") {
        WriteDesign(1, std::string("[Carriageways]\nDual=") + (dual ? "1" : "0") + "\n" + design +
                           "[TemplateIndex]\n[HorizontalElements]\n" + elements);
        uiClearAnswers();
        // The road has no sections: the sheets stay empty for the test to fill.
        uiQueueAnswer(IDOK);
        m_control = CEdgeControl::Create(1);
        uiClearAnswers();
        if (!m_control || !m_control->Spread())
            return nullptr;
        edgeState().current = m_control;
        m_sheet = m_control->Spread();
        _bsRECT view{};
        view.left = -10, view.right = 210, view.top = -10, view.bottom = 30;
        dbfRoadZoom(view);
        Paint();
        return m_control;
    }
    // The editor opened on the straight road with crossfall rows at 0, 40,
    // 100 and 140 and widths at 0, 60 and 200, the view drawn with them.
    CEdgeControl* OpenedWithRows() {
        CEdgeControl* control = Opened();
        if (!control)
            return nullptr;
        Fill(1, {{"0", "-2", "-2", "0"}, {"40", "-6", "6", "5"}, {"100", "-6", "6", "0"}, {"140", "-2", "-2", "0"}});
        Fill(2, {{"0", "3.5", "3"}, {"60", "4", "3.2"}, {"200", "4.5", "3.4"}});
        Paint();
        return control;
    }
    // Rows from 1 on a sheet (1 Crossfalls, 2 Widths), each cell as typed.
    void Fill(int sheet, const std::vector<std::vector<std::string>>& rows) {
        m_sheet->Sheet(sheet, 0);
        for (std::size_t r = 0; r < rows.size(); ++r)
            for (std::size_t c = 0; c < rows[r].size(); ++c)
                m_sheet->TextRC(static_cast<int>(r) + 1, static_cast<int>(c) + 1, rows[r][c].c_str());
        m_sheet->Sheet(1, 0);
    }
    // A sheet's filled rows, each its first columns as numbers "%g".
    std::vector<std::string> Rows(int sheet, int columns) {
        m_sheet->Sheet(sheet, 0);
        std::vector<std::string> rows;
        for (int r = 1; r <= m_sheet->LastFilledRow(); ++r) {
            std::string row;
            for (int c = 1; c <= columns; ++c) {
                const std::string text = m_sheet->TextRC(r, c);
                char cell[32];
                std::snprintf(cell, sizeof cell, "%g", std::atof(text.c_str()));
                row += (c > 1 ? "," : "") + (text.empty() ? std::string() : std::string(cell));
            }
            rows.push_back(row);
        }
        m_sheet->Sheet(1, 0);
        return rows;
    }
    static void Paint() {
        dbfRoadRefresh();
        for (int i = 0; i < 5; ++i)
            PeekAndPump();
    }

    static void Send(int kind, double x = 0, double y = 0, int key = 0) {
        EVENT e{};
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.key = key;
        EdgeEditorHook(&e);
    }
    static void Click(double x, double y) { Send(kRoadLeftDown, x, y); }
    void MoveTo(double x, double y) {
        m_at = {x, y};
        Send(kRoadCursorMoved, x, y);
    }
    // A key, button or popup code as the window sends it: at the cursor
    // position of the last move.
    void Key(int code) const { Send(kRoadKey, m_at.x, m_at.y, code); }
    static int Mode() { return roadModules().edge.editMode; }
    static std::string Prompt() { return dbfRoadWnd()->SavedPrompt(); }
    static PNT_2D_record Cursor() {
        PNT_2D_record p{};
        dbfRoadGetCursorPos(p);
        return p;
    }

    CEdgeControl* m_control = nullptr;
    CSpreadFrame* m_sheet = nullptr;
    PNT_2D_record m_at{};
};
