// The batch on/off switch far along its steps: an interval of 0.1 added
// up 66462 times no longer lands on 6646.2, which lies on a step all the same.

#include "index_road_fixture.h"
#include "roads/road_index.h"

class IndexBatchSwitchFarSteps : public tIndexRoadTest {};

TEST_F(IndexBatchSwitchFarSteps, AChainageManyStepsAlongIsSwitchedAsOneNearTheStart) {
    ASSERT_EQ(dbfRoadOpen(), 1);
    CHGBASE made{};
    ASSERT_NE(dbfInsertChainage(6646.2, &made), 0u);
    ASSERT_NE(dbfInsertChainage(6646.25, &made), 0u);
    dbfRoadClose();
    uiQueueAnswer(IDOK, "type 1019 0; type 1020 7000; type 1122 0.1; check 1163");
    roadIndexBatchSwitch();
    EXPECT_EQ(Chainage(6646.2).switchedOff, 1);
    EXPECT_EQ(Chainage(6646.25).switchedOff, 0);
    EXPECT_EQ(Chainage(100).switchedOff, 1);
    ASSERT_FALSE(Rows(3).empty());
    EXPECT_EQ(Rows(3).back(), "      6646.200  OFF");
}
