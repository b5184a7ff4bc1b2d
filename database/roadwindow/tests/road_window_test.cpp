#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/points/road_window_host.h"
#include "database/roadwindow/road_frame.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_wnd.h"
#include "database_fixture.h"

namespace {

class RoadWindow : public DatabaseTest {
protected:
    void WriteProgramDefaults() override { coreSetDefaultInt("Vazuv", "MaxRoads", 5); }
    CRoadFrame* RoadFrameOf(CRoadWnd* road) { return dynamic_cast<CRoadFrame*>(road->GetParent()); }
};

TEST_F(RoadWindow, ASecondRoadWindowIsTheFirst) {
    CRoadWnd* first = createRoadWnd(1, SW_SHOW);
    ASSERT_NE(first, nullptr);
    const std::size_t frames = Frame().MDIGetChildren().size();
    EXPECT_EQ(createRoadWnd(0, SW_SHOW), first);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames);
    EXPECT_EQ(dbfRoadWnd(), first);
}

TEST_F(RoadWindow, AHiddenRoadViewIsPreparedAsTheRatioView) {
    CRoadWnd* road = createRoadWnd(1, SW_SHOW);
    ASSERT_NE(road, nullptr);
    std::string title;
    road->GetWindowText(title);
    EXPECT_EQ(title, "Ratio");
    EXPECT_FALSE(road->IsWindowVisible());
    EXPECT_EQ(road->m_viewFlags, 1);
}

TEST_F(RoadWindow, AShownRoadFrameIsTitledWithTheCurrentRoad) {
    coreSetJobDefaultInt("Global", "RoadId", 9);  // beyond MaxRoads: back to road 1
    coreSetJobDefault("RoadList", "Road1", "Main Street");
    CRoadWnd* road = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(road, nullptr);
    std::string title;
    RoadFrameOf(road)->GetWindowText(title);
    EXPECT_EQ(title, "Main Street");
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

TEST_F(RoadWindow, TheRoadWindowsMembersKeepWhatTheRoadCodeSets) {
    CRoadWnd* road = createRoadWnd(1, SW_HIDE);
    ASSERT_NE(road, nullptr);
    _bsRECT view{1, 2, 3, 4};
    ASSERT_EQ(dbfRoadInitView(&view, 2, nullptr, "Plan", 0, SW_SHOW), 1);
    road->SetRedrawLimits();
    _bsRECT redraw{};
    road->GetRedrawLimits(redraw);
    EXPECT_EQ(redraw.left, 1);
    EXPECT_EQ(redraw.top, 4);
    road->SetLayout(3);
    EXPECT_EQ(road->GetLayout(), 3);
    road->m_printing = true;
    road->EndPrint();
    EXPECT_FALSE(road->m_printing);
    EXPECT_FALSE(road->GetBusyInit());
}

TEST_F(RoadWindow, AClosedRoadFrameIsForgottenAndMadeAgain) {
    CRoadWnd* road = createRoadWnd(0, SW_SHOW);
    ASSERT_NE(road, nullptr);
    RoadFrameOf(road)->DestroyWindow();
    PeekAndPump();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_NE(createRoadWnd(0, SW_SHOW), nullptr);
}

TEST_F(RoadWindow, AClosedRoadWindowGoesWithItsFrameAndIsMadeAfreshNextTime) {
    ASSERT_NE(createRoadWnd(1, SW_SHOW), nullptr);
    const std::size_t frames = Frame().MDIGetChildren().size();
    dbfCloseRoadWindow();
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames - 1);
    dbfCloseRoadWindow();  // none left: nothing to do
    EXPECT_NE(createRoadWnd(1, SW_SHOW), nullptr);
    EXPECT_EQ(Frame().MDIGetChildren().size(), frames);
}

}  // namespace
