#pragma once
// Shared by the bar tests: a shown main frame with docking on every side, a
// registry of its own, and fixed-size dialog bars to dock.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "platform/ui/dialog_bar.h"
#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"

namespace bartest {

inline bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < end) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

inline void Settle() {
    for (int i = 0; i < 5; ++i) {
        PeekAndPump();
    }
}

inline CRect WindowRect(const CWnd& wnd) {
    CRect rect;
    wnd.GetWindowRect(&rect);
    return rect;
}

// The frame's client area (the child frames' area) on the screen.
inline CRect ClientArea(const CWnd& frame) {
    CRect rect;
    frame.GetClientRect(&rect);
    frame.ClientToScreen(&rect);
    return rect;
}

// A frame with docking on all sides whose profile lives in a folder of its own.
class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_config = std::filesystem::temp_directory_path() /
                   ("tvui_bars_" + std::to_string(::getpid()) + "_" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_config);
        ::setenv("XDG_CONFIG_HOME", m_config.c_str(), 1);
        frame = MakeFrame(CRect(40, 40, 840, 640));
    }
    void TearDown() override {
        frame.reset();
        std::filesystem::remove_all(m_config);
    }

    static std::unique_ptr<CMDIFrameWnd> MakeFrame(const CRect& rect) {
        auto made = std::make_unique<CMDIFrameWnd>();
        EXPECT_TRUE(made->CreateEx(0, nullptr, "Bars", WS_OVERLAPPEDWINDOW | WS_VISIBLE, rect, nullptr, 0));
        made->EnableDocking(CBRS_ALIGN_ANY);
        Settle();
        return made;
    }

    std::unique_ptr<CMDIFrameWnd> frame;

private:
    std::filesystem::path m_config;
};

// A dialog bar of one label, widthUnits by heightUnits dialog units.
struct LabelBar {
    explicit LabelBar(int widthUnits, int heightUnits) {
        table.controls = {{.id = 1001,
                           .kind = DlgKind::Static,
                           .text = "label",
                           .x = 0,
                           .y = 0,
                           .cx = widthUnits,
                           .cy = heightUnits}};
        table.cx = widthUnits;
        table.cy = heightUnits;
    }
    bool Create(CFrameWnd* parent, UINT id, DWORD style = WS_CHILD | WS_VISIBLE | CBRS_TOP) {
        if (!bar.Create(parent, &table, style, id)) {
            return false;
        }
        bar.EnableDocking(CBRS_ALIGN_ANY);
        return true;
    }
    DlgTemplate table;
    CDialogBar bar;
};

}  // namespace bartest
