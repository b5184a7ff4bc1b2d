/*
 * Creates grid frames under an MDI main frame and checks their title, styles and the grid child
 * that fills them. Sizes settle through window messages, so the test of the layout moves the frame
 * and then pumps messages until the grid matches the client area or two seconds have passed. A
 * main frame is created for every test and destroyed after it, followed by a few more rounds of
 * the pump.
 */
#include "core/grid_frame.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "platform/ui/mdi_frame_wnd.h"
#include "platform/ui/win_app.h"

namespace {

// Returns as soon as done holds and otherwise gives up at the deadline, so a layout that never
// settles fails the test instead of hanging it. The last call of done decides the result.
bool PumpUntil(const std::function<bool()>& done) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(2);
    while (!done() && std::chrono::steady_clock::now() < end) {
        PeekAndPump();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
}

// The grid's rectangle in the frame's client coordinates.
CRect GridPlace(CGridFrame& frame) {
    // GetWindowRect answers in screen coordinates, which have to be converted before they can be
    // compared with the frame's client rectangle.
    RECT placed;
    frame.Grid().GetWindowRect(&placed);
    frame.ScreenToClient(&placed);
    return CRect(placed);
}

class GridFrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_main.CreateEx(0, nullptr, "Main", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                    RECT{0, 0, 900, 700}, nullptr, 0));
    }
    void TearDown() override {
        m_main.DestroyWindow();
        // Messages left over from the destruction are handled here, while m_main still exists.
        for (int i = 0; i < 5; ++i) {
            PeekAndPump();
        }
    }
    CMDIFrameWnd m_main;
};

TEST_F(GridFrameTest, TheMainFrameMakesOneFromItsClassWithAGridFillingIt) {
    auto* frame = dynamic_cast<CGridFrame*>(m_main.CreateNewChild(&CGridFrame::classCGridFrame, 130));
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->Title(), "");
    // The preset text shows that GetWindowText really replaced it with an empty title.
    std::string title = "not read";
    frame->GetWindowText(title);
    EXPECT_EQ(title, "");
    EXPECT_FALSE(frame->GetStyle() & FWS_ADDTOTITLE);
    EXPECT_FALSE(frame->GetExStyle() & WS_EX_CLIENTEDGE);
    CGridWindow& grid = frame->Grid();
    EXPECT_EQ(frame->GetDlgItem(static_cast<int>(CGridFrame::kGridId)), &grid);
    EXPECT_EQ(grid.GetParent(), frame);
    EXPECT_TRUE(grid.IsWindowVisible());
    EXPECT_TRUE(grid.GetStyle() & WS_TABSTOP);
    // Sized with the frame.
    for (const auto& [width, height] : {std::pair{500, 400}, std::pair{640, 300}}) {
        frame->MoveWindow(10, 10, width, height);
        RECT client{};
        auto fills = [&] {
            frame->GetClientRect(&client);
            // The width condition keeps a client area that is still empty or small from passing,
            // since an equally empty grid would match it. For 500 it must exceed 250.
            return client.right > width / 2 && GridPlace(*frame) == CRect(client);
        };
        EXPECT_TRUE(PumpUntil(fills)) << width << "x" << height;
    }
    grid.SetMaxRow(3);
    grid.SetTextRC(2, 1, "in the frame");
    EXPECT_EQ(grid.GetTextRC(2, 1), "in the frame");
}

TEST_F(GridFrameTest, ATitleGivenAtConstructionNamesTheWindow) {
    // Allocated with new because a frame window deletes itself when its window is destroyed.
    auto* frame = new CGridFrame("Catchment Key");
    ASSERT_TRUE(frame->LoadFrame(130, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, &m_main));
    std::string title;
    frame->GetWindowText(title);
    EXPECT_EQ(title, "Catchment Key");
    // A title of 300 characters is cut to 259.
    EXPECT_EQ(CGridFrame(std::string(300, 't').c_str()).Title(), std::string(259, 't'));
}

TEST_F(GridFrameTest, NoFrameWithoutAMainFrame) {
    CGridFrame frame("Orphan");
    // This frame lives on the stack and must not delete itself when the creation fails.
    frame.m_bAutoDelete = FALSE;
    EXPECT_FALSE(frame.LoadFrame(130, WS_OVERLAPPEDWINDOW, nullptr));
    EXPECT_EQ(frame.Grid().m_hWnd, nullptr);
}

}  // namespace
