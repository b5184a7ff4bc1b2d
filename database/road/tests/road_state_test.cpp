#include <gtest/gtest.h>

#include "core/defaults.h"
#include "database/points/database_app.h"
#include "database/road/road_state.h"
#include "road_fixture.h"

namespace {

class RoadStateTest : public RoadTest {
protected:
    void TearDown() override {
        dbfRoadSetBusyFlag(0);
        dbfRoadSetSkewFlags(0, 0);
        dbfSetCurrentClass(nullptr);
        RoadTest::TearDown();
    }
};

struct DoneCase {
    const char* autoList;
    int step;
    int done;
};

TEST_F(RoadStateTest, AStepIsDoneWhenItsAutoListFieldIsZeroOrMissing) {
    const DoneCase cases[] = {
        {"", 0, 1},
        {"", 7, 1},
        {"1,1,1,1,1,1,1,1", 0, 0},
        {"1,1,1,1,1,1,1,1", 7, 0},
        {"0,1,0,1,1,1,1,1", 0, 1},
        {"0,1,0,1,1,1,1,1", 1, 0},
        {"0,1,0,1,1,1,1,1", 2, 1},
        {"1,1,1", 5, 1},
    };
    for (const DoneCase& c : cases) {
        coreSetJobDefault("Vazuv", "AutoList", c.autoList);
        EXPECT_EQ(dbfRoadIsProcessDone(c.step), c.done) << "\"" << c.autoList << "\" step " << c.step;
    }
}

TEST_F(RoadStateTest, FlagsAndTheWizardValueKeepWhatIsSet) {
    dbfRoadSetSkewFlags(1, 0);
    int first = -1, second = -1;
    dbfRoadGetSkewFlags(first, second);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    dbfRoadSetWizardFlag(-1);
    EXPECT_EQ(dbfRoadGetWizardFlag(), -1);
    dbfRoadSetBusyFlag(1);
    EXPECT_EQ(dbfRoadGetBusyFlag(), 1);
}

}  // namespace
