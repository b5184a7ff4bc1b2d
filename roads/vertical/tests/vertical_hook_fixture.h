#pragma once
// The vertical alignment opened by its commands on a road with horizontal
// elements and ground sections, the long section in the road window, and
// the window's hook driven by the events the window hands it.

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/road/section_file.h"
#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "hor_alignment_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/modal_answers.h"
#include "roads/road_vertical.h"
#include "shell/module_values.h"
#include "spread/spread_frame.h"
#include "vertical/vertical_alignment.h"
#include "vertical/vertical_hook.h"

class VerticalHookTest : public HorAlignmentTerrainTest {
protected:
    // The curve values the next Open writes are radii.
    bool m_circles = false;
    // Straight, curve and straight from 0 to 350; the VPIs run on to 400.
    static constexpr const char* kElements =
        "[HorizontalElements]\ns,0,0,0,0,0,0\nc,150,500,0,150,0,1\ns,350,0,0,350,0,0\n";
    static constexpr const char* kThreeVpis = "20.000,100.000,0.000\n200.000,110.000,80.000\n400.000,104.000,0.000\n";

    void SetUp() override {
        HorAlignmentTerrainTest::SetUp();
        verticalState() = VerticalEditState{};
        coreSetDefaultInt("Vazuv", "Ratio", 1);
    }
    void TearDown() override {
        uiClearAnswers();
        for (int i = 0; i < 4; ++i)
            uiQueueAnswer(IDNO);
        dbfKillCurrentClass();
        PumpMessages();
        uiClearAnswers();
        dbfCloseRoadWindow();
        verticalState() = VerticalEditState{};
        roadModules().vertical = VerticalValues{};
        coreSetDefault("Vazuv", "Vertical", nullptr);
        HorAlignmentTerrainTest::TearDown();
    }

    // The road written with the left VPIs (and the right ones when given),
    // ground sections every 50 m on layer 1, then command run.
    void Open(void (*command)(), const std::string& left = kThreeVpis, const std::string& right = "",
              const std::string& elements = kElements) {
        dbfKillCurrentClass();
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        std::string design = std::string("[DesignCriteria]\nVertCurveCircular=") + (m_circles ? "1" : "0") +
                             "\n" + elements +
                             "[LeftVertAlignment]\n" + left;
        if (!right.empty())
            design += "[RightVertAlignment]\n" + right;
        WriteDesign(1, design);
        dbfLoadChgEquations();
        dbfRoadInit(1, 1);
        ASSERT_TRUE(dbfRoadOpen());
        for (double c = 0; c <= 400; c += 50) {
            CHGBASE record{};
            dbfInsertChainage(c, &record);
            XSECTION section{};
            section.capacity = kSectionCapacity;
            section.chainage = c;
            section.count = 2;
            section.points[0] = SECTMEM{-5.0, static_cast<float>(98 + c / 50), 0, 0};
            section.points[1] = SECTMEM{5.0, static_cast<float>(98 + c / 50), 0, 0};
            ASSERT_TRUE(dbfStoreSect(c, 1, &section));
        }
        dbfRoadClose();
        uiClearAnswers();
        command();
        PumpMessages();
        ASSERT_NE(Alignment(), nullptr);
        ASSERT_NE(Alignment()->Sheet(), nullptr);
        uiClearAnswers();
    }

    static CVerticalAlignment* Alignment() { return verticalState().current; }

    static void Send(int kind, double x = 0, double y = 0, int key = 0) {
        EVENT e{};
        e.kind = kind;
        e.x = x;
        e.y = y;
        e.key = key;
        VerticalRoadHook(&e);
    }
    static void Click(double chainage, double level) { Send(kRoadLeftDown, chainage, level); }
    static void MoveTo(double chainage, double level) { Send(kRoadCursorMoved, chainage, level); }
    // A key at the cursor, as the window hands it on.
    static void Key(int code, double chainage = 0, double level = 0) { Send(kRoadKey, chainage, level, code); }

    // The side's sheet rows as "chainage,level,value" with three decimals.
    static std::vector<std::string> Rows(int side = 0) {
        std::vector<std::string> rows;
        VerticalRow row;
        for (int r = 1; Alignment()->GetRow(r, side, row); ++r) {
            char text[96];
            std::snprintf(text, sizeof text, "%.3f,%.3f,%.3f", row.chainage, row.level, row.value);
            rows.emplace_back(text);
        }
        return rows;
    }
    static std::vector<std::string> Boxes() { return tMessageBoxTexts(); }
    static std::string Status() {
        auto* frame = static_cast<CRoadFrame*>(dbfRoadWnd()->GetParent());
        return frame->StatusBar().GetPaneText(0);
    }
    static std::string Prompt() { return dbfRoadWnd()->SavedPrompt(); }
    static PNT_2D_record Cursor() {
        PNT_2D_record p{};
        dbfRoadGetCursorPos(p);
        return p;
    }
    // The device calls the road window's drawing makes while f runs.
    template <class F>
    static std::vector<std::string> Drawn(F f) {
        CRecordingDC dc(640, 480);
        dbfRoadWnd()->SetDrawingDevice(&dc);
        dc.ClearCalls();
        f();
        dbfRoadWnd()->SetDrawingDevice(nullptr);
        return dc.GetCalls();
    }
};
