#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_opening.h"
#include "database/road/road_state.h"
#include "database/roadwindow/road_window.h"
#include "database/roadwindow/road_window_calls.h"
#include "database/roadwindow/road_wnd.h"
#include "road_fixture.h"

// The road code below the window titles, hides and closes it through the
// host this layer registers.
namespace {

class RoadCodeOnTheWindow : public RoadTest {
protected:
    void TearDown() override {
        uiQueueAnswer(IDNO);
        dbfRoadInit(0, 1);
        uiClearAnswers();
        dbfRoadSetBusyFlag(0);
        dbfRoadSetSkewFlags(0, 0);
        dbfSetCurrentClass(nullptr);
        RoadTest::TearDown();
    }
    static std::string WorkName(unsigned kind) {
        char name[MAX_PATH] = {};
        dbfWorkFileName(name, kind);
        return name;
    }
};

TEST_F(RoadCodeOnTheWindow, ABusyRoadFunctionRefusesANewCommandAndLeavesTheRoadWindow) {
    ASSERT_NE(createRoadWnd(1, SW_HIDE), nullptr);
    dbfRoadSetBusyFlag(1);
    uiClearAnswers();
    EXPECT_EQ(dbfRoadChangeOrExit(), 0);
    ASSERT_EQ(uiModalRecords().size(), 1u);
    EXPECT_EQ(uiModalRecords()[0].text, "A previous function is still in progress");
    EXPECT_EQ(uiModalRecords()[0].owner, Frame().GetSafeHwnd());
    EXPECT_NE(dbfRoadWnd(), nullptr);
}

int gCloses = 0;
void CloseCommandWindow() {
    ++gCloses;
    dbfSetCurrentClass(nullptr);
}
void StayOpen() {
    ++gCloses;
}

TEST_F(RoadCodeOnTheWindow, ANewCommandClosesTheRoadWindowOnlyOnceTheCommandWindowHasGone) {
    ASSERT_NE(createRoadWnd(1, SW_HIDE), nullptr);
    gCloses = 0;
    dbfSetCurrentClass(&StayOpen);
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(gCloses, 1);
    EXPECT_NE(dbfRoadWnd(), nullptr);

    dbfSetCurrentClass(&CloseCommandWindow);
    EXPECT_EQ(dbfRoadChangeOrExit(), 1);
    EXPECT_EQ(gCloses, 2);
    EXPECT_EQ(dbfRoadWnd(), nullptr);
    EXPECT_TRUE(uiModalRecords().empty());
}

int gViewHookKind = -1;
void NoteViewHook(EVENT* event) {
    gViewHookKind = event->kind;
}

TEST_F(RoadCodeOnTheWindow, SwitchingRoadsClosesTheOldOneAndOpensTheNewOnesFiles) {
    coreSetJobDefaultInt("Global", "RoadId", 2);
    coreSetJobDefault("RoadList", "Road2", "Ring Road");
    ASSERT_NE(createRoadWnd(1, SW_HIDE), nullptr);
    dbfRoadInit(1, 0);
    std::string title;
    dbfRoadWnd()->GetParent()->GetWindowText(title);
    EXPECT_EQ(title, "Ring Road");
    EXPECT_TRUE(std::filesystem::exists(RoadFile(2, "rbk")));
    dbfRoadInit(1, 0);  // open already: refreshed only
    EXPECT_EQ(dbfRoadIsOpen(), 1);

    // Closing the road takes the view from the library that drove it.
    ASSERT_EQ(dbfRoadInitView(nullptr, 0, &NoteViewHook, "Ratio", 1, SW_HIDE), 1);
    gViewHookKind = -1;
    dbfRoadInit(0, 0);
    dbfRoadWnd()->GetParent()->GetWindowText(title);
    EXPECT_EQ(title, "Road");
    EXPECT_EQ(gViewHookKind, kRoadHookReplaced);
    coreSetJobDefaultInt("Global", "RoadId", 3);
    dbfRoadInit(1, 0);
    dbfRoadWnd()->GetParent()->GetWindowText(title);
    EXPECT_EQ(title, "Road3");
    EXPECT_EQ(WorkName(kWorkRoadStrings), RoadFile(3, "sbk").string());
}

}  // namespace
