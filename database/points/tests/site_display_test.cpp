#include "database/points/site_display.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "database/points/database_app.h"
#include "database/points/name_filter.h"
#include "database_fixture.h"
#include "platform/ui/wnd.h"

namespace {

using SiteDisplayTest = DatabaseTest;

TEST_F(SiteDisplayTest, TheViewRectangleIsTheCadWindowsViewWithItsSidesOrdered) {
    double h1 = 0, v1 = 0, h2 = 0, v2 = 0;
    Cad().gsGetZoomRect(&h1, &v1, &h2, &v2);
    RRect view{};
    dbfGetViewRect(view);
    EXPECT_DOUBLE_EQ(view.maxY, std::max(h1, h2));
    EXPECT_DOUBLE_EQ(view.minY, std::min(h1, h2));
    EXPECT_DOUBLE_EQ(view.minX, std::min(v1, v2));
    EXPECT_DOUBLE_EQ(view.maxX, std::max(v1, v2));
    EXPECT_LT(view.minY, view.maxY);
    EXPECT_LT(view.minX, view.maxX);
}

TEST_F(SiteDisplayTest, EscapeIsTakenFromTheCadWindowAndStaysCancelled) {
    int cancelled = 0;
    EXPECT_EQ(dbfCheckEscape(cancelled, 0), 0);

    Cad().SetAbortFlag(true);
    EXPECT_EQ(dbfCheckEscape(cancelled, 1), 1);
    EXPECT_EQ(cancelled, 1);
    // The reset cleared the window's flag; the caller's flag stays set.
    int fresh = 0;
    EXPECT_EQ(dbfCheckEscape(fresh, 0), 0);
    EXPECT_EQ(dbfCheckEscape(cancelled, 0), 1);
}

// Counts the times the waiting messages ran, posting itself again each time.
class PollCountingWindow : public CWnd {
public:
    PollCountingWindow() {
        Create(nullptr, "Polls", WS_POPUP, RECT{0, 0, 10, 10}, nullptr, 0);
        PostMessage(kLook, 0, 0);
    }
    ~PollCountingWindow() override { DestroyWindow(); }
    int Runs() const { return m_runs; }
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message == kLook) {
            ++m_runs;
            PostMessage(kLook, 0, 0);
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }

private:
    static constexpr UINT kLook = WM_USER + 92;
    int m_runs = 0;
};

TEST_F(SiteDisplayTest, PacedPollsRunTheMessagesFirstThenEveryFewMillisecondsAndSeeEscapeAtOnce) {
    PollCountingWindow window;
    int cancelled = 0;
    for (int i = 0; i < 20; ++i)
        dbfCheckEscape(cancelled, 0);
    EXPECT_GE(window.Runs(), 20) << "unpaced, every poll runs them";

    const CPacedMessagePolls paced;
    const int before = window.Runs();
    for (int i = 0; i < 200; ++i)
        dbfCheckEscape(cancelled, 0);
    EXPECT_GE(window.Runs(), before + 1) << "the first poll runs them";
    EXPECT_LT(window.Runs(), before + 50);
    Cad().SetAbortFlag(true);
    EXPECT_EQ(dbfCheckEscape(cancelled, 1), 1);
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
    const int later = window.Runs();
    dbfCheckEscape(cancelled, 0);
    EXPECT_EQ(window.Runs(), later + 1);
}

TEST_F(SiteDisplayTest, SurfacesOutsideTheRangeHavePenOneAndHiddenLines) {
    for (unsigned short s : {0, 129, 0x2000}) {
        dbfTerrainSetPen(s, 9);
        dbfSetShowLine(s, 1, 0);
        EXPECT_EQ(dbfTerrainPen(s), 1) << s;
        EXPECT_EQ(dbfShowLine(s), 0) << s;
    }
    dbfTerrainSetPen(7, 42);
    EXPECT_EQ(dbfTerrainPen(7), 42);
    EXPECT_EQ(dbfTerrainPen(0x2007), 42);
    // Pen 0 is a surface's own pen, not an unset one.
    dbfTerrainSetPen(8, 0);
    EXPECT_EQ(dbfTerrainPen(8), 0);
    EXPECT_EQ(dbfShowLine(7), 1);
    dbfSetShowLine(7, 0, 0);
    EXPECT_EQ(dbfShowLine(7), 0);
    dbfSetShowLine(7, 1, 1);
    EXPECT_EQ(dbfShowLine(7), 1);
}

TEST_F(SiteDisplayTest, TheFilterIsHandedOutWithItsSwitch) {
    int on = 0;
    NAMEFILT* shown = dbfGetTerrainFilterPointer(on);
    shown->heightMode = 4;
    shown->low = 12.5;
    dbfSetTerrainFilter(1);
    NAMEFILT copy{};
    EXPECT_EQ(dbfGetTerrainFilter(copy), 1);
    EXPECT_EQ(copy.heightMode, 4);
    EXPECT_EQ(copy.low, 12.5);
    dbfSetTerrainFilter(0);
    EXPECT_EQ(dbfGetTerrainFilter(copy), 0);
}

}  // namespace
