// How often a roads pass runs the waiting messages: at its Escape polls, not
// at every status text and progress step of every road.

#include <gtest/gtest.h>

#include "database/site/site_roads.h"
#include "platform/ui/win_app.h"
#include "platform/ui/wnd.h"
#include "site_points_fixture.h"
#include "site_roads_fixture.h"

namespace {

constexpr UINT kTick = WM_USER + 7;

// Counts the runs of the waiting messages: each run delivers the one tick
// waiting, which posts the next for the run after.
class tMessageRuns : public CWnd {
public:
    int runs = 0;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kTick)
            return CWnd::WindowProc(message, wParam, lParam);
        ++runs;
        PostMessage(kTick);
        return 0;
    }
};

class SiteRoadsPumpingTest : public SitePointsTest {};

TEST_F(SiteRoadsPumpingTest, ARepaintOfManyRoadsRunsTheMessagesAtItsEscapePollsOnly) {
    constexpr int kRoads = 30;
    for (int road = 1; road <= kRoads; ++road) {
        WriteRoad(road, StraightRoad(-40 + 2 * road, -20, 0, 10, 3, 10));
        SetRoadRange(road, 0, 20);
    }
    SetRoadLine(1, "1,3,1,1,0,0");
    tMessageRuns counter;
    ASSERT_TRUE(counter.Create(nullptr, "Runs", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    counter.PostMessage(kTick);
    PeekAndPump();
    const int before = counter.runs;
    ASSERT_GT(before, 0);
    int cancel = 1;
    dbfPlotRoads(cancel);
    EXPECT_EQ(cancel, 0);
    // Each road shows its status and 52 progress steps; its Escape polls
    // are a few dozen, so a run at each 256th makes one or two in all.
    EXPECT_LT(counter.runs - before, kRoads);
    counter.DestroyWindow();
}

}  // namespace
