// The database clipped by a stored fence.

#include <string>
#include <vector>

#include "polygon_command_fixture.h"
#include "terrain/fences.h"

namespace {

// Runs the clip command against stored fences, with one point inside the square and one outside,
// and checks which survive. Answers are queued in the order the command asks: fence name, side to
// clip, filter, resize. A refused fence should stop the command partway, so those tests also queue
// the answers a run that went on would use, and such a run would show as lost points or extra
// dialogs.
class FenceClip : public PolygonCommandTest {
protected:
    void SetUp() override {
        PolygonCommandTest::SetUp();
        Point("In", 1150, 2150, 10);
        Point("Out", 1300, 2250, 10);
        StoredFence("Fence Names", 1, "Site", "Site",
                    {{1100, 2100}, {1200, 2100}, {1200, 2200}, {1100, 2200}, {1100, 2100}});
        // Its last node is not its first: no fence.
        StoredFence("Fence Names", 2, "Broken", "Broken", {{1100, 2100}, {1200, 2100}, {1200, 2200}});
    }
};

TEST_F(FenceClip, OutsideTheFenceGoesAndItsInsideStays) {
    uiQueueAnswer(IDOK, "select 1641 Site");
    uiQueueAnswer(IDOK, "check 1652");
    uiQueueAnswer(IDOK);  // the filter
    uiQueueAnswer(IDNO);  // no resize
    Start(terrainFenceClip);
    EXPECT_EQ(Names(), std::vector<std::string>{"In"});
    // Unlike drawing a fence, the command is over once it has clipped.
    EXPECT_FALSE(HookRunning());
}

TEST_F(FenceClip, AFenceThatCannotBeReadIsRefusedBeforeAnythingIsAsked) {
    uiQueueAnswer(IDOK, "select 1641 Broken");
    uiQueueAnswer(IDOK);  // the error box
    uiQueueAnswer(IDOK, "check 1652");
    uiQueueAnswer(IDOK);
    Start(terrainFenceClip);
    EXPECT_EQ(Names(), (std::vector<std::string>{"In", "Out"}));
    ASSERT_EQ(Boxes("Error").size(), 1u);
    EXPECT_NE(Boxes("Error")[0].text.find("Broken"), std::string::npos);
    EXPECT_EQ(DialogsShown("Polygon Clip"), 0);
}

// Such a fence can be read, but it encloses nothing either.
TEST_F(FenceClip, OutsideAFenceOfNoAreaIsRefusedAndInsideItIsNot) {
    // All its nodes are on one diagonal, so the area is 0 and everything counts as outside:
    // clipping outside would remove both points. Clipping inside removes neither, though In sits
    // on the node 1150,2150.
    StoredFence("Fence Names", 3, "Ditch", "Ditch", {{1100, 2100}, {1150, 2150}, {1200, 2200}, {1100, 2100}});
    StoredFence("Fence Names", 4, "Back", "Back", {{1100, 2100}, {1200, 2200}, {1100, 2100}});
    for (const char* fence : {"Ditch", "Back"}) {
        SCOPED_TRACE(fence);
        uiClearAnswers();
        uiQueueAnswer(IDOK, std::string("select 1641 ") + fence);
        uiQueueAnswer(IDOK, "check 1652");
        uiQueueAnswer(IDOK);  // the error box
        uiQueueAnswer(IDOK);
        uiQueueAnswer(IDNO);
        Start(terrainFenceClip);
        EXPECT_EQ(Names(), (std::vector<std::string>{"In", "Out"}));
        ASSERT_EQ(Boxes("Error").size(), 1u);
        EXPECT_EQ(DialogsShown("Filter"), 0);
    }
    uiClearAnswers();
    uiQueueAnswer(IDOK, "select 1641 Ditch");
    uiQueueAnswer(IDOK);  // inside
    uiQueueAnswer(IDOK);
    Start(terrainFenceClip);
    EXPECT_TRUE(Boxes("Error").empty());
    EXPECT_EQ(Names(), (std::vector<std::string>{"In", "Out"}));
}

TEST_F(FenceClip, CancelInTheNameDialogClipsNothing) {
    uiQueueAnswer(IDCANCEL);
    Start(terrainFenceClip);
    EXPECT_EQ(Names().size(), 2u);
    EXPECT_EQ(DialogsShown("Polygon Clip"), 0);
}

}  // namespace
