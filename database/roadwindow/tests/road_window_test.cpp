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
