// Switching on a skewed chainage marks the road skewed, as setting a skew
// does: the field setting and the batch switch, on the eleven-chainage road
// whose 50 is off, here given a skew.

#include "database/road/road_state.h"
#include "index_road_fixture.h"
#include "roads/road_index.h"

class IndexSkewSwitchOn : public tIndexRoadTest {};

TEST_F(IndexSkewSwitchOn, ASkewedChainageSwitchedOnMarksTheRoadSkewed) {
    const struct {
        const char* name;
        const char* field;
        const char* batch;
    } cases[] = {
        {"off flag set to 0", "check 1443; type 1072 0", nullptr},
        {"batch switch on", nullptr, "type 1019 50; type 1020 50; type 1122 10; check 1162"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(dbfRoadOpen(), 1);
        double at = 50;
        const unsigned number = dbfFindChainage(at, 1);
        CHGBASE record{};
        ASSERT_EQ(dbfGrabChg(number, &record), 1);
        record.skew = 7;
        record.switchedOff = 1;
        ASSERT_EQ(dbfStoreChg(number, &record), 1);
        // 60's skew taken away: 50 is the only one.
        at = 60;
        const unsigned sixty = dbfFindChainage(at, 1);
        ASSERT_EQ(dbfGrabChg(sixty, &record), 1);
        record.skew = 0;
        ASSERT_EQ(dbfStoreChg(sixty, &record), 1);
        dbfRoadClose();
        dbfRoadSetSkewFlags(0, 0);
        if (c.field != nullptr) {
            uiQueueAnswer(IDOK, c.field);
            uiQueueAnswer(IDOK, Range(50, 50));
            roadIndexSetChainageField();
        } else {
            uiQueueAnswer(IDOK, c.batch);
            roadIndexBatchSwitch();
        }
        EXPECT_EQ(Chainage(50).switchedOff, 0);
        dbfRoadClose();
        int first = 0;
        int second = 0;
        dbfRoadGetSkewFlags(first, second);
        EXPECT_EQ(first, 1);
        EXPECT_EQ(second, 1);
    }
}

// A chainage without a skew switched on leaves the flags as they were.
TEST_F(IndexSkewSwitchOn, ASquareChainageSwitchedOnLeavesTheFlagsClear) {
    dbfRoadSetSkewFlags(0, 0);
    uiQueueAnswer(IDOK, "type 1019 50; type 1020 50; type 1122 10; check 1162");
    roadIndexBatchSwitch();
    EXPECT_EQ(Chainage(50).switchedOff, 0);
    dbfRoadClose();
    int first = -1;
    int second = -1;
    dbfRoadGetSkewFlags(first, second);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 0);
}
