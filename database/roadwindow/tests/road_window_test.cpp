/*
 * Checks the life of the one road window inside the main frame: createRoadWnd makes it together
 * with its frame or hands back the one that exists, dbfRoadWnd returns it until it is closed, and
 * the next create starts afresh. Title and status panes belong to the parent frame, which
 * RoadFrameOf finds from the window. Messages are pumped after a frame is destroyed directly and
 * before a placement is read.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/points/road_window_host.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"
#include "platform/ui/mdi_child_wnd.h"

namespace {

class RoadWindow : public DatabaseTest {
protected:
    // Puts the road id 9 stored by the title test out of range.
    void WriteProgramDefaults() override { coreSetDefaultInt("Vazuv", "MaxRoads", 5); }
    CRoadFrame* RoadFrameOf(CRoadWnd* road) { return dynamic_cast<CRoadFrame*>(road->GetParent()); }
};

TEST_F(RoadWindow, ASecondRoadWindowIsTheFirst) {
    CRoadWnd* first = createRoadWnd(1, SW_SHOW);
    ASSERT_NE(first, nullptr);
    const std::size_t frames = Frame().MDIGetChildren().size();
    // The first argument differs from the earlier call, yet the same window comes back and no
    // frame is added.
    EXPECT_EQ(createRoadWnd(0, SW_SHOW), first);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames);
    EXPECT_EQ(dbfRoadWnd(), first);
}

TEST_F(RoadWindow, AShownRoadFrameIsTitledWithTheCurrentRoad) {
    coreSetJobDefaultInt("Global", "RoadId", 9);  // beyond MaxRoads: back to road 1
    coreSetJobDefault("RoadList", "Road1", "Main Street");
    CRoadWnd* road = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(road, nullptr);
    std::string title;
    RoadFrameOf(road)->GetWindowText(title);
    EXPECT_EQ(title, "Main Street");
    // The fallback of 0 shows that 1 was written back to the job and not just used for the title.
    EXPECT_EQ(coreGetJobDefaultInt("Global", "RoadId", 0), 1);
}

TEST_F(RoadWindow, RoadMessagesFillTheFramesFourPanes) {
    CRoadWnd* road = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(road, nullptr);
    const char* texts[] = {"Chainage 120.000", "Level 10.500", "Grade 2%", "Road 1"};
    for (int pane = 0; pane < 4; ++pane)
        road->SendHookMessage(CRoadWnd::kFirstPaneMessage + pane, texts[pane]);
    road->SendHookMessage(CRoadWnd::kFirstPaneMessage + 4, "ignored");
    CStatusBar& bar = RoadFrameOf(road)->StatusBar();
    ASSERT_EQ(bar.GetCount(), 4);
    for (int pane = 0; pane < 4; ++pane)
        EXPECT_EQ(bar.GetPaneText(pane), texts[pane]) << pane;
}

TEST_F(RoadWindow, AClosedRoadFrameIsForgottenAndMadeAgain) {
    CRoadWnd* road = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(road, nullptr);
    RoadFrameOf(road)->DestroyWindow();
    PeekAndPump();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_NE(createRoadWnd(0, SW_SHOW), nullptr);
}

RECT NormalPlace(const CWnd& wnd) {
    WINDOWPLACEMENT placement;
    wnd.GetWindowPlacement(&placement);
    // The restored rectangle, so a maximised or hidden state does not change what is compared.
    return placement.rcNormalPosition;
}

bool SamePlace(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Makes a child that is not a road frame, to be the maximised one.
const CRuntimeClass kPlainChild{"CMDIChildWnd", []() -> CWnd* { return new CMDIChildWnd; }};

TEST_F(RoadWindow, ANewRoadFrameStandsWhereTheLastOneWasUnlessTheActiveChildIsMaximised) {
    CRoadWnd* road = createRoadWnd(0, SW_HIDE);
    ASSERT_NE(road, nullptr);
    road->GetParent()->MoveWindow(40, 30, 500, 400);
    PeekAndPump();
    // Read back after the pump and before the frame goes, as the place expected of the next one.
    const RECT last = NormalPlace(*road->GetParent());
    road->GetParent()->DestroyWindow();
    PeekAndPump();

    road = createRoadWnd(0, SW_HIDE);
    ASSERT_NE(road, nullptr);
    PeekAndPump();
    EXPECT_TRUE(SamePlace(NormalPlace(*road->GetParent()), last));
    road->GetParent()->DestroyWindow();
    PeekAndPump();

    CMDIChildWnd* other = Frame().CreateNewChild(&kPlainChild, CRoadFrame::kResourceId);
    ASSERT_NE(other, nullptr);
    other->ShowWindow(SW_SHOWMAXIMIZED);
    PeekAndPump();
    road = createRoadWnd(0, SW_HIDE);
    ASSERT_NE(road, nullptr);
    PeekAndPump();
    EXPECT_FALSE(SamePlace(NormalPlace(*road->GetParent()), last));
}

TEST_F(RoadWindow, AClosedRoadWindowGoesWithItsFrameAndIsMadeAfreshNextTime) {
    ASSERT_NE(createRoadWnd(1, SW_SHOW), nullptr);
    const std::size_t frames = Frame().MDIGetChildren().size();
    dbfCloseRoadWindow();
    // Checked without pumping messages first: the window and its frame must be gone when the call
    // returns.
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames - 1);
    dbfCloseRoadWindow();  // none left: nothing to do
    EXPECT_NE(createRoadWnd(1, SW_SHOW), nullptr);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames);
}

}  // namespace
