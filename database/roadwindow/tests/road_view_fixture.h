#pragma once
// A road window of its own on the main frame, its client area sized in
// pixels, drawing either on itself or on a recording device context.

#include <memory>
#include <string>
#include <vector>

#include "core/defaults.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "platform/gdi/recording_dc.h"
#include "platform/ui/paint_dc.h"
#include "shown_pixels.h"

class RoadView : public DatabaseTest {
protected:
    void TearDown() override {
        m_road.reset();
        DatabaseTest::TearDown();
    }

    // A window with the exaggeration ratio whose client area is width by
    // height pixels.
    CRoadWnd& MakeRoad(int ratio, int width, int height) {
        coreSetDefaultInt("Vazuv", "Ratio", ratio);
        m_width = width;
        m_height = height;
        m_road = std::make_unique<CRoadWnd>();
        EXPECT_TRUE(m_road->Create(nullptr, "", WS_CHILD | WS_VISIBLE, RECT{0, 0, width, height}, &Frame(), 4711));
        RECT client{};
        m_road->GetClientRect(&client);
        // The client edge takes its share of the outer size.
        m_road->MoveWindow(0, 0, 2 * width - client.right, 2 * height - client.bottom);
        m_road->GetClientRect(&client);
        EXPECT_EQ(client.right, width);
        EXPECT_EQ(client.bottom, height);
        return *m_road;
    }

    // 4 pixels a unit both ways at ratio 1: x -25 at pixel 0, level 25 at row 0.
    CRoadWnd& SquareRoad() {
        CRoadWnd& road = MakeRoad(1, 200, 200);
        const _bsRECT view{-25, 25, 25, -25};
        road.InitView(&view, 0, 1);
        return road;
    }

    // A view of 3 by 2 that fills a client area of 300 by 200 at ratio 1.
    CRoadWnd& WideRoad() {
        CRoadWnd& road = MakeRoad(1, 300, 200);
        road.InitView(&kWideView, 0, 1);
        return road;
    }
    static constexpr _bsRECT kWideView{100, 160, 50, 10};

    // The view shown now.
    _bsRECT Shown() const {
        _bsRECT shown{};
        m_road->GetViewLimits(shown);
        return shown;
    }
    static void ExpectView(const _bsRECT& view, const _bsRECT& expected, const char* name = "") {
        EXPECT_NEAR(view.left, expected.left, 1e-9) << name;
        EXPECT_NEAR(view.right, expected.right, 1e-9) << name;
        EXPECT_NEAR(view.bottom, expected.bottom, 1e-9) << name;
        EXPECT_NEAR(view.top, expected.top, 1e-9) << name;
    }

    // A recorded pen selection.
    static std::string PenCall(COLORREF colour, int width = 1, int style = PS_SOLID) {
        return "SelectPen(" + std::to_string(style) + "," + std::to_string(width) + "," + std::to_string(colour) +
               ")";
    }

    // The colour the window shows at a pixel of its client area.
    COLORREF ShownAt(int x, int y) {
        ShownPixels shown(*m_road);
        EXPECT_TRUE(shown.copied);
        POINT origin{0, 0};
        m_road->ClientToScreen(&origin);
        RECT outer{};
        m_road->GetWindowRect(&outer);
        return shown.At(origin.x - outer.left + x, origin.y - outer.top + y);
    }

    // The client area's pixels per inch across and down.
    std::pair<int, int> PixelsPerInch() {
        CClientDC dc(m_road.get());
        return {dc.GetDeviceCaps(LOGPIXELSX), dc.GetDeviceCaps(LOGPIXELSY)};
    }

    // The device calls the window's primitives make while f runs.
    template <class F>
    std::vector<std::string> Drawn(F f) {
        CRecordingDC dc(m_width, m_height);
        m_road->SetDrawingDevice(&dc);
        dc.ClearCalls();
        f();
        m_road->SetDrawingDevice(nullptr);
        return dc.GetCalls();
    }

    // Only the calls starting with one of the names.
    static std::vector<std::string> Only(const std::vector<std::string>& calls,
                                         std::initializer_list<const char*> names) {
        std::vector<std::string> kept;
        for (const std::string& call : calls)
            for (const char* name : names)
                if (call.rfind(name, 0) == 0)
                    kept.push_back(call);
        return kept;
    }

    // Each line drawn, as "MoveTo(x1,y1) LineTo(x2,y2)".
    static std::vector<std::string> Lines(const std::vector<std::string>& calls) {
        std::vector<std::string> lines;
        std::string from;
        for (const std::string& call : calls) {
            if (call.rfind("MoveTo(", 0) == 0)
                from = call;
            else if (call.rfind("LineTo(", 0) == 0)
                lines.push_back(from + " " + call);
        }
        return lines;
    }

    std::unique_ptr<CRoadWnd> m_road;
    int m_width = 640;
    int m_height = 480;
};
