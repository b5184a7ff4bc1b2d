// How often a roads pass runs the waiting messages: at its Escape polls, not
// at every status text and progress step of every road.

#include <gtest/gtest.h>

#include <cstdio>

#include "core/defaults.h"
#include "database/points/database_utilities.h"
#include "database/site/site_dxf_writer.h"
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

// A command run by one of the pass's runs of the messages: its own status
// texts run the waiting messages, as anywhere outside a repaint.
constexpr UINT kCommand = WM_USER + 8;

class tCommandInRepaint : public tMessageRuns {
public:
    int runsInCommand = -1;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kCommand)
            return tMessageRuns::WindowProc(message, wParam, lParam);
        const int before = runs;
        for (int i = 0; i < 5; ++i) {
            dbfDispStatus("Working", 1);
            dbfDispStatus(nullptr, 2);
        }
        runsInCommand = runs - before;
        return 0;
    }
};

// Escape pressed while a repaint runs: what its key's message does.
constexpr UINT kEscape = WM_USER + 9;

class tEscapeKey : public CWnd {
public:
    CCadWindow* cad = nullptr;
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != kEscape)
            return CWnd::WindowProc(message, wParam, lParam);
        cad->SetAbortFlag(true);
        return 0;
    }
};

class SiteRoadsPumpingTest : public SitePointsTest {
protected:
    void WriteRoads(int count, int chainages = 3) {
        for (int road = 1; road <= count; ++road) {
            WriteRoad(road, StraightRoad(-40 + 2 * road, -20, 0, 1, chainages, 1));
            SetRoadRange(road, 0, chainages - 1);
        }
        SetRoadLine(1, "1,3,1,1,0,0");
    }
    // Each chainage's mark polls Escape, so a pass of these makes many more
    // polls than lie between two runs of the messages, wherever the count stands.
    void WriteMarkedRoads(int count) {
        WriteRoads(count, 40);
        coreSetJobDefault("Plan", "RoadText", "5,2,0,10,0,3");
    }
    // The counting window open, its first tick delivered.
    static void StartCounting(tMessageRuns& counter) {
        ASSERT_TRUE(counter.Create(nullptr, "Runs", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
        counter.PostMessage(kTick);
        PeekAndPump();
        ASSERT_GT(counter.runs, 0);
    }
};

TEST_F(SiteRoadsPumpingTest, ARepaintOfManyRoadsRunsTheMessagesAtItsEscapePollsOnly) {
    constexpr int kRoads = 30;
    WriteRoads(kRoads);
    tMessageRuns counter;
    ASSERT_NO_FATAL_FAILURE(StartCounting(counter));
    const int before = counter.runs;
    int cancel = 1;
    dbfPlotRoads(cancel);
    EXPECT_EQ(cancel, 0);
    // Each road shows its status and 52 progress steps; its Escape polls
    // are a few dozen, so a run at each 256th makes one or two in all.
    EXPECT_LT(counter.runs - before, kRoads);
    counter.DestroyWindow();
}

TEST_F(SiteRoadsPumpingTest, TheExportRunsTheMessagesAtEachRoad) {
    constexpr int kRoads = 30;
    WriteRoads(kRoads);
    tMessageRuns counter;
    ASSERT_NO_FATAL_FAILURE(StartCounting(counter));
    const int before = counter.runs;
    FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    {
        tSiteDxfWriter out(file, 1);
        int cancel = 1;
        dbfExportRoads(cancel, out);
        EXPECT_EQ(cancel, 0);
    }
    std::fclose(file);
    EXPECT_GE(counter.runs - before, kRoads);
    counter.DestroyWindow();
}

TEST_F(SiteRoadsPumpingTest, ACommandRunByTheRepaintsMessagesRunsThemAtItsOwnStatusTexts) {
    WriteMarkedRoads(30);
    tCommandInRepaint window;
    ASSERT_NO_FATAL_FAILURE(StartCounting(window));
    window.PostMessage(kCommand);
    int cancel = 0;
    dbfPlotRoads(cancel);
    ASSERT_GE(window.runsInCommand, 0) << "the repaint ran no messages";
    EXPECT_GE(window.runsInCommand, 5) << "one at each of its texts put up";
    // And after the repaint, status texts run them again.
    const int before = window.runs;
    dbfDispStatus("Done", 1);
    dbfDispStatus(nullptr, 2);
    EXPECT_GE(window.runs - before, 2);
    window.DestroyWindow();
}

TEST_F(SiteRoadsPumpingTest, AnEscapeWaitingAsTheRepaintStartsEndsItWithinItsFirstRoads) {
    constexpr int kRoads = 30;
    WriteMarkedRoads(kRoads);
    StartPlotting();
    tEscapeKey key;
    key.cad = &Cad();
    ASSERT_TRUE(key.Create(nullptr, "Esc", WS_OVERLAPPEDWINDOW, RECT{0, 0, 50, 50}, nullptr, 0));
    key.PostMessage(kEscape);
    int cancel = 0;
    dbfPlotRoads(cancel);
    Cad().SetAbortFlag(false);
    EXPECT_EQ(cancel, 1);
    // A road makes some forty polls, a run of the messages comes every 256th.
    EXPECT_LT(PlottedOf(kRecPolyline).size(), 15u);
    key.DestroyWindow();
}

}  // namespace
