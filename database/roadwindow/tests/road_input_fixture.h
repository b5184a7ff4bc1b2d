#pragma once
// A road window on a view of one world unit a pixel (x = pixel column,
// level = 100 - pixel row), whose hook and message hook record what they
// hear; input reaches it as the user gives it or as its messages.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/roadwindow/road_event.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "platform/ui/popup_menu.h"
#include "platform/ui/user_input.h"
#include "platform/ui/win_app.h"
#include "road_fixture.h"
#include "road_hook_recorder.h"

class RoadInputTest : public RoadTest {
public:
    static std::vector<EVENT>& Events() { return RoadHookRecorder::Events(); }
    static std::vector<std::pair<int, std::string>>& Texts() {
        static std::vector<std::pair<int, std::string>> texts;
        return texts;
    }
    static void RecordText(int message, const char* text) { Texts().emplace_back(message, text); }

    void SetUp() override {
        RoadTest::SetUp();
        Events().clear();
        Texts().clear();
        m_road = createRoadWnd(0, SW_SHOW);
        ASSERT_NE(m_road, nullptr);
        m_road->MessageHook(&RecordText);
        m_road->SetHookFunc(&RoadHookRecorder::Hook);
    }
    void TearDown() override {
        Events().clear();
        RoadTest::TearDown();
    }

    // The view starts; what it sends on the way is not the test's.
    void StartView(int equations = 0) {
        RECT client{};
        m_road->GetClientRect(&client);
        ASSERT_GE(client.right, 200);
        ASSERT_GE(client.bottom, 120);
        const _bsRECT rect{0.0, static_cast<double>(client.right), 100.0, 100.0 - client.bottom};
        m_road->InitView(&rect, equations, 1);
        m_road->WindowScale(rect, 0.0, 0.0);
        ASSERT_TRUE(m_road->IsActive());
        // The view's first paint.
        PeekAndPump();
        Events().clear();
        Texts().clear();
    }
    // The last text sent with a message code ("" when none).
    static std::string LastText(int message) {
        for (auto it = Texts().rbegin(); it != Texts().rend(); ++it)
            if (it->first == message)
                return it->second;
        return "";
    }
    POINT ScreenOf(double x, double y) const {
        POINT p = m_road->UserWindow(x, y);
        m_road->ClientToScreen(&p);
        return p;
    }
    static POINT Pointer() {
        POINT p{};
        GetCursorPos(&p);
        return p;
    }
    void MoveMouse(int x, int y, UINT flags = 0) {
        m_road->SendMessage(WM_MOUSEMOVE, flags, MAKELPARAM(x, y));
    }

    CRoadWnd* m_road = nullptr;
};
