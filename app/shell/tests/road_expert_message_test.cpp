// The message a closing road editor posts the main frame: the design
// sequence goes on from the step it names, once the message arrives.

#include <gtest/gtest.h>

#include <string>

#include "core/defaults.h"
#include "database/road/road_state.h"
#include "road_project_fixture.h"

namespace {

std::string DesignStepsToDo() {
    char list[64] = "";
    coreGetJobDefault("Vazuv", "AutoList", "", list, sizeof list);
    return list;
}

}  // namespace

class RoadExpertMessage : public RoadProjectTest {
protected:
    void TearDown() override {
        dbfRoadSetWizardFlag(0);
        RoadProjectTest::TearDown();
    }
};

TEST_F(RoadExpertMessage, TheMainFrameGoesOnWithTheSequenceWhenTheMessageArrives) {
    ASSERT_NO_FATAL_FAILURE(OpenSiteWithDesign("[Vazuv]\nRange=0,100\n"));
    // The alignment to do without its sheet: the sequence marks it done.
    coreSetJobDefault("Vazuv", "AutoList", "1,0,0,0,0,0,0,0");
    coreSetJobDefault("Vazuv", "AutoEdit", "0,0,0,0,0,0,0,0");
    dbfRoadSetWizardFlag(-1);
    uiClearAnswers();
    PostMessage(Frame().GetSafeHwnd(), 6052, 0, 0);
    EXPECT_EQ(DesignStepsToDo(), "1,0,0,0,0,0,0,0") << "posted, not yet run";
    for (int i = 0; i < 5; ++i)
        PeekAndPump();
    EXPECT_EQ(DesignStepsToDo(), "0,1,1,1,1,1,1,1");
    // The run reached its end: the sequence waits as at the start.
    EXPECT_EQ(dbfRoadGetWizardFlag(), 0);
    EXPECT_TRUE(uiModalRecords().empty());
}
