#include <gtest/gtest.h>

#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database_fixture.h"

namespace {

using RoadFrameBars = DatabaseTest;

void IgnoreEvents(EVENT*) {}

// Top and bottom of a window in its parent's client coordinates.
std::pair<int, int> RowsOf(CWnd& window) {
    RECT r{};
    window.GetWindowRect(&r);
    window.GetParent()->ScreenToClient(&r);
    return {r.top, r.bottom};
}

// The information bar a view asks for stays above the toolbar and the view,
// not over them, however the frame is sized.
TEST_F(RoadFrameBars, TheInformationBarStaysAboveTheToolbarAndView) {
    _bsRECT view{0.0, 600.0, 110.0, 90.0};
    ASSERT_EQ(dbfRoadInitView(&view, 0, IgnoreEvents, "VerRatio", 0, SW_SHOW), 1);
    PeekAndPump();
    CRoadFrame* frame = dynamic_cast<CRoadFrame*>(dbfRoadWnd()->GetParent());
    ASSERT_NE(frame, nullptr);
    for (int show : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_RESTORE}) {
        frame->ShowWindow(show);
        PeekAndPump();
        SCOPED_TRACE(show);
        ASSERT_TRUE(frame->InfoBar().IsWindowVisible());
        const int barBottom = RowsOf(frame->InfoBar()).second;
        EXPECT_GT(barBottom, 0);
        EXPECT_GE(RowsOf(*dbfRoadWnd()).first, barBottom);
        EXPECT_GE(RowsOf(frame->ToolBar()).first, barBottom);
    }
}

}  // namespace
